/*
 * Turns a digit string into interleaved 2 of 5 element widths and draws them with QPainter.
 * Larguras checks the input and builds the width sequence, LarguraTotal sums it in units, and
 * Desenhar paints it scaled by a unit size.
 */
#include "TCodigoBarrasI25.h"

#include "ENegocio.h"

#include <QPainter>
#include <array>
#include <numeric>

namespace {

// Wide ('W') and narrow ('N') elements of each digit.
constexpr std::array<const char*, 10> kPadroes{"NNWWN", "WNNNW", "NWNNW", "WWNNN", "NNWNW",
                                               "WNWNN", "NWWNN", "NNNWW", "WNNWN", "NWNWN"};

bool SoDigitos(const QString& texto) {
    if (texto.isEmpty())
        return false;
    for (const QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

std::vector<int> TCodigoBarrasI25::Larguras(const QString& digitos, int largo) {
    // Empty text, any non-digit, or a wide width other than the two constants throws ENegocio.
    if (!SoDigitos(digitos) || (largo != kLargoEmpresa && largo != kLargoBanco))
        throw ENegocio(QStringLiteral("Barcode must be numeric"));
    // Digits are taken in pairs, so an odd count gets a leading zero: "123" becomes "0123".
    const QString pares = digitos.size() % 2 == 0 ? digitos : QStringLiteral("0") + digitos;
    std::vector<int> larguras{1, 1, 1, 1};
    for (qsizetype i = 0; i < pares.size(); i += 2) {
        // In each pair, the first digit's pattern sets the bars and the second digit's pattern
        // sets the spaces, alternating element by element.
        const char* barras = kPadroes[static_cast<size_t>(pares[i].unicode() - u'0')];
        const char* espacos = kPadroes[static_cast<size_t>(pares[i + 1].unicode() - u'0')];
        for (int k = 0; k < 5; ++k) {
            larguras.push_back(barras[k] == 'W' ? largo : 1);
            larguras.push_back(espacos[k] == 'W' ? largo : 1);
        }
    }
    // Closing elements: a wide bar, a narrow space and a narrow bar.
    larguras.insert(larguras.end(), {largo, 1, 1});
    return larguras;
}

int TCodigoBarrasI25::LarguraTotal(const QString& digitos, int largo) {
    const std::vector<int> larguras = Larguras(digitos, largo);
    return std::accumulate(larguras.begin(), larguras.end(), 0);
}

void TCodigoBarrasI25::Desenhar(QPainter& pintor, const QPointF& origem, double unidade,
                                const QString& digitos, int largo) {
    const std::vector<int> larguras = Larguras(digitos, largo);
    pintor.save();
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(Qt::black);
    double x = origem.x();
    for (size_t i = 0; i < larguras.size(); ++i) {
        const double largura = larguras[i] * unidade;
        // Even indices are bars and odd ones are spaces, since the sequence starts with a bar;
        // spaces only advance x.
        if (i % 2 == 0)
            pintor.drawRect(QRectF(x, origem.y(), largura, kAltura * unidade));
        x += largura;
    }
    pintor.restore();
}
