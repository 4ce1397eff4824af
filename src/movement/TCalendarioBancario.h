#pragma once

#include <QDate>
#include <QList>

// The Brazilian national bank calendar: the days the banks do not open besides Saturdays and
// Sundays, and the working days that follow from it.
//
// Holidays: 1 January, 21 April, 1 May, 7 September, 12 October (from 1980), 2 November,
// 15 November, 20 November (from 2024) and 25 December, plus the movable days counted from
// Easter Sunday — Carnival Monday and Tuesday (48 and 47 days before), Good Friday (2 days
// before) and Corpus Christi (60 days after). Easter follows the Gregorian computus.
class TCalendarioBancario {
public:
    // Easter Sunday of a year (Gregorian calendar).
    static QDate Pascoa(int ano);
    // The holidays of a year, in date order.
    static QList<QDate> Feriados(int ano);
    static bool Feriado(const QDate& data);
    // A weekday that is not a holiday. An invalid date is not a working day.
    static bool DiaUtil(const QDate& data);
};
