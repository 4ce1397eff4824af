#pragma once

#include "TDataHora.h"

#include <QString>
#include <QtGlobal>

// The literal forms in which values are written into the SQL texts the system produces itself
// (the INSERT scripts of a backup). Queries never use them: they take bound parameters. None of
// the forms depends on the machine's locale.
class TLiteralSql {
public:
    // The text between apostrophes with each apostrophe doubled; "Null" when the trimmed text
    // is empty.
    static QString Texto(const QString& texto);
    // "'S'" for true, "'N'" for false.
    static QString Flag(bool valor);
    // The digits (with '-' when negative); "Null" for 0.
    static QString Inteiro(int valor);
    static QString Inteiro64(qint64 valor);
    // The shortest decimal form of the value written with 15 significant digits, '.' as the
    // separator ("1234.5", "0.1", "-3"); "Null" for 0, NaN and the infinities.
    static QString Decimal(double valor);
    // The value with exactly two decimals, rounded half away from zero, '.' as the separator
    // ("1234.50", "0.00"); never Null.
    static QString Dinheiro(double valor);
    // For a date after NullDate: 'yyyy-mm-dd' when apenasData, else 'yyyy-mm-dd hh:mm:ss' (with
    // ".zzz" after the seconds when comMilissegundos), between apostrophes. "NULL" for NullDate,
    // anything before it and DataInvalida.
    static QString Data(TDateTime data, bool apenasData, bool comMilissegundos = false);
};
