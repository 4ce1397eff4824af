#pragma once

#include <QFont>
#include <QSize>
#include <QString>

class QPainter;

// A printable document drawn page by page, for the preview, the printer and PDF. Pages are
// drawn on a painter whose coordinates are tenths of a millimetre of an A4 sheet (2100 x 2970
// upright, 2970 x 2100 lying), so the same drawing serves every device.
class TDocumento {
public:
    static constexpr int kLarguraA4 = 2100;
    static constexpr int kAlturaA4 = 2970;

    virtual ~TDocumento() = default;

    virtual QString Titulo() const = 0;
    virtual bool Paisagem() const = 0;
    virtual int Paginas() const = 0;
    // Draws the page (0 = the first) on a painter prepared by Preparar.
    virtual void DesenharPagina(QPainter& pintor, int pagina) const = 0;

    // The sheet's size in tenths of a millimetre for the orientation.
    static QSize Folha(bool paisagem);
    // The documents' typeface (Liberation Sans) at a height in the painter's units (tenths of a
    // millimetre once the painter is prepared), so text keeps its size on every device.
    static QFont Fonte(int tamanho, bool negrito = false);
    // Maps the sheet onto a device of the given size in pixels (the whole device is the sheet).
    static void Preparar(QPainter& pintor, const QSize& dispositivo, bool paisagem);
};
