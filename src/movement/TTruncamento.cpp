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
    const QString texto = TDecimal::Posicional(valor * potencia);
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
