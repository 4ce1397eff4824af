#pragma once

#include "TComprovanteImpresso.h"

#include <QStringList>
#include <vector>

class TDBUtils;

// The worker receipts of stored guides, one per worker line (SFGTBG09_GUIA_INDIVIDUAL) with
// its company guide (SFGTBG08_GUIA_TOTALIZADORA), in the consultation's order: guides by
// inscription, workers by PIS. Amounts are summed in whole cents, absent ones as 0. Database
// failures propagate as EBancoDados.
class TRelComprovanteTrabalhador {
public:
    explicit TRelComprovanteTrabalhador(TDBUtils& banco);

    // The receipts of the given typed lines (every stored guide when empty), only of the given
    // PIS numbers when some are given.
    std::vector<TComprovanteImpresso> Comprovantes(const QStringList& codigosBarras = {},
                                                   const QList<qint64>& pis = {}) const;

private:
    TDBUtils& m_Banco;
};
