/*
 * Gives Brazil's bank holidays for a year and tells whether a date is a holiday or a working day.
 * Pascoa computes Easter Sunday, Feriados builds the year's list from fixed dates and days counted
 * from Easter, and Feriado and DiaUtil rebuild that list on every call.
 */
#include "TCalendarioBancario.h"

#include <algorithm>

// Integer arithmetic only. For 2024 the steps give h = 4, l = 5 and m = 0, so mes = 123 / 31 = 3
// and dia = 123 % 31 + 1 = 31: 31 March.
QDate TCalendarioBancario::Pascoa(int ano) {
    const int a = ano % 19;
    const int b = ano / 100;
    const int c = ano % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int mes = (h + l - 7 * m + 114) / 31;
    const int dia = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(ano, mes, dia);
}

QList<QDate> TCalendarioBancario::Feriados(int ano) {
    QList<QDate> feriados{QDate(ano, 1, 1),  QDate(ano, 4, 21),  QDate(ano, 5, 1),  QDate(ano, 9, 7),
                          QDate(ano, 11, 2), QDate(ano, 11, 15), QDate(ano, 12, 25)};
    if (ano >= 1980)
        feriados << QDate(ano, 10, 12);
    if (ano >= 2024)
        feriados << QDate(ano, 11, 20);
    const QDate pascoa = Pascoa(ano);
    feriados << pascoa.addDays(-48) << pascoa.addDays(-47) << pascoa.addDays(-2) << pascoa.addDays(60);
    // Sorting gives date order, and unique needs adjacent duplicates. A movable day can fall on a
    // fixed one: with Easter on 23 April, Good Friday is 21 April and is kept once.
    std::sort(feriados.begin(), feriados.end());
    feriados.erase(std::unique(feriados.begin(), feriados.end()), feriados.end());
    return feriados;
}

bool TCalendarioBancario::Feriado(const QDate& data) {
    return data.isValid() && Feriados(data.year()).contains(data);
}

bool TCalendarioBancario::DiaUtil(const QDate& data) {
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday), so "< 6" drops Saturday and Sunday.
    return data.isValid() && data.dayOfWeek() < 6 && !Feriado(data);
}
