/*
 * Checks TLeitorCampo, which reads fixed-width numeric, amount and date fields. The reader keeps
 * the error code and offending text of its last read. Each read replaces that state, which lets
 * one reader be reused across every row.
 */
#include "TLeitorCampo.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// erro is the expected ErroConversao code, empty when the read succeeds.
struct CasoNumero {
    QString texto;
    double esperado;
    QString erro;
};

} // namespace

TEST(TLeitorCampo, NumericFields) {
    TLeitorCampo leitor;
    // Only unsigned digits are read, and leading zeros are fine. Empty text reads 0 with no error.
    // A space, letter, minus sign or value past 32 bits gives 0 with code "0011", and
    // TextoErroConversao then holds the input.
    const std::vector<CasoNumero> inteiros = {
        {"00042", 42, ""},          {"", 0, ""},       {"0", 0, ""},
        {" 42", 0, "0011"},         {"4a", 0, "0011"}, {"-1", 0, "0011"},
        {"99999999999", 0, "0011"}, // does not fit 32 bits
    };
    for (const auto& caso : inteiros) {
        EXPECT_EQ(leitor.CampoInteiro(caso.texto), caso.esperado) << caso.texto.toStdString();
        EXPECT_EQ(leitor.ErroConversao(), caso.erro) << caso.texto.toStdString();
        EXPECT_EQ(leitor.TextoErroConversao(), caso.erro.isEmpty() ? QString() : caso.texto);
    }

    EXPECT_EQ(leitor.CampoInteiro64("11222333000181"), 11222333000181LL);
    EXPECT_EQ(leitor.ErroConversao(), QString());
    EXPECT_EQ(leitor.CampoInteiro64("1122233300018X"), 0);
    EXPECT_EQ(leitor.ErroConversao(), QStringLiteral("0011"));

    // CampoDecimal also accepts digits only, so a comma is an error.
    const std::vector<CasoNumero> decimais = {{"000123", 123.0, ""}, {"", 0.0, ""}, {"12,50", 0.0, "0011"}};
    for (const auto& caso : decimais) {
        EXPECT_EQ(leitor.CampoDecimal(caso.texto), caso.esperado) << caso.texto.toStdString();
        EXPECT_EQ(leitor.ErroConversao(), caso.erro) << caso.texto.toStdString();
    }
}

TEST(TLeitorCampo, AmountOfFifteenDigits) {
    TLeitorCampo leitor;
    // CampoValor15 takes exactly 15 digits, the last two being cents: "000000012345678" reads
    // 123456.78. Fourteen characters, an inner space or empty text give code "0011".
    const std::vector<CasoNumero> casos = {
        {"000000012345678", 123456.78, ""}, {"000000000000001", 0.01, ""},
        {"000000000000029", 0.29, ""},      {"999999999999999", 9999999999999.99, ""},
        {"000000000000000", 0.0, ""},       {"00000001234567", 0.0, "0011"}, // 14 characters
        {"0000000123456 8", 0.0, "0011"},   {"", 0.0, "0011"},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(leitor.CampoValor15(caso.texto), caso.esperado) << caso.texto.toStdString();
        EXPECT_EQ(leitor.ErroConversao(), caso.erro) << caso.texto.toStdString();
    }
}

TEST(TLeitorCampo, DateField) {
    struct Caso {
        QString texto;
        QString ordem;
        QString esperado;
        QString erro;
    };
    const QString nula = TLeitorCampo::TextoDataNula();
    // A valid date comes back as "dd/mm/yyyy". Eight digits that form no date give "1" without an
    // error. Zeros, blanks, empty text or fewer than 8 characters give TextoDataNula. Non-digits
    // among 8 characters give "1" with code "0212".
    const std::vector<Caso> casos = {
        {"01022005", "ddmmyyyy", "01/02/2005", ""},
        {"20050201", "yyyymmdd", "01/02/2005", ""},
        {"31022005", "ddmmyyyy", "1", ""},          // digits, but not a date
        {"01011850", "ddmmyyyy", "01/01/1850", ""}, // a date: too early is the entity's rule
        {"00000000", "ddmmyyyy", nula, ""},
        {"00000000", "yyyymmdd", nula, ""},
        {"", "ddmmyyyy", nula, ""},
        {"        ", "ddmmyyyy", nula, ""},
        {"0102200", "ddmmyyyy", nula, ""}, // shorter than 8
        {"01-02-2005", "ddmmyyyy", "1", "0212"},
        {"0102200A", "ddmmyyyy", "1", "0212"},
    };
    TLeitorCampo leitor;
    for (const auto& caso : casos) {
        EXPECT_EQ(leitor.CampoData(caso.texto, caso.ordem), caso.esperado) << caso.texto.toStdString();
        EXPECT_EQ(leitor.ErroConversao(), caso.erro) << caso.texto.toStdString();
        EXPECT_EQ(leitor.TextoErroConversao(), caso.erro.isEmpty() ? QString() : caso.texto);
    }
}

TEST(TLeitorCampo, EachReadClearsThePreviousError) {
    TLeitorCampo leitor;
    // A failed read's error is cleared by the next successful read of any kind.
    leitor.CampoData("0102200A", "ddmmyyyy");
    ASSERT_EQ(leitor.ErroConversao(), QStringLiteral("0212"));
    leitor.CampoValor15("000000000000100");
    EXPECT_EQ(leitor.ErroConversao(), QString());
    EXPECT_EQ(leitor.TextoErroConversao(), QString());

    leitor.CampoInteiro("x");
    ASSERT_EQ(leitor.ErroConversao(), QStringLiteral("0011"));
    leitor.CampoData("01022005", "ddmmyyyy");
    EXPECT_EQ(leitor.ErroConversao(), QString());
}
