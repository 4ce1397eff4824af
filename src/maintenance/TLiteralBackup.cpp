/*
 * Turns column values into the literal text of backup statements and back, choosing by the
 * column's type. Escrever formats a value for the column's TColunaBackup type. Ler takes a literal
 * already split out by TInsercaoBackup, checks it against the column's type with strict patterns,
 * and builds the value to bind. Times are handled as whole ten-thousandths of a second, so a
 * written time reads back to the same unit.
 */
#include "TLiteralBackup.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace {
// 86,400 seconds times 10,000.
constexpr qint64 kUnidadesPorDia = 864000000; // ten-thousandths of a second

// The time of day of a day count as ten-thousandths of a second.
qint64 UnidadesDoDia(TDateTime valor) {
    // Example: a fraction of 0.5 gives 432,000,000 units, which is noon; the clamp turns a
    // fraction that rounds up to a full day into 23:59:59.9999 instead of 24:00:00.
    const double fracao = valor - std::floor(valor);
    qint64 unidades = std::llround(fracao * static_cast<double>(kUnidadesPorDia));
    return std::min(unidades, kUnidadesPorDia - 1);
}

QString TextoHora(qint64 unidades) {
    const qint64 segundos = unidades / 10000;
    QString texto = QStringLiteral("%1:%2:%3")
                        .arg(segundos / 3600, 2, 10, QLatin1Char('0'))
                        .arg(segundos / 60 % 60, 2, 10, QLatin1Char('0'))
                        .arg(segundos % 60, 2, 10, QLatin1Char('0'));
    // Example: 432,001,234 units give '12:00:00.1234'; a whole second is written without the
    // fraction.
    if (unidades % 10000 != 0)
        texto += QStringLiteral(".%1").arg(unidades % 10000, 4, 10, QLatin1Char('0'));
    return texto;
}

QString TextoData(const QDate& data) {
    return QStringLiteral("%1/%2/%3")
        .arg(data.month(), 2, 10, QLatin1Char('0'))
        .arg(data.day(), 2, 10, QLatin1Char('0'))
        .arg(data.year(), 4, 10, QLatin1Char('0'));
}

std::optional<QDate> LerData(const QString& texto) {
    static const QRegularExpression formato(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const auto achado = formato.match(texto);
    if (!achado.hasMatch())
        return std::nullopt;
    // QDate rejects impossible days such as 02/30/2026, which the pattern alone lets through.
    const QDate data(achado.captured(3).toInt(), achado.captured(1).toInt(), achado.captured(2).toInt());
    if (!data.isValid())
        return std::nullopt;
    return data;
}

std::optional<qint64> LerHora(const QString& texto) {
    static const QRegularExpression formato(
        QStringLiteral("^(\\d{1,2}):(\\d{2}):(\\d{2})(?:\\.(\\d{1,4}))?$"));
    const auto achado = formato.match(texto);
    if (!achado.hasMatch())
        return std::nullopt;
    const int h = achado.captured(1).toInt(), m = achado.captured(2).toInt(), s = achado.captured(3).toInt();
    if (h > 23 || m > 59 || s > 59)
        return std::nullopt;
    // The fraction is padded on the right: '.5' becomes 5000 units, which is half a second.
    const QString fracao = achado.captured(4).leftJustified(4, QLatin1Char('0'));
    return (static_cast<qint64>(h) * 3600 + m * 60 + s) * 10000 + fracao.toInt();
}

bool Inteiro(const QString& texto) {
    // Up to 19 digits with an optional minus; no plus sign, no '.' and no exponent.
    static const QRegularExpression formato(QStringLiteral("^-?\\d{1,19}$"));
    return formato.match(texto).hasMatch();
}

bool Decimal(const QString& texto, int decimais) {
    // Example with decimais 2: '12.3' and '-12.30' pass, while '12.345' and '1e3' fail.
    static const QRegularExpression formato(QStringLiteral("^-?(\\d{1,18})(?:\\.(\\d+))?$"));
    const auto achado = formato.match(texto);
    return achado.hasMatch() && achado.captured(2).size() <= decimais;
}
} // namespace

QString TLiteralBackup::Texto(const QString& texto) {
    QString dobrado = texto;
    dobrado.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + dobrado + QLatin1Char('\'');
}

QString TLiteralBackup::Escrever(const TValor& valor, const TColunaBackup& coluna) {
    // NULL is written for a null value of any column type.
    if (valor.IsNull())
        return QStringLiteral("NULL");
    switch (coluna.tipo) {
    case TColunaBackup::Tipo::Inteiro:
        return QString::number(valor.AsInt64());
    case TColunaBackup::Tipo::Numerico:
        // The value came from a scaled integer: written with its scale, it is that integer again.
        return QString::number(valor.AsFloat(), 'f', coluna.decimais);
    case TColunaBackup::Tipo::Flutuante:
        return QString::number(valor.AsFloat(), 'g', QLocale::FloatingPointShortest);
    case TColunaBackup::Tipo::Texto:
        return Texto(valor.AsString());
    case TColunaBackup::Tipo::Data:
        return Texto(TextoData(valor.AsDate()));
    case TColunaBackup::Tipo::Hora:
        return Texto(TextoHora(UnidadesDoDia(valor.AsDateTime())));
    case TColunaBackup::Tipo::DataHora:
        return Texto(TextoData(valor.AsDate()) + QLatin1Char(' ') +
                     TextoHora(UnidadesDoDia(valor.AsDateTime())));
    // Columns of an unknown type are always written as NULL.
    case TColunaBackup::Tipo::Outro:
        break;
    }
    return QStringLiteral("NULL");
}

std::optional<TValor> TLiteralBackup::Ler(const TLiteralSqlBackup& literal, const TColunaBackup& coluna) {
    using Tipo = TColunaBackup::Tipo;
    // NULL suits any column, whatever its type, and reads as a default TValor.
    if (literal.tipo == TLiteralSqlBackup::Tipo::Nulo)
        return TValor();
    const bool numero = literal.tipo == TLiteralSqlBackup::Tipo::Numero;
    const QString& texto = literal.texto;
    switch (coluna.tipo) {
    case Tipo::Inteiro:
        if (!numero || !Inteiro(texto))
            return std::nullopt;
        return TValor(texto.toLongLong());
    case Tipo::Numerico:
        // Bound as text: the database converts it to the column's scale without rounding.
        if (!numero || !Decimal(texto, coluna.decimais))
            return std::nullopt;
        return TValor(texto);
    case Tipo::Flutuante: {
        bool ok = false;
        const double valor = texto.toDouble(&ok);
        if (!numero || !ok || !std::isfinite(valor))
            return std::nullopt;
        return TValor(valor);
    }
    // A text column takes only a quoted literal; a bare number is refused.
    case Tipo::Texto:
        if (numero)
            return std::nullopt;
        return TValor(texto);
    case Tipo::Data: {
        const auto data = numero ? std::nullopt : LerData(texto);
        if (!data)
            return std::nullopt;
        return TValor::Data(*data);
    }
    case Tipo::Hora: {
        const auto hora = numero ? std::nullopt : LerHora(texto);
        if (!hora)
            return std::nullopt;
        // The time is bound as a fraction of a day: 12:00:00 gives 0.5.
        return TValor::DataHora(static_cast<double>(*hora) / static_cast<double>(kUnidadesPorDia));
    }
    case Tipo::DataHora: {
        if (numero)
            return std::nullopt;
        // Without a space the literal is a date alone and is read as midnight; with a space, both
        // the date and the time must be valid.
        const qsizetype espaco = texto.indexOf(QLatin1Char(' '));
        const auto data = LerData(espaco < 0 ? texto : texto.left(espaco));
        const auto hora = espaco < 0 ? std::optional<qint64>(0) : LerHora(texto.mid(espaco + 1));
        if (!data || !hora)
            return std::nullopt;
        return TValor::DataHora(TDataHora::DeData(*data) +
                                static_cast<double>(*hora) / static_cast<double>(kUnidadesPorDia));
    }
    // Any non-NULL literal for a column of unknown type is refused.
    case Tipo::Outro:
        break;
    }
    return std::nullopt;
}
