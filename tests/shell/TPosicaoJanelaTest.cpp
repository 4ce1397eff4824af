/*
 * Tests pure geometry for window placement. Posicionar moves a desired rectangle inside an
 * available area and shrinks any side that is larger than the area. TelaPequena tells whether an
 * area is too small for a size.
 */
#include "TPosicaoJanela.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Formats a rectangle as "(x,y WxH)" for failure messages.
std::string Texto(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// A second screen to the right of the first; the available areas leave out a top panel of 28
// and a bottom panel of 40 pixels.
TEST(TPosicaoJanela, AWindowIsMovedAndShrunkIntoTheAvailableArea) {
    // The first area runs from y 28 down to 728 (28 + 700), and from x 0 to 1366.
    const QRect tela(0, 28, 1366, 700);
    const QRect segunda(1366, 0, 1280, 984);
    struct Caso {
        const char* nome;
        QRect disponivel;
        QRect desejado;
        QRect esperado;
    };
    // Example, "bottom under the lower panel": 400 + 500 = 900 passes 728, so y becomes 728 − 500
    // = 228. For "right edge outside", 700 + 800 passes 1366, so x becomes 566. A rectangle far
    // away is clamped on both axes to (566,228).
    const std::vector<Caso> casos = {
        {"fits: unchanged", tela, {100, 100, 800, 500}, {100, 100, 800, 500}},
        {"exactly the area", tela, {0, 28, 1366, 700}, {0, 28, 1366, 700}},
        {"title bar above the screen", tela, {100, -30, 800, 500}, {100, 28, 800, 500}},
        {"title bar under the top panel", tela, {100, 10, 800, 500}, {100, 28, 800, 500}},
        {"left edge outside", tela, {-50, 100, 800, 500}, {0, 100, 800, 500}},
        {"bottom under the lower panel", tela, {100, 400, 800, 500}, {100, 228, 800, 500}},
        {"right edge outside", tela, {700, 100, 800, 500}, {566, 100, 800, 500}},
        {"taller than the area", tela, {100, -100, 800, 900}, {100, 28, 800, 700}},
        {"larger both ways", tela, {-10, -10, 1600, 1000}, {0, 28, 1366, 700}},
        {"far away (screen removed)", tela, {3000, 2000, 800, 500}, {566, 228, 800, 500}},
        {"second screen: fits", segunda, {1500, 100, 1000, 700}, {1500, 100, 1000, 700}},
        {"second screen: across the border", segunda, {1200, 100, 1000, 700}, {1366, 100, 1000, 700}},
        {"second screen: taller", segunda, {1400, -40, 1000, 1100}, {1400, 0, 1000, 984}},
    };
    for (const Caso& caso : casos) {
        const QRect colocado = TPosicaoJanela::Posicionar(caso.disponivel, caso.desejado);
        EXPECT_EQ(colocado, caso.esperado) << caso.nome << ": " << Texto(colocado);
        // Every result, whatever the case, must lie wholly inside the available area.
        EXPECT_TRUE(caso.disponivel.contains(colocado)) << caso.nome;
    }
}

TEST(TPosicaoJanela, AScreenIsSmallWhenItCannotHoldTheWindow) {
    const QRect tela(0, 28, 1366, 700);
    struct Caso {
        QRect disponivel;
        QSize tamanho;
        bool pequena;
    };
    // An exact fit is not small, and one pixel over in either direction is. A null QRect, with no
    // screen area known, is not reported as small.
    const std::vector<Caso> casos = {
        {tela, {1000, 600}, false},
        {tela, {1366, 700}, false},
        {tela, {1367, 700}, true},
        {tela, {1000, 701}, true},
        {QRect(0, 0, 800, 600), {1040, 720}, true},
        {QRect(), {1040, 720}, false},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(TPosicaoJanela::TelaPequena(caso.disponivel, caso.tamanho), caso.pequena)
            << Texto(caso.disponivel) << " " << caso.tamanho.width() << "x" << caso.tamanho.height();
}

} // namespace
