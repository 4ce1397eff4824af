/*
 * Plays the bank in the channel's mailbox. Responder walks the protocol folders of Enviados in
 * name order, skips those already marked in Simulador, and reads each folder's envio.ini to choose
 * the service. Rescission files and balance requests are answered into Entrada/VSP or Entrada/VSS.
 * Resend requests go to ResponderReenvio, which gathers every GER file to find the guides the
 * request names. Each answer is written under a dot-prefixed name, renamed, and then marked by an
 * empty file named after its protocol. The first failure stops the walk and leaves its reason in
 * m_Falha.
 */
#include "TSimuladorBanco.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace {

QStringList LinhasDe(const QByteArray& bytes) {
    // Decodes as Latin-1 and splits on CR LF. Trailing blank lines are dropped, so a file ending
    // in CR LF yields no empty last line.
    QStringList linhas = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    while (!linhas.isEmpty() && linhas.last().trimmed().isEmpty())
        linhas.removeLast();
    return linhas;
}

QByteArray BytesDe(const QStringList& linhas) {
    // The last line also ends in CR LF.
    return (linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

// The rescission file that holds a record 10 with the bar code; empty when none does.
QByteArray RescisorioDaGuia(const QList<QByteArray>& rescisorios, const QString& codigoBarras) {
    // The bar code is compared at 0-based offset 216 with length 44, which is positions 217-260 of
    // a record 10. The first matching file in list order wins.
    for (const QByteArray& rescisorio : rescisorios)
        for (const QString& linha : LinhasDe(rescisorio))
            if (linha.startsWith(QStringLiteral("10")) && linha.mid(216, 44) == codigoBarras)
                return rescisorio;
    return {};
}

// The notice refusing every guide of a resend request with the code (a guide the bank never
// received is refused with "01").
QByteArray AvisoRejeicao(const QStringList& pedido, const QList<QByteArray>& rescisorios, const QString& codigo) {
    const int tamanho = 500;
    QStringList linhas;
    // The header line holds "0", today's date, then the request header's characters 10 to 84.
    // Every line is padded with spaces to 500.
    linhas << (QStringLiteral("0") + QDate::currentDate().toString(QStringLiteral("ddMMyyyy")) +
               pedido.first().mid(9, 75))
                  .leftJustified(tamanho);
    // Lines between the request's first and last are guides, with their bar code at positions
    // 25-68. Each refusal keeps the detail's first 68 characters, padded to 90, followed by its
    // two-character reason at positions 91-92.
    for (qsizetype i = 1; i + 1 < pedido.size(); ++i) {
        const QString& detalhe = pedido.at(i);
        const QString motivo = RescisorioDaGuia(rescisorios, detalhe.mid(24, 44)).isEmpty() ? QStringLiteral("01") : codigo;
        linhas << (detalhe.left(68).leftJustified(90) + motivo).leftJustified(tamanho);
    }
    // The count is the request's lines minus its header and trailer, zero-padded to eight digits.
    linhas << (QStringLiteral("9") + QStringLiteral("%1").arg(pedido.size() - 2, 8, 10, QLatin1Char('0')))
                  .leftJustified(tamanho);
    return BytesDe(linhas);
}

bool Gravar(const QString& caminho, const QByteArray& bytes) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write or a failed flush counts as failure.
    const bool gravado = arquivo.write(bytes) == bytes.size() && arquivo.flush();
    arquivo.close();
    return gravado;
}

} // namespace

TSimuladorBanco::TSimuladorBanco(const QString& pastaCanal)
    : m_CaixaPostal(QDir(pastaCanal).filePath(QStringLiteral("CaixaPostal"))) {}

QStringList TSimuladorBanco::Responder() {
    m_Falha.clear();
    QStringList respostas;
    const QDir enviados(QDir(m_CaixaPostal).filePath(QStringLiteral("Enviados")));
    const QDir respondidos(QDir(m_CaixaPostal).filePath(QStringLiteral("Simulador")));
    const QDir entradaGuias(QDir(m_CaixaPostal).filePath(QStringLiteral("Entrada/VSP")));
    const QDir entradaSaldo(QDir(m_CaixaPostal).filePath(QStringLiteral("Entrada/VSS")));
    // Without an Enviados folder nothing was sent yet: an empty list and no failure.
    if (!enviados.exists())
        return respostas;
    if (!QDir().mkpath(respondidos.path()) || !QDir().mkpath(entradaGuias.path()) ||
        !QDir().mkpath(entradaSaldo.path())) {
        m_Falha = QStringLiteral("a caixa postal não pôde ser preparada: ") + m_CaixaPostal;
        return respostas;
    }
    // Hidden folders are sends still being written by the channel.
    for (const QString& protocolo : enviados.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // The mark in Simulador makes each protocol be answered once across calls.
        if (respondidos.exists(protocolo))
            continue;
        const QDir envio(enviados.filePath(protocolo));
        QSettings ini(envio.filePath(QStringLiteral("envio.ini")), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Envio"));
        const QString servico = ini.value(QStringLiteral("Servico")).toString();
        const bool saldo = servico == u"GES";
        if (servico == u"GEP") {
            // A resend that cannot be answered stops the walk like any other failure.
            if (!ResponderReenvio(protocolo, respostas))
                break;
            continue;
        }
        // Other services are neither answered nor marked, so they are skipped again on every call.
        if (servico != u"GER" && !saldo)
            continue;
        QFile enviado(envio.filePath(ini.value(QStringLiteral("Arquivo")).toString()));
        if (!enviado.open(QIODevice::ReadOnly)) {
            m_Falha = QStringLiteral("o arquivo enviado não pôde ser lido: ") + enviado.fileName();
            break;
        }
        const QByteArray resposta =
            saldo ? m_RespostaSaldo.Responder(enviado.readAll()) : m_Resposta.Responder(enviado.readAll());
        const QDir& entrada = saldo ? entradaSaldo : entradaGuias;
        const QString nome = saldo ? QStringLiteral("SALDO_") + protocolo + QStringLiteral(".vss")
                                   : QStringLiteral("GUIAS_PROCESSADAS_") + protocolo + QStringLiteral(".vsp");
        // The hidden name keeps the channel from collecting a partial file. QFile::rename does not
        // overwrite, so an answer already present under the visible name makes this fail. On any
        // failure the hidden file is removed and the protocol stays unmarked, so the next call
        // tries again.
        const QString oculto = entrada.filePath(QLatin1Char('.') + nome);
        if (!Gravar(oculto, resposta) || !QFile::rename(oculto, entrada.filePath(nome)) ||
            !Gravar(respondidos.filePath(protocolo), QByteArray())) {
            QFile::remove(oculto);
            m_Falha = QStringLiteral("a resposta não pôde ser gravada em ") + entrada.path();
            break;
        }
        respostas << nome;
    }
    return respostas;
}

bool TSimuladorBanco::ResponderReenvio(const QString& protocolo, QStringList& respostas) {
    const QDir enviados(QDir(m_CaixaPostal).filePath(QStringLiteral("Enviados")));
    const QDir entrada(QDir(m_CaixaPostal).filePath(QStringLiteral("Entrada/VSP")));
    const QDir respondidos(QDir(m_CaixaPostal).filePath(QStringLiteral("Simulador")));
    QList<QByteArray> rescisorios;
    QByteArray pedidoBytes;
    for (const QString& nome : enviados.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir envio(enviados.filePath(nome));
        QSettings ini(envio.filePath(QStringLiteral("envio.ini")), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Envio"));
        const QString servico = ini.value(QStringLiteral("Servico")).toString();
        // Every GER folder is gathered as a possible source of guides, together with the request's
        // own folder whatever its service. Any folder whose file cannot be read stops the resend.
        if (servico != u"GER" && nome != protocolo)
            continue;
        QFile arquivo(envio.filePath(ini.value(QStringLiteral("Arquivo")).toString()));
        if (!arquivo.open(QIODevice::ReadOnly)) {
            m_Falha = QStringLiteral("o arquivo enviado não pôde ser lido: ") + arquivo.fileName();
            return false;
        }
        if (nome == protocolo)
            pedidoBytes = arquivo.readAll();
        else
            rescisorios << arquivo.readAll();
    }
    const QStringList pedido = LinhasDe(pedidoBytes);
    // A request needs at least a header, one guide and a trailer.
    if (pedido.size() < 3) {
        m_Falha = QStringLiteral("a solicitação de reenvio não pôde ser lida: ") + protocolo;
        return false;
    }
    // The guides again when the bank has every one and no rejection is asked for.
    QByteArray resposta;
    // A configured rejection code refuses the whole request without looking for guides. Otherwise
    // the first guide that no GER file holds refuses it.
    bool rejeitado = !m_RejeicaoReenvio.isEmpty();
    for (qsizetype i = 1; !rejeitado && i + 1 < pedido.size(); ++i) {
        const QByteArray rescisorio = RescisorioDaGuia(rescisorios, pedido.at(i).mid(24, 44));
        if (rescisorio.isEmpty())
            rejeitado = true;
        else if (resposta.isEmpty())
            resposta = m_Resposta.Responder(rescisorio);
    }
    if (rejeitado)
        resposta = AvisoRejeicao(pedido, rescisorios, m_RejeicaoReenvio.isEmpty() ? QStringLiteral("01") : m_RejeicaoReenvio);
    const QString nome = (rejeitado ? QStringLiteral("REENVIO_REJEITADO_") : QStringLiteral("GUIAS_REENVIADAS_")) +
                         protocolo + QStringLiteral(".vsp");
    const QString oculto = entrada.filePath(QLatin1Char('.') + nome);
    // The resend is marked answered whether it was accepted or refused.
    if (!Gravar(oculto, resposta) || !QFile::rename(oculto, entrada.filePath(nome)) ||
        !Gravar(respondidos.filePath(protocolo), QByteArray())) {
        QFile::remove(oculto);
        m_Falha = QStringLiteral("a resposta não pôde ser gravada em ") + entrada.path();
        return false;
    }
    respostas << nome;
    return true;
}
