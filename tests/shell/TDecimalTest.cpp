/*
 * Checks how TDecimal writes doubles as decimal text. Posicional writes fifteen significant digits
 * without an exponent. Centavos and Fixo round half away from zero. A randomized check then makes
 * Centavos agree with the digits of Fixo at two places.
 */
#include "TDecimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

TEST(TDecimal, PositionalWithFifteenDigits) {
    struct Caso {
        double valor;
        QString esperado;
    };
    // Posicional never uses an exponent: 1e20 is written with all 21 digits. -0.0 is written as
    // positive zero, and NaN gives empty text.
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
    // 0.285 gives 29 cents although its binary value lies just below the half cent. -0.285 gives
    // -29, and ±0.004 give 0 and "0.00" with no minus sign. Infinity gives 0 and "0.00".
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

// The hundredths of an amount are those of its fixed text with two decimals, for amounts on a
// cent, a hair off a cent, on and a hair off a half cent, and anywhere.
TEST(TDecimal, CentsAgreeWithTheFixedText) {
    // Removing the point turns, say, "-12.34" into -1234 hundredths.
    auto centavosDoTexto = [](double valor) {
        return TDecimal::Fixo(valor, 2).remove(QLatin1Char('.')).toLongLong();
    };
    // A fixed seed makes every run draw the same amounts.
    std::mt19937_64 gerador(20261213);
    std::uniform_int_distribution<qint64> centavos(-99999999999, 99999999999);
    std::uniform_real_distribution<double> qualquer(-2e9, 2e9);
    for (int i = 0; i < 20000; ++i) {
        const double c = static_cast<double>(centavos(gerador));
        // For each cent count c, the row checks the amount on the cent and on the half cent. It
        // also checks the neighbouring double one step toward zero and one step up, amounts just
        // below and above the half, and two arbitrary amounts. ASSERT stops at the first mismatch.
        for (const double valor :
             {c / 100.0, (c + 0.5) / 100.0, std::nextafter(c / 100.0, 0.0), std::nextafter(c / 100.0, 1e300),
              std::nextafter((c + 0.5) / 100.0, 0.0), std::nextafter((c + 0.5) / 100.0, 1e300),
              (c + 0.4999) / 100.0, (c + 0.5001) / 100.0, qualquer(gerador), qualquer(gerador) / 1e6})
            ASSERT_EQ(TDecimal::Centavos(valor), centavosDoTexto(valor)) << std::to_string(valor);
    }
}
