/*
 * Holds the sheet geometry and typeface shared by every document; Preparar must be called on a
 * painter before DesenharPagina so that the page's coordinates mean tenths of a millimetre.
 */
#include "TDocumento.h"

#include <QPainter>

QSize TDocumento::Folha(bool paisagem) {
    return paisagem ? QSize(kAlturaA4, kLarguraA4) : QSize(kLarguraA4, kAlturaA4);
}

QFont TDocumento::Fonte(int tamanho, bool negrito) {
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPixelSize(tamanho);
    fonte.setBold(negrito);
    return fonte;
}

void TDocumento::Preparar(QPainter& pintor, const QSize& dispositivo, bool paisagem) {
    const QSize folha = Folha(paisagem);
    // With the window set to the sheet and the viewport to the whole device, Qt scales each unit
    // by device width over sheet width; for example, 1050 pixels across 2100 units gives half a
    // pixel per unit.
    pintor.setViewport(0, 0, dispositivo.width(), dispositivo.height());
    pintor.setWindow(0, 0, folha.width(), folha.height());
    pintor.setRenderHint(QPainter::Antialiasing, false);
}
