/*
 * Computes an index data file's check number, either from a moment or from a file's modification
 * time.
 */
#include "TNumeroVerificacaoIndice.h"

#include "TCodigoBarras.h"

#include <QFileInfo>

QString TNumeroVerificacaoIndice::Numero(const QDateTime& instante) {
    if (!instante.isValid())
        return QString();
    // Going through whole seconds since the epoch drops the milliseconds and sets UTC, so the
    // local time zone never changes the digits.
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(instante.toSecsSinceEpoch(), Qt::UTC);
    const QDate dia = utc.date();
    const QTime hora = utc.time();
    // Years outside 1000 to 9999 are refused, so the digits are always twelve.
    if (dia.year() < 1000 || dia.year() > 9999)
        return QString();
    const QString digitos = QStringLiteral("%1%2%3%4%5")
                                .arg(dia.year(), 4, 10, QLatin1Char('0'))
                                .arg(dia.month(), 2, 10, QLatin1Char('0'))
                                .arg(dia.day(), 2, 10, QLatin1Char('0'))
                                .arg(hora.hour(), 2, 10, QLatin1Char('0'))
                                .arg(hora.minute(), 2, 10, QLatin1Char('0'));
    return digitos + QString::number(TCodigoBarras::DigitoModulo11(digitos));
}

QString TNumeroVerificacaoIndice::NumeroArquivo(const QString& caminho) {
    const QFileInfo info(caminho);
    // Only a regular file has a number; a folder or a missing path gives an empty one.
    if (!info.isFile())
        return QString();
    return Numero(info.lastModified());
}
