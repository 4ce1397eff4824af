#pragma once

#include "TLinhaRelatorio.h"

#include <vector>

// Where the pages of a listing begin: the lines go on a page while they fit in its height; a
// line that does not fit starts the next page, and a group header never stays alone at the
// foot of a page (it moves to the next page with the first line under it). A line taller than
// a whole page still gets a page of its own.
class TPaginacaoRelatorio {
public:
    struct TAlturas {
        int grupo = 0;
        int detalhe = 0;
        int total = 0;
        int nota = 0;
        int Da(const TLinhaRelatorio& linha) const;
    };

    // The index of the first line of each page; one page (starting at 0) when there is no
    // line.
    static std::vector<int> Paginar(const std::vector<TLinhaRelatorio>& linhas, const TAlturas& alturas,
                                    int alturaPagina);
};
