/*
 * Tests that search keys are built from form fields and parsed back into a search record.
 * TChavePesquisa takes its fields in priority order: the first non-blank one becomes the key,
 * upper-cased and prefixed with its kind and a hyphen, and all-blank input gives an empty key.
 * TRegLocalizar::DeChave splits a key at its first hyphen and sets a kind letter.
 */
#include "TChavePesquisa.h"
#include "TRegLocalizar.h"

#include <gtest/gtest.h>

TEST(TChavePesquisaTest, OPrimeiroCampoPreenchidoFazAChave) {
    struct Caso {
        QString obtida;
        QString esperada;
    };
    // Fields of only spaces count as blank, so "  " passes the key on to the PIS. Upper-casing
    // covers accented letters too, so "pão" becomes "PÃO".
    const Caso casos[] = {
        {TChavePesquisa::Empresa("11222333000181", "Padaria", "12345678901"), "INSCRICAO-11222333000181"},
        {TChavePesquisa::Empresa("", QString::fromUtf8("pão quente"), "12345678901"),
         QString::fromUtf8("RAZAO-PÃO QUENTE")},
        {TChavePesquisa::Empresa("  ", "", "12345678901"), "PIS/PASEP-12345678901"},
        {TChavePesquisa::Empresa("", " ", ""), ""},
        {TChavePesquisa::Trabalhador("10000000001", "Ana"), "PIS/PASEP-10000000001"},
        {TChavePesquisa::Trabalhador("", "ana maria"), "NOME-ANA MARIA"},
        {TChavePesquisa::Trabalhador("", ""), ""},
        {TChavePesquisa::Protocolo("ABCD1234.00000000.11111111.22222222", "1", "2"),
         "PROTOCOLO-ABCD1234.00000000.11111111.22222222"},
        // An untouched protocol field holds only its dots: the next field makes the key.
        {TChavePesquisa::Protocolo("...", "33444555000172", ""), "INSCRICAO-33444555000172"},
        {TChavePesquisa::Protocolo("        .        .        .        ", "", "10000000002"),
         "PIS/PASEP-10000000002"},
        {TChavePesquisa::Protocolo("...", "", ""), ""},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(caso.obtida, caso.esperada);
}

TEST(TChavePesquisaTest, RegistroDaPesquisaDeEmpresa) {
    // An inscription key gives kind 'E' and the value after the prefix.
    const TRegLocalizar inscricao = TRegLocalizar::DeChave("INSCRICAO-11222333000181");
    EXPECT_TRUE(inscricao.encontrado);
    EXPECT_EQ(inscricao.tipo, QLatin1Char('E'));
    EXPECT_EQ(inscricao.valor, "11222333000181");

    const TRegLocalizar pis = TRegLocalizar::DeChave("PIS/PASEP-10000000001");
    EXPECT_EQ(pis.tipo, QLatin1Char('F'));
    EXPECT_EQ(pis.valor, "10000000001");

    // The value is everything after the first "-", later ones included.
    EXPECT_EQ(TRegLocalizar::DeChave("RAZAO-SANTA-LUZIA LTDA").valor, "SANTA-LUZIA LTDA");

    // An empty key leaves encontrado false and no value.
    const TRegLocalizar vazio = TRegLocalizar::DeChave("");
    EXPECT_FALSE(vazio.encontrado);
    EXPECT_TRUE(vazio.valor.isEmpty());
}
