#pragma once

#include "TDataHora.h"

#include <QString>
#include <QtGlobal>

// The validation rules shared by the registration, the file readers and the screens. Every
// operation answers true or false (ValidarData answers a code) and never throws.
class TValidacao {
public:
    // Every character is '0' to '9'. The empty text passes.
    static bool SoDigitos(const QString& texto);
    // Every character is a blank or 'A' to 'Z' or 'a' to 'z' (accented letters fail). The empty
    // text passes.
    static bool SoLetras(const QString& texto);
    // The text has exactly n characters and each is '0'.
    static bool TodosZeros(const QString& texto, int n);
    // The text has exactly n characters and each is '9'.
    static bool TodosNoves(const QString& texto, int n);
    // No two blanks in a row.
    static bool SemEspacoDuplo(const QString& texto);
    // No character repeated n or more times in a row, comparing in upper case ("aAa" is a run
    // of three).
    static bool SemRepeticao(const QString& texto, int n);
    // Every character equals the first. The empty text and a single character pass.
    static bool TodosIguais(const QString& texto);
    // Every character is a blank (' '); the empty text passes. A TAB or a no-break space is not
    // a blank.
    static bool EmBranco(const QString& texto);

    // The text with 'a' to 'z' turned into 'A' to 'Z' and every other character kept as it is:
    // the rules compare letters of the plain alphabet only, so no letter gains or loses
    // characters on the way ("ß" stays "ß", a dotless "ı" does not become "I").
    static QString Maiusculas(const QString& texto);
    // The text without the blanks (' ') at its ends; any other white space (TAB, no-break
    // space) stays, so that the rules see it and refuse it.
    static QString SemBrancosNasPontas(const QString& texto);

    // The general rule for names and other free texts: not empty and not starting with a
    // blank; without its end blanks and in upper case ('a' to 'z' only), only blanks, digits and
    // 'A' to 'Z', no character three times in a row and no two blanks in a row.
    static bool RegraNome(const QString& texto);

    // At least two words of at least two characters at both ends: the part before the first
    // blank has at least 2 characters, the rest of the text after any blank that is followed
    // by a non-blank has at least 2 characters, and some blank is followed by a non-blank. A
    // one-character word in the middle passes ("ANA E SILVA").
    static bool DuasPalavras(const QString& texto);

    // The two check digits of a CNPJ of up to 14 digits. Zero, negative numbers and numbers of
    // more than 14 digits fail.
    static bool ValidarCNPJ(qint64 numero);
    // The same for a text: only digits, at most 14 of them (zeros are added on the left).
    static bool ValidarCNPJ(const QString& numero);

    // The check digit of a CEI of up to 12 digits. Zero, negative numbers and numbers of more
    // than 12 digits fail.
    static bool ValidarCEI(qint64 numero);
    // The same for a text: only digits, at most 12 of them (zeros are added on the left).
    static bool ValidarCEI(const QString& numero);

    // 0 for a valid date or NullDate (no date), 1 for DataInvalida or a value that is not a
    // date, 2 for a date before 2 January 1900. The time of day does not count.
    static int ValidarData(TDateTime data);

    // A typed line of the guide: exactly 48 digits once every other character is removed, each
    // of the four blocks of 12 ending with the modulus-11 digit of its first 11.
    static bool LinhaDigitavelValida(const QString& linha);
};
