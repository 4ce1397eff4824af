#include "TTruncamento.h"

#include "TDecimal.h"

#include <QString>
#include <cmath>

namespace {

double PotenciaDez(int casas) {
    double potencia = 1;
    for (int i = 0; i < casas; ++i)
        potencia *= 10;
    return potencia;
}

} // namespace

double TTruncamento::Truncar(double valor, int casas) {
    if (!std::isfinite(valor))
        return valor;
    if (casas < 0)
        casas = 0;
    const double potencia = PotenciaDez(casas);
    const double produto = valor * potencia;
    // The 15-digit reading of the product lies within 5e-15 of its size from it, so when the
    // product's fraction is farther than that from a whole number the reading has the same whole
    // part and no text need be written. Products near a whole number (0.29 x 100 is
    // 28.999999999999996) and beyond 1e15 take the text.
    constexpr double kLimiteDireto = 1e15;
    const double modulo = std::fabs(produto);
    if (modulo < kLimiteDireto) {
        const double inteiros = std::floor(modulo);
        const double fracao = modulo - inteiros;
        const double margem = modulo * 1e-13;
        if (fracao > margem && fracao < 1 - margem) {
            const auto inteiro = static_cast<qint64>(inteiros);
            return static_cast<double>(produto < 0 ? -inteiro : inteiro) / potencia + 0.0;
        }
    }
    const QString texto = TDecimal::Posicional(produto);
    if (texto.isEmpty())
        return valor;
    const qsizetype ponto = texto.indexOf(u'.');
    bool ok = false;
    const qint64 inteiro = (ponto < 0 ? texto : texto.left(ponto)).toLongLong(&ok);
    if (!ok)
        return valor;
    // Adding 0.0 turns a cut to -0 into 0.
    return static_cast<double>(inteiro) / potencia + 0.0;
}
