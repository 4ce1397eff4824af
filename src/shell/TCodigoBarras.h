#pragma once

#include "TDataHora.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

// The collection bar code of the guide: 44 digits with a modulus-11 check digit, and its typed
// line of 48 digits (four blocks of 11 digits, each followed by its own check digit).
class TCodigoBarras {
public:
    // The modulus-11 digit of a text of digits: from the rightmost digit leftwards the weights
    // 2 to 9, then 2 again; r = sum mod 11; 0 when r is 0 or 1, else 11 - r. Characters other
    // than digits are skipped. The empty text gives 0.
    static int DigitoModulo11(const QString& digitos);

    // The 17-digit free field (the guide identifier) of an instant: the day of the year
    // (3 digits), the last digit of the year, the seconds since midnight (5 digits), the digits
    // 2 to 8 of the inscription written with 14 digits, and "1". A negative inscription gives an
    // empty text. Two guides must never share one: TEmissaoIdentificadorGuia hands out the
    // instants.
    static QString CampoLivre(qint64 inscricao, const QDateTime& instante);

    // The 44-digit bar code: "858", the check digit, the amount in cents (11 digits, rounded
    // half away from zero), "0239", the collection date as yyyymmdd and the free field of the
    // instant. The
    // inscription type does not enter the code. Answers an empty text when the amount is
    // negative or needs more than 11 digits, the collection date is not a date or the
    // inscription is negative.
    static QString CodigoBarras(int tipoInscricao, qint64 inscricao, TDateTime dataRecolhimento, double valor,
                                const QDateTime& instante);

    // The 48-digit typed line of a 44-digit bar code: each block of 11 followed by its check
    // digit. Empty when the text is not 44 digits.
    static QString LinhaDigitavel(const QString& codigoBarras);

    // The four check digits of the blocks of a 44-digit bar code. Empty when the text is not
    // 44 digits.
    static QString DigitosVerificadores(const QString& codigoBarras);

    // The bar code of a typed line: its digits without those at positions 12, 24, 36 and 48.
    // Empty when the line does not have exactly 48 digits.
    static QString CodigoBarrasDaLinha(const QString& linhaDigitavel);
};
