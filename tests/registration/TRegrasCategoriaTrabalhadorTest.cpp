/*
 * Tests TRegrasCategoriaTrabalhador: which worker fields each category leaves open, and how
 * choosing a category rewrites the TCampos the caller passes in. DataOpcaoAberta, CBOAberto,
 * CTPSAberta and InformarAdmissao are called statically. EscolherCategoria is a member because it
 * remembers the work card set aside when category 5 was chosen, and Reiniciar forgets it. The
 * tests call EscolherCategoria repeatedly on one TCampos to trace that state.
 */
#include "TRegrasCategoriaTrabalhador.h"

#include <gtest/gtest.h>

namespace {

using TCampos = TRegrasCategoriaTrabalhador::TCampos;

TEST(TRegrasCategoriaTrabalhadorTest, FieldsEachCategoryLeavesOpen) {
    struct Caso {
        int categoria;
        bool opcao, cbo, ctps;
    };
    // Categories 1 to 7: only 2, 5 and 6 leave the option date open, only 6 closes the CBO and
    // only 5 closes the work card.
    const Caso casos[] = {
        {1, false, true, true}, {2, true, true, true},  {3, false, true, true}, {4, false, true, true},
        {5, true, true, false}, {6, true, false, true}, {7, false, true, true},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(TRegrasCategoriaTrabalhador::DataOpcaoAberta(caso.categoria), caso.opcao) << caso.categoria;
        EXPECT_EQ(TRegrasCategoriaTrabalhador::CBOAberto(caso.categoria), caso.cbo) << caso.categoria;
        EXPECT_EQ(TRegrasCategoriaTrabalhador::CTPSAberta(caso.categoria), caso.ctps) << caso.categoria;
    }
}

TEST(TRegrasCategoriaTrabalhadorTest, DomesticCategoryFixesTheCBOAndOthersEmptyItAndTheDomesticMovement) {
    TRegrasCategoriaTrabalhador regras;
    // TCampos is filled in the order cbo, codigoMovimentacao, ctps, serieCtps, then admissao and
    // opcao, as the checks below show.
    TCampos campos{"000101", "I4", "1234567", "12345"};
    // Category 6 forces its CBO "005121" and keeps the movement "I4".
    regras.EscolherCategoria(6, campos);
    EXPECT_EQ(campos.cbo, "005121");
    EXPECT_EQ(campos.codigoMovimentacao, "I4") << "the domestic category keeps its own movement";

    // Leaving category 6 clears the fixed CBO and the "I4" movement but not the work card.
    regras.EscolherCategoria(1, campos);
    EXPECT_EQ(campos.cbo, "");
    EXPECT_EQ(campos.codigoMovimentacao, "");
    EXPECT_EQ(campos.ctps, "1234567");

    // A CBO other than the fixed one survives the change. The movement "i4 " is still cleared
    // despite its lower case and trailing blank, while "I1" survives a change to 1.
    campos = {"000101", "i4 ", "", ""};
    regras.EscolherCategoria(3, campos);
    EXPECT_EQ(campos.cbo, "000101") << "another CBO stays";
    EXPECT_EQ(campos.codigoMovimentacao, "");
    campos.codigoMovimentacao = "I1";
    regras.EscolherCategoria(1, campos);
    EXPECT_EQ(campos.codigoMovimentacao, "I1");
}

TEST(TRegrasCategoriaTrabalhadorTest, DirectorSetsTheWorkCardAsideAndLeavingGivesItBack) {
    TRegrasCategoriaTrabalhador regras;
    TCampos campos{"000101", "I1", "1234567", "12345"};
    // Category 5 empties both work card fields and keeps a copy inside regras.
    regras.EscolherCategoria(5, campos);
    EXPECT_EQ(campos.ctps, "");
    EXPECT_EQ(campos.serieCtps, "");
    regras.EscolherCategoria(5, campos);
    regras.EscolherCategoria(1, campos);
    EXPECT_EQ(campos.ctps, "1234567") << "choosing 5 twice keeps the first values";
    EXPECT_EQ(campos.serieCtps, "12345");

    campos.ctps = "7654321";
    regras.EscolherCategoria(3, campos);
    EXPECT_EQ(campos.ctps, "7654321") << "given back only once";

    regras.EscolherCategoria(5, campos);
    // Reiniciar drops the saved copy, so leaving 5 afterwards leaves ctps empty.
    regras.Reiniciar();
    regras.EscolherCategoria(1, campos);
    EXPECT_EQ(campos.ctps, "") << "another record shown: nothing to give back";
}

TEST(TRegrasCategoriaTrabalhadorTest, AClosedOptionDateFollowsTheAdmission) {
    const TDateTime admissao = TDataHora::Codificar(2005, 3, 1);
    const TDateTime opcao = TDataHora::Codificar(2006, 1, 2);
    TRegrasCategoriaTrabalhador regras;
    // admissao is 1 March 2005 and opcao is 2 January 2006.
    TCampos campos{"", "", "", "", admissao, opcao};
    // Category 2 leaves the option date open, so opcao stays; category 4 closes it and copies the
    // admission date over it.
    regras.EscolherCategoria(2, campos);
    EXPECT_EQ(campos.opcao, opcao) << "an open option date is the user's";
    regras.EscolherCategoria(4, campos);
    EXPECT_EQ(campos.opcao, admissao);

    campos.admissao = TDataHora::Codificar(2007, 8, 9);
    // For closed category 1, InformarAdmissao copies the new admission date into opcao. With
    // category 6 and a null admission, opcao keeps 9 August 2007.
    TRegrasCategoriaTrabalhador::InformarAdmissao(1, campos);
    EXPECT_EQ(campos.opcao, campos.admissao);
    campos.admissao = NullDate;
    TRegrasCategoriaTrabalhador::InformarAdmissao(6, campos);
    EXPECT_EQ(campos.opcao, TDataHora::Codificar(2007, 8, 9));
}

} // namespace
