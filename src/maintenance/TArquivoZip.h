#pragma once

#include <QString>
#include <QStringList>

// Zip archives of the backup and of the index tables: deflate at level 9 and, with a
// password, the traditional zip encryption, which every common zip program reads. Files go in
// and come out in pieces, never whole in memory. Failures answer false with the archiver's
// text in Erro().
class TArquivoZip {
public:
    // Writes the archive with the given files (each stored under its own name, no folder).
    bool Compactar(const QString& arquivo, const QStringList& arquivos, const QString& senha);
    // The names of the archive's entries; false when it cannot be read.
    bool Listar(const QString& arquivo, QStringList& nomes);
    // Extracts the entries whose names are among `nomes` into the folder (other entries are
    // not written), each with the entry's modification time. A wrong password, a damaged or
    // truncated archive give false; the files already written are then deleted.
    bool Extrair(const QString& arquivo, const QString& pasta, const QStringList& nomes,
                 const QString& senha);

    const QString& Erro() const { return m_Erro; }

private:
    QString m_Erro;
};
