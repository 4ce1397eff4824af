/*
 * Builds date values and converts a TValor between its forms. Data and DataHora store a double day
 * count in the same variant slot as decimals, which is why the numeric readers take
 * std::get<double> for all three kinds, and both factories answer a non-date with NULL. The
 * readers answer a type they cannot convert with empty text, 0 or NullDate rather than raising.
 */
#include "TValor.h"

#include <cmath>

TValor TValor::Data(TDateTime data) {
    if (!TDataHora::EhData(data))
        return TValor();
    return TValor(Tipo::Data, TDataHora::ApenasData(data));
}

TValor TValor::Data(const QDate& data) {
    return Data(TDataHora::DeData(data));
}

TValor TValor::DataHora(TDateTime dataHora) {
    if (!TDataHora::EhData(dataHora))
        return TValor();
    return TValor(Tipo::DataHora, dataHora);
}

TValor TValor::DataHora(const QDateTime& dataHora) {
    return DataHora(TDataHora::DeDataHora(dataHora));
}

QString TValor::AsString() const {
    switch (m_Tipo) {
    case Tipo::Nulo:
        return QString();
    case Tipo::Inteiro:
        return QString::number(std::get<qint64>(m_Valor));
    case Tipo::Decimal:
        // Fifteen significant digits hide binary noise: 0.1 prints as 0.1, and a very large value
        // switches to exponent form, e.g. 1e20 prints as 1e+20.
        return QString::number(std::get<double>(m_Valor), 'g', 15);
    case Tipo::Texto:
        return std::get<QString>(m_Valor);
    case Tipo::Data:
        return TDataHora::ParaData(std::get<double>(m_Valor)).toString(QStringLiteral("dd/MM/yyyy"));
    case Tipo::DataHora:
        return TDataHora::ParaDataHora(std::get<double>(m_Valor))
            .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    return QString();
}

qint64 TValor::AsInt64() const {
    switch (m_Tipo) {
    case Tipo::Inteiro:
        return std::get<qint64>(m_Valor);
    case Tipo::Decimal:
    case Tipo::Data:
    case Tipo::DataHora:
        // trunc cuts toward zero: 2.9 gives 2 and -2.9 gives -2; a date-time yields only its whole
        // day count.
        return static_cast<qint64>(std::trunc(std::get<double>(m_Valor)));
    case Tipo::Texto: {
        bool ok = false;
        // Surrounding blanks are ignored, so " 42 " gives 42, while "4.2" or "abc" fail the parse
        // and give 0.
        const qint64 valor = std::get<QString>(m_Valor).trimmed().toLongLong(&ok);
        return ok ? valor : 0;
    }
    case Tipo::Nulo:
        break;
    }
    return 0;
}

int TValor::AsInteger() const {
    // A value beyond the int range is cast, not clamped.
    return static_cast<int>(AsInt64());
}

double TValor::AsFloat() const {
    switch (m_Tipo) {
    case Tipo::Inteiro:
        return static_cast<double>(std::get<qint64>(m_Valor));
    case Tipo::Decimal:
    case Tipo::Data:
    case Tipo::DataHora:
        return std::get<double>(m_Valor);
    case Tipo::Texto: {
        bool ok = false;
        // The parse is not locale-aware, so "1,5" fails and gives 0 while " 1.5 " gives 1.5.
        const double valor = std::get<QString>(m_Valor).trimmed().toDouble(&ok);
        return ok ? valor : 0.0;
    }
    case Tipo::Nulo:
        break;
    }
    return 0.0;
}

TDateTime TValor::AsDateTime() const {
    if (m_Tipo == Tipo::Data || m_Tipo == Tipo::DataHora)
        return std::get<double>(m_Valor);
    // Numbers and texts are never read as dates, even when they hold a plausible day count.
    return NullDate;
}

QDate TValor::AsDate() const {
    return TDataHora::ParaData(AsDateTime());
}

QString TValor::TextoLog() const {
    switch (m_Tipo) {
    case Tipo::Nulo:
        return QStringLiteral("NULL");
    case Tipo::Texto:
        return QLatin1Char('\'') + std::get<QString>(m_Valor) + QLatin1Char('\'');
    case Tipo::Data:
        // Logs use the ISO yyyy-MM-dd order instead of the dd/MM/yyyy of AsString.
        return TDataHora::ParaData(std::get<double>(m_Valor)).toString(Qt::ISODate);
    case Tipo::DataHora:
        return TDataHora::ParaDataHora(std::get<double>(m_Valor))
            .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    default:
        // Integers and decimals log as their AsString text, without quotes.
        return AsString();
    }
}
