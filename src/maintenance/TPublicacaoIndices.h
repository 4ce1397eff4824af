#pragma once

#include "TColunaBackup.h"

#include <QHash>
#include <QString>
#include <QStringList>

class TDBUtils;

// Builds an index archive (TArquivosIndice) from a folder holding the four tables' data: for
// each data file name (DIAUTIL, GUIARESCISORIA, SIMPLIFICADO, PRORATA, in any case of letters)
// either
// - the name itself or the name + ".sql": INSERT statements into the table, one per line, in
//   the form the import reads (TCargaInsercoes: numbers with '.', dates as 'mm/dd/yyyy'); or
// - the name + ".tsv": the column names on the first line, then one row per line, the values
//   separated by a TAB, an empty value for NULL, dates as yyyy-mm-dd and numbers with '.'.
// Every statement is checked against the table's columns in the database as the import will
// check it. The data files are written into the working folder, each check file gets the
// check number of its data file's modification time (TNumeroVerificacaoIndice), and the eight
// files are packed without a password; the working folder's files are deleted afterwards.
// Publicar answers false with the reason in Erro() (no archive is left behind).
class TPublicacaoIndices {
public:
    explicit TPublicacaoIndices(TDBUtils& banco);

    bool Publicar(const QString& pasta, const QString& arquivoZip, const QString& pastaTrabalho);

    const QString& Erro() const { return m_Erro; }
    // Statements written into the archive.
    qint64 Comandos() const { return m_Comandos; }

private:
    bool Falhar(const QString& erro);
    // The folder's source of a data file; empty (with Erro()) when there is none or more than one.
    QString Fonte(const QString& pasta, const QString& nome);
    bool EscreverDados(const QString& fonte, const QString& tabela, const QString& destino);
    // One TSV row as an INSERT statement; empty (with Erro()) when it does not fit the columns.
    QString Insercao(const QString& tabela, const QStringList& colunas,
                     const QHash<QString, TColunaBackup>& daTabela, const QString& linha);

    TDBUtils& m_Banco;
    QString m_Erro;
    qint64 m_Comandos = 0;
};
