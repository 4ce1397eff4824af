#pragma once

#include <QChar>
#include <QString>

// The display forms of the system: inscription masks, padding of fixed-width fields, the money
// text and the protocol text. None depends on the machine's locale.
class TFormatacao {
public:
    // The digits of the text, zeros added on the left up to 14, as "00.000.000/0000-00". Digits
    // beyond 14 stay in the first group.
    static QString MascaraCNPJ(const QString& texto);

    // Empty for the empty text; otherwise its digits, zeros added on the left up to 11, as
    // "000.00000.00-0". Digits beyond 11 stay in the first group.
    static QString MascaraPIS(const QString& texto);

    // The text laid on the mask of the name ("CNPJ": "00.000.000/0000-00", "PIS":
    // "000.00000.00-0"): each '0' takes the next character of the text and the other mask
    // characters are written between them. Writing stops when the text runs out (a short text
    // gives a short result) or the mask ends (extra characters are dropped). Any other name
    // gives the text unchanged.
    static QString MascaraPorNome(const QString& texto, const QString& nome);

    // Cut to the width (its first characters) when longer; otherwise blanks added on the left
    // (aEsquerda) or on the right up to the width.
    static QString Preencher(const QString& texto, int largura, bool aEsquerda);
    // The same with the given character.
    static QString PreencherCom(const QString& texto, int largura, QChar caractere, bool aEsquerda);

    // The money text "#,##0.00": ',' before the decimals and '.' between thousands, rounded half
    // away from zero ("1.234.567,50", "-0,29", "0,00"). NaN and the infinities give "0,00".
    static QString TextoDinheiro(double valor);

    // A protocol of 32 characters as four groups of 8 joined by "."; any other length is
    // answered unchanged.
    static QString TextoProtocolo(const QString& protocolo);
};
