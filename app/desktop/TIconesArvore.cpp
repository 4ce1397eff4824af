/*
 * Paints the navigation tree's pictures with QPainter on transparent square pixmaps, then caches
 * them. Icone looks up a cache keyed by image index and inconsistency flag. On a miss, Desenhar
 * composes a base shape (building, person or warning triangle), an optional state badge and the
 * red mark, and the result is stored. Every drawing coordinate assumes the 32-pixel canvas.
 */
#include "TIconesArvore.h"

#include "TImagemArvore.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
// The helpers' coordinates are fixed for this size, so changing it alone would not scale the
// drawings.
constexpr int kLado = 32;

// A building: the responsible party and the companies.
void Predio(QPainter& p, const QColor& cor) {
    p.setPen(QPen(cor.darker(160), 1.5));
    p.setBrush(cor);
    p.drawRect(QRectF(6, 6, 20, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // A 3 by 3 grid of windows at 5.5-pixel steps: the columns start at x 9, 14.5 and 20, so the
    // last one ends at 23, inside the wall that runs from 6 to 26.
    for (int linha = 0; linha < 3; ++linha)
        for (int coluna = 0; coluna < 3; ++coluna)
            p.drawRect(QRectF(9 + coluna * 5.5, 9 + linha * 5.5, 3, 3));
    p.setBrush(cor.darker(160));
    p.drawRect(QRectF(14, 24, 4, 4));
}

// A person: the bonds.
void Pessoa(QPainter& p, const QColor& cor) {
    p.setPen(QPen(cor.darker(160), 1.5));
    p.setBrush(cor);
    p.drawEllipse(QRectF(11, 4, 10, 10));
    QPainterPath corpo;
    corpo.moveTo(5, 29);
    // The control points at height 17 round the shoulders between the two bottom corners, and
    // closing the subpath draws the flat base.
    corpo.cubicTo(5, 17, 27, 17, 27, 29);
    corpo.closeSubpath();
    p.drawPath(corpo);
}

// A small round badge in the lower right corner: a check mark, a star or a dot.
void Selo(QPainter& p, const QColor& cor, char simbolo) {
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(cor);
    // The circle spans 18 to 31 on both axes, so its centre is 24.5, where the symbol strokes are
    // centred. Any character other than the three handled below leaves the badge empty.
    p.drawEllipse(QRectF(18, 18, 13, 13));
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (simbolo == 'v') {
        p.drawPolyline(QPolygonF({QPointF(21, 24.5), QPointF(23.8, 27.5), QPointF(28.5, 21.5)}));
    } else if (simbolo == '+') {
        p.drawLine(QPointF(24.5, 20.5), QPointF(24.5, 28.5));
        p.drawLine(QPointF(20.5, 24.5), QPointF(28.5, 24.5));
    } else if (simbolo == '$') {
        p.drawLine(QPointF(21, 24.5), QPointF(28, 24.5));
        p.drawLine(QPointF(21, 27.5), QPointF(28, 27.5));
        p.drawLine(QPointF(21, 21.5), QPointF(28, 21.5));
    }
}

// A warning triangle: a registration change waiting for a decision.
void Aviso(QPainter& p) {
    p.setPen(QPen(QColor(150, 100, 0), 1.5));
    p.setBrush(QColor(250, 190, 30));
    p.drawPolygon(QPolygonF({QPointF(16, 3), QPointF(30, 28), QPointF(2, 28)}));
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 11), QPointF(16, 19));
    p.drawPoint(QPointF(16, 24));
}

// The red mark of a bond that failed the register checks.
void Inconsistencia(QPainter& p) {
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(QColor(200, 30, 30));
    // The mark sits in the upper left corner, clear of the badge in the lower right.
    p.drawEllipse(QRectF(1, 1, 13, 13));
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7.5, 3.5), QPointF(7.5, 8.5));
    p.drawPoint(QPointF(7.5, 11.5));
}

QPixmap Desenhar(int imagem, bool inconsistente) {
    QPixmap figura(kLado, kLado);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    // Smooths the curves and diagonals, which look jagged at this small size.
    p.setRenderHint(QPainter::Antialiasing);
    const QColor verde(40, 150, 60);
    const QColor azul(40, 90, 190);
    const QColor dourado(200, 140, 0);
    switch (imagem) {
    case TImagemArvore::Raiz:
        Predio(p, QColor(30, 60, 120));
        Selo(p, dourado, '+');
        break;
    case TImagemArvore::Empresa:
        Predio(p, QColor(120, 130, 145));
        break;
    case TImagemArvore::EmpresaParticipando:
        Predio(p, QColor(120, 130, 145));
        Selo(p, verde, 'v');
        break;
    case TImagemArvore::EmpresaEnviada:
        Predio(p, QColor(120, 130, 145));
        Selo(p, azul, 'v');
        break;
    case TImagemArvore::Vinculo:
        Pessoa(p, QColor(150, 160, 175));
        break;
    case TImagemArvore::VinculoParticipando:
        Pessoa(p, QColor(150, 160, 175));
        Selo(p, verde, 'v');
        break;
    case TImagemArvore::VinculoEnviado:
        Pessoa(p, QColor(150, 160, 175));
        Selo(p, azul, 'v');
        break;
    case TImagemArvore::VinculoProcessado:
        Pessoa(p, QColor(150, 160, 175));
        Selo(p, dourado, '$');
        break;
    case TImagemArvore::Alteracao:
        Aviso(p);
        break;
    // Any index not listed gets a light grey person, so an unknown value still shows a picture.
    default:
        Pessoa(p, QColor(190, 190, 190));
        break;
    }
    // The mark is painted last, so it lies over the base picture.
    if (inconsistente)
        Inconsistencia(p);
    return figura;
}
} // namespace

QIcon TIconesArvore::Icone(int imagem, bool inconsistente) {
    // Kept for the whole run and never destroyed: pictures must not outlive the application
    // object at the program's exit.
    static auto* icones = new QHash<int, QIcon>;
    // Packs both inputs into one key. For example, image 3 gives 6 when consistent and 7 when
    // inconsistent; since the flag adds only 0 or 1, every pair gets its own key.
    const int chave = imagem * 2 + (inconsistente ? 1 : 0);
    auto encontrado = icones->constFind(chave);
    if (encontrado != icones->constEnd())
        return *encontrado;
    // A pair is drawn only on its first request; later calls answer the cached icon.
    const QIcon icone(Desenhar(imagem, inconsistente));
    icones->insert(chave, icone);
    return icone;
}
