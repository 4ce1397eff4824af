#pragma once

#include <QString>
#include <QtGlobal>

// The decimal writing of the double amounts of the system. Every money text, money literal,
// truncation and amount in cents starts from the same decimal text: the value written
// positionally with 15 significant digits, never with an exponent. Reading the amounts this
// way makes 1.15 mean 1.15 (and not 1.149999...) everywhere. Nothing here depends on the
// machine's locale: the separator is always '.'.
class TDecimal {
public:
    // The value with 15 significant digits, positional, '.' as separator, trailing zeros kept
    // (1.15 gives "1.15000000000000", -0.001 gives "-0.00100000000000000"). NaN and the
    // infinities give an empty text.
    static QString Posicional(double valor);

    // The value rounded to the given number of decimals, half away from zero, written with
    // '.' and exactly that many decimals ("1234.50" for 1234.5 and 2). A result that rounds to
    // zero carries no sign. Negative decimals count as 0. NaN and the infinities give "0" with
    // the decimals ("0.00").
    static QString Fixo(double valor, int casas);

    // The value in hundredths, rounded half away from zero (0.29 gives 29, 0.285 gives 29,
    // -0.285 gives -29). NaN, the infinities and values beyond the 64-bit range give 0.
    static qint64 Centavos(double valor);
};
