#pragma once

#include <QString>
#include <QtGlobal>

// Reads the numeric and date fields cut from the fixed-width lines of the exchange files and
// keeps the conversion error of the last read. Every read clears the error first; a field that
// does not convert sets ErroConversao() ("0011" for a number, "0212" for a date) and
// TextoErroConversao() (the field as read), so the reader of a file tests ErroConversao() after
// each field. One reader per file being read.
class TLeitorCampo {
public:
    // The text a date field gives for "no date": the empty text.
    static QString TextoDataNula();
    // The text a date field gives for digits that do not form a date.
    static QString TextoDataInvalida();

    // Digits only: their value (0 for the empty text). Otherwise, or when the value does not
    // fit, 0 and the error "0011".
    int CampoInteiro(const QString& texto);
    qint64 CampoInteiro64(const QString& texto);

    // Digits only: their value (0 for the empty text). Otherwise 0 and the error "0011".
    double CampoDecimal(const QString& texto);

    // An amount of 15 digits with two implied decimals: the first ten characters times 1000
    // plus the last five divided by 100 ("000000012345678" gives 123456.78). A text that is not
    // exactly 15 digits gives 0 and the error "0011".
    double CampoValor15(const QString& texto);

    // A date field in the order "ddmmyyyy" or "yyyymmdd", answered as a date text:
    // - TextoDataNula() for a blank text, a text shorter than 8 and digits whose value is 0;
    // - "dd/mm/yyyy" for digits forming a date;
    // - TextoDataInvalida() ("1") for digits that do not form a date;
    // - TextoDataInvalida() and the error "0212" for a field with any character other than a
    //   digit.
    QString CampoData(const QString& texto, const QString& ordem);

    // "0011", "0212", or empty when the last read succeeded.
    QString ErroConversao() const { return m_ErroConversao; }
    // The field of the last failed read; empty when it succeeded.
    QString TextoErroConversao() const { return m_TextoErroConversao; }

private:
    void LimparErro();
    void RegistrarErro(const QString& codigo, const QString& texto);

    QString m_ErroConversao;
    QString m_TextoErroConversao;
};
