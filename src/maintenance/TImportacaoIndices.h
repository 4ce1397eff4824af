#pragma once

#include <QString>
#include <QStringList>

class TDBUtils;
class TProgressoTarefa;

// The import of the index tables from an index archive (TArquivosIndice): eight entries, a data
// file of INSERT statements and a check file for each of the four tables. The whole content of
// the four tables is replaced in one transaction, which also erases the open collection (its
// payment date belonged to the replaced tables), reloads the environment's dates, computes again
// the balance complements of the bonds not yet sent and clears the demonstration mark.
//
// Before anything is changed: the archive must hold exactly the eight entries (names compared
// in upper case), open without a password, and each check file must hold the check number
// (TNumeroVerificacaoIndice) of its data file's modification time. The data files' text is
// never run: each statement must be one insertion into the table of its file (TCargaInsercoes)
// or the whole archive is refused.
//
// Importar answers false with the result code in CodigoErro() — "0227" when the working folder
// cannot be created, "0192" for any refused archive or failed load (nothing changed) — and the
// reason in TextoErro(). The extracted files are deleted in every case. Progress: step 1 while
// the archive is checked, step 2 while the tables are loaded (one unit per statement), step 3
// while the complements are computed; Cancelado() stops and rolls back.
class TImportacaoIndices {
public:
    explicit TImportacaoIndices(TDBUtils& banco, TProgressoTarefa* progresso = nullptr);

    bool Importar(const QString& arquivoZip, const QString& pasta);

    // Deletes the archive's files from the folder (read-only ones too), whatever the case of
    // their names.
    static void ExcluirArquivos(const QString& pasta);

    const QString& CodigoErro() const { return m_CodigoErro; }
    const QString& TextoErro() const { return m_TextoErro; }

private:
    bool Verificar(const QString& arquivoZip, const QString& pasta);
    // Loads the tables; after a failure (rolled back) the environment's dates are read again.
    bool Carregar(const QString& pasta);
    // The transaction that replaces the tables.
    bool Substituir(const QString& pasta);
    bool Falhar(const QString& codigo, const QString& texto);
    // The file of an entry in the folder (the archive may write the name in another case).
    QString Caminho(const QString& pasta, const QString& entrada) const;

    TDBUtils& m_Banco;
    TProgressoTarefa* m_Progresso;
    // The entries' names as the archive writes them.
    QStringList m_Nomes;
    QString m_CodigoErro;
    QString m_TextoErro;
};
