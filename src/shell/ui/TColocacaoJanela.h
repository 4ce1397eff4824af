#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Puts top-level windows inside the available area of a screen (the desktop without its
// panels) by the rules of TPosicaoJanela, applied to the window with its frame: the title bar is
// never above the screen and the window never wider or taller than the area.
class TColocacaoJanela {
public:
    // The available area of the screen that holds the largest part of the rectangle (the
    // primary screen's when none holds any of it).
    static QRect AreaDisponivel(const QRect& retangulo);
    // The frame around a window's inner area: the real one once the window is shown with a
    // frame, else an estimate of a title bar and borders.
    static QMargins Moldura(const QWidget& janela);
    // Gives the window the inner rectangle wanted, moved and made smaller where its frame would
    // leave the available area of the screen that holds most of it.
    static void Colocar(QWidget& janela, const QRect& interno);
    // Gives the window that inner size, centred on the point and placed as Colocar does.
    static void Centralizar(QWidget& janela, const QSize& interno, const QPoint& centro);
    // A shown window (not maximised) whose frame leaves the available area is put back inside.
    static void Corrigir(QWidget& janela);
};
