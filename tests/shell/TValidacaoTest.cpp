/*
 * Table-driven checks of the TValidacao text, name, document-number and date rules. Each case
 * pairs an input with its expected answer, and the loop streams the input into the failure message
 * so a failing row names itself. The cases pin down edge behaviour such as empty strings, exact
 * lengths, case folding and which blanks count.
 */
#include "TValidacao.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One input and the boolean the check is expected to return.
struct CasoTexto {
    QString texto;
    bool esperado;
};

// Adds n, the exact length or the run length the check is given.
struct CasoTextoN {
    QString texto;
    int n;
    bool esperado;
};

} // namespace

TEST(TValidacao, CharacterClasses) {
    // The empty string passes, while a sign, a blank or the full-width digit fails, so only ASCII
    // '0' to '9' count.
    const std::vector<CasoTexto> soDigitos = {{"", true},     {"0123456789", true}, {"12 3", false},
                                              {"12a", false}, {"-1", false},        {"１", false}};
    for (const auto& caso : soDigitos)
        EXPECT_EQ(TValidacao::SoDigitos(caso.texto), caso.esperado) << caso.texto.toStdString();

    // Blanks between letters are accepted, but an accented letter, a digit or an apostrophe is
    // refused.
    const std::vector<CasoTexto> soLetras = {{"", true},
                                             {"Maria da Silva", true},
                                             {"JOSE2", false},
                                             {QString::fromUtf8("JOSÉ"), false},
                                             {"D'AVILA", false}};
    for (const auto& caso : soLetras)
        EXPECT_EQ(TValidacao::SoLetras(caso.texto), caso.esperado) << caso.texto.toStdString();
}

TEST(TValidacao, RepeatedCharacters) {
    // The text must have exactly n characters, all '0': for n 4, "000" and "00000" both fail, and
    // the empty text passes with n 0.
    const std::vector<CasoTextoN> zeros = {
        {"0000", 4, true}, {"000", 4, false}, {"00000", 4, false}, {"0010", 4, false}, {"", 0, true}};
    for (const auto& caso : zeros)
        EXPECT_EQ(TValidacao::TodosZeros(caso.texto, caso.n), caso.esperado) << caso.texto.toStdString();

    const std::vector<CasoTextoN> noves = {{"999999", 6, true}, {"99999", 6, false}, {"999989", 6, false}};
    for (const auto& caso : noves)
        EXPECT_EQ(TValidacao::TodosNoves(caso.texto, caso.n), caso.esperado) << caso.texto.toStdString();

    // A run of n equal characters fails, compared without case ("aAa" fails at n 3). "AABB" passes
    // at n 3 because no run reaches 3, while "ABB" fails at n 2. A blank between letters breaks
    // the run, and the empty text passes.
    const std::vector<CasoTextoN> semRepeticao = {{"AABB", 3, true},  {"AAAB", 3, false}, {"aAa", 3, false},
                                                  {"BAAA", 3, false}, {"A A A", 3, true}, {"", 3, true},
                                                  {"ABAB", 2, true},  {"ABB", 2, false}};
    for (const auto& caso : semRepeticao)
        EXPECT_EQ(TValidacao::SemRepeticao(caso.texto, caso.n), caso.esperado)
            << caso.texto.toStdString() << " n=" << caso.n;

    // The empty text and a single character both count as all equal.
    const std::vector<CasoTexto> iguais = {{"", true}, {"x", true}, {"7777", true}, {"7771", false}};
    for (const auto& caso : iguais)
        EXPECT_EQ(TValidacao::TodosIguais(caso.texto), caso.esperado) << caso.texto.toStdString();

    EXPECT_TRUE(TValidacao::SemEspacoDuplo("A B C"));
    EXPECT_FALSE(TValidacao::SemEspacoDuplo("A  B"));
    // Only the plain space counts as blank: a tab or a no-break space makes the text not blank.
    EXPECT_TRUE(TValidacao::EmBranco(""));
    EXPECT_TRUE(TValidacao::EmBranco("   "));
    EXPECT_FALSE(TValidacao::EmBranco(" a "));
    EXPECT_FALSE(TValidacao::EmBranco("\t"));
    EXPECT_FALSE(TValidacao::EmBranco(QString::fromUtf8("\u00A0")));
}

TEST(TValidacao, UpperCaseAndTrimTouchOnlyPlainLettersAndBlanks) {
    // Only 'a' to 'z' change, so ã, ß and the dotless ı stay as they are, and the result keeps the
    // input's length.
    EXPECT_EQ(TValidacao::Maiusculas(QString::fromUtf8("rua são joão ß ı 9z")),
              QString::fromUtf8("RUA SãO JOãO ß ı 9Z"));
    EXPECT_EQ(TValidacao::SemBrancosNasPontas("  A B  "), "A B");
    // Trimming removes plain spaces at each end and stops at the tab and the no-break space.
    EXPECT_EQ(TValidacao::SemBrancosNasPontas(" \tA\u00A0 "), QString::fromUtf8("\tA\u00A0"));
    EXPECT_EQ(TValidacao::SemBrancosNasPontas("   "), "");
}

TEST(TValidacao, RegraNome) {
    // The expectations reject a leading blank yet accept a trailing one. They refuse any character
    // that is not a plain letter, digit or single space, and any run of three equal characters,
    // including "000".
    const std::vector<CasoTexto> casos = {
        {"MARIA DA SILVA", true},
        {"maria da silva", true}, // checked in upper case
        {"CONSTRUTORA 2010 LTDA", true},
        {"CONSTRUTORA 2000 LTDA", false}, // three zeros in a row
        {"MARIA  SILVA", false},          // two blanks in a row
        {"MARIAAA SILVA", false},         // three equal letters in a row
        {"MARIaAA SILVA", false},         // the run counts in upper case
        {"MARIA SILVA ", true},           // a trailing blank is trimmed away
        {" MARIA", false},                // starting with a blank
        {"", false},
        {"JOSE-SILVA", false},
        {QString::fromUtf8("JOÃO"), false},
        {"AA BB", true},
        // Only 'a' to 'z' are upper-cased and only blanks trimmed: a letter that grows or
        // changes under other upper-casing rules, a TAB and a no-break space are refused.
        {QString::fromUtf8("STRAßE"), false},
        {QString::fromUtf8("straße"), false},
        {QString::fromUtf8("KAPıDA"), false},
        {"MARIA SILVA\t", false},
        {"MARIA\tSILVA", false},
        {QString::fromUtf8("MARIA SILVA\u00A0"), false},
        {QString::fromUtf8("\u00A0MARIA"), false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TValidacao::RegraNome(caso.texto), caso.esperado) << caso.texto.toStdString();
}

TEST(TValidacao, DuasPalavras) {
    // The first and last words need at least two characters, while a one-letter middle word
    // passes. "MARIA  SILVA" passes, so doubled blanks are not this check's concern.
    const std::vector<CasoTexto> casos = {
        {"AB CD", true},         {"MARIA DA SILVA", true}, {"ANA E SILVA", true}, // middle word of one letter
        {"A SILVA", false},      {"MARIA S", false},       {"MARIA", false},      {"MARIA ", false},
        {" MARIA SILVA", false}, {"MARIA  SILVA", true},   {"", false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TValidacao::DuasPalavras(caso.texto), caso.esperado) << caso.texto.toStdString();
}

TEST(TValidacao, ValidarCNPJ) {
    struct Caso {
        qint64 numero;
        bool esperado;
    };
    // Numbers are padded with zeros on the left to 14 digits. In 11222333000181 the first check
    // digit comes from weights 5 to 2 and then 9 to 2 over the twelve body digits: the sum is 102,
    // the remainder mod 11 is 3, and 11 − 3 gives 8.
    const std::vector<Caso> casos = {
        {11222333000181LL, true},
        {191LL, true},             // 00000000000191: zeros added on the left
        {1234552LL, true},         // 00000001234552
        {11222333000182LL, false}, // second digit wrong
        {11222333000171LL, false}, // first digit wrong
        {11222333000081LL, false}, // a body digit changed
        {0LL, false},
        {-11222333000181LL, false},
        {111222333000181LL, false}, // 15 digits
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TValidacao::ValidarCNPJ(caso.numero), caso.esperado) << caso.numero;

    // The text form accepts digits only, so the punctuated form fails. A 15-character text fails
    // even with a leading zero, and all zeros fail like the number 0.
    const std::vector<CasoTexto> textos = {{"11222333000181", true},      {"191", true},
                                           {"11.222.333/0001-81", false}, {"", false},
                                           {"00000000000000", false},     {"011222333000181", false}};
    for (const auto& caso : textos)
        EXPECT_EQ(TValidacao::ValidarCNPJ(caso.texto), caso.esperado) << caso.texto.toStdString();
}

TEST(TValidacao, ValidarCEI) {
    struct Caso {
        qint64 numero;
        bool esperado;
    };
    // The expected digit is 10 minus the last digit of (tens + units of the weighted sum), with 10
    // read as 0. Numbers of 11 digits are read with a zero on the left.
    const std::vector<Caso> casos = {
        {330132563306LL, true},  // weighted sum 131: 3 + 1 = 4, digit 6
        {330132563304LL, false}, // a digit taken straight from 131 would be wrong
        {26111402056LL, true},   // sum 59: 5 + 9 = 14, digit 10 - 4 = 6
        {9026210040LL, true},    // sum 55: 10 - 0 = 10 becomes 0
        {589552576420LL, true},  // sum 246: the hundreds are ignored (4 + 6 = 10, digit 0)
        {589552576421LL, false},
        {1LL, false}, // sum 0: digit 10 becomes 0
        {0LL, false},
        {3301325633060LL, false}, // 13 digits
        {-330132563306LL, false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TValidacao::ValidarCEI(caso.numero), caso.esperado) << caso.numero;

    // The text form accepts 11 or 12 digits, and refuses 13 digits or punctuation.
    EXPECT_TRUE(TValidacao::ValidarCEI(QStringLiteral("330132563306")));
    EXPECT_TRUE(TValidacao::ValidarCEI(QStringLiteral("26111402056")));
    EXPECT_FALSE(TValidacao::ValidarCEI(QStringLiteral("3301325633060")));
    EXPECT_FALSE(TValidacao::ValidarCEI(QStringLiteral("33.013.25633/06")));
}

TEST(TValidacao, ValidarData) {
    struct Caso {
        TDateTime data;
        int esperado;
        const char* nome;
    };
    // The result codes are 0 for valid or no date, 1 for a value that is not a readable date, and
    // 2 for a day on or before 1 January 1900. A time of day does not change the result.
    const std::vector<Caso> casos = {
        {NullDate, 0, "no date"},
        {DataInvalida, 1, "not a date"},
        {TDataHora::Codificar(1900, 1, 1), 2, "1 January 1900"},
        {TDataHora::Codificar(1900, 1, 2), 0, "2 January 1900"},
        {TDataHora::Codificar(1900, 2, 1), 0, "1 February 1900"},
        {TDataHora::Codificar(1899, 12, 31), 2, "before 1900"},
        {0.0, 2, "day 0"},
        {TDataHora::Codificar(2005, 2, 28) + 0.75, 0, "a date with a time"},
        {TDataHora::Codificar(9999, 12, 31), 0, "last four-digit year"},
        {TDataHora::Codificar(9999, 12, 31) + 1.0, 1, "a five-digit year does not read back"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TValidacao::ValidarData(caso.data), caso.esperado) << caso.nome;
}
