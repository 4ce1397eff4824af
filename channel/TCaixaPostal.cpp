/*
 * Keeps the channel's mailbox as plain folders and files under one root path: accepted sends are
 * copied into Enviados under their protocol, files the bank drops into Entrada are moved into
 * numbered INBOX folders, and those are listed, read and deleted from there. The object holds only
 * the root path, so each call rereads the disk and several processes can share a mailbox. Preparar
 * creates the folders and is called before the methods that write. Sends are built under a
 * temporary name and renamed, and a message folder is listed only once both its content and
 * description exist, so readers do not pick up half-written entries.
 */
#include "TCaixaPostal.h"

#include "TResultadoCanal.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSettings>
#include <algorithm>
#include <limits>

namespace {
const QString kEnviados = QStringLiteral("Enviados");
const QString kEntrada = QStringLiteral("Entrada");
const QString kInbox = QStringLiteral("INBOX");
const QString kUltimoId = QStringLiteral("ultimo-id");
const QString kDescricaoMensagem = QStringLiteral("mensagem.ini");
const QString kConteudo = QStringLiteral("conteudo");
// The file kinds, used both as the Entrada subfolders and as the only types TipoValido accepts.
const QStringList kTipos{QStringLiteral("VSS"), QStringLiteral("VSR"), QStringLiteral("VSP")};

// The id a folder name stands for: a positive 32-bit number written without leading zeros.
qint32 IdDaPasta(const QString& nome) {
    bool ok = false;
    const qint32 id = nome.toInt(&ok);
    // Only the canonical spelling counts: "7" gives 7, while "007", "-3", "0" and "abc" give 0,
    // which callers read as "not a message folder".
    return ok && id > 0 && QString::number(id) == nome ? id : 0;
}

QString Texto(const QVariant& valor) {
    // The INI reader can return a value containing commas as a string list; joining with commas
    // restores the text as it was written.
    return valor.typeId() == QMetaType::QStringList ? valor.toStringList().join(QLatin1Char(','))
                                                    : valor.toString();
}

bool EscreverTexto(const QString& arquivo, const QByteArray& texto) {
    QSaveFile saida(arquivo);
    // QSaveFile replaces the target only on commit, so a short or failed write leaves the previous
    // counter in place.
    return saida.open(QIODevice::WriteOnly) && saida.write(texto) == texto.size() && saida.commit();
}
} // namespace

TCaixaPostal::TCaixaPostal(const QString& pasta) : m_Pasta(pasta) {}

bool TCaixaPostal::TipoValido(const QString& tipo) {
    return kTipos.contains(tipo);
}

QString TCaixaPostal::Caminho(const QString& relativo) const {
    return QDir(m_Pasta).filePath(relativo);
}

QString TCaixaPostal::PastaMensagem(qint32 id) const {
    return Caminho(kInbox + QLatin1Char('/') + QString::number(id));
}

bool TCaixaPostal::Preparar() const {
    // An empty root means the mailbox is unavailable, rather than folders created relative to the
    // working directory.
    if (m_Pasta.isEmpty())
        return false;
    QDir raiz;
    // mkpath also succeeds when the folder already exists, so repeated calls are harmless; the
    // chain stops at the first folder that cannot be made.
    bool pronto = raiz.mkpath(Caminho(kEnviados)) && raiz.mkpath(Caminho(kInbox));
    for (const QString& tipo : kTipos)
        pronto = pronto && raiz.mkpath(Caminho(kEntrada + QLatin1Char('/') + tipo));
    return pronto;
}

int TCaixaPostal::ResultadoForcado(const char* chamada) const {
    if (m_Pasta.isEmpty())
        return 0;
    QFile arquivo(Caminho(QStringLiteral("forcar-") + QLatin1String(chamada)));
    if (!arquivo.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    // A file containing "3\n" forces 3; text that is not a number, or a written 0, means nothing
    // is forced.
    const int resultado = arquivo.readAll().trimmed().toInt(&ok);
    return ok ? resultado : 0;
}

QString TCaixaPostal::NovoProtocolo() const {
    // Repeats until the dotless name, which is the folder name in Enviados, is unused; each group
    // is a 32-bit random value as eight zero-padded upper-case hex digits.
    for (;;) {
        QStringList grupos;
        for (int i = 0; i < 4; ++i)
            grupos << QStringLiteral("%1")
                          .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'))
                          .toUpper();
        const QString protocolo = grupos.join(QLatin1Char('.'));
        if (!QFileInfo::exists(Caminho(kEnviados + QLatin1Char('/') + grupos.join(QString()))))
            return protocolo;
    }
}

bool TCaixaPostal::GuardarEnvio(const TEnvio& envio) const {
    const QString nome = QString(envio.protocolo).remove(QLatin1Char('.'));
    const QString destino = Caminho(kEnviados + QLatin1Char('/') + nome);
    // Written under a temporary name and renamed, so that a reader never sees half a send.
    QDir parcial(Caminho(kEnviados + QStringLiteral("/.") + nome + QStringLiteral(".parcial")));
    // Clears leftovers from an earlier failed attempt with the same name before building again.
    parcial.removeRecursively();
    const QFileInfo arquivo(envio.arquivo);
    const QFileInfo controle(envio.controle);
    bool gravado = QDir().mkpath(parcial.path()) &&
                   QFile::copy(envio.arquivo, parcial.filePath(arquivo.fileName())) &&
                   QFile::copy(envio.controle, parcial.filePath(controle.fileName()));
    if (gravado) {
        QSettings descricao(parcial.filePath(QStringLiteral("envio.ini")), QSettings::IniFormat);
        descricao.beginGroup(QStringLiteral("Envio"));
        descricao.setValue(QStringLiteral("Protocolo"), envio.protocolo);
        descricao.setValue(QStringLiteral("Recibo"), envio.recibo);
        descricao.setValue(QStringLiteral("Servico"), envio.servico);
        descricao.setValue(QStringLiteral("Aplicacao"), envio.aplicacao);
        descricao.setValue(QStringLiteral("Arquivo"), arquivo.fileName());
        descricao.setValue(QStringLiteral("Controle"), controle.fileName());
        descricao.setValue(QStringLiteral("Tamanho"), arquivo.size());
        descricao.setValue(QStringLiteral("TipoInscricao"), envio.tipoInscricao);
        descricao.setValue(QStringLiteral("Inscricao"), envio.inscricao);
        descricao.endGroup();
        // sync before reading status, so a failed write of the description is seen; only then does
        // the rename make the folder appear under its final name in one step.
        descricao.sync();
        gravado = descricao.status() == QSettings::NoError && QDir().rename(parcial.path(), destino);
    }
    if (!gravado)
        parcial.removeRecursively();
    return gravado;
}

qint32 TCaixaPostal::NovoId() const {
    // Starts from the larger of the counter file and the highest folder id, so a lost or stale
    // counter cannot reuse an id: counter 5 with folders 3 and 9 tries 10 first.
    qint32 ultimo = 0;
    QFile contador(Caminho(kUltimoId));
    if (contador.open(QIODevice::ReadOnly))
        ultimo = std::max(0, contador.readAll().trimmed().toInt());
    contador.close();
    const QStringList pastas = QDir(Caminho(kInbox)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& nome : pastas)
        ultimo = std::max(ultimo, IdDaPasta(nome));
    // Creating the folder claims the id; another writer may have taken the next one.
    QDir inbox(Caminho(kInbox));
    for (qint32 id = ultimo; id < std::numeric_limits<qint32>::max();) {
        ++id;
        // mkdir fails when the folder already exists, which moves on to the next number; if INBOX
        // itself has vanished the loop stops and 0 is answered.
        if (inbox.mkdir(QString::number(id))) {
            // The counter's write result is ignored because the next call also scans the folders.
            EscreverTexto(Caminho(kUltimoId), QByteArray::number(id) + '\n');
            return id;
        }
        if (!inbox.exists())
            break;
    }
    return 0;
}

int TCaixaPostal::Receber() const {
    int recebidos = 0;
    // Kinds in kTipos order and files by name within each kind, so ids rise in that order.
    for (const QString& tipo : kTipos) {
        const QDir entrada(Caminho(kEntrada + QLatin1Char('/') + tipo));
        const QFileInfoList arquivos = entrada.entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo& arquivo : arquivos) {
            // The date is read before the move, from the file as the bank left it.
            const QString dataGeracao =
                arquivo.lastModified().toLocalTime().toString(QStringLiteral("dd/MM/yyyy"));
            const qint32 id = NovoId();
            if (id == 0)
                return TResultadoCanal::Recebimento::FalhaTransferencia;
            QDir pasta(PastaMensagem(id));
            const QString conteudo = pasta.filePath(kConteudo);
            bool movido = QFile::rename(arquivo.filePath(), conteudo);
            // When renaming fails the file is copied and the original removed; if the original
            // cannot be removed the copy is deleted, so the file never sits in both places.
            if (!movido && QFile::copy(arquivo.filePath(), conteudo)) {
                movido = QFile::remove(arquivo.filePath());
                if (!movido)
                    QFile::remove(conteudo);
            }
            if (movido) {
                QSettings descricao(pasta.filePath(kDescricaoMensagem), QSettings::IniFormat);
                descricao.beginGroup(QStringLiteral("Mensagem"));
                descricao.setValue(QStringLiteral("Tipo"), tipo);
                descricao.setValue(QStringLiteral("Arquivo"), arquivo.fileName());
                descricao.setValue(QStringLiteral("DataGeracao"), dataGeracao);
                descricao.endGroup();
                descricao.sync();
                if (descricao.status() != QSettings::NoError) {
                    // Back where it came from, so that the next collection tries again.
                    QFile::rename(conteudo, arquivo.filePath());
                    movido = false;
                }
            }
            if (!movido) {
                // The counter already records this id, so the next collection skips it rather than
                // reusing it.
                pasta.removeRecursively();
                // Messages moved before this file stay in INBOX.
                return TResultadoCanal::Recebimento::FalhaTransferencia;
            }
            ++recebidos;
        }
    }
    return recebidos > 0 ? TResultadoCanal::Sucesso : TResultadoCanal::Recebimento::NadaNovo;
}

QList<TCaixaPostal::TMensagem> TCaixaPostal::Mensagens(const QString& tipo) const {
    QList<TMensagem> mensagens;
    // Listed by name, where "10" sorts before "9", which is why the result is sorted by number at
    // the end.
    const QStringList pastas = QDir(Caminho(kInbox)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& nome : pastas) {
        const qint32 id = IdDaPasta(nome);
        if (id == 0)
            continue;
        const QDir pasta(PastaMensagem(id));
        // A folder without both files is still being built or is damaged and is skipped.
        if (!QFileInfo(pasta.filePath(kConteudo)).isFile() ||
            !QFileInfo(pasta.filePath(kDescricaoMensagem)).isFile())
            continue;
        QSettings descricao(pasta.filePath(kDescricaoMensagem), QSettings::IniFormat);
        TMensagem mensagem;
        mensagem.id = id;
        // The stored type is trimmed and upper-cased, while tipo must match exactly, as TipoValido
        // requires.
        mensagem.tipo = Texto(descricao.value(QStringLiteral("Mensagem/Tipo"))).trimmed().toUpper();
        mensagem.arquivo = Texto(descricao.value(QStringLiteral("Mensagem/Arquivo"))).trimmed();
        mensagem.dataGeracao = Texto(descricao.value(QStringLiteral("Mensagem/DataGeracao"))).trimmed();
        if (mensagem.tipo == tipo && !mensagem.arquivo.isEmpty())
            mensagens << mensagem;
    }
    std::sort(mensagens.begin(), mensagens.end(),
              [](const TMensagem& a, const TMensagem& b) { return a.id < b.id; });
    return mensagens;
}

int TCaixaPostal::Conteudo(qint32 id, QByteArray& conteudo) const {
    // No folder can stand for an id of zero or below, since IdDaPasta rejects those names, so such
    // ids answer Vazia.
    if (id <= 0)
        return TResultadoCanal::Caixa::Vazia;
    QFile arquivo(QDir(PastaMensagem(id)).filePath(kConteudo));
    if (!arquivo.exists())
        return TResultadoCanal::Caixa::Vazia;
    if (!arquivo.open(QIODevice::ReadOnly))
        return TResultadoCanal::Caixa::Falha;
    conteudo = arquivo.readAll();
    // A read error after a successful open answers Falha, not a partial content.
    return arquivo.error() == QFileDevice::NoError ? TResultadoCanal::Sucesso : TResultadoCanal::Caixa::Falha;
}

int TCaixaPostal::Excluir(qint32 id) const {
    if (id <= 0)
        return TResultadoCanal::Caixa::Vazia;
    QDir pasta(PastaMensagem(id));
    if (!pasta.exists())
        return TResultadoCanal::Caixa::Vazia;
    // A folder removed only in part answers Falha, and the message may then be left out of
    // listings.
    return pasta.removeRecursively() ? TResultadoCanal::Sucesso : TResultadoCanal::Caixa::Falha;
}
