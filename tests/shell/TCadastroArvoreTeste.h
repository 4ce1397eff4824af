/*
 * Writes company, worker, bond, worker-account and registration-change rows straight into the
 * tables through a TDBUtils reference the caller owns. Each method is one parameterised INSERT,
 * except that Vinculo first checks whether the worker exists. Bonds, accounts and changes all fix
 * category at 1. An account or change therefore lines up with a bond when the caller passes the
 * same type, inscription, PIS and admission date.
 */
#pragma once

#include "TDBUtils.h"
#include "TValor.h"

#include <QDate>
#include <QString>

// Register rows for the navigation tree's tests: companies, workers with their bonds, worker
// accounts and registration changes, written straight into the tables.
class TCadastro {
public:
    // The admission date of a bond when the test names none.
    static QDate AdmissaoPadrao() { return QDate(2010, 3, 1); }

    // Keeps only a reference: the connection must outlive this object.
    explicit TCadastro(TDBUtils& banco) : m_Banco(banco) {}

    void Empresa(int tipo, qint64 inscricao, const QString& nome, const QString& estado) {
        m_Banco.Execute("INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, "
                        "IC_ESTADO_EMPRESA) VALUES (?, ?, ?, ?)",
                        {tipo, inscricao, nome, estado});
    }
    // Creates the worker row only when no worker with that PIS exists, so several bonds can share
    // one worker. A later call's name is then ignored. validacao defaults to "N".
    void Vinculo(int tipo, qint64 inscricao, qint64 pis, const QString& nome, int estado,
                 const QDate& admissao = AdmissaoPadrao(), const QString& validacao = QStringLiteral("N")) {
        if (m_Banco.Query("SELECT NU_PIS FROM SFGTBG03_EMPREGADO WHERE NU_PIS = ?", {pis})->Vazio())
            m_Banco.Execute("INSERT INTO SFGTBG03_EMPREGADO (NU_PIS, NO_EMPREGADO) VALUES (?, ?)",
                            {pis, nome});
        m_Banco.Execute(
            "INSERT INTO SFGTBG04_VINCULO_EMPREGATICIO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
            "NU_CATEGORIA, DT_ADMISSAO_VINCULO, IC_ESTADO_MOVIMENTO, IC_VALIDACAO_VINCULO) "
            "VALUES (?, ?, ?, 1, ?, ?, ?)",
            {tipo, inscricao, pis, TValor::Data(admissao), estado, validacao});
    }
    // situacaoEmpresa defaults to 0. The worker's name is stored on the account row itself.
    void Conta(int tipo, qint64 inscricao, qint64 pis, const QDate& admissao, const QString& nome,
               qint64 numero, int situacao, int situacaoEmpresa = 0) {
        m_Banco.Execute(
            "INSERT INTO SFGTBG10_CONTA_EMPREGADO_FGTS (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
            "NU_CATEGORIA, DT_ADMISSAO_VINCULO, NO_EMPREGADO, NU_EMPREGADO_TAVRA, "
            "NU_SITUACAO_CONTA_EMPREGADO, NU_SITUACAO_CONTA_EMPRESA) VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?)",
            {tipo, inscricao, pis, TValor::Data(admissao), nome, numero, situacao, situacaoEmpresa});
    }
    void Alteracao(int tipo, qint64 inscricao, qint64 pis, const QDate& admissao, int tipoAlteracao,
                   const QString& confirmacao, qint64 numero) {
        // numero fills NU_EMPREGADO_TAVRA_ALT_CDSTL.
        m_Banco.Execute("INSERT INTO SFGTBG05_ALTERACAO_CADASTRAL (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
                        "NU_CATEGORIA, DT_ADMISSAO_VINCULO, NU_TIPO_ALTERACAO, IC_CONFIRMACAO, "
                        "NU_EMPREGADO_TAVRA_ALT_CDSTL) VALUES (?, ?, ?, 1, ?, ?, ?, ?)",
                        {tipo, inscricao, pis, TValor::Data(admissao), tipoAlteracao, confirmacao, numero});
    }

private:
    TDBUtils& m_Banco;
};
