/*
 * Names the dated sub-folder for kept files and moves a file into the sub-folder beside it.
 */
#include "TArquivosGuardados.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

QString TArquivosGuardados::Pasta(const QString& pastaTemp, const QDateTime& momento) {
    return QDir(pastaTemp).filePath(QStringLiteral("Arquivos_") +
                                    QLocale::c().toString(momento, QStringLiteral("yyyyMMdd_HHmmss")));
}

// The file is moved, not copied, and any file already at the destination is removed first so that
// the rename can take its place.
QString TArquivosGuardados::Guardar(const QString& arquivo, const QDateTime& momento) {
    const QFileInfo origem(arquivo);
    if (!origem.isFile())
        return QString();
    const QString pasta = Pasta(origem.absolutePath(), momento);
    if (!QDir().mkpath(pasta))
        return QString();
    const QString destino = QDir(pasta).filePath(origem.fileName());
    QFile::remove(destino);
    if (!QFile::rename(arquivo, destino))
        return QString();
    return destino;
}
