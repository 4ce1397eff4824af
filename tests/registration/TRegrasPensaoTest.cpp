/*
 * Tests TRegrasPensao::AoEscolher, which maps an alimony indicator and the current amount to the
 * field's state: whether it is open, its label, its maximum and the value to show.
 */
#include "TRegrasPensao.h"

#include <gtest/gtest.h>

namespace {

TEST(TRegrasPensaoTest, TheIndicatorDecidesLabelLimitAndValue) {
    struct Caso {
        const char* indicador;
        double atual;
        bool aberto;
        const char* rotulo;
        double maximo;
        double valor;
    };
    // "N" or empty closes the field and zeroes the value. "P" in either case opens a percentage
    // with maximum 10000, and 100.01 resets to 0. "V" opens an amount and keeps it.
    const Caso casos[] = {
        {"N", 250, false, "Valor:", 0, 0},
        {"", 250, false, "Valor:", 0, 0},
        {"P", 30, true, "Percentual:", 10000, 30},
        {"P", 100, true, "Percentual:", 10000, 100},
        {"p", 100.01, true, "Percentual:", 10000, 0},
        {"V", 1500.5, true, "Valor:", 0, 1500.5},
    };
    for (const Caso& caso : casos) {
        const auto campo = TRegrasPensao::AoEscolher(QString::fromUtf8(caso.indicador), caso.atual);
        EXPECT_EQ(campo.aberto, caso.aberto) << caso.indicador << caso.atual;
        EXPECT_EQ(campo.rotulo, QString::fromUtf8(caso.rotulo)) << caso.indicador;
        EXPECT_DOUBLE_EQ(campo.maximo, caso.maximo) << caso.indicador;
        EXPECT_DOUBLE_EQ(campo.valor, caso.valor) << caso.indicador << caso.atual;
    }
}

} // namespace
