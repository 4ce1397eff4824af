/*
 * Fits a window's outer rectangle into the screen's available area, and tells when that area is
 * too small for a given size. An invalid area leaves the wanted rectangle as it is and never
 * counts as small.
 */
#include "TPosicaoJanela.h"

#include <algorithm>

QRect TPosicaoJanela::Posicionar(const QRect& disponivel, const QRect& desejado) {
    if (!disponivel.isValid())
        return desejado;
    // A valid QRect is at least one pixel wide and high, so each clamp range has its low end at or
    // below its high end.
    const int largura = std::clamp(desejado.width(), 1, disponivel.width());
    const int altura = std::clamp(desejado.height(), 1, disponivel.height());
    // For an area (0,0,1920,1040) and a wanted (1800,-20,400,300), x is clamped into [0,1520] and
    // becomes 1520, and y into [0,740] becomes 0.
    const int x =
        std::clamp(desejado.x(), disponivel.left(), disponivel.left() + disponivel.width() - largura);
    const int y = std::clamp(desejado.y(), disponivel.top(), disponivel.top() + disponivel.height() - altura);
    return {x, y, largura, altura};
}

bool TPosicaoJanela::TelaPequena(const QRect& disponivel, const QSize& tamanho) {
    return disponivel.isValid() &&
           (tamanho.width() > disponivel.width() || tamanho.height() > disponivel.height());
}
