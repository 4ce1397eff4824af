/*
 * Checks TDataHora's day numbering: whole days counted from an origin that maps to 0, the time of
 * day as the fraction, and the sentinels NullDate and DataInvalida for empty and impossible dates.
 */
#include "TDataHora.h"

#include <gtest/gtest.h>

TEST(TDataHora, DayCountMatchesTheOriginAndTheSentinels) {
    EXPECT_EQ(TDataHora::DeData(QDate(1899, 12, 30)), 0.0);
    EXPECT_EQ(TDataHora::DeData(QDate(2004, 1, 1)), 37987.0);
    EXPECT_EQ(TDataHora::ParaData(37987.0), QDate(2004, 1, 1));
    EXPECT_EQ(TDataHora::DeData(QDate()), NullDate);
    EXPECT_FALSE(TDataHora::ParaData(NullDate).isValid());
    EXPECT_FALSE(TDataHora::ParaData(DataInvalida).isValid());
    // An impossible day, such as the 31st of month 2, gives DataInvalida instead of rolling over
    // into the next month.
    EXPECT_EQ(TDataHora::Codificar(2005, 2, 31), DataInvalida);
}

TEST(TDataHora, TimeOfDayIsTheFraction) {
    const QDateTime meioDia(QDate(2004, 1, 1), QTime(12, 0));
    EXPECT_DOUBLE_EQ(TDataHora::DeDataHora(meioDia), 37987.5);
    // A clock reading, in no time zone: the same day and time of day.
    EXPECT_EQ(TDataHora::ParaDataHora(37987.5).date(), meioDia.date());
    EXPECT_EQ(TDataHora::ParaDataHora(37987.5).time(), meioDia.time());
    EXPECT_EQ(TDataHora::ApenasData(37987.75), 37987.0);
}
