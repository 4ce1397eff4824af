/*
 * Writes, lists and extracts zip archives with libarchive, copying file data through a fixed 64
 * KiB buffer or the library's own blocks. Each archive handle and entry is owned by a unique_ptr
 * with a deleter that frees it, so every early return releases it. Each public method first clears
 * the last error. Failures store the library's text, or a fixed fallback, in the error that Erro
 * returns.
 */
#include "TArquivoZip.h"

#include <archive.h>
#include <archive_entry.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

namespace {
// Size of the buffer Compactar reads each input file through, so no file is held whole in memory.
constexpr qint64 kBloco = 64 * 1024;

struct TLiberarLeitura {
    void operator()(archive* a) const { archive_read_free(a); }
};
struct TLiberarEscrita {
    void operator()(archive* a) const { archive_write_free(a); }
};
struct TLiberarEntrada {
    void operator()(archive_entry* e) const { archive_entry_free(e); }
};

// Prefers libarchive's own message and uses the fallback only when the library has none to give.
QString TextoErro(archive* a, const QString& padrao) {
    const char* texto = archive_error_string(a);
    return texto != nullptr ? QString::fromUtf8(texto) : padrao;
}

// Opens the archive for zip reading, adding the password only when one is given. On failure it
// fills erro and returns an empty pointer, which the callers test.
std::unique_ptr<archive, TLiberarLeitura> AbrirLeitura(const QString& arquivo, const QString& senha,
                                                       QString& erro) {
    std::unique_ptr<archive, TLiberarLeitura> leitura(archive_read_new());
    archive_read_support_format_zip(leitura.get());
    if (!senha.isEmpty())
        archive_read_add_passphrase(leitura.get(), senha.toUtf8().constData());
    // 10240 is the size of the blocks libarchive reads from the file.
    if (archive_read_open_filename(leitura.get(), QFile::encodeName(arquivo).constData(), 10240) !=
        ARCHIVE_OK) {
        erro = TextoErro(leitura.get(), QStringLiteral("arquivo não pode ser lido"));
        return nullptr;
    }
    return leitura;
}
} // namespace

bool TArquivoZip::Compactar(const QString& arquivo, const QStringList& arquivos, const QString& senha) {
    m_Erro.clear();
    std::unique_ptr<archive, TLiberarEscrita> escrita(archive_write_new());
    archive* a = escrita.get();
    archive_write_set_format_zip(a);
    // With a password the entries use the traditional zip encryption; without one they are only
    // deflated, at the highest level.
    const char* opcoes = senha.isEmpty()
                             ? "zip:compression=deflate,zip:compression-level=9"
                             : "zip:compression=deflate,zip:compression-level=9,zip:encryption=zipcrypt";
    // Any failure in options, password or open stops here, before any entry is written.
    if (archive_write_set_options(a, opcoes) != ARCHIVE_OK ||
        (!senha.isEmpty() && archive_write_set_passphrase(a, senha.toUtf8().constData()) != ARCHIVE_OK) ||
        archive_write_open_filename(a, QFile::encodeName(arquivo).constData()) != ARCHIVE_OK) {
        m_Erro = TextoErro(a, QStringLiteral("arquivo não pode ser criado"));
        return false;
    }
    // Allocated once and reused for every file; its contents are never read beyond the bytes just
    // read into it.
    QByteArray bloco(kBloco, Qt::Uninitialized);
    for (const QString& caminho : arquivos) {
        QFile entrada(caminho);
        if (!entrada.open(QIODevice::ReadOnly)) {
            m_Erro = QStringLiteral("%1 não pode ser lido").arg(caminho);
            return false;
        }
        const QFileInfo info(caminho);
        // A fresh entry for each file, freed at the end of the iteration or on any early return.
        std::unique_ptr<archive_entry, TLiberarEntrada> entrada_(archive_entry_new());
        archive_entry* e = entrada_.get();
        // Only the file name goes in, so two inputs with the same name in different folders would
        // give two entries with the same name.
        archive_entry_set_pathname(e, info.fileName().toUtf8().constData());
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, 0644);
        // The size is declared before the data, so it is taken from the open file.
        archive_entry_set_size(e, entrada.size());
        archive_entry_set_mtime(e, info.lastModified().toSecsSinceEpoch(), 0);
        if (archive_write_header(a, e) != ARCHIVE_OK) {
            m_Erro = TextoErro(a, QStringLiteral("entrada não pode ser escrita"));
            return false;
        }
        // read gives 0 at end of file and -1 on error, so the loop stops on both; the check below
        // tells them apart.
        qint64 lidos = 0;
        while ((lidos = entrada.read(bloco.data(), kBloco)) > 0)
            if (archive_write_data(a, bloco.constData(), static_cast<size_t>(lidos)) < 0) {
                m_Erro = TextoErro(a, QStringLiteral("dados não podem ser escritos"));
                return false;
            }
        if (lidos < 0) {
            m_Erro = QStringLiteral("%1 não pode ser lido").arg(caminho);
            return false;
        }
    }
    // Closing writes the end of the archive; a failure here means the archive is incomplete even
    // though every entry was written.
    if (archive_write_close(a) != ARCHIVE_OK) {
        m_Erro = TextoErro(a, QStringLiteral("arquivo não pode ser fechado"));
        return false;
    }
    return true;
}

bool TArquivoZip::Listar(const QString& arquivo, QStringList& nomes) {
    m_Erro.clear();
    nomes.clear();
    // No password is needed, because only the entry headers are read.
    auto leitura = AbrirLeitura(arquivo, QString(), m_Erro);
    if (!leitura)
        return false;
    archive_entry* e = nullptr;
    int rc = ARCHIVE_OK;
    while ((rc = archive_read_next_header(leitura.get(), &e)) == ARCHIVE_OK) {
        nomes << QString::fromUtf8(archive_entry_pathname(e));
        // Entry data is skipped, not read, so listing costs no decompression.
        archive_read_data_skip(leitura.get());
    }
    // The loop ends with ARCHIVE_EOF on a good archive; any other code means the headers could not
    // be read.
    if (rc != ARCHIVE_EOF) {
        m_Erro = TextoErro(leitura.get(), QStringLiteral("arquivo danificado"));
        return false;
    }
    return true;
}

bool TArquivoZip::Extrair(const QString& arquivo, const QString& pasta, const QStringList& nomes,
                          const QString& senha) {
    m_Erro.clear();
    auto leitura = AbrirLeitura(arquivo, senha, m_Erro);
    if (!leitura)
        return false;
    // Paths of the files created so far, so a failure can delete every one of them, including the
    // one being written.
    QStringList escritos;
    // Stores the error, deletes each file written so far and yields false, for use as a one-line
    // return.
    const auto falhar = [&](const QString& erro) {
        m_Erro = erro;
        for (const QString& caminho : escritos)
            QFile::remove(caminho);
        return false;
    };
    archive_entry* e = nullptr;
    int rc = ARCHIVE_OK;
    while ((rc = archive_read_next_header(leitura.get(), &e)) == ARCHIVE_OK) {
        const QString nome = QString::fromUtf8(archive_entry_pathname(e));
        // Names are compared exactly, letter case included; entries not asked for are skipped
        // without being decompressed.
        if (!nomes.contains(nome)) {
            archive_read_data_skip(leitura.get());
            continue;
        }
        const QString destino = QDir(pasta).filePath(nome);
        QFile saida(destino);
        if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return falhar(QStringLiteral("%1 não pode ser gravado").arg(destino));
        // Recorded as soon as the file is created, so a later failure also removes this partly
        // written file.
        escritos << destino;
        const void* dados = nullptr;
        size_t tamanho = 0;
        la_int64_t deslocamento = 0;
        int leituraDados = ARCHIVE_OK;
        while ((leituraDados = archive_read_data_block(leitura.get(), &dados, &tamanho, &deslocamento)) ==
               ARCHIVE_OK) {
            // libarchive gives each block with its offset; seeking to it leaves any gap, such as a
            // sparse region, inside the file at the right place.
            if (saida.pos() != deslocamento)
                saida.seek(deslocamento);
            if (saida.write(static_cast<const char*>(dados), static_cast<qint64>(tamanho)) !=
                static_cast<qint64>(tamanho))
                return falhar(QStringLiteral("%1 não pode ser gravado").arg(destino));
        }
        // A wrong password or damaged data shows up as a read error on the entry's data, not on
        // its header.
        if (leituraDados != ARCHIVE_EOF)
            return falhar(TextoErro(leitura.get(), QStringLiteral("senha incorreta ou arquivo danificado")));
        // When the entry declares a size, a file of any other size counts as truncated; with no
        // declared size this check is skipped.
        if (archive_entry_size_is_set(e) && saida.size() != archive_entry_size(e))
            return falhar(QStringLiteral("%1 incompleto").arg(nome));
        // The file keeps the entry's modification time (a moment, read without time zone).
        if (archive_entry_mtime_is_set(e) && saida.flush())
            saida.setFileTime(QDateTime::fromSecsSinceEpoch(archive_entry_mtime(e), Qt::UTC),
                              QFileDevice::FileModificationTime);
    }
    // Ending the header loop on anything other than ARCHIVE_EOF is a damaged archive, and the
    // files already written are deleted.
    if (rc != ARCHIVE_EOF)
        return falhar(TextoErro(leitura.get(), QStringLiteral("arquivo danificado")));
    return true;
}
