#pragma once

#include <QString>

// Tells the user that a function's window is not part of this version of the program.
class TAvisoIndisponivel {
public:
    // Information dialog: the function "<funcao>" will come in a next version.
    static void Avisar(const QString& funcao);
    static QString Texto(const QString& funcao);
};
