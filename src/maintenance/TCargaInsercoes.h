#pragma once

#include "TColunaBackup.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TDBUtils;

// Loads a file of INSERT statements into one table without running the file's text: each
// statement is read as data (TInsercaoBackup) and must be one insertion into that table, naming
// columns the table has (each once), with values that suit them; its row is then inserted with
// bound parameters. Anything else refuses the statement with the reason in Erro().
// Database failures are passed on (EBancoDados); the caller owns the transaction.
class TCargaInsercoes {
public:
    // Reads the table's columns (an unknown table refuses every statement).
    TCargaInsercoes(TDBUtils& banco, const QString& tabela);

    // Checks one statement and, with `executar`, inserts its row.
    bool Comando(const QString& texto, bool executar = true);
    // Every statement of the file, in order; `aCadaComando` runs after each accepted one.
    // False at the first refused statement (Erro() names the file and its number), when the
    // file cannot be read or ends inside a text.
    bool Arquivo(const QString& caminho, bool executar, const std::function<void()>& aCadaComando = {});

    const QString& Erro() const { return m_Erro; }
    // Statements accepted so far.
    qint64 Comandos() const { return m_Comandos; }

private:
    bool Recusar(const QString& motivo);

    TDBUtils& m_Banco;
    QString m_Tabela;
    QHash<QString, TColunaBackup> m_DaTabela;
    // The statement of the last column list, kept while the next statements name the same.
    QStringList m_Colunas;
    QList<TColunaBackup> m_Tipos;
    QString m_Sql;
    QString m_Erro;
    qint64 m_Comandos = 0;
};
