/*
 * Checks that TGeometriaJanela writes its rectangle and maximized flag as "x,y,width,height,N/S"
 * text that DeTexto reads back, and that DeTexto refuses any other form.
 */
#include "TGeometriaJanela.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(TGeometriaJanela, TextReadsBackAndOtherFormsAreRefused) {
    const TGeometriaJanela normal{QRect(12, -30, 1040, 680), false};
    EXPECT_EQ(normal.Texto(), "12,-30,1040,680,N");
    EXPECT_EQ(TGeometriaJanela::DeTexto(normal.Texto()), normal);
    const TGeometriaJanela maximizada{QRect(1366, 0, 900, 700), true};
    EXPECT_EQ(TGeometriaJanela::DeTexto(maximizada.Texto()), maximizada);
    // Spaces around fields and a lowercase flag are accepted.
    EXPECT_EQ(TGeometriaJanela::DeTexto(" 1, 2 ,3,4, s "), (TGeometriaJanela{QRect(1, 2, 3, 4), true}));

    // Refused: wrong field count, non-integer or fractional fields, zero width, negative height,
    // an unknown flag and Qt's @Rect form.
    for (const char* texto : {"", "1,2,3,4", "1,2,3,4,N,5", "a,2,3,4,N", "1,2,0,4,N", "1,2,3,-4,N",
                              "1,2,3,4,X", "1.5,2,3,4,N", "@Rect(1 2 3 4)"})
        EXPECT_FALSE(TGeometriaJanela::DeTexto(texto).has_value()) << texto;
}

} // namespace
