/*
 * Table-driven checks of TConversao: parsing text into numbers and dates, writing dates as text,
 * truncating decimals, and small string helpers. Each check builds a vector of cases and loops
 * over it. The input text is streamed into the failure message so a failing row names itself. Many
 * rows pin what happens on empty, malformed or overflowing input, where parsing yields zero or a
 * sentinel date rather than failing.
 */
#include "TConversao.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(TConversao, TextToNumbers) {
    struct CasoDecimal {
        QString texto;
        double esperado;
    };
    // In decimal text every '.' is a thousands mark and is dropped wherever it sits, so "1.2.3"
    // reads 123. A single ',' is the decimal point, and spaces around the number are accepted.
    // Empty text, letters, a second comma, trailing junk and "inf" all read as 0.0.
    const std::vector<CasoDecimal> decimais = {
        {"1.234,56", 1234.56}, {"1234,5", 1234.5}, {"-0,01", -0.01}, {" 12 ", 12.0},
        {"1.2.3", 123.0},      {"", 0.0},          {"abc", 0.0},     {"1,2,3", 0.0},
        {"12,3x", 0.0},        {"inf", 0.0},
    };
    for (const auto& caso : decimais)
        EXPECT_EQ(TConversao::TextoParaDecimal(caso.texto), caso.esperado) << caso.texto.toStdString();

    struct CasoInteiro {
        QString texto;
        qint64 esperado32;
        qint64 esperado64;
    };
    // Each text is read at both widths. 11222333000181 is beyond 32 bits, so only the 64-bit
    // reader returns it. A 20-digit number overflows both and gives 0, as do a comma and a
    // trailing letter.
    const std::vector<CasoInteiro> inteiros = {
        {"42", 42, 42},
        {"-7", -7, -7},
        {" 15 ", 15, 15},
        {"", 0, 0},
        {"1,5", 0, 0},
        {"12a", 0, 0},
        {"11222333000181", 0, 11222333000181LL}, // too big for 32 bits
        {"99999999999999999999", 0, 0},
    };
    for (const auto& caso : inteiros) {
        EXPECT_EQ(TConversao::TextoParaInteiro(caso.texto), caso.esperado32) << caso.texto.toStdString();
        EXPECT_EQ(TConversao::TextoParaInteiro64(caso.texto), caso.esperado64) << caso.texto.toStdString();
    }

    // Digitos keeps only the digits of a masked number, while SemPontos removes only the dots and
    // leaves the comma.
    EXPECT_EQ(TConversao::Digitos("11.222.333/0001-81"), QStringLiteral("11222333000181"));
    EXPECT_EQ(TConversao::SemPontos("1.234.567,8"), QStringLiteral("1234567,8"));
}

TEST(TConversao, DataDeTexto) {
    struct Caso {
        QString texto;
        QString ordem;
        TDateTime esperado;
    };
    // The order string names the digit layout, and separators such as '/' are skipped. Seven
    // digits regain the day's leading zero, and an extra leading zero is accepted, but "111022005"
    // is refused. All zeros, empty text or only separators give NullDate. Digits that form no
    // calendar date (29 Feb 2005, month 13, year 0) give DataInvalida instead, so the two
    // sentinels differ.
    const std::vector<Caso> casos = {
        {"01022005", "ddmmyyyy", TDataHora::Codificar(2005, 2, 1)},
        {"20050201", "yyyymmdd", TDataHora::Codificar(2005, 2, 1)},
        {"01/02/2005", "ddmmyyyy", TDataHora::Codificar(2005, 2, 1)},
        {"1022005", "ddmmyyyy", TDataHora::Codificar(2005, 2, 1)}, // the day regains its zero
        {"001022005", "ddmmyyyy", TDataHora::Codificar(2005, 2, 1)},
        {"29022004", "ddmmyyyy", TDataHora::Codificar(2004, 2, 29)},
        {"29022005", "ddmmyyyy", DataInvalida},
        {"20051301", "yyyymmdd", DataInvalida},
        {"01010000", "ddmmyyyy", DataInvalida},
        {"111022005", "ddmmyyyy", DataInvalida},
        {"00000000", "ddmmyyyy", NullDate},
        {"00000000", "yyyymmdd", NullDate},
        {"", "ddmmyyyy", NullDate},
        {"  /  /    ", "ddmmyyyy", NullDate},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TConversao::DataDeTexto(caso.texto, caso.ordem), caso.esperado)
            << caso.texto.toStdString() << " " << caso.ordem.toStdString();
}

TEST(TConversao, DateTexts) {
    // Adding 0.5 sets the time to noon, which TextoData drops. TextoData gives empty text for
    // NullDate, DataInvalida and 1 Jan 1900.
    const TDateTime data = TDataHora::Codificar(2005, 2, 1) + 0.5;
    EXPECT_EQ(TConversao::TextoData(data), QStringLiteral("01/02/2005"));
    EXPECT_EQ(TConversao::TextoData(NullDate), QString());
    EXPECT_EQ(TConversao::TextoData(DataInvalida), QString());
    EXPECT_EQ(TConversao::TextoData(TDataHora::Codificar(1900, 1, 1)), QString());

    struct Caso {
        QString formato;
        TDateTime data;
        bool vazio;
        QString esperado;
    };
    const TDateTime comHora = TDataHora::DeDataHora(QDateTime(QDate(2005, 2, 1), QTime(9, 5, 7, 45)));
    // "mm" right after an hour means minutes ("hh:mm" gives 09:05); otherwise it means the month.
    // "nn" is minutes, "zzz" is milliseconds, and single letters are not padded. With vazio false
    // NullDate is written as zeros; with vazio true both NullDate and day 0.0 give empty text.
    const std::vector<Caso> casos = {
        {"ddmmyyyy", data, false, "01022005"},
        {"yyyymmdd", data, false, "20050201"},
        {"dd/mm/yyyy", data, false, "01/02/2005"},
        {"yyyymmddhhnn", comHora, false, "200502010905"},
        {"hh:mm:ss.zzz", comHora, false, "09:05:07.045"}, // minutes after an hour
        {"mm/yyyy", comHora, false, "02/2005"},
        {"d/m/yy", data, false, "1/2/05"},
        {"ddmmyyyy", NullDate, false, "00000000"},
        {"ddmmyyyy", NullDate, true, ""},
        {"ddmmyyyy", 0.0, true, ""}, // day 0 is not written
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TConversao::DataFormatada(caso.formato, caso.data, caso.vazio), caso.esperado)
            << caso.formato.toStdString();

    // Months are counted from year and month alone, ignoring the day: (2005-2004)*12 + (2-11) = 3.
    // Swapping the arguments gives -3, and two days in the same month give 0.
    EXPECT_EQ(TConversao::MesesEntre(TDataHora::Codificar(2005, 2, 28), TDataHora::Codificar(2004, 11, 1)),
              3);
    EXPECT_EQ(TConversao::MesesEntre(TDataHora::Codificar(2004, 11, 30), TDataHora::Codificar(2005, 2, 1)),
              -3);
    EXPECT_EQ(TConversao::MesesEntre(TDataHora::Codificar(2005, 1, 31), TDataHora::Codificar(2005, 1, 1)), 0);
}

TEST(TConversao, TruncarCutsTheWrittenDecimals) {
    struct Caso {
        double valor;
        int casas;
        double esperado;
    };
    // Truncar cuts the digits past casas as the number would be written, so 1.15 keeps its cent
    // although its binary value is just below it. 2.675 becomes 2.67, negatives are cut toward
    // zero, and a negative casas acts as zero places.
    const std::vector<Caso> casos = {
        {1.15, 2, 1.15}, // 1.15 is 1.149999... in binary: must not lose a cent
        {1.159, 2, 1.15},
        {1.999, 2, 1.99},
        {0.29 * 100.0, 0, 29.0}, // 28.999999999999996 reads as 29
        {1000.0 * 0.0115, 2, 11.5},
        {2.675, 2, 2.67},
        {-1.159, 2, -1.15},
        {123456789.129, 2, 123456789.12},
        {5.0, 2, 5.0},
        {0.004, 2, 0.0},
        {1.23456, 4, 1.2345},
        {1e20, 2, 1e20},
        {1.9, -1, 1.0},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TConversao::Truncar(caso.valor, caso.casas), caso.esperado)
            << caso.valor << " " << caso.casas;
    // Cutting -0.001 to two places must give +0.0, not a negative zero.
    EXPECT_FALSE(std::signbit(TConversao::Truncar(-0.001, 2)));
}

TEST(TConversao, SmallHelpers) {
    EXPECT_EQ(TConversao::PrimeiroCaractere("ABC"), QChar(u'A'));
    EXPECT_EQ(TConversao::PrimeiroCaractere(""), QChar(u' '));
    // ListaInteiros joins the numbers with commas in their given order, and an empty list gives a
    // null string. NumeroOuTexto falls back to the text only when the number is 0.
    EXPECT_EQ(TConversao::ListaInteiros({406, 407, 408, 400}), QStringLiteral("406,407,408,400"));
    EXPECT_EQ(TConversao::ListaInteiros({}), QString());
    EXPECT_EQ(TConversao::NumeroOuTexto(123, "x"), QStringLiteral("123"));
    EXPECT_EQ(TConversao::NumeroOuTexto(0, "x"), QStringLiteral("x"));

    struct Caso {
        QString texto;
        QString valor;
        QStringList lista;
        bool itensPorValor;
        QString esperado;
    };
    // With itensPorValor true, every occurrence of each list item in the text becomes valor. With
    // it false, successive occurrences of valor become successive items, and extra markers stay as
    // they are. An empty item leaves the text unchanged.
    const std::vector<Caso> casos = {
        {"a-b/c-d", "", {"-", "/"}, true, "abcd"},
        {"a-b-c", "+", {"-"}, true, "a+b+c"},
        {"& de & a &", "&", {"1", "2"}, false, "1 de 2 a &"},
        {"sem marca", "&", {"1"}, false, "sem marca"},
        {"abc", "x", {""}, true, "abc"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TConversao::SubstituirLista(caso.texto, caso.valor, caso.lista, caso.itensPorValor),
                  caso.esperado)
            << caso.texto.toStdString();
}
