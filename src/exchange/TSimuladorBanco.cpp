#include "TSimuladorBanco.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace {

bool Gravar(const QString& caminho, const QByteArray& bytes) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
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
    if (!enviados.exists())
        return respostas;
    if (!QDir().mkpath(respondidos.path()) || !QDir().mkpath(entradaGuias.path()) ||
        !QDir().mkpath(entradaSaldo.path())) {
        m_Falha = QStringLiteral("a caixa postal não pôde ser preparada: ") + m_CaixaPostal;
        return respostas;
    }
    // Hidden folders are sends still being written by the channel.
    for (const QString& protocolo : enviados.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (respondidos.exists(protocolo))
            continue;
        const QDir envio(enviados.filePath(protocolo));
        QSettings ini(envio.filePath(QStringLiteral("envio.ini")), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Envio"));
        const QString servico = ini.value(QStringLiteral("Servico")).toString();
        const bool saldo = servico == u"GES";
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
