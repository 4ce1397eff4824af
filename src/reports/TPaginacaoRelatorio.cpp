/*
 * Splits a listing into pages by summing each line's height, chosen by its type. A new page starts
 * when the next line would overflow; for a group header, the lines that must follow it are counted
 * as well.
 */
#include "TPaginacaoRelatorio.h"

int TPaginacaoRelatorio::TAlturas::Da(const TLinhaRelatorio& linha) const {
    switch (linha.tipo) {
    case TLinhaRelatorio::TTipo::Grupo:
        return grupo;
    case TLinhaRelatorio::TTipo::Detalhe:
        return detalhe;
    case TLinhaRelatorio::TTipo::Total:
        return total;
    case TLinhaRelatorio::TTipo::Nota:
        return nota;
    }
    // Reached only for a type value outside the four enumerators, which then counts as a detail.
    return detalhe;
}

std::vector<int> TPaginacaoRelatorio::Paginar(const std::vector<TLinhaRelatorio>& linhas,
                                              const TAlturas& alturas, int alturaPagina) {
    std::vector<int> inicios{0};
    int usado = 0;
    for (size_t i = 0; i < linhas.size(); ++i) {
        // A group header needs room for the headers right under it and the first line after
        // them as well.
        int necessario = alturas.Da(linhas[i]);
        // The chain of consecutive group headers and the first line after them is added up; with
        // grupo 40 and detalhe 30, a header followed by another header and a detail needs 40 + 40
        // + 30 = 110.
        for (size_t j = i; linhas[j].tipo == TLinhaRelatorio::TTipo::Grupo && j + 1 < linhas.size(); ++j)
            necessario += alturas.Da(linhas[j + 1]);
        // The usado > 0 test keeps a line on an empty page even when it is taller than the page,
        // so no page is ever left empty.
        if (usado > 0 && usado + necessario > alturaPagina) {
            inicios.push_back(static_cast<int>(i));
            usado = 0;
        }
        // Only the line's own height is added; the lines that follow a header are counted when the
        // loop reaches them.
        usado += alturas.Da(linhas[i]);
    }
    return inicios;
}
