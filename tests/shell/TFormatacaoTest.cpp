/*
 * Checks TFormatacao's text layout: inscription masks for CNPJ and PIS, padding to a width, money
 * in Brazilian form, and protocol grouping. The mask tables share the file-local Caso pair of
 * input and expected text.
 */
#include "TFormatacao.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Caso {
    QString entrada;
    QString esperado;
};

} // namespace

TEST(TFormatacao, InscriptionMasks) {
    // MascaraCNPJ left-pads the digits to 14 ("191" becomes ...0001-91) and reformats text that is
    // already masked. Empty text gives the all-zero mask, and a 15th digit widens the first group.
    const std::vector<Caso> cnpj = {
        {"11222333000181", "11.222.333/0001-81"},     {"191", "00.000.000/0001-91"},
        {"11.222.333/0001-81", "11.222.333/0001-81"}, {"", "00.000.000/0000-00"},
        {"911222333000181", "911.222.333/0001-81"},
    };
    for (const auto& caso : cnpj)
        EXPECT_EQ(TFormatacao::MascaraCNPJ(caso.entrada), caso.esperado) << caso.entrada.toStdString();

    // PIS digits are padded to 11, but empty text stays empty, unlike the CNPJ mask.
    const std::vector<Caso> pis = {{"12345678901", "123.45678.90-1"},
                                   {"1", "000.00000.00-1"},
                                   {"", ""},
                                   {"123.45678.90-1", "123.45678.90-1"}};
    for (const auto& caso : pis)
        EXPECT_EQ(TFormatacao::MascaraPIS(caso.entrada), caso.esperado) << caso.entrada.toStdString();

    struct CasoNome {
        QString texto;
        QString nome;
        QString esperado;
    };
    // MascaraPorNome lays the text into the named mask character by character with no padding. It
    // stops when the text runs out, drops characters past the mask's end and places letters as
    // they are. An unknown mask name returns the text unchanged.
    const std::vector<CasoNome> porNome = {
        {"11222333000181", "CNPJ", "11.222.333/0001-81"},
        {"12345678901", "PIS", "123.45678.90-1"},
        {"11222", "CNPJ", "11.222"}, // stops when the text runs out
        {"123", "PIS", "123"},
        {"1122233300018199", "CNPJ", "11.222.333/0001-81"}, // the mask ends
        {"ABCDEFGHIJK", "PIS", "ABC.DEFGH.IJ-K"},
        {"12345", "CPF", "12345"},
    };
    for (const auto& caso : porNome)
        EXPECT_EQ(TFormatacao::MascaraPorNome(caso.texto, caso.nome), caso.esperado)
            << caso.texto.toStdString();
}

TEST(TFormatacao, Padding) {
    // Preencher pads with spaces on the right (false) or left (true), and text longer than the
    // width is cut to its first characters. A width of 0 gives empty text.
    EXPECT_EQ(TFormatacao::Preencher("ABC", 6, false), QStringLiteral("ABC   "));
    EXPECT_EQ(TFormatacao::Preencher("ABC", 6, true), QStringLiteral("   ABC"));
    EXPECT_EQ(TFormatacao::Preencher("ABCDEF", 4, true), QStringLiteral("ABCD"));
    EXPECT_EQ(TFormatacao::Preencher("ABC", 3, false), QStringLiteral("ABC"));
    EXPECT_EQ(TFormatacao::PreencherCom("42", 5, u'0', true), QStringLiteral("00042"));
    EXPECT_EQ(TFormatacao::PreencherCom("42", 5, u'*', false), QStringLiteral("42***"));
    EXPECT_EQ(TFormatacao::PreencherCom("42", 0, u'0', true), QString());
}

TEST(TFormatacao, MoneyText) {
    struct CasoValor {
        double valor;
        QString esperado;
    };
    // Money uses '.' for thousands and ',' for decimals, rounded to cents half away from zero:
    // 999.995 becomes 1.000,00 and 12.345 becomes 12,35. -0.001 rounds to zero and loses its sign.
    const std::vector<CasoValor> casos = {
        {1234567.5, "1.234.567,50"},
        {0.0, "0,00"},
        {0.5, "0,50"},
        {999.994, "999,99"},
        {999.995, "1.000,00"},
        {-1234.5, "-1.234,50"},
        {-0.29, "-0,29"},
        {-0.001, "0,00"},
        {100000.0, "100.000,00"},
        {12.345, "12,35"},
        {1.15, "1,15"},
        {1234567890123.45, "1.234.567.890.123,45"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TFormatacao::TextoDinheiro(caso.valor), caso.esperado) << caso.valor;
}

TEST(TFormatacao, ProtocolText) {
    // A 32-character protocol is grouped in blocks of 8 joined by dots, and shorter text is
    // returned unchanged.
    EXPECT_EQ(TFormatacao::TextoProtocolo("0123456789ABCDEF0123456789ABCDEF"),
              QStringLiteral("01234567.89ABCDEF.01234567.89ABCDEF"));
    EXPECT_EQ(TFormatacao::TextoProtocolo("123"), QStringLiteral("123"));
}
