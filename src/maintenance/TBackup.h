#pragma once

#include "TColunaBackup.h"

#include <QList>
#include <QString>

class TDBUtils;
class TProgressoTarefa;

// The backup engine: writes the content of the database's data tables into text files of
// INSERT statements (one file per table, "VERSAO.txt" with the structure version, and the
// generators' values), packs them into a password-protected zip archive, and replaces the
// database content with such an archive.
//
// Restoring never runs the files' text: each statement is read as data (TInsercaoBackup)
// and must be an insertion into the table its file belongs to; the rows are then inserted
// with bound parameters. Everything happens in one transaction: a refused file, a wrong
// value or a failing row leaves the database as it was.
//
// Operations answer false on failure with the message number in CodigoErro() and the
// engine's text in TextoErro(). Progress: one unit per row; Cancelado() stops and rolls back.
// Gerar marks step 1 while it exports and step 2 while it packs the files.
class TBackup {
public:
    explicit TBackup(TDBUtils& banco, TProgressoTarefa* progresso = nullptr);

    // Writes the archive: exports into the scratch folder (emptied before and after) and packs
    // the files with the password. 0107 when the export fails, 0252 when the packing does.
    bool Gerar(const QString& arquivoZip, const QString& pastaTemp, const QString& senha);
    // Extracts an archive into the scratch folder (emptied first). 0251 when the archive does
    // not exist; 0104 with a wrong password or a damaged archive.
    bool Extrair(const QString& arquivoZip, const QString& pastaTemp, const QString& senha);

    // Writes "VERSAO.txt", the generators' file and every table file into the folder.
    bool Exportar(const QString& pasta);
    // Deletes every file a backup holds from the folder.
    static void ExcluirArquivos(const QString& pasta);
    // Whether the folder holds a file for every table (of the old release's list in `antigo`).
    static bool ArquivosCompletos(const QString& pasta, bool antigo = false);
    // Mode 0: whether "VERSAO.txt" names the database's current version with its date; mode 1:
    // whether it names the old release "1.3.3". False when the file is missing.
    bool VerificarVersao(const QString& pasta, int modo);
    // Replaces the content of the tables with the folder's files. With `versaoDiferente`, the
    // register is then revalidated (`revalidar`) or its validation reset. 0479 when a table's
    // columns differ from its file's, else 0104.
    bool Restaurar(const QString& pasta, bool versaoDiferente, bool revalidar);
    // Deletes every row of the backup's tables, from the last to the first.
    void ExcluirTudo();

    const QString& CodigoErro() const { return m_CodigoErro; }
    const QString& TextoErro() const { return m_TextoErro; }
    // Whether the revalidation after the last restore found inconsistent bonds.
    bool InconsistenciasEncontradas() const { return m_Inconsistencias; }

private:
    void ExportarTabela(const QString& pasta, const QString& tabela);
    void ExportarGeradores(const QString& pasta);
    qint64 RestaurarTabela(const QString& pasta, const QString& tabela);
    void AjustarGeradores(const QString& pasta);
    void Revalidar(bool revalidar);
    bool Falhar(const QString& codigo, const QString& texto);
    void Avancar();

    TDBUtils& m_Banco;
    TProgressoTarefa* m_Progresso;
    QString m_CodigoErro;
    QString m_TextoErro;
    bool m_Inconsistencias = false;
};
