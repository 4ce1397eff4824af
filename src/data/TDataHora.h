#pragma once

#include <QDate>
#include <QDateTime>

// Dates and times are carried as a day count: day 0 is 30/12/1899 and the time of day is
// the fraction of the day. Two sentinels live on the same scale. A date is a calendar day and
// a date-time the reading of a clock: neither carries a time zone, so no conversion goes
// through local time.
using TDateTime = double;

// No date given.
inline constexpr TDateTime NullDate = -700000.0;
// A text that is not a date.
inline constexpr TDateTime DataInvalida = -600000.0;

// Conversions between the day count and Qt's calendar types. Calendar arithmetic is Qt's.
class TDataHora {
public:
    // An invalid QDate gives NullDate.
    static TDateTime DeData(const QDate& data);
    // An invalid QDateTime gives NullDate. The time of day becomes the fraction.
    static TDateTime DeDataHora(const QDateTime& dataHora);
    // The sentinels (and any value outside Qt's range) give an invalid QDate.
    static QDate ParaData(TDateTime valor);
    // The day and the time of day as they are, in a UTC QDateTime (every day has its
    // midnight there); for formatting and field access, never for a conversion to local time.
    static QDateTime ParaDataHora(TDateTime valor);
    // DataInvalida when the day, month and year do not form a date.
    static TDateTime Codificar(int ano, int mes, int dia);
    // The day part of a date-time (the time cut away).
    static TDateTime ApenasData(TDateTime valor);
    // True for a real date: neither NullDate nor DataInvalida.
    static bool EhData(TDateTime valor);
    // The origin of the scale: 30/12/1899.
    static QDate Origem();
};
