/*
 * Reads an exchange file into decoded lines and records the inconsistencies found in it.
 * AbrirLeitura checks the path, LerBytes reads at most kTamanhoMaximo bytes from a regular file,
 * and DefinirBytes splits and decodes them, flagging binary content. Inconsistencies go through
 * one reused TInconsistencia object and one statement object: the one given to DefinirComando, or
 * one of the file created on first use. RegistrarInconsistencia starts a transaction on that
 * object and leaves it open, ConfirmarInconsistencias commits it, and a row that cannot be written
 * sets the result message and raises EArquivoInterrompido.
 */
#include "TArquivo.h"

#include "EArquivoInterrompido.h"
#include "TComando.h"
#include "TInconsistencia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Bytes that are not text in Windows-1252: a NUL and the five the code page leaves undefined.
bool ByteIndefinido(char byte) {
    // Compared as unsigned so that bytes above 0x7F match the listed values instead of becoming
    // negative chars.
    const auto valor = static_cast<unsigned char>(byte);
    return valor == 0x00 || valor == 0x81 || valor == 0x8D || valor == 0x8F || valor == 0x90 || valor == 0x9D;
}

} // namespace

TArquivo::TArquivo(TDBUtils* banco) : TNegocio(banco) {}

TArquivo::~TArquivo() = default;

bool TArquivo::ValidarCaminho(bool verificarAberto) const {
    // A name of blanks only counts as empty.
    if (m_NomeArquivo.trimmed().isEmpty())
        return false;
    if (!QFileInfo(m_NomeArquivo).absoluteDir().exists())
        return false;
    // Only the open check depends on the flag; the folder is checked either way.
    return !(verificarAberto && m_Aberto);
}

bool TArquivo::AbrirLeitura() {
    if (!ValidarCaminho(true))
        return false;
    // Reset before reading, so a failed read leaves the file not open, with no lines from an
    // earlier run and only this attempt's reason.
    m_Aberto = false;
    m_Binario = false;
    m_MotivoFalha.clear();
    m_Linhas.clear();
    QByteArray bytes;
    if (!LerBytes(bytes))
        return false;
    DefinirBytes(bytes);
    m_Aberto = true;
    return true;
}

void TArquivo::DefinirBytes(const QByteArray& bytes) {
    m_Binario = false;
    m_Linhas.clear();
    // Line by line, so the whole text is never held twice (bytes and lines only).
    QStringDecoder decodificador("windows-1252");
    const QByteArrayView todos(bytes);
    // Example: "AB\r\nC" gives fim 3 and proximo 4, the CR moves fim to 2 and the line is "AB";
    // then no LF is left, fim is 5 and the line is "C". A final LF ends the loop at the end of the
    // bytes, so it adds no empty last line.
    qsizetype inicio = 0;
    while (inicio < todos.size()) {
        qsizetype fim = todos.indexOf('\n', inicio);
        const qsizetype proximo = fim < 0 ? todos.size() : fim + 1;
        if (fim < 0)
            fim = todos.size();
        if (fim > inicio && todos.at(fim - 1) == '\r')
            --fim;
        QString linha = decodificador.decode(todos.sliced(inicio, fim - inicio));
        // Each line keeps only the memory its text needs.
        linha.squeeze();
        m_Linhas.append(std::move(linha));
        inicio = proximo;
    }
    // Bytes that are not text (a NUL, or a byte the code page leaves undefined): not an
    // exchange file. The decoder maps the undefined ones to control characters without
    // complaint, so they are looked for here.
    m_Binario = decodificador.hasError() || std::any_of(bytes.cbegin(), bytes.cend(), ByteIndefinido);
}

bool TArquivo::LerBytes(QByteArray& bytes) {
    // A device, a FIFO or a folder is refused before it is opened: reading one would block or
    // never end.
    const QFileInfo info(m_NomeArquivo);
    if (!info.exists()) {
        m_MotivoFalha = QStringLiteral("arquivo inexistente");
        return false;
    }
    if (!info.isFile()) {
        m_MotivoFalha = QStringLiteral("não é um arquivo comum");
        return false;
    }
    // Refused before opening; the read loop enforces the same limit again. With the current
    // constant the message says 512 MB.
    if (info.size() > kTamanhoMaximo) {
        m_MotivoFalha = QStringLiteral("maior que o limite de %1 MB").arg(kTamanhoMaximo / (1024 * 1024));
        return false;
    }
#ifdef Q_OS_UNIX
    // Opened without blocking and checked again once open: the name may have been replaced by
    // something else between the check above and the opening.
    const int descritor =
        ::open(QFile::encodeName(m_NomeArquivo).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Any failure of open is reported as this one reason.
    if (descritor < 0) {
        m_MotivoFalha = QStringLiteral("sem permissão de leitura ou inacessível");
        return false;
    }
    struct stat estado {};
    // fstat checks what was actually opened, not what the name pointed to earlier.
    if (::fstat(descritor, &estado) != 0 || !S_ISREG(estado.st_mode)) {
        ::close(descritor);
        m_MotivoFalha = QStringLiteral("não é um arquivo comum");
        return false;
    }
    QFile arquivo;
    // With AutoCloseHandle the QFile owns the descriptor from here on; only a failed open leaves
    // it to be closed by hand.
    if (!arquivo.open(descritor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descritor);
        m_MotivoFalha = QStringLiteral("sem permissão de leitura ou inacessível");
        return false;
    }
#else
    QFile arquivo(m_NomeArquivo);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        m_MotivoFalha = QStringLiteral("sem permissão de leitura ou inacessível");
        return false;
    }
#endif
    // Never more than the limit, even when the file grows while it is read.
    constexpr qint64 kBloco = 1024 * 1024;
    // Reserved from the size seen before opening; growth past it is handled by the loop.
    bytes.reserve(static_cast<qsizetype>(info.size()));
    while (bytes.size() <= kTamanhoMaximo) {
        // Each read asks for at most the room left up to limit + 1, so the total can pass the
        // limit by one byte only, which is what tells an oversized file from one exactly at the
        // limit. Example: after reading the limit exactly, the next read asks for 1 byte; if one
        // arrives, the loop stops and the size check below refuses the file.
        const QByteArray parte = arquivo.read(std::min(kBloco, kTamanhoMaximo + 1 - bytes.size()));
        // An empty read ends the loop both at end of file and on an error; the error is told apart
        // right after.
        if (parte.isEmpty())
            break;
        bytes.append(parte);
    }
    if (arquivo.error() != QFileDevice::NoError) {
        m_MotivoFalha = QStringLiteral("erro de leitura");
        return false;
    }
    if (bytes.size() > kTamanhoMaximo) {
        // Cleared so an oversized file does not stay in memory.
        bytes.clear();
        m_MotivoFalha = QStringLiteral("maior que o limite de %1 MB").arg(kTamanhoMaximo / (1024 * 1024));
        return false;
    }
    return true;
}

void TArquivo::Fechar() {
    // Only the flag changes; the lines stay available.
    m_Aberto = false;
}

QString TArquivo::Campo(const QString& linha, const TCampoArquivo& campo) {
    // The 1-based position becomes QString's 0-based index, and mid clips at the line's end.
    // Example: position 3, length 4 gives "CDEF" from "ABCDEF" but "CD" from "ABCD", and an empty
    // string when the line ends before position 3.
    return linha.mid(campo.posicao - 1, campo.tamanho);
}

QString TArquivo::Rotulado(const QString& linha, const TCampoArquivo& campo) {
    // The label is read as UTF-8.
    return QString::fromUtf8(campo.rotulo) + Campo(linha, campo);
}

bool TArquivo::LimparInconsistencias() {
    try {
        // The delete goes through the same statement object the recording uses, apart from the
        // default transaction.
        Banco().Execute(QStringLiteral("DELETE FROM SFGTBG18_INCONSISTENCIA_ARQUIVO WHERE NU_ARQUIVO = ?"),
                        {m_TipoArquivo}, ComandoInconsistencias());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TArquivo::RegistrarInconsistencia(const TDadosInconsistencia& dados, int mensagem, int linha) {
    // Created on the first record and reused until LiberarAgregados drops it.
    if (!m_Inconsistencia)
        m_Inconsistencia = std::make_unique<TInconsistencia>(&Banco());
    TInconsistencia& inconsistencia = *m_Inconsistencia;
    // Every field is set on each call, so nothing from the previous record stays in the reused
    // object.
    inconsistencia.DefinirArquivo(m_TipoArquivo);
    inconsistencia.DefinirMensagem(mensagem);
    inconsistencia.DefinirLinha(linha);
    inconsistencia.DefinirConteudoCampo(dados.conteudo);
    inconsistencia.DefinirRegistro(dados.registro);
    inconsistencia.DefinirNomeEmpregado(dados.nomeEmpregado);
    inconsistencia.DefinirDataAdmissao(dados.admissao);
    inconsistencia.DefinirCategoria(dados.categoria);
    inconsistencia.DefinirPIS(dados.pis);
    inconsistencia.DefinirRazaoSocial(dados.razaoSocial);
    inconsistencia.DefinirInscricaoEmpresa(dados.inscricaoEmpresa);
    inconsistencia.DefinirTipoInscricaoEmpresa(dados.tipoInscricaoEmpresa);
    inconsistencia.DefinirRazaoSocialResponsavel(dados.razaoSocialResponsavel);
    inconsistencia.DefinirInscricaoResponsavel(dados.inscricaoResponsavel);
    inconsistencia.DefinirTipoInscricaoResponsavel(dados.tipoInscricaoResponsavel);
    // Example: message 11 becomes "0011".
    DefinirCodigoErro(QString::number(mensagem).rightJustified(4, QLatin1Char('0')));
    TComando* comando = ComandoInconsistencias();
    int resposta = 0;
    try {
        // The transaction opened by the first record stays open, so every later record joins it
        // until ConfirmarInconsistencias commits.
        if (!comando->InTransaction())
            comando->StartTransaction();
        resposta = inconsistencia.Incluir(comando);
    } catch (const std::exception&) {
        resposta = 0;
    }
    if (resposta == 1) {
        ++m_Quantidade;
        return;
    }
    // 396 gives "0396"; any other answer, 0 included, gives "0144". The number becomes both the
    // run's result and the error code before the run is interrupted.
    m_MensagemResultado = resposta == 396 ? QStringLiteral("0396") : QStringLiteral("0144");
    DefinirCodigoErro(m_MensagemResultado);
    throw EArquivoInterrompido();
}

bool TArquivo::ConfirmarInconsistencias() {
    // The same choice as ComandoInconsistencias but without creating an object: when nothing was
    // recorded and none was given, there is nothing to commit and the answer is true.
    TComando* comando = m_Comando != nullptr ? m_Comando : m_ComandoProprio.get();
    try {
        if (comando != nullptr && comando->InTransaction())
            comando->Commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

TComando* TArquivo::ComandoInconsistencias() {
    // A statement object set from outside always wins; the file's own is created once and kept.
    if (m_Comando != nullptr)
        return m_Comando;
    if (!m_ComandoProprio)
        m_ComandoProprio = Banco().CriarComando();
    return m_ComandoProprio.get();
}

void TArquivo::Limpar() {
    // Only the count and the result are reset; the lines, the name and the statement objects stay.
    m_Quantidade = 0;
    m_MensagemResultado.clear();
}

void TArquivo::LiberarAgregados() {
    m_Inconsistencia.reset();
}
