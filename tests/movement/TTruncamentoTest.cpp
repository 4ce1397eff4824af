#include "TTruncamento.h"

#include <gtest/gtest.h>

TEST(TTruncamentoTest, CutsTheFifteenDigitFormOfTheProduct) {
    struct TCaso {
        double valor;
        int casas;
        double esperado;
    };
    const TCaso casos[] = {
        {1234.56 * 0.08, 2, 98.76}, // 98.7648
        {0.29, 2, 0.29},            // held as 0.28999...
        {1.15, 2, 1.15},            // held as 1.149999...
        {104.93 - 98.76, 2, 6.17},  // a difference of two cut amounts
        {-1.239, 2, -1.23},         // toward zero
        {-1e-17, 2, 0},             // noise below the cent is no amount
        {1.123456789987, 9, 1.123456789},
        {0, 2, 0},
    };
    for (const TCaso& caso : casos)
        EXPECT_EQ(TTruncamento::Truncar(caso.valor, caso.casas), caso.esperado) << caso.valor;
}
