/*
 * Checks how TLiteralSql writes values as SQL literal text: quoted strings, S/N flags, integers,
 * decimals, money and dates. Zero or blank values mostly become Null.
 */
#include "TLiteralSql.h"

#include <gtest/gtest.h>

#include <vector>

TEST(TLiteralSql, TextFlagAndIntegers) {
    // Inner quotes are doubled and spaces kept, while blank or empty text becomes Null.
    EXPECT_EQ(TLiteralSql::Texto("MARIA"), QStringLiteral("'MARIA'"));
    EXPECT_EQ(TLiteralSql::Texto("D'AVILA"), QStringLiteral("'D''AVILA'"));
    EXPECT_EQ(TLiteralSql::Texto(" A "), QStringLiteral("' A '"));
    EXPECT_EQ(TLiteralSql::Texto("   "), QStringLiteral("Null"));
    EXPECT_EQ(TLiteralSql::Texto(""), QStringLiteral("Null"));
    EXPECT_EQ(TLiteralSql::Flag(true), QStringLiteral("'S'"));
    EXPECT_EQ(TLiteralSql::Flag(false), QStringLiteral("'N'"));
    // An integer of 0 is written as Null at either width.
    EXPECT_EQ(TLiteralSql::Inteiro(406), QStringLiteral("406"));
    EXPECT_EQ(TLiteralSql::Inteiro(-3), QStringLiteral("-3"));
    EXPECT_EQ(TLiteralSql::Inteiro(0), QStringLiteral("Null"));
    EXPECT_EQ(TLiteralSql::Inteiro64(11222333000181LL), QStringLiteral("11222333000181"));
    EXPECT_EQ(TLiteralSql::Inteiro64(0), QStringLiteral("Null"));
}

TEST(TLiteralSql, DecimalAndMoney) {
    struct Caso {
        double valor;
        QString decimal;
        QString dinheiro;
    };
    // Decimal writes the shortest text with no exponent (0.1+0.2 gives "0.3"), and 0.0 or -0.0
    // give Null. Dinheiro always writes two decimals rounded half away from zero (1.005 gives
    // 1.01, -12.345 gives -12.35). Zero gives "0.00", and -0.001 gives "0.00" without a sign.
    const std::vector<Caso> casos = {
        {1234.5, "1234.5", "1234.50"},    {0.0, "Null", "0.00"},
        {-0.0, "Null", "0.00"},           {0.1 + 0.2, "0.3", "0.30"},
        {-12.345, "-12.345", "-12.35"}, // half away from zero
        {0.285, "0.285", "0.29"},         {1.005, "1.005", "1.01"},
        {-0.001, "-0.001", "0.00"},       {1e15, "1000000000000000", "1000000000000000.00"},
        {0.0000001, "0.0000001", "0.00"}, {99.999, "99.999", "100.00"},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(TLiteralSql::Decimal(caso.valor), caso.decimal) << caso.valor;
        EXPECT_EQ(TLiteralSql::Dinheiro(caso.valor), caso.dinheiro) << caso.valor;
    }
}

TEST(TLiteralSql, DateLiterals) {
    // Dates are written in ISO form and quoted. Date-only drops the time, and the third argument
    // adds milliseconds. Day 0.0 is 1899-12-30. NullDate, anything below it and DataInvalida give
    // an uppercase NULL, unlike Texto's "Null".
    const TDateTime dataHora = TDataHora::DeDataHora(QDateTime(QDate(2005, 2, 1), QTime(13, 4, 5, 67)));
    EXPECT_EQ(TLiteralSql::Data(dataHora, true), QStringLiteral("'2005-02-01'"));
    EXPECT_EQ(TLiteralSql::Data(dataHora, false), QStringLiteral("'2005-02-01 13:04:05'"));
    EXPECT_EQ(TLiteralSql::Data(dataHora, false, true), QStringLiteral("'2005-02-01 13:04:05.067'"));
    EXPECT_EQ(TLiteralSql::Data(TDataHora::Codificar(2005, 2, 1), false),
              QStringLiteral("'2005-02-01 00:00:00'"));
    EXPECT_EQ(TLiteralSql::Data(0.0, true), QStringLiteral("'1899-12-30'"));
    EXPECT_EQ(TLiteralSql::Data(NullDate, true), QStringLiteral("NULL"));
    EXPECT_EQ(TLiteralSql::Data(NullDate - 1.0, false), QStringLiteral("NULL"));
    EXPECT_EQ(TLiteralSql::Data(DataInvalida, true), QStringLiteral("NULL"));
}
