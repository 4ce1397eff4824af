#pragma once

#include "TRelatorio.h"

class TDBUtils;

// The listing of the confirmed registration changes (IC_CONFIRMACAO "S"): grouped by company
// (inscription and name), ordered by inscription and worker name; each line gives the worker's
// name and PIS, the content the bank sent, the content registered now and the bank's number
// of the worker's account in 11 digits. Database failures propagate as EBancoDados.
class TRelAlteracoesCadastrais {
public:
    explicit TRelAlteracoesCadastrais(TDBUtils& banco);
    TRelatorio Montar() const;

private:
    TDBUtils& m_Banco;
};
