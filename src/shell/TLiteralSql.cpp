/*
 * Writes values as SQL literal text for building statements. Empty, zero and invalid values become
 * Null, and amounts go through TDecimal so that neither the locale nor an exponent reaches the
 * text.
 */
#include "TLiteralSql.h"

#include "TDecimal.h"

#include <QLocale>
#include <cmath>

QString TLiteralSql::Texto(const QString& texto) {
    // A text of only blanks becomes Null. Any other text is quoted with each ' doubled, so d'agua
    // gives 'd''agua'.
    if (texto.trimmed().isEmpty())
        return QStringLiteral("Null");
    return u'\'' + QString(texto).replace(u'\'', QStringLiteral("''")) + u'\'';
}

QString TLiteralSql::Flag(bool valor) {
    return valor ? QStringLiteral("'S'") : QStringLiteral("'N'");
}

QString TLiteralSql::Inteiro(int valor) {
    // Zero is written as Null, so these two functions never produce a literal 0.
    return valor == 0 ? QStringLiteral("Null") : QString::number(valor);
}

QString TLiteralSql::Inteiro64(qint64 valor) {
    return valor == 0 ? QStringLiteral("Null") : QString::number(valor);
}

QString TLiteralSql::Decimal(double valor) {
    // Zero, NaN and the infinities give Null; for NaN and the infinities, Posicional would
    // otherwise answer an empty text.
    if (valor == 0.0 || !std::isfinite(valor))
        return QStringLiteral("Null");
    QString texto = TDecimal::Posicional(valor);
    // Only the zeros of the fraction are trimmed: "1.15000000000000" gives "1.15", and for 20 the
    // trimming stops at the point, which is then removed, giving "20".
    if (texto.contains(u'.')) {
        while (texto.endsWith(u'0'))
            texto.chop(1);
        if (texto.endsWith(u'.'))
            texto.chop(1);
    }
    return texto;
}

QString TLiteralSql::Dinheiro(double valor) {
    // Unlike Decimal, zero stays "0.00" here.
    return TDecimal::Fixo(valor, 2);
}

QString TLiteralSql::Data(TDateTime data, bool apenasData, bool comMilissegundos) {
    // A date at or before NullDate, or one that is not a calendar date, gives NULL without quotes.
    if (!(data > NullDate) || !TDataHora::ParaData(data).isValid())
        return QStringLiteral("NULL");
    if (apenasData)
        return u'\'' + QLocale::c().toString(TDataHora::ParaData(data), QStringLiteral("yyyy-MM-dd")) + u'\'';
    const QString formato =
        comMilissegundos ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz") : QStringLiteral("yyyy-MM-dd HH:mm:ss");
    return u'\'' + QLocale::c().toString(TDataHora::ParaDataHora(data), formato) + u'\'';
}
