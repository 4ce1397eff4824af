#pragma once

#include "TContextoCli.h"
#include "TResultadoCadastro.h"

// The exit code of a save or a delete of the register: 0 written; 1 refused (the controller
// already showed why) or cancelled by the answer "Não" (then "Operação cancelada." is written);
// and of a failed read of the register.
class TResultadoCli {
public:
    static int Codigo(TContextoCli& contexto, TResultadoCadastro resultado);
    // A register that could not be read: shows the entity's message with the entry's prefix
    // ("0144" when the entity kept none) and answers 1.
    static int FalhaLeitura(const QString& prefixo, const QString& codigo);
};
