#include "TArquivoControle.h"

#include <gtest/gtest.h>

TEST(TArquivoControleTest, NumeroDeDezDigitosDaDataDeModificacao) {
    // 13/12/2026 09:05 -> N = 1312260905; N x 7 + 3 = 9185826338
    EXPECT_EQ(TArquivoControle::NumeroControle(13, 12, 2026, 9, 5), "9185826338");
    // 01/01/2000 00:00 -> N = 101000000; 707000003, zero-filled to ten digits
    EXPECT_EQ(TArquivoControle::NumeroControle(1, 1, 2000, 0, 0), "0707000003");
    // The result is reduced modulo 10^10.
    EXPECT_EQ(TArquivoControle::NumeroControle(31, 12, 2099, 23, 59), "1790946516");
}
