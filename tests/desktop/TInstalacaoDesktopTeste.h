#pragma once

#include "TAmbiente.h"
#include "TApresentadorGravador.h"
#include "TArvore.h"
#include "TBancoTeste.h"
#include "TConfiguracao.h"
#include "TIbxUtils.h"
#include "TInicializacao.h"
#include "TInstalacao.h"
#include "TUtilitarios.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// An installation folder for the desktop tests: "VASK/VASK.ini" with the defaults, a fresh copy
// of the template database as "VASK/BD/ZORV.FDB" and the scratch folder. Messages go to a
// recording presenter installed in the process-wide utility object (questions answer their
// default button unless told otherwise); Iniciar runs the program's start-up on the
// process-wide access object, and the end of the test disconnects and frees it.
class TInstalacaoDesktopTeste {
public:
    static constexpr qint64 kResponsavel = 11222333000181;
    static constexpr qint64 kEmpresaA = 33444555000172;
    static constexpr qint64 kEmpresaB = 44555666000133;
    static inline const QDate kAdmissao{2015, 3, 2};

    explicit TInstalacaoDesktopTeste(bool comConfiguracao = true) : m_Instalacao(m_Pasta.path()) {
        QDir().mkpath(m_Instalacao.PastaBanco());
        QDir().mkpath(m_Instalacao.PastaTemp());
        if (comConfiguracao)
            EscreverConfiguracao(TConfiguracao::TextoPadrao());
        QFile::copy(TBancoTeste::Modelo(), m_Instalacao.ArquivoBanco());
        QFile::setPermissions(m_Instalacao.ArquivoBanco(), QFile::ReadOwner | QFile::WriteOwner);
        TUtilitarios::Instancia().DefinirApresentador(&m_Gravador);
    }
    ~TInstalacaoDesktopTeste() {
        if (TDBUtils* banco = TDBUtils::AccessInstance(0))
            banco->Desconectar();
        TDBUtils::LiberarInstancia();
        TUtilitarios::Instancia().DefinirApresentador(nullptr);
        TUtilitarios::Instancia().DefinirCanal(nullptr);
        TUtilitarios::Instancia().DefinirArquivoLogErro(QStringLiteral("LogErro.log"));
    }
    TInstalacaoDesktopTeste(const TInstalacaoDesktopTeste&) = delete;
    TInstalacaoDesktopTeste& operator=(const TInstalacaoDesktopTeste&) = delete;

    const TInstalacao& Instalacao() const { return m_Instalacao; }
    TApresentadorGravador& Gravador() { return m_Gravador; }
    TIbxUtils& Banco() { return TIbxUtils::Instancia(); }

    void EscreverConfiguracao(const QString& texto) {
        QFile arquivo(m_Instalacao.ArquivoConfiguracao());
        arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate);
        arquivo.write(texto.toUtf8());
    }

    // The program's start-up on the process-wide objects.
    TSituacaoInicio Iniciar() {
        TInicializacao inicio(m_Instalacao, TIbxUtils::Instancia(), TUtilitarios::Instancia(),
                              TAmbiente::Instancia());
        return inicio.Iniciar();
    }

    // A small register: the responsible party ("R"), company A with Ana (state 0) and Bruno
    // (state 1), company B with Carla (state 2, failing the register checks), Davi (state 3) and
    // Eva (state 0) with a registration change waiting for a decision.
    void RegistroPequeno() {
        Responsavel();
        Empresa(kEmpresaA, "PADARIA PAO QUENTE LTDA");
        Empresa(kEmpresaB, "MERCADO CENTRAL SA");
        Vinculo(kEmpresaA, 10000000001, "ANA LIMA", 0);
        Vinculo(kEmpresaA, 10000000002, "BRUNO ALVES", 1);
        Vinculo(kEmpresaB, 10000000003, "CARLA SOUZA", 2, "S");
        Vinculo(kEmpresaB, 10000000004, "DAVI ROCHA", 3);
        Vinculo(kEmpresaB, 10000000005, "EVA MENDES", 0);
        AlteracaoPendente(kEmpresaB, 10000000005, "EVA MENDES SILVA");
    }
    void Responsavel() {
        Banco().Execute("INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, "
                        "IC_ESTADO_EMPRESA) VALUES (1, ?, 'CONTABIL RESPONSAVEL LTDA', 'R')",
                        {kResponsavel});
    }
    void Empresa(qint64 inscricao, const QString& nome) {
        Banco().Execute("INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, "
                        "NU_INSS, IC_ESTADO_EMPRESA) VALUES (1, ?, ?, 507, 'E')",
                        {inscricao, nome});
    }
    void Vinculo(qint64 inscricao, qint64 pis, const QString& nome, int estado,
                 const QString& validacao = QStringLiteral("N")) {
        Banco().Execute("INSERT INTO SFGTBG03_EMPREGADO (NU_PIS, NO_EMPREGADO) VALUES (?, ?)", {pis, nome});
        Banco().Execute(
            "INSERT INTO SFGTBG04_VINCULO_EMPREGATICIO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
            "NU_CATEGORIA, DT_ADMISSAO_VINCULO, DT_OPCAO, DT_MOVIMENTACAO_VINCULO, CO_MOVIMENTACAO, "
            "IC_AVISO_PREVIO, IC_ESTADO_MOVIMENTO, IC_VALIDACAO_VINCULO) "
            "VALUES (1, ?, ?, 1, ?, ?, ?, 'I1', 1, ?, ?)",
            {inscricao, pis, TValor::Data(kAdmissao), TValor::Data(kAdmissao),
             TValor::Data(QDate(2024, 5, 10)), estado, validacao});
    }
    void AlteracaoPendente(qint64 inscricao, qint64 pis, const QString& nomeBanco) {
        Banco().Execute(
            "INSERT INTO SFGTBG10_CONTA_EMPREGADO_FGTS (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
            "NU_CATEGORIA, DT_ADMISSAO_VINCULO, NU_EMPREGADO_TAVRA, NO_EMPREGADO, "
            "NU_SITUACAO_CONTA_EMPREGADO) VALUES (1, ?, ?, 1, ?, 7, ?, 0)",
            {inscricao, pis, TValor::Data(kAdmissao), nomeBanco});
        Banco().Execute("INSERT INTO SFGTBG05_ALTERACAO_CADASTRAL (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
                        "NU_CATEGORIA, DT_ADMISSAO_VINCULO, NU_TIPO_ALTERACAO, IC_CONFIRMACAO, "
                        "NU_EMPREGADO_TAVRA_ALT_CDSTL) VALUES (1, ?, ?, 1, ?, 406, 'N', 7)",
                        {inscricao, pis, TValor::Data(kAdmissao)});
    }

    // The node of a company (pis 0) or of a bond in the process-wide tree; -1 when absent.
    static int No(qint64 inscricao, qint64 pis = 0) {
        for (const TRecArvore& r : TArvore::Instancia().Registros())
            if (r.inscricao == inscricao && r.pis == pis && r.nivel == (pis == 0 ? 1 : 2))
                return r.no;
        return -1;
    }
    static int NoAlteracao() {
        for (const TRecArvore& r : TArvore::Instancia().Registros())
            if (r.nivel == 3)
                return r.no;
        return -1;
    }

    // The codes of the recorded dialogs ("990301"; "" for direct texts).
    QStringList Codigos() const {
        QStringList codigos;
        for (const TDialogoMensagem& d : m_Gravador.Dialogos()) {
            const qsizetype separador = d.texto.indexOf(QLatin1String(" - "));
            codigos << (separador == 6 ? d.texto.left(6) : QString());
        }
        return codigos;
    }

private:
    QTemporaryDir m_Pasta;
    TInstalacao m_Instalacao;
    TApresentadorGravador m_Gravador;
};
