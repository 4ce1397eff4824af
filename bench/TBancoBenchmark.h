/*
 * Creates a database file in a temporary folder, defines the benchmark table in it and produces
 * rows for the shared INSERT. The constructor must run before Linha, and Linha hands out a new key
 * on each call through the counter proximo.
 */
#pragma once

// The 20-column table of the database throughput benchmarks, its prepared INSERT and a fresh
// database holding it; shared so that every benchmark compares against the same insert.

#include "TIbxUtils.h"

#include <QDateTime>
#include <QTemporaryDir>

inline const char* const kTabela =
    "CREATE TABLE VINCULO_TESTE ("
    "TIPO SMALLINT NOT NULL, INSCRICAO BIGINT NOT NULL, PIS BIGINT NOT NULL, "
    "CATEGORIA SMALLINT NOT NULL, ADMISSAO DATE NOT NULL, "
    "BANCO INTEGER, AGENCIA INTEGER, "
    "OPCAO DATE, MOVIMENTO DATE, GRAVACAO TIMESTAMP, "
    "VALOR1 NUMERIC(15,2), VALOR2 NUMERIC(15,2), VALOR3 NUMERIC(15,2), VALOR4 NUMERIC(15,2), "
    "ESTADO CHAR(1), SEXO CHAR(1), UF CHAR(2), "
    "CBO VARCHAR(6), CONTA VARCHAR(13), NOME VARCHAR(70), "
    "PRIMARY KEY (TIPO, INSCRICAO, PIS, CATEGORIA, ADMISSAO))";

inline const char* const kInsercao =
    "INSERT INTO VINCULO_TESTE (TIPO, INSCRICAO, PIS, CATEGORIA, ADMISSAO, BANCO, AGENCIA, "
    "OPCAO, MOVIMENTO, GRAVACAO, VALOR1, VALOR2, VALOR3, VALOR4, ESTADO, SEXO, UF, CBO, "
    "CONTA, NOME) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

struct TBancoBenchmark {
    // Declared before banco, so the folder exists when banco gets its path, and banco is destroyed
    // before the folder is removed.
    QTemporaryDir pasta;
    TIbxUtils banco;
    qint64 proximo = 0;

    TBancoBenchmark() {
        banco.DefinirCaminhoBanco(pasta.filePath(QStringLiteral("BENCH.FDB")));
        banco.DefinirUsuario(QStringLiteral("VASK_USER2004"));
        banco.CriarBanco();
        banco.Execute(QString::fromLatin1(kTabela));
    }

    // Twenty values in the column order of kInsercao, so any change to either must keep them
    // aligned.
    TParametros Linha() {
        // Pre-incremented, so the first row has n = 1, and PIS = 10000000000 + n differs on every
        // row, which keeps the primary key unique even when the admission date repeats.
        const qint64 n = ++proximo;
        // The admission day cycles every 3000 rows: row 3001 gets the same day as row 1.
        const QDate admissao = QDate(2000, 1, 1).addDays(n % 3000);
        return {1,
                qint64(11222333000181),
                qint64(10000000000) + n,
                1,
                TValor::Data(admissao),
                104,
                static_cast<int>(n % 10000),
                TValor::Data(admissao),
                TValor::Data(admissao.addYears(3)),
                TValor::DataHora(QDateTime(QDate(2026, 12, 12), QTime(10, 0))),
                1234.56,
                -0.05,
                98765.43,
                0.0,
                QStringLiteral("A"),
                QStringLiteral("1"),
                QStringLiteral("SP"),
                QStringLiteral("005121"),
                QStringLiteral("0000012345678"),
                QStringLiteral("JOSÉ DA CONCEIÇÃO ARAÚJO %1").arg(n)};
    }
};
