#pragma once

#include "TApresentadorTerminal.h"
#include "TInstalacao.h"

#include <QStringList>
#include <QTextStream>

// What every command of the command line receives: the installation it works on, the
// options common to all commands and where to write.
struct TContextoCli {
    TInstalacao instalacao;
    bool json = false;
    TApresentadorTerminal& apresentador;
    // The command's own arguments (after the command name).
    QStringList argumentos;
    QTextStream& saida;
    QTextStream& erro;
};
