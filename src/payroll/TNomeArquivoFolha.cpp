/*
 * Accepts a path only when it is not blank, its upper-cased file name is "ZORV.RE", and it names
 * an existing regular file.
 */
#include "TNomeArquivoFolha.h"

#include <QFileInfo>

bool TNomeArquivoFolha::Aceito(const QString& caminho) {
    if (caminho.trimmed().isEmpty())
        return false;
    const QFileInfo arquivo(caminho);
    return arquivo.fileName().toUpper() == QLatin1String("ZORV.RE") && arquivo.isFile();
}
