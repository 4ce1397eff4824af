/*
 * Empties a folder of its direct files, and finds or creates the transmission software's scratch
 * folder below the installation path kept in its settings.
 */
#include "TPastas.h"

#include "TRegistro.h"
#include "TUtilitarios.h"

#include <QDir>
#include <QFile>

void TPastas::LimparPasta(const QString& pasta) {
    // QDir of an empty path is the working folder: never empty that by mistake.
    if (pasta.trimmed().isEmpty())
        return;
    const QDir dir(pasta);
    if (!dir.exists())
        return;
    // Lists files only, hidden and system ones included, so sub-folders are never entered. The
    // result of each remove is ignored.
    const QStringList arquivos = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& arquivo : arquivos)
        QFile::remove(dir.filePath(arquivo));
}

QString TPastas::PastaTempCanal(const TRegistro& registro) {
    const QString caminho =
        registro.LerRegistro(QStringLiteral("Ambiente\\"), {QStringLiteral("Caminho")}).value(0).trimmed();
    if (caminho.isEmpty())
        return QString();
    // Separators are made '/' before joining, and cleanPath drops the doubled one, so "C:\kel\"
    // becomes "C:/kel/VASK/TEMP".
    const QString pasta = QDir::cleanPath(QDir::fromNativeSeparators(caminho) + QStringLiteral("/VASK/TEMP"));
    // mkpath is also true when the folder already exists.
    return QDir().mkpath(pasta) ? pasta : QString();
}

QString TPastas::PastaTempCanal(const QString& prefixo, const TRegistro& registro,
                                TUtilitarios& utilitarios) {
    const QString pasta = PastaTempCanal(registro);
    // The message is shown only when the folder cannot be had; the empty answer is returned all
    // the same.
    if (pasta.isEmpty())
        utilitarios.ExibirMensagem(prefixo + QStringLiteral("0227"), 1, 0, QString(), 0, 4);
    return pasta;
}
