#pragma once

#include "TRelatorio.h"

class TDBUtils;

// The listing of the workers in the register (landscape): every bond grouped by its company
// (inscription and name), ordered inside the company by the chosen column (PIS, name,
// admission date or category), and the workers without a bond in a last group. Database
// failures propagate as EBancoDados.
class TRelTrabalhadores {
public:
    enum class TOrdem { PIS, Nome, Admissao, Categoria };

    // The name of an order in the filters ("pis", "nome", "admissao", "categoria").
    static QString NomeOrdem(TOrdem ordem);
    // The order of a name; false (and `ordem` untouched) for any other name.
    static bool LerOrdem(const QString& nome, TOrdem& ordem);

    explicit TRelTrabalhadores(TDBUtils& banco);
    TRelatorio Montar(TOrdem ordem = TOrdem::Nome) const;

private:
    TDBUtils& m_Banco;
};
