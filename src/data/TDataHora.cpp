/*
 * Converts by counting days from Origem with QDate arithmetic and mapping the time of day onto
 * 86,400,000 milliseconds. Invalid Qt values become NullDate, and the sentinels come back as
 * invalid Qt values.
 */
#include "TDataHora.h"

#include <QTimeZone>

#include <cmath>

namespace {
constexpr double kMilissegundosPorDia = 86400000.0;
}

QDate TDataHora::Origem() {
    return QDate(1899, 12, 30);
}

TDateTime TDataHora::DeData(const QDate& data) {
    if (!data.isValid())
        return NullDate;
    // 01/01/1900 gives 2.0; days before the origin are negative.
    return static_cast<double>(Origem().daysTo(data));
}

TDateTime TDataHora::DeDataHora(const QDateTime& dataHora) {
    if (!dataHora.isValid())
        return NullDate;
    const double dias = DeData(dataHora.date());
    // 12:00 gives 43,200,000 / 86,400,000 = 0.5.
    const double fracao = dataHora.time().msecsSinceStartOfDay() / kMilissegundosPorDia;
    return dias + fracao;
}

QDate TDataHora::ParaData(TDateTime valor) {
    if (!EhData(valor) || std::isnan(valor))
        return QDate();
    // Flooring takes the day part: 2.75 gives 01/01/1900 and -0.25 gives 29/12/1899.
    return Origem().addDays(static_cast<qint64>(std::floor(valor)));
}

QDateTime TDataHora::ParaDataHora(TDateTime valor) {
    const QDate data = ParaData(valor);
    if (!data.isValid())
        return QDateTime();
    const double fracao = valor - std::floor(valor);
    // Rounded to whole milliseconds; a fraction within half a millisecond of 1 gives 86,400,000,
    // which is carried to the next day's midnight.
    const int milissegundos = static_cast<int>(std::llround(fracao * kMilissegundosPorDia));
    // The reading of a clock, not a moment in a zone: built in UTC, where every day has its
    // midnight (local midnight does not exist on the days summer time begins).
    if (milissegundos >= 86400000)
        return QDateTime(data.addDays(1), QTime(0, 0), QTimeZone::utc());
    return QDateTime(data, QTime::fromMSecsSinceStartOfDay(milissegundos), QTimeZone::utc());
}

TDateTime TDataHora::Codificar(int ano, int mes, int dia) {
    const QDate data(ano, mes, dia);
    if (!data.isValid())
        return DataInvalida;
    return DeData(data);
}

TDateTime TDataHora::ApenasData(TDateTime valor) {
    if (!EhData(valor))
        return valor;
    return std::floor(valor);
}

bool TDataHora::EhData(TDateTime valor) {
    return valor != NullDate && valor != DataInvalida;
}
