#pragma once

#include "TDataHora.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Conversions between the texts of screens and files and the values of the system. None of
// them throws and none depends on the machine's locale: a text that does not convert gives 0,
// an empty text or a date sentinel, as each operation says.
class TConversao {
public:
    // Every '.' removed and the rest read with ',' as the decimal separator ("1.234,56" gives
    // 1234.56). Blanks around the number are allowed. 0 when the text is not a number.
    static double TextoParaDecimal(const QString& texto);
    // A decimal integer with an optional sign; blanks around it are allowed. 0 when the text is
    // not an integer or does not fit.
    static int TextoParaInteiro(const QString& texto);
    static qint64 TextoParaInteiro64(const QString& texto);

    // The text with every character other than '0' to '9' removed.
    static QString Digitos(const QString& texto);
    // The text with every '.' removed.
    static QString SemPontos(const QString& texto);

    // A date from its digits in the order "ddmmyyyy" or "yyyymmdd" (for "yyyymmdd" the
    // characters 7-8, 5-6 and 1-4 are taken first). The digits are read as a number and
    // written back as eight digits, so "1012005" is 01/01/2005. Answers NullDate when the
    // number is 0 (an empty text included) and DataInvalida when the digits do not form a date.
    static TDateTime DataDeTexto(const QString& texto, const QString& ordem);

    // "dd/mm/yyyy"; empty for NullDate and for any value ValidarData does not accept.
    static QString TextoData(TDateTime data);

    // The date in a format of day/month letters: d, dd (day), m, mm (month; minutes right after
    // an hour), yy, yyyy (year), h, hh (hour), n, nn (minutes), s, ss (seconds), z, zzz
    // (milliseconds); text between quotes and every other character is written as it is.
    // Only a value after day 0 is written; otherwise the answer is empty when vazioPermitido,
    // else "00000000".
    static QString DataFormatada(const QString& formato, TDateTime data, bool vazioPermitido);

    // (year of a - year of b) * 12 + month of a - month of b. 0 when either is not a date.
    static int MesesEntre(TDateTime a, TDateTime b);

    // The value cut (never rounded) to the given decimals: it is written with 15 significant
    // digits and the text is cut, so 1.15 cut to 2 decimals stays 1.15 and -1.159 gives -1.15.
    // Negative decimals count as 0. NaN and the infinities are answered unchanged.
    static double Truncar(double valor, int casas);

    // The first character, or a blank for the empty text.
    static QChar PrimeiroCaractere(const QString& texto);

    // The integers joined with "," ("1,2,3"); empty for an empty list.
    static QString ListaInteiros(const QList<int>& lista);

    // With itensPorValor, every occurrence of each item of the list is replaced by the value.
    // Otherwise, for each item in turn, the first occurrence of the value is replaced by the
    // item ("? e ?" with "?" and {"A", "B"} gives "A e B"). Empty patterns replace nothing.
    static QString SubstituirLista(const QString& texto, const QString& valor, const QStringList& lista,
                                   bool itensPorValor);

    // The number's digits when it is not 0, else the text.
    static QString NumeroOuTexto(qint64 numero, const QString& texto);
};
