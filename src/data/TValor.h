#pragma once

#include "TDataHora.h"

#include <QString>
#include <variant>
#include <vector>

// One typed value of a result row or of a statement parameter: NULL, an integer, a decimal,
// a text, a date or a date-time (dates on the day-count scale).
class TValor {
public:
    enum class Tipo { Nulo, Inteiro, Decimal, Texto, Data, DataHora };

    TValor() = default;
    TValor(int valor) : m_Tipo(Tipo::Inteiro), m_Valor(static_cast<qint64>(valor)) {}
    TValor(qint64 valor) : m_Tipo(Tipo::Inteiro), m_Valor(valor) {}
    TValor(double valor) : m_Tipo(Tipo::Decimal), m_Valor(valor) {}
    TValor(const QString& valor) : m_Tipo(Tipo::Texto), m_Valor(valor) {}
    TValor(const char* valor) : m_Tipo(Tipo::Texto), m_Valor(QString::fromUtf8(valor)) {}

    static TValor Nulo() { return TValor(); }
    // A date column value; NullDate and DataInvalida give NULL.
    static TValor Data(TDateTime data);
    static TValor Data(const QDate& data);
    // A date-time column value; NullDate and DataInvalida give NULL.
    static TValor DataHora(TDateTime dataHora);
    static TValor DataHora(const QDateTime& dataHora);

    Tipo TipoValor() const { return m_Tipo; }
    bool IsNull() const { return m_Tipo == Tipo::Nulo; }

    // Text form: empty for NULL; digits for integers; the shortest decimal form with '.' for
    // decimals; "dd/mm/yyyy" for dates; "dd/mm/yyyy hh:mm:ss" for date-times.
    QString AsString() const;
    // 0 for NULL and for a text that is not a whole number; decimals are cut.
    qint64 AsInt64() const;
    int AsInteger() const;
    // 0 for NULL and for a text that is not a number ('.' decimal separator).
    double AsFloat() const;
    // NullDate for NULL and for values that are not dates.
    TDateTime AsDateTime() const;
    QDate AsDate() const;

    // A readable form for logs: NULL, numbers, quoted texts, ISO dates.
    QString TextoLog() const;

    bool operator==(const TValor& outro) const = default;

private:
    TValor(Tipo tipo, double valor) : m_Tipo(tipo), m_Valor(valor) {}

    Tipo m_Tipo = Tipo::Nulo;
    std::variant<std::monostate, qint64, double, QString> m_Valor;
};

// The values of a statement's '?' parameters, in order.
using TParametros = std::vector<TValor>;
