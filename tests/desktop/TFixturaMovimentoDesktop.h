#pragma once

#include "TAmbiente.h"
#include "TAplicacaoTeste.h"
#include "TApresentadorMensagem.h"
#include "TArvore.h"
#include "TBancoTeste.h"
#include "TConfiguracao.h"
#include "TIbxUtils.h"
#include "TInicializacao.h"
#include "TInstalacao.h"
#include "TJanelaPrincipal.h"
#include "TUtilitarios.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The main window as the collection frames see it: records what they ask of it.
class TJanelaGravadora : public TJanelaPrincipal {
public:
    std::vector<bool> navegacao;
    int atualizacoes = 0;
    std::vector<int> selecionados;
    int exibicoes = 0;

    void HabilitarNavegacao(bool habilitar) override { navegacao.push_back(habilitar); }
    void AtualizarArvore(int /*no*/) override { ++atualizacoes; }
    void SelecionarNo(int no) override { selecionados.push_back(no); }
    void ExibirNoSelecionado() override { ++exibicoes; }
    void NovaEmpresa() override {}
    void NovoTrabalhador() override {}
};

// Records every dialog; confirmations take the queued answers in turn, then their default.
class TRespostasTeste : public TApresentadorMensagem {
public:
    std::deque<int> respostas;
    std::vector<TDialogoMensagem> dialogos;
    std::vector<QString> caixas;
    // Called as each dialog shows (what the screens look like at that moment).
    std::function<void(const TDialogoMensagem&)> aoExibir;

    int Exibir(const TDialogoMensagem& dialogo) override {
        dialogos.push_back(dialogo);
        if (aoExibir)
            aoExibir(dialogo);
        if (dialogo.tipo == TTipoMensagem::Confirmacao && !respostas.empty()) {
            const int resposta = respostas.front();
            respostas.pop_front();
            return resposta;
        }
        return dialogo.ResultadoPadrao();
    }
    void ExibirCaixaSistema(const QString& texto, const QString&, TIconeCaixa) override {
        caixas.push_back(texto);
    }
};

// A new installation for each desktop test of the collection screens: its folder with the
// configuration and a fresh database, the program's start-up on the process-wide objects, a
// recording presenter, and the register rows the tests need.
class TFixturaMovimentoDesktop {
public:
    static constexpr qint64 kResponsavel = 11222333000181;
    static constexpr qint64 kEmpresa = 33444555000172;
    static constexpr qint64 kAna = 10000000001;
    static constexpr qint64 kBruno = 10000000002;
    static inline const QDate kAdmissao{2015, 3, 2};

    TFixturaMovimentoDesktop() : m_Instalacao(m_Pasta.path()) {
        AplicacaoTeste();
        QDir().mkpath(m_Instalacao.PastaBanco());
        QDir().mkpath(m_Instalacao.PastaTemp());
        if (!QFile::copy(TBancoTeste::Modelo(), m_Instalacao.ArquivoBanco()))
            ADD_FAILURE() << "could not copy the template database";
        QFile::setPermissions(m_Instalacao.ArquivoBanco(), QFile::ReadOwner | QFile::WriteOwner);
        QFile configuracao(m_Instalacao.ArquivoConfiguracao());
        if (configuracao.open(QIODevice::WriteOnly | QIODevice::Text))
            configuracao.write(TConfiguracao::TextoPadrao().toUtf8());
        configuracao.close();

        TUtilitarios::Instancia().DefinirBanco(nullptr);
        TUtilitarios::Instancia().DefinirApresentador(&m_Respostas);
        m_Inicio = std::make_unique<TInicializacao>(m_Instalacao, TIbxUtils::Instancia(),
                                                    TUtilitarios::Instancia(), TAmbiente::Instancia());
        EXPECT_EQ(m_Inicio->Iniciar(), TSituacaoInicio::Pronto);
        TArvore::Instancia().Construir(); // no responsible party yet: the tree is emptied
    }
    ~TFixturaMovimentoDesktop() {
        m_Contexto.reset();
        m_Inicio->Encerrar();
        TUtilitarios::Instancia().DefinirApresentador(nullptr);
    }
    TFixturaMovimentoDesktop(const TFixturaMovimentoDesktop&) = delete;
    TFixturaMovimentoDesktop& operator=(const TFixturaMovimentoDesktop&) = delete;

    TIbxUtils& Banco() { return TIbxUtils::Instancia(); }
    TRespostasTeste& Respostas() { return m_Respostas; }
    const TInstalacao& Instalacao() const { return m_Instalacao; }
    QString Pasta() const { return m_Pasta.path(); }

    // The responsible party, one company and its bonds, dismissed on 20/02/2026.
    void Cadastro(const std::vector<std::pair<qint64, int>>& vinculos) {
        Banco().Execute("INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, "
                        "IC_ESTADO_EMPRESA) VALUES (1, ?, 'RESPONSAVEL LTDA', 'R')",
                        {kResponsavel});
        Banco().Execute("INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, "
                        "NU_INSS, IC_ESTADO_EMPRESA) VALUES (1, ?, 'EMPRESA A', 507, 'E')",
                        {kEmpresa});
        for (const auto& [pis, estado] : vinculos) {
            Banco().Execute("INSERT INTO SFGTBG03_EMPREGADO (NU_PIS, NO_EMPREGADO) VALUES (?, ?)",
                            {pis, pis == kAna ? QStringLiteral("ANA") : QStringLiteral("BRUNO")});
            Banco().Execute(
                "INSERT INTO SFGTBG04_VINCULO_EMPREGATICIO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
                "NU_CATEGORIA, DT_ADMISSAO_VINCULO, DT_OPCAO, DT_MOVIMENTACAO_VINCULO, CO_MOVIMENTACAO, "
                "IC_AVISO_PREVIO, IC_ESTADO_MOVIMENTO, IC_VALIDACAO_VINCULO) "
                "VALUES (1, ?, ?, 1, ?, ?, ?, 'I1', 1, ?, 'N')",
                {kEmpresa, pis, TValor::Data(kAdmissao), TValor::Data(kAdmissao),
                 TValor::Data(QDate(2026, 2, 20)), estado});
            Banco().Execute(
                "INSERT INTO SFGTBG06_INFORMACAO_RESCISAO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
                "NU_CATEGORIA, DT_ADMISSAO_VINCULO, VR_REMUNERACAO_RESCISAO, IC_TIPO_PNSO_ALMNA, "
                "IC_ORIGEM_SALDO_RESCISORIO, VR_SALDO_RESCISORIO, VR_JAM_SALDO_RESCISORIO) "
                "VALUES (1, ?, ?, 1, ?, 1500, 'N', 'N', 2000, 35.5)",
                {kEmpresa, pis, TValor::Data(kAdmissao)});
        }
    }
    // The pro-rata collection dates of the edital of March 2026 (window 10/03/2026 to
    // 09/04/2026) and the working days of March and April 2026.
    void Indices() {
        for (QDate dia(2026, 3, 1); dia <= QDate(2026, 4, 30); dia = dia.addDays(1))
            if (dia.dayOfWeek() <= 5)
                Banco().Execute("INSERT INTO SFGTBT15_DIA_UTIL (DT_UTIL) VALUES (?)", {TValor::Data(dia)});
        for (const QDate& dia : {QDate(2026, 3, 12), QDate(2026, 3, 13)})
            Banco().Execute(
                "INSERT INTO SFGTBT18_INDICE_PRORATA (DT_EDITAL_PRORATA, DT_RECOLHIMENTO_PRORATA, "
                "IN_ATRASO_2_MESES, IN_ATRASO_1_MES, IN_ATRASO_MES) VALUES (?, ?, 0.1, 0.09, 0.085)",
                {TValor::Data(QDate(2026, 3, 1)), TValor::Data(dia)});
        TAmbiente::Instancia().RecarregarDatas(Banco());
    }
    void Abertura(const QDate& pagamento) {
        Banco().Execute("DELETE FROM SFGTBG01_ABERTURA_RECOLHIMENTO");
        Banco().Execute("INSERT INTO SFGTBG01_ABERTURA_RECOLHIMENTO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, "
                        "DT_PAGAMENTO) VALUES (1, ?, ?)",
                        {kResponsavel, TValor::Data(pagamento)});
        TAmbiente::Instancia().RecarregarDatas(Banco());
    }
    void Construir() {
        ASSERT_TRUE(TArvore::Instancia().Construir()) << TArvore::Instancia().Falha().toStdString();
    }
    // The tree record of a bond (or of the root with pis 0).
    const TRecArvore& Registro(qint64 pis = 0) const {
        for (const TRecArvore& r : TArvore::Instancia().Registros())
            if ((pis == 0 && r.nivel == 0) || (pis != 0 && r.pis == pis && r.nivel == 2))
                return r;
        static const TRecArvore nenhum;
        return nenhum;
    }
    int Contar(const QString& tabela) {
        return Banco().Query("SELECT COUNT(*) FROM " + tabela)->Valor(0).AsInteger();
    }
    int Estado(qint64 pis) {
        return Banco()
            .Query("SELECT IC_ESTADO_MOVIMENTO FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE NU_PIS = ?", {pis})
            ->Valor(0)
            .AsInteger();
    }

    // The message codes of the recorded dialogs ("FE0062", "990404"), or the text of a direct one.
    std::vector<std::string> Codigos() const {
        std::vector<std::string> codigos;
        for (const TDialogoMensagem& d : m_Respostas.dialogos) {
            const qsizetype separador = d.texto.indexOf(QLatin1String(" - "));
            codigos.push_back(separador == 6 ? d.texto.left(6).toStdString() : d.texto.toStdString());
        }
        return codigos;
    }

    // Runs `acao` on the next modal window of the class that opens (at a turn of the event loop
    // inside its exec), so that a test drives a modal dialog without blocking.
    void AoAbrirJanelaModal(const char* classe, std::function<void(QWidget*)> acao) {
        if (!m_Contexto)
            m_Contexto = std::make_unique<QObject>();
        QWidget* atual = QApplication::activeModalWidget();
        auto* relogio = new QTimer(m_Contexto.get());
        relogio->setInterval(1);
        QObject::connect(relogio, &QTimer::timeout, m_Contexto.get(), [relogio, atual, classe, acao] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || modal == atual || !modal->isVisible() || !modal->inherits(classe))
                return;
            relogio->stop();
            relogio->deleteLater();
            acao(modal);
        });
        relogio->start();
    }

private:
    QTemporaryDir m_Pasta;
    TInstalacao m_Instalacao;
    TRespostasTeste m_Respostas;
    std::unique_ptr<TInicializacao> m_Inicio;
    std::unique_ptr<QObject> m_Contexto;
};
