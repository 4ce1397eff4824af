#pragma once

#include "TContextoCli.h"
#include "TResultadoCadastro.h"

// The exit code of a save or a delete of the register: 0 written; 1 refused (the controller
// already showed why) or cancelled by the answer "Não" (then "Operação cancelada." is written).
class TResultadoCli {
public:
    static int Codigo(TContextoCli& contexto, TResultadoCadastro resultado);
};
