#pragma once

#include <QRect>
#include <QSize>

// Where a window goes on the screen: the rules work on the window's outer rectangle (title bar
// and borders included) and the screen's available area (the desktop without its panels), so
// that the title bar is never above the screen and no edge is outside it.
class TPosicaoJanela {
public:
    // The wanted rectangle moved, and made smaller where it does not fit, so that it lies
    // inside the available area. A rectangle that fits keeps its place and size.
    static QRect Posicionar(const QRect& disponivel, const QRect& desejado);
    // The available area cannot hold a window of that outer size (a window that first opens
    // on such a screen opens maximised).
    static bool TelaPequena(const QRect& disponivel, const QSize& tamanho);
};
