#pragma once

#include <QPointF>
#include <QString>
#include <vector>

class QPainter;

// The collection bar code drawn as interleaved 2 of 5: the digits in pairs, the first of each
// pair in the five bars and the second in the five spaces between them, two of each five
// elements wide; a start of four narrow elements and a stop of a wide bar, a narrow space and
// a narrow bar. A narrow element is one unit; a wide one is `largo` units (2 on the company's
// copy of the guide, 3 on the bank's); the bars are 50 units high.
class TCodigoBarrasI25 {
public:
    static constexpr int kAltura = 50;
    static constexpr int kLargoEmpresa = 2;
    static constexpr int kLargoBanco = 3;

    // The widths in units of the elements from the first bar to the last, bar and space
    // alternately. A text with an odd number of digits is written with a zero in front.
    // Raises ENegocio "Barcode must be numeric" when the text is empty or holds anything but
    // the digits 0 to 9, and when `largo` is not 2 or 3.
    static std::vector<int> Larguras(const QString& digitos, int largo);

    // The width of the whole code in units.
    static int LarguraTotal(const QString& digitos, int largo);

    // Draws the bars in black with the top left corner at `origem`, `unidade` page units per
    // unit (the bars `kAltura * unidade` high). Raises as Larguras.
    static void Desenhar(QPainter& pintor, const QPointF& origem, double unidade, const QString& digitos,
                         int largo);
};
