/*
 * Checks TCalendarioBancario's Easter dates, the ordered holiday list for a year, holidays that
 * only start in a given year, and which dates count as business days.
 */
#include "TCalendarioBancario.h"

#include <gtest/gtest.h>

TEST(TCalendarioBancarioTest, PascoaDeAnosConhecidos) {
    const struct {
        int ano;
        QDate pascoa;
    } casos[] = {{1967, {1967, 3, 26}}, {2000, {2000, 4, 23}}, {2019, {2019, 4, 21}},
                 {2026, {2026, 4, 5}},  {2038, {2038, 4, 25}}, {1818, {1818, 3, 22}}};
    for (const auto& caso : casos)
        EXPECT_EQ(TCalendarioBancario::Pascoa(caso.ano), caso.pascoa) << caso.ano;
}

TEST(TCalendarioBancarioTest, FeriadosDe2026) {
    // The list is in calendar order; from Easter on 5 April 2026, Carnival Monday and Tuesday fall
    // 48 and 47 days before (16 and 17 February), Good Friday 2 days before, and Corpus Christi 60
    // days after (4 June).
    const QList<QDate> esperados{{2026, 1, 1},   {2026, 2, 16},  {2026, 2, 17}, {2026, 4, 3},   {2026, 4, 21},
                                 {2026, 5, 1},   {2026, 6, 4},   {2026, 9, 7},  {2026, 10, 12}, {2026, 11, 2},
                                 {2026, 11, 15}, {2026, 11, 20}, {2026, 12, 25}};
    EXPECT_EQ(TCalendarioBancario::Feriados(2026), esperados);
}

TEST(TCalendarioBancarioTest, FeriadosQueMudaramComOTempo) {
    // 12 October counts only from 1980 and 20 November only from 2024.
    EXPECT_FALSE(TCalendarioBancario::Feriado({1979, 10, 12}));
    EXPECT_TRUE(TCalendarioBancario::Feriado({1980, 10, 12}));
    EXPECT_FALSE(TCalendarioBancario::Feriado({2023, 11, 20}));
    EXPECT_TRUE(TCalendarioBancario::Feriado({2024, 11, 20}));
}

TEST(TCalendarioBancarioTest, DiaUtil) {
    EXPECT_TRUE(TCalendarioBancario::DiaUtil({2026, 2, 13}));  // Friday before Carnival
    EXPECT_FALSE(TCalendarioBancario::DiaUtil({2026, 2, 16})); // Carnival Monday
    EXPECT_TRUE(TCalendarioBancario::DiaUtil({2026, 2, 18}));  // Ash Wednesday
    EXPECT_FALSE(TCalendarioBancario::DiaUtil({2026, 3, 14})); // Saturday
    EXPECT_FALSE(TCalendarioBancario::DiaUtil({2026, 3, 15})); // Sunday
    EXPECT_FALSE(TCalendarioBancario::DiaUtil(QDate()));
}
