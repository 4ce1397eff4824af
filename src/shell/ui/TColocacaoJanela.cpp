/*
 * Keeps top-level windows inside a screen's available area. It works on the window's outer
 * rectangle, which is the inner geometry plus the frame from Moldura. TPosicaoJanela moves or
 * shrinks that rectangle within the area of the screen chosen by AreaDisponivel, and the frame is
 * removed again before setGeometry, which takes the inner rectangle.
 */
#include "TColocacaoJanela.h"

#include "TPosicaoJanela.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

QRect TColocacaoJanela::AreaDisponivel(const QRect& retangulo) {
    QScreen* escolhida = QGuiApplication::primaryScreen();
    qint64 maiorParte = 0;
    for (QScreen* tela : QGuiApplication::screens()) {
        const QRect parte = tela->geometry().intersected(retangulo);
        // The area is computed in 64 bits so that large rectangles do not overflow int.
        const qint64 area = parte.isEmpty() ? 0 : qint64(parte.width()) * parte.height();
        // Strictly greater, so on a tie the first screen listed wins. For example, 100 px over one
        // screen and 300 px over another picks the second.
        if (area > maiorParte) {
            maiorParte = area;
            escolhida = tela;
        }
    }
    return escolhida != nullptr ? escolhida->availableGeometry() : QRect();
}

QMargins TColocacaoJanela::Moldura(const QWidget& janela) {
    const QRect externo = janela.frameGeometry();
    const QRect interno = janela.geometry();
    if (janela.isVisible() && externo != interno)
        return {interno.left() - externo.left(), interno.top() - externo.top(),
                externo.right() - interno.right(), externo.bottom() - interno.bottom()};
    // The estimate is used before the window is shown. With a font 16 px high it gives a 28 px
    // title bar unless the style reports a taller one, plus 4 px borders.
    const int borda = 4;
    const int titulo = std::max(janela.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &janela),
                                janela.fontMetrics().height() + 12);
    return {borda, titulo, borda, borda};
}

void TColocacaoJanela::Colocar(QWidget& janela, const QRect& interno) {
    const QMargins moldura = Moldura(janela);
    const QRect externo = interno.marginsAdded(moldura);
    const QRect colocado = TPosicaoJanela::Posicionar(AreaDisponivel(externo), externo);
    // The frame comes off again because setGeometry places the inner area.
    janela.setGeometry(colocado.marginsRemoved(moldura));
}

void TColocacaoJanela::Centralizar(QWidget& janela, const QSize& interno, const QPoint& centro) {
    const QMargins moldura = Moldura(janela);
    const QSize externo = interno.grownBy(moldura);
    QRect desejado(QPoint(), externo);
    desejado.moveCenter(centro);
    const QRect colocado = TPosicaoJanela::Posicionar(AreaDisponivel(desejado), desejado);
    janela.setGeometry(colocado.marginsRemoved(moldura));
}

void TColocacaoJanela::Corrigir(QWidget& janela) {
    // Maximised and full-screen windows are left to the window system.
    if (!janela.isVisible() || (janela.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0)
        return;
    const QRect externo = janela.frameGeometry();
    const QRect colocado = TPosicaoJanela::Posicionar(AreaDisponivel(externo), externo);
    // The window is only moved when placement changed something, so an already fitting window gets
    // no geometry change.
    if (colocado != externo)
        janela.setGeometry(colocado.marginsRemoved(Moldura(janela)));
}
