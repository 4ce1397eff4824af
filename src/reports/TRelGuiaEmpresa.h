#pragma once

#include "TGuiaImpressa.h"

#include <QStringList>
#include <vector>

class TDBUtils;

// The company guides to print, read from the stored guides (SFGTBG08_GUIA_TOTALIZADORA) with
// their value and number of worker lines (SFGTBG09_GUIA_INDIVIDUAL): a guide's value is the
// sum of the twenty amounts of its worker lines, absent amounts counted as 0. Database failures
// propagate as EBancoDados.
class TRelGuiaEmpresa {
public:
    explicit TRelGuiaEmpresa(TDBUtils& banco);

    // The guides of the given typed lines (all stored guides when the list is empty), in the
    // consultation's company order: by inscription, then by typed line.
    std::vector<TGuiaImpressa> Guias(const QStringList& codigosBarras = {}) const;

    // The SQL sum of a worker line's twenty amounts (absent ones as 0), for the guide queries.
    static QString SomaValores(const QString& prefixo);

private:
    TDBUtils& m_Banco;
};
