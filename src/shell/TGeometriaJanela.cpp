/*
 * Writes and reads the geometry text "x,y,width,height,S|N". DeTexto reads back any text that
 * Texto writes for a positive size.
 */
#include "TGeometriaJanela.h"

#include <QStringList>

QString TGeometriaJanela::Texto() const {
    return QStringLiteral("%1,%2,%3,%4,%5")
        .arg(retangulo.x())
        .arg(retangulo.y())
        .arg(retangulo.width())
        .arg(retangulo.height())
        .arg(maximizada ? QLatin1Char('S') : QLatin1Char('N'));
}

std::optional<TGeometriaJanela> TGeometriaJanela::DeTexto(const QString& texto) {
    // Blanks around the whole text and around each part are ignored, and the flag is read in
    // either case, so " 10, 20 ,800,600, s" reads as a maximised window.
    const QStringList partes = texto.trimmed().split(QLatin1Char(','));
    if (partes.size() != 5)
        return std::nullopt;
    int numeros[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numeros[i] = partes.at(i).trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    const QString maximizada = partes.at(4).trimmed().toUpper();
    if (numeros[2] <= 0 || numeros[3] <= 0 ||
        (maximizada != QLatin1String("S") && maximizada != QLatin1String("N")))
        return std::nullopt;
    return TGeometriaJanela{QRect(numeros[0], numeros[1], numeros[2], numeros[3]),
                            maximizada == QLatin1String("S")};
}
