#pragma once

#include "TRecArvore.h"

#include <QString>
#include <functional>
#include <vector>

class TDBUtils;

// Told once per row of the tree query: the row just walked (1-based) and the number of rows.
using TProgressoArvore = std::function<void(int linha, int total)>;

// The navigation tree as read from the database: its records in creation order, the number
// of rows the tree query answered and the responsible party at the root.
struct TArvoreMontada {
    std::vector<TRecArvore> registros;
    int linhas = 0;
    TResponsavelArvore responsavel;
};

// Builds the navigation tree's records from one query over the companies, their bonds,
// workers, accounts and pending registration changes.
//
// The root is the responsible party (the company row in state "R", else the one in state
// "A"). Every company in state "E" or "A" is a node under the root, and every bond of it a
// node under the company; a bond's account with a pending worker-name change (kind 406, not
// confirmed) adds a change node under the bond. A bond with several accounts is shown once.
class TMontagemArvore {
public:
    // Raises ENegocio ("Não existe responsável cadastrado.") when no company row is the
    // responsible party; database failures propagate. The progress, when given, is told once
    // per row.
    static TArvoreMontada Montar(TDBUtils& banco, const TProgressoArvore& progresso = {});

    // The state of a company from its bonds in states 0 to 3: 0 when it has none, 1 when
    // some bond takes part, otherwise 2 when none is left out (all sent or processed), else 0.
    static int EstadoEmpresa(int vinculos, int naoParticipando, int participando);
};
