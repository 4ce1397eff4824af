#pragma once

#include <QDateTime>
#include <QString>

// The copies kept when GRAVA_ARQUIVO is "S". Generated and received files live in the
// installation's scratch folder, which is emptied at every start and exit; its sub-folders
// stay, so each kept file goes to a sub-folder named by the date and time it was kept
// ("Arquivos_20261213_104530"), where the user can find it later.
class TArquivosGuardados {
public:
    // The sub-folder of the folder for the given moment (a clock reading).
    static QString Pasta(const QString& pastaTemp, const QDateTime& momento);
    // Moves the file into the sub-folder of its own folder for the moment and answers where it
    // is now; empty (and the file left where it was) when it could not be kept.
    static QString Guardar(const QString& arquivo, const QDateTime& momento);
};
