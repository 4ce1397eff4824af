#include "TPaginacaoRelatorio.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// A listing written as letters: G group header, D detail, T total, N note.
std::vector<TLinhaRelatorio> Linhas(const std::string& tipos) {
    std::vector<TLinhaRelatorio> linhas;
    for (const char tipo : tipos) {
        switch (tipo) {
        case 'G':
            linhas.push_back(TLinhaRelatorio::Grupo("g"));
            break;
        case 'T':
            linhas.push_back(TLinhaRelatorio::Total("t"));
            break;
        case 'N':
            linhas.push_back(TLinhaRelatorio::Nota("n"));
            break;
        default:
            linhas.push_back(TLinhaRelatorio::Detalhe({"d"}));
        }
    }
    return linhas;
}

} // namespace

TEST(TPaginacaoRelatorioTest, PaginaComecaOndeAsLinhasNaoCabemENuncaDepoisDeUmGrupo) {
    // Group 2, detail 1, total 2, note 1; a page holds 5.
    const TPaginacaoRelatorio::TAlturas alturas{2, 1, 2, 1};
    struct Caso {
        std::string linhas;
        std::vector<int> inicios;
    };
    const Caso casos[] = {
        {"", {0}},
        {"GDD", {0}},
        {"GDDDDD", {0, 4}},
        // The second header would be left alone at the foot of the first page.
        {"GDDGDD", {0, 3}},
        // Header, detail and exactly full: the next header starts the next page with its line.
        {"GDDDGD", {0, 4}},
        {"DDDDGD", {0, 4}},
        // A total that does not fit goes over; a last header with no line under it stays.
        {"GDDDT", {0, 4}},
        {"DDDG", {0}},
        {"NNNNNN", {0, 5}},
        // Two levels of headers (a protocol over a company) move together with their line.
        {"DDGGD", {0, 2}},
        {"GGDGGD", {0, 3}},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(TPaginacaoRelatorio::Paginar(Linhas(caso.linhas), alturas, 5), caso.inicios) << caso.linhas;
}

TEST(TPaginacaoRelatorioTest, LinhaMaiorQueAPaginaGanhaUmaPaginaSo) {
    const TPaginacaoRelatorio::TAlturas alturas{2, 1, 9, 1};
    EXPECT_EQ(TPaginacaoRelatorio::Paginar(Linhas("DTD"), alturas, 5), (std::vector<int>{0, 1, 2}));
}
