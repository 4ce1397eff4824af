#pragma once

#include "TAplicacaoTeste.h"
#include "TApresentadorGravador.h"
#include "TArvore.h"
#include "TBancoTeste.h"
#include "TConfiguracao.h"
#include "TFramePadrao.h"
#include "TIbxUtils.h"
#include "TJanelaPrincipal.h"
#include "TUsuarioTeste.h"
#include "TUtilitarios.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The window a registration frame talks to, recording what the frame asks of it.
class TJanelaTeste : public TJanelaPrincipal {
public:
    void HabilitarNavegacao(bool habilitar) override { navegacao.push_back(habilitar); }
    void AtualizarArvore(int no) override { atualizacoes.push_back(no); }
    void SelecionarNo(int no) override { selecoes.push_back(no); }
    void ExibirNoSelecionado() override { ++exibicoes; }
    void NovaEmpresa() override { ++novasEmpresas; }
    void NovoTrabalhador() override { ++novosTrabalhadores; }

    std::vector<bool> navegacao;
    std::vector<int> atualizacoes;
    std::vector<int> selecoes;
    int exibicoes = 0;
    int novasEmpresas = 0;
    int novosTrabalhadores = 0;
};

// A registration frame's test: a fresh database (a copy of the test template) opened by the
// process-wide access object the frames use, a recording message presenter that answers "Yes"
// unless told otherwise, the responsible party and one company registered, the process-wide
// tree built from them and the edit mode back to consultation.
class TFixturaCadastroDesktop : public ::testing::Test {
protected:
    static constexpr qint64 kResponsavel = 12345678000195; // CNPJ, state "R"
    static constexpr qint64 kEmpresa = 11222333000181;     // CNPJ, state "E"

    void SetUp() override {
        AplicacaoTeste();
        TIbxUtils& banco = TIbxUtils::Instancia();
        if (banco.Conectado())
            banco.Desconectar();
        banco.DefinirCaminhoBanco(m_Teste.CaminhoBanco());
        banco.DefinirUsuario(TConfiguracao::UsuarioPadrao);
        banco.DefinirSenha(TConfiguracao::SenhaPadrao);
        banco.Connect();
        TUtilitarios::Instancia().DefinirBanco(nullptr);
        TUtilitarios::Instancia().DefinirApresentador(&m_Gravador);
        m_Gravador.DefinirResposta(TBotaoMensagem::ResultadoSim);
        TFramePadrao::DefinirModoEdicao(TFramePadrao::Consulta);

        Banco().Execute(
            "INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, DE_LOGRADOURO, "
            "NO_BAIRRO, "
            "NU_CEP, NO_LOCALIDADE, SG_UF, NU_DDD, NU_TELEFONE, NO_CONTATO, IC_ESTADO_EMPRESA) VALUES (1, ?, "
            "'ESCRITORIO CONTABIL', 'RUA DAS PALMEIRAS 100', 'CENTRO', 70040010, 'BRASILIA', 'DF', 61, "
            "33221100, "
            "'JOAO', 'R')",
            {kResponsavel});
        Banco().Execute("INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, "
                        "DE_LOGRADOURO, NO_BAIRRO, "
                        "NU_CEP, NO_LOCALIDADE, SG_UF, NU_DDD, NU_TELEFONE, NU_IBGE, NU_INSS, NU_SIMPLES, "
                        "IC_ESTADO_EMPRESA) "
                        "VALUES (1, ?, 'COMERCIAL MODELO LTDA', 'AVENIDA CENTRAL 50', 'ASA SUL', 70300500, "
                        "'BRASILIA', 'DF', "
                        "61, 32450000, 4711302, 515, 1, 'E')",
                        {kEmpresa});
        ASSERT_TRUE(Arvore().Construir()) << Arvore().Falha().toStdString();
    }

    void TearDown() override {
        TUtilitarios::Instancia().DefinirApresentador(nullptr);
        TFramePadrao::DefinirModoEdicao(TFramePadrao::Consulta);
        TIbxUtils::Instancia().Desconectar();
    }

    static TDBUtils& Banco() { return TIbxUtils::Instancia(); }
    static TArvore& Arvore() { return TArvore::Instancia(); }

    int Contar(const QString& sql, const TParametros& parametros = {}) {
        return Banco().Query(sql, parametros)->Valor(0).AsInteger();
    }
    QString EstadoEmpresa(qint64 inscricao) {
        const auto linha = Banco().Query(
            "SELECT IC_ESTADO_EMPRESA FROM SFGTBG02_EMPRESA WHERE NU_INSCRICAO = ?", {inscricao});
        return linha->Vazio() ? QString() : linha->Valor(0).AsString().trimmed();
    }
    // The six characters of the last message shown ("400093"), empty when none was shown.
    std::string UltimaMensagem() const {
        return m_Gravador.Dialogos().empty() ? std::string()
                                             : m_Gravador.Dialogos().back().texto.left(6).toStdString();
    }

    // A frame shown in an active window, so that focus moves as it does for the user.
    static void Mostrar(QWidget& janela) {
        janela.resize(900, 640);
        janela.show();
        QApplication::setActiveWindow(&janela);
    }
    // What the user does with the controls (TUsuarioTeste).
    static void Escolher(QComboBox* lista, int indice) { TUsuarioTeste::Escolher(lista, indice); }
    static void Escolher(QComboBox* lista, const QString& inicio) { TUsuarioTeste::Escolher(lista, inicio); }
    static void Digitar(QWidget* campo, const QString& texto) { TUsuarioTeste::Digitar(campo, texto); }
    static void Sair(QWidget* campo) { TUsuarioTeste::Sair(campo); }

    TBancoTeste m_Teste;
    TApresentadorGravador m_Gravador;
    TJanelaTeste m_Janela;
};
