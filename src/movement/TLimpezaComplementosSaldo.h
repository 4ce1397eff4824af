#pragma once

#include "TLimpezaComplementos.h"

class TDBUtils;

// The complement clean-up of a closing removal through the balance complements: the deposits
// of the complements of the bonds not yet sent (all, one company's or one PIS's) are computed
// again with the index tables in force, and their totals brought up to date.
class TLimpezaComplementosSaldo : public TLimpezaComplementos {
public:
    explicit TLimpezaComplementosSaldo(TDBUtils& banco) : m_Banco(banco) {}
    bool LimparComplementos(int tipo, qint64 inscricao, qint64 pis, int categoria,
                            TDateTime admissao) override;

private:
    TDBUtils& m_Banco;
};
