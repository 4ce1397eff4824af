#pragma once

#include "TDataHora.h"

#include <QtGlobal>

// The balance-complement clean-up run when a closing is removed, for every bond (type below 0),
// the bonds of one company (PIS below 0) or one bond. Implemented by the balance complements;
// answers false on a failure (the removal is then rolled back).
class TLimpezaComplementos {
public:
    virtual ~TLimpezaComplementos() = default;
    virtual bool LimparComplementos(int tipo, qint64 inscricao, qint64 pis, int categoria,
                                    TDateTime admissao) = 0;
};
