/*
 * Checks TJanelaProrata, which derives a date window from a collection date, writes it as text and
 * tells whether a date falls inside it.
 */
#include "TJanelaProrata.h"

#include <gtest/gtest.h>

#include <vector>

TEST(TJanelaProrata, WindowFromTheCollectionDate) {
    struct Caso {
        TDateTime recolhimento;
        TDateTime primeiro;
        TDateTime ultimo;
        QString texto;
    };
    // The window runs from the 10th of the collection month to the 9th of the next month, whatever
    // the collection day. A collection on 1 Dec therefore gives 10 Dec to 9 Jan, starting after
    // the collection date itself.
    const std::vector<Caso> casos = {
        {TDataHora::Codificar(2005, 2, 20), TDataHora::Codificar(2005, 2, 10),
         TDataHora::Codificar(2005, 3, 9), "(entre 10/02/2005 e 09/03/2005)"},
        {TDataHora::Codificar(2004, 12, 1), TDataHora::Codificar(2004, 12, 10),
         TDataHora::Codificar(2005, 1, 9), "(entre 10/12/2004 e 09/01/2005)"},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(TJanelaProrata::PrimeiroDia(caso.recolhimento), caso.primeiro);
        EXPECT_EQ(TJanelaProrata::UltimoDia(caso.recolhimento), caso.ultimo);
        EXPECT_EQ(TJanelaProrata::Texto(caso.recolhimento), caso.texto);
    }
    EXPECT_EQ(TJanelaProrata::TextoCurto(TDataHora::Codificar(2005, 2, 20)),
              QString::fromUtf8("10/02/2005 à 09/03/2005"));
}

TEST(TJanelaProrata, ContemIncludesBothEnds) {
    const TDateTime recolhimento = TDataHora::Codificar(2004, 12, 15);
    struct Caso {
        TDateTime data;
        bool esperado;
    };
    // Both ends are inside the window, and 9 Jan + 0.9 is still inside, so the time of day does
    // not count. NullDate and DataInvalida are never inside.
    const std::vector<Caso> casos = {
        {TDataHora::Codificar(2004, 12, 9), false},
        {TDataHora::Codificar(2004, 12, 10), true},
        {TDataHora::Codificar(2004, 12, 31), true},
        {TDataHora::Codificar(2005, 1, 9) + 0.9, true},
        {TDataHora::Codificar(2005, 1, 10), false},
        {NullDate, false},
        {DataInvalida, false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TJanelaProrata::Contem(recolhimento, caso.data), caso.esperado) << caso.data;
}

TEST(TJanelaProrata, NoCollectionDateHasNoWindow) {
    // Without a collection date, both bounds are NullDate, the texts are empty and no date is
    // inside.
    EXPECT_EQ(TJanelaProrata::PrimeiroDia(NullDate), NullDate);
    EXPECT_EQ(TJanelaProrata::UltimoDia(NullDate), NullDate);
    EXPECT_FALSE(TJanelaProrata::Contem(NullDate, TDataHora::Codificar(2005, 1, 10)));
    EXPECT_EQ(TJanelaProrata::Texto(NullDate), QString());
    EXPECT_EQ(TJanelaProrata::TextoCurto(NullDate), QString());
}
