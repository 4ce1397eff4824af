#pragma once

#include "TContextoCli.h"

#include <QString>

// One command of the command line ("init", "status", ...). Answers the process exit code:
// 0 success, 1 refused or failed (the user was told why), 2 wrong usage.
class TComandoCli {
public:
    virtual ~TComandoCli() = default;
    virtual QString Nome() const = 0;
    // One line for the help text.
    virtual QString Descricao() const = 0;
    virtual int Executar(TContextoCli& contexto) = 0;
};
