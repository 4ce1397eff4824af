/*
 * Tests the key filter and the rule for moving to the next field. FiltrarTecla lets ASCII digits,
 * backspace and tab through unchanged and returns a null QChar for anything else. ProximoCampo
 * decides from the control type, text length, maximum, selection and whether the key was backspace
 * if focus moves on.
 */
#include "TRegrasEdicao.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Tipo = TRegrasEdicao::TipoControle;

TEST(TRegrasEdicao, KeyFilterLetsOnlyDigitsBackspaceAndTabThrough) {
    for (const QChar tecla : {QChar(u'0'), QChar(u'5'), QChar(u'9'), QChar(u'\b'), QChar(u'\t')})
        EXPECT_EQ(TRegrasEdicao::FiltrarTecla(tecla), tecla) << int(tecla.unicode());
    // "/" and ":" sit just below and above the ASCII digits, which checks both ends of the range.
    // Digits from other scripts are refused too.
    for (const QChar tecla :
         {QChar(u'a'), QChar(u' '), QChar(u'-'), QChar(u','), QChar(u'\r'), QChar(u'/'), QChar(u':'),
          QChar(0x0663) /* Arabic-Indic three */, QChar(0xFF11) /* wide one */})
        EXPECT_EQ(TRegrasEdicao::FiltrarTecla(tecla), QChar()) << int(tecla.unicode());
}

TEST(TRegrasEdicao, NextFieldWhenTheKeyFillsTheControl) {
    struct Caso {
        Tipo tipo;
        int tamanho;
        int maximo;
        bool selecao;
        bool retrocesso;
        bool esperado;
    };
    // A plain edit moves on when the key brings it one short of its maximum, unless the key is
    // backspace. A masked edit moves on at one short whatever the key. A list moves on only with a
    // selection. A currency edit moves on at 12 of 15 but not at 14 of 15, and Outro does not move
    // on.
    const std::vector<Caso> casos = {
        {Tipo::Edicao, 13, 14, false, false, true},
        {Tipo::Edicao, 13, 14, false, true, false}, // backspace on a nearly full edit stays
        {Tipo::Edicao, 12, 14, false, false, false},
        {Tipo::Edicao, 14, 14, false, false, false},
        {Tipo::Edicao, 0, 0, false, false, false}, // no maximum
        {Tipo::EdicaoMascarada, 9, 10, false, false, true},
        {Tipo::EdicaoMascarada, 9, 10, false, true, true}, // whatever the key
        {Tipo::EdicaoMascarada, 10, 10, false, false, false},
        {Tipo::ListaSuspensa, 0, 0, true, false, true},
        {Tipo::ListaSuspensa, 0, 0, false, false, false},
        {Tipo::EdicaoMoeda, 12, 15, false, false, true},
        {Tipo::EdicaoMoeda, 12, 15, false, true, true},
        {Tipo::EdicaoMoeda, 14, 15, false, false, false},
        {Tipo::Outro, 13, 14, true, false, false},
    };
    // The index serves as the case's name in failure messages.
    for (size_t i = 0; i < casos.size(); ++i) {
        const Caso& caso = casos[i];
        EXPECT_EQ(
            TRegrasEdicao::ProximoCampo(caso.tipo, caso.tamanho, caso.maximo, caso.selecao, caso.retrocesso),
            caso.esperado)
            << "case " << i;
    }
}

} // namespace
