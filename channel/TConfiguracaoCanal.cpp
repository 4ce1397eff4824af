/*
 * Builds a TConfiguracaoCanal from scratch on every Ler. The channel folder comes from the
 * registry or an INI file. KelVASK.ini inside that folder gives the certificate path and the
 * password file, and an environment variable can override the certificate. Relative paths are
 * taken from the folder, and the password itself is read only when SenhaCertificado is called.
 */
#include "TConfiguracaoCanal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>
#include <memory>

namespace {
// A value that the INI reader turned into a list (an unquoted comma) is still one text.
QString Texto(const QVariant& valor) {
    // Joins the list back with commas so that a path containing a comma is not lost.
    return valor.typeId() == QMetaType::QStringList ? valor.toStringList().join(QLatin1Char(','))
                                                    : valor.toString();
}

QString LerCaminhoRegistrado() {
    std::unique_ptr<QSettings> fonte;
    QString chave;
#ifdef Q_OS_WIN
    // Registry32Format reads the 32-bit view of the registry on 64-bit Windows.
    fonte = std::make_unique<QSettings>(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\TAVRA\\KEL"),
                                        QSettings::Registry32Format);
    chave = QStringLiteral("Ambiente/Caminho");
#else
    QString arquivo = qEnvironmentVariable("ZORV_REGISTRO");
    if (arquivo.isEmpty())
        arquivo = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                  QStringLiteral("/ZORV/registro.ini");
    if (!QFileInfo::exists(arquivo))
        return QString();
    fonte = std::make_unique<QSettings>(arquivo, QSettings::IniFormat);
    // The registry path becomes nested INI groups.
    chave = QStringLiteral("SOFTWARE/TAVRA/KEL/Ambiente/Caminho");
#endif
    // A missing key gives an empty folder.
    return Texto(fonte->value(chave)).trimmed();
}
} // namespace

TConfiguracaoCanal TConfiguracaoCanal::Ler() {
    TConfiguracaoCanal configuracao;
    // With no folder, KelVASK.ini is not read and only the environment variable can name a
    // certificate.
    configuracao.m_PastaCanal = LerCaminhoRegistrado();

    QString certificado;
    if (!configuracao.m_PastaCanal.isEmpty()) {
        const QString arquivo = QDir(configuracao.m_PastaCanal).filePath(QStringLiteral("KelVASK.ini"));
        if (QFileInfo::exists(arquivo)) {
            QSettings ini(arquivo, QSettings::IniFormat);
            certificado = Texto(ini.value(QStringLiteral("Certificado/Arquivo"))).trimmed();
            configuracao.m_ArquivoSenha =
                configuracao.Resolver(Texto(ini.value(QStringLiteral("Certificado/ArquivoSenha"))).trimmed());
        }
    }
    const QString ambiente = qEnvironmentVariable("KELVASK_CERTIFICADO");
    if (!ambiente.isEmpty())
        certificado = ambiente;
    // Resolved after the override, so a relative path from the environment is taken from the
    // folder too.
    configuracao.m_ArquivoCertificado = configuracao.Resolver(certificado);
    return configuracao;
}

QString TConfiguracaoCanal::Resolver(const QString& caminho) const {
    // Returned unchanged when empty, absolute or without a folder; "cert.pfx" with folder
    // "C:/Canal" gives "C:/Canal/cert.pfx".
    if (caminho.isEmpty() || QDir::isAbsolutePath(caminho) || m_PastaCanal.isEmpty())
        return caminho;
    return QDir(m_PastaCanal).filePath(caminho);
}

QString TConfiguracaoCanal::PastaCaixa() const {
    if (m_PastaCanal.isEmpty() || !QFileInfo(m_PastaCanal).isDir())
        return QString();
    return QDir(m_PastaCanal).filePath(QStringLiteral("CaixaPostal"));
}

QByteArray TConfiguracaoCanal::SenhaCertificado() const {
    // A variable that is set but empty still wins, giving an empty password and ignoring the file.
    if (qEnvironmentVariableIsSet("KELVASK_SENHA_CERTIFICADO"))
        return qgetenv("KELVASK_SENHA_CERTIFICADO");
    if (m_ArquivoSenha.isEmpty())
        return QByteArray();
    QFile arquivo(m_ArquivoSenha);
    if (!arquivo.open(QIODevice::ReadOnly))
        return QByteArray();
    // Only the first line counts; "abc\r\n" gives "abc", and spaces are kept.
    QByteArray senha = arquivo.readLine();
    while (senha.endsWith('\n') || senha.endsWith('\r'))
        senha.chop(1);
    return senha;
}
