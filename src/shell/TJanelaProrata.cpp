/*
 * Computes the pro-rata window of a collection date and formats it as text. Every function derives
 * the window from Primeiro, so a collection date that is not a valid date gives no window in any
 * of them.
 */
#include "TJanelaProrata.h"

#include <QLocale>

namespace {

QDate Primeiro(TDateTime dataRecolhimento) {
    const QDate data = TDataHora::ParaData(dataRecolhimento);
    if (!data.isValid())
        return QDate();
    // Day 10 exists in every month, so this date is always valid.
    return QDate(data.year(), data.month(), 10);
}

QString TextoDia(const QDate& dia) {
    // The C locale keeps the digits and separators fixed, whatever the machine's settings.
    return QLocale::c().toString(dia, QStringLiteral("dd/MM/yyyy"));
}

} // namespace

TDateTime TJanelaProrata::PrimeiroDia(TDateTime dataRecolhimento) {
    return TDataHora::DeData(Primeiro(dataRecolhimento));
}

TDateTime TJanelaProrata::UltimoDia(TDateTime dataRecolhimento) {
    const QDate primeiro = Primeiro(dataRecolhimento);
    if (!primeiro.isValid())
        return NullDate;
    // Adding one month to day 10 and stepping back one day gives day 9 of the next month, across
    // the year as well: a December date gives 9 January of the following year.
    return TDataHora::DeData(primeiro.addMonths(1).addDays(-1));
}

bool TJanelaProrata::Contem(TDateTime dataRecolhimento, TDateTime data) {
    const QDate primeiro = Primeiro(dataRecolhimento);
    const QDate dia = TDataHora::ParaData(data);
    if (!primeiro.isValid() || !dia.isValid())
        return false;
    // Both ends are compared as days, so any time on the last day still counts.
    return dia >= primeiro && dia <= primeiro.addMonths(1).addDays(-1);
}

QString TJanelaProrata::Texto(TDateTime dataRecolhimento) {
    const QDate primeiro = Primeiro(dataRecolhimento);
    if (!primeiro.isValid())
        return QString();
    return QStringLiteral("(entre ") + TextoDia(primeiro) + QStringLiteral(" e ") +
           TextoDia(primeiro.addMonths(1).addDays(-1)) + QStringLiteral(")");
}

QString TJanelaProrata::TextoCurto(TDateTime dataRecolhimento) {
    const QDate primeiro = Primeiro(dataRecolhimento);
    if (!primeiro.isValid())
        return QString();
    return TextoDia(primeiro) + QStringLiteral(" \u00e0 ") + TextoDia(primeiro.addMonths(1).addDays(-1));
}
