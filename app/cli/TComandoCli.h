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
    // The command's forms and fields, shown after a usage error; empty when it takes no arguments.
    virtual QString Uso() const { return QString(); }
    virtual int Executar(TContextoCli& contexto) = 0;

protected:
    // Reports a wrong usage with the command's forms; answers exit code 2.
    int ErroUso(TContextoCli& contexto, const QString& motivo) const {
        contexto.erro << motivo << '\n';
        if (!Uso().isEmpty())
            contexto.erro << "Uso:\n" << Uso();
        return 2;
    }
};
