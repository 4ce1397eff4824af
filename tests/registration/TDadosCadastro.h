#pragma once

#include "TDBUtils.h"
#include "TDataHora.h"
#include "TValidacao.h"

#include <QDate>

// Rows of the register written straight into a test database: bonds with one row in each of
// their dependent tables, and the counts the tests check.
namespace TDadosCadastro {

inline const QString kCNPJ1 = QStringLiteral("11222333000181");
inline const QString kCNPJ2 = QStringLiteral("12345678000195");

// The first number from `inicio` on with a valid CEI check digit.
inline qint64 CEIValido(qint64 inicio = 100000000000) {
    qint64 numero = inicio;
    while (!TValidacao::ValidarCEI(numero))
        ++numero;
    return numero;
}

// The first number from `inicio` on with valid CNPJ check digits.
inline qint64 CNPJValido(qint64 inicio) {
    qint64 numero = inicio;
    while (!TValidacao::ValidarCNPJ(numero))
        ++numero;
    return numero;
}

inline const QDate kAdmissao = QDate(2005, 3, 1);

inline void InserirTrabalhador(TDBUtils& banco, qint64 pis) {
    banco.Execute(
        QStringLiteral("UPDATE OR INSERT INTO SFGTBG03_EMPREGADO (NU_PIS, NO_EMPREGADO) VALUES (?, ?) "
                       "MATCHING (NU_PIS)"),
        {pis, QStringLiteral("TRABALHADOR %1").arg(pis)});
}

// A bond with one row in SFGTBG10, SFGTBG07, SFGTBG06 and SFGTBG05 (the worker row too).
inline void InserirVinculo(TDBUtils& banco, int tipo, qint64 inscricao, qint64 pis, int categoria = 1,
                           QDate admissao = kAdmissao) {
    InserirTrabalhador(banco, pis);
    const TValor data = TValor::Data(admissao);
    banco.Execute(
        QStringLiteral("INSERT INTO SFGTBG04_VINCULO_EMPREGATICIO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
                       "NU_CATEGORIA, DT_ADMISSAO_VINCULO) VALUES (?, ?, ?, ?, ?)"),
        {tipo, inscricao, pis, categoria, data});
    banco.Execute(
        QStringLiteral("INSERT INTO SFGTBG10_CONTA_EMPREGADO_FGTS (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
                       "NU_CATEGORIA, DT_ADMISSAO_VINCULO, NU_SITUACAO_CONTA_EMPREGADO, "
                       "VR_SALDO_RESCISORIO) VALUES (?, ?, ?, ?, ?, 1, 100.50)"),
        {tipo, inscricao, pis, categoria, data});
    banco.Execute(
        QStringLiteral("INSERT INTO SFGTBG07_COMPLEMENTO_SALDO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
                       "NU_CATEGORIA, DT_ADMISSAO_VINCULO, NU_COMPLEMENTO) VALUES (?, ?, ?, ?, ?, 1)"),
        {tipo, inscricao, pis, categoria, data});
    banco.Execute(
        QStringLiteral("INSERT INTO SFGTBG06_INFORMACAO_RESCISAO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
                       "NU_CATEGORIA, DT_ADMISSAO_VINCULO) VALUES (?, ?, ?, ?, ?)"),
        {tipo, inscricao, pis, categoria, data});
    banco.Execute(
        QStringLiteral("INSERT INTO SFGTBG05_ALTERACAO_CADASTRAL (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
                       "NU_CATEGORIA, DT_ADMISSAO_VINCULO, NU_TIPO_ALTERACAO, "
                       "NU_EMPREGADO_TAVRA_ALT_CDSTL) VALUES (?, ?, ?, ?, ?, 406, 1)"),
        {tipo, inscricao, pis, categoria, data});
}

inline int Contar(TDBUtils& banco, const QString& tabela, const QString& condicao = QString(),
                  const TParametros& parametros = {}) {
    const QString sql = QStringLiteral("SELECT COUNT(*) AS N FROM ") + tabela +
                        (condicao.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condicao);
    return banco.Query(sql, parametros)->Campo(QStringLiteral("N")).AsInteger();
}

// Rows of a bond table (or of all five) of one company.
inline int ContarDaEmpresa(TDBUtils& banco, const QString& tabela, int tipo, qint64 inscricao) {
    return Contar(banco, tabela, QStringLiteral("NU_TIPO_INSO_EMPRA = ? AND NU_INSCRICAO = ?"),
                  {tipo, inscricao});
}

inline const QStringList& TabelasDoVinculo() {
    static const QStringList tabelas = {
        QStringLiteral("SFGTBG10_CONTA_EMPREGADO_FGTS"), QStringLiteral("SFGTBG07_COMPLEMENTO_SALDO"),
        QStringLiteral("SFGTBG06_INFORMACAO_RESCISAO"),  QStringLiteral("SFGTBG05_ALTERACAO_CADASTRAL"),
        QStringLiteral("SFGTBG04_VINCULO_EMPREGATICIO"),
    };
    return tabelas;
}

inline bool TrabalhadorExiste(TDBUtils& banco, qint64 pis) {
    return Contar(banco, QStringLiteral("SFGTBG03_EMPREGADO"), QStringLiteral("NU_PIS = ?"), {pis}) == 1;
}

} // namespace TDadosCadastro
