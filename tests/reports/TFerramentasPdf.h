#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The PDF utilities of the machine (pdfinfo, pdftotext, pdffonts, pdftoppm), run on a file;
// answers what they print (empty when the program is missing or fails).
inline QString ExecutarPoppler(const QString& programa, const QStringList& argumentos) {
    QProcess processo;
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(30000) || processo.exitCode() != 0)
        return QString();
    return QString::fromUtf8(processo.readAllStandardOutput());
}

// Whether the program ran and succeeded (for those that print nothing, as pdftoppm).
inline bool ExecutouPoppler(const QString& programa, const QStringList& argumentos) {
    QProcess processo;
    processo.start(programa, argumentos);
    return processo.waitForFinished(30000) && processo.exitStatus() == QProcess::NormalExit &&
           processo.exitCode() == 0;
}
