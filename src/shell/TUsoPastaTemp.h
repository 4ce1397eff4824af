#pragma once

#include <QString>

// The scratch folder is emptied when a program starts and when it exits. Several programs may
// run on one installation folder at once (the desks of an office on a server database, or the
// command line beside the desktop), and one must not delete the files another is sending. Each
// running program holds a shared lock on "TEMP.uso" beside the scratch folder for its whole
// life; the folder is emptied only by a program that finds no other holder (the lock can be
// made exclusive). The system drops the lock with the process, also when it is killed.
class TUsoPastaTemp {
public:
    // Creates the folder when missing, empties it when no other program uses it, and marks this
    // program as using it until Sair.
    static void Entrar(const QString& pastaTemp);
    // Empties the folder when no other program uses it, and gives up this program's mark.
    static void Sair(const QString& pastaTemp);

    static QString ArquivoTrava(const QString& pastaTemp);
};
