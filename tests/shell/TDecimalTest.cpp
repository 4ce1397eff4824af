#include "TDecimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

TEST(TDecimal, PositionalWithFifteenDigits) {
    struct Caso {
        double valor;
        QString esperado;
    };
    const std::vector<Caso> casos = {
        {1.15, "1.15000000000000"},        {0.0, "0.00000000000000"},
        {-0.0, "0.00000000000000"},        {-0.001, "-0.00100000000000000"},
        {1e20, "100000000000000000000"},   {123456789012345.0, "123456789012345"},
        {1e-7, "0.000000100000000000000"}, {std::numeric_limits<double>::quiet_NaN(), ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TDecimal::Posicional(caso.valor), caso.esperado) << caso.valor;
}

TEST(TDecimal, CentsAndFixedTextRoundHalfAwayFromZero) {
    struct Caso {
        double valor;
        qint64 centavos;
        QString fixo2;
    };
    const std::vector<Caso> casos = {
        {0.29, 29, "0.29"},     {0.285, 29, "0.29"},
        {-0.285, -29, "-0.29"}, {1234.5, 123450, "1234.50"},
        {0.004, 0, "0.00"},     {-0.004, 0, "0.00"},
        {9.995, 1000, "10.00"}, {std::numeric_limits<double>::infinity(), 0, "0.00"},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(TDecimal::Centavos(caso.valor), caso.centavos) << caso.valor;
        EXPECT_EQ(TDecimal::Fixo(caso.valor, 2), caso.fixo2) << caso.valor;
    }
    EXPECT_EQ(TDecimal::Fixo(2.5, 0), QStringLiteral("3"));
    EXPECT_EQ(TDecimal::Fixo(1.23456, 4), QStringLiteral("1.2346"));
}
