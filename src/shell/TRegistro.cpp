/*
 * Reads named text values below the transmission software's key, from an INI file when one is
 * named and otherwise, on Windows, from the machine's registry. Each call opens its source, enters
 * the sub-key's group and reads the names in order.
 */
#include "TRegistro.h"

#include <QSettings>
#include <QStandardPaths>
#include <QtGlobal>
#include <memory>

namespace {
const QString kChave = QStringLiteral("SOFTWARE/TAVRA/KEL");
}

TRegistro::TRegistro() {
#ifndef Q_OS_WIN
    // On Windows m_ArquivoIni stays empty, which makes LerRegistro read the registry.
    m_ArquivoIni = ArquivoPadrao();
#endif
}

TRegistro::TRegistro(const QString& arquivoIni) : m_ArquivoIni(arquivoIni) {}

QString TRegistro::ArquivoPadrao() {
    // A set variable is used as it is, whether or not that file exists.
    const QString variavel = qEnvironmentVariable("ZORV_REGISTRO");
    if (!variavel.isEmpty())
        return variavel;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/ZORV/registro.ini");
}

// "\Ambiente\\X\" becomes "SOFTWARE/TAVRA/KEL/Ambiente/X": backslashes become slashes and empty
// parts are dropped. An empty sub-key gives the key alone.
QString TRegistro::Grupo(const QString& subChave) {
    QStringList partes =
        QString(subChave).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    partes.removeAll(QString());
    partes.prepend(kChave);
    return partes.join(QLatin1Char('/'));
}

QStringList TRegistro::LerRegistro(const QString& subChave, const QStringList& nomes) const {
    std::unique_ptr<QSettings> fonte;
    QString grupo = Grupo(subChave);
    if (!m_ArquivoIni.isEmpty()) {
        fonte = std::make_unique<QSettings>(m_ArquivoIni, QSettings::IniFormat);
    } else {
#ifdef Q_OS_WIN
        // The 32-bit view of the hive, where the transmission software's 32-bit installer writes
        // the key (a 64-bit build would otherwise look in the 64-bit view).
        fonte = std::make_unique<QSettings>(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\TAVRA\\KEL"),
                                            QSettings::Registry32Format);
        // The registry is opened at the key itself, so the key and its '/' are cut off:
        // "SOFTWARE/TAVRA/KEL/Ambiente" gives "Ambiente", and an empty sub-key an empty group.
        grupo = grupo.mid(kChave.size() + 1);
#endif
    }

    QStringList valores;
    valores.reserve(nomes.size());
    // Only a non-Windows build with an explicitly empty file name gets here. It still answers one
    // empty text per name, so callers can index the answer.
    if (!fonte) {
        for (qsizetype i = 0; i < nomes.size(); ++i)
            valores.append(QString());
        return valores;
    }
    if (!grupo.isEmpty())
        fonte->beginGroup(grupo);
    for (const QString& nome : nomes) {
        // A missing name gives an invalid QVariant, which reads as an empty text.
        const QVariant valor = fonte->value(nome);
        // An unquoted value with commas reads back as a list: it is still one text.
        valores.append(valor.typeId() == QMetaType::QStringList ? valor.toStringList().join(QLatin1Char(','))
                                                                : valor.toString());
    }
    return valores;
}
