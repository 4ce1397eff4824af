/*
 * Implements the locale-free conversions of TConversao. Number texts are parsed through
 * QLocale::c() or QString and answer 0 on failure. Dates pass through TDataHora and TValidacao.
 * FormatoQt translates the system's case-free date letters into a Qt format for DataFormatada.
 * Truncar cuts decimals on TDecimal's 15-digit text.
 */
#include "TConversao.h"

#include "TDecimal.h"
#include "TValidacao.h"

#include <QLocale>
#include <cmath>

namespace {

// The day/month letters of the system's date formats turned into Qt's date-time format, with every other
// character quoted so that it is written as it is.
QString FormatoQt(const QString& formato) {
    QString resultado;
    // The flag is set after an hour letter and kept across ':' and ' '. So the 'm' in "hh:mm" or
    // "hh mm" means minutes, while the 'm' in "dd/mm" means month.
    bool depoisDeHora = false;
    qsizetype i = 0;
    while (i < formato.size()) {
        const QChar c = formato[i].toLower();
        // A quoted run, single or double, is copied as a Qt literal. A quote that is never closed
        // takes the rest of the format.
        if (formato[i] == u'"' || formato[i] == u'\'') {
            const QChar aspa = formato[i];
            const qsizetype fim = formato.indexOf(aspa, i + 1);
            const QString literal = formato.mid(i + 1, fim < 0 ? -1 : fim - i - 1);
            // Qt writes a literal single quote as two, hence the doubling.
            resultado += u'\'' + QString(literal).replace(u'\'', QStringLiteral("''")) + u'\'';
            i = fim < 0 ? formato.size() : fim + 1;
            continue;
        }
        qsizetype n = 1;
        // n counts the run of the same letter regardless of case, so "DD" and "dd" both give 2.
        while (i + n < formato.size() && formato[i + n].toLower() == c)
            ++n;
        switch (c.unicode()) {
        case u'd':
            resultado += n >= 2 ? QStringLiteral("dd") : QStringLiteral("d");
            break;
        case u'm':
            if (depoisDeHora)
                resultado += n >= 2 ? QStringLiteral("mm") : QStringLiteral("m");
            else
                resultado += n >= 2 ? QStringLiteral("MM") : QStringLiteral("M");
            break;
        case u'n':
            resultado += n >= 2 ? QStringLiteral("mm") : QStringLiteral("m");
            break;
        case u'y':
            // One or two y give a two-digit year; three or more give the four-digit year, so "yyy"
            // gives "yyyy".
            resultado += n >= 3 ? QStringLiteral("yyyy") : QStringLiteral("yy");
            break;
        case u'h':
            resultado += n >= 2 ? QStringLiteral("hh") : QStringLiteral("h");
            break;
        case u's':
            resultado += n >= 2 ? QStringLiteral("ss") : QStringLiteral("s");
            break;
        case u'z':
            resultado += n >= 2 ? QStringLiteral("zzz") : QStringLiteral("z");
            break;
        default:
            // Any other run is quoted so Qt cannot read letters such as 'a' or 't' as fields.
            // "dd/mm/yyyy" becomes "dd'/'MM'/'yyyy".
            resultado += u'\'' + formato.mid(i, n).replace(u'\'', QStringLiteral("''")) + u'\'';
            break;
        }
        if (c == u'h')
            depoisDeHora = true;
        else if (c != u':' && c != u' ')
            depoisDeHora = false;
        i += n;
    }
    return resultado;
}

} // namespace

double TConversao::TextoParaDecimal(const QString& texto) {
    // Every '.' is removed before ',' becomes the point, so "1.5" reads as 15.
    QString numero = SemPontos(texto).trimmed();
    numero.replace(u',', u'.');
    bool ok = false;
    const double valor = QLocale::c().toDouble(numero, &ok);
    // A result that is not finite also answers 0.
    if (!ok || !std::isfinite(valor))
        return 0.0;
    return valor;
}

int TConversao::TextoParaInteiro(const QString& texto) {
    bool ok = false;
    // toInt fails on overflow as well as on letters, so "99999999999" answers 0.
    const int valor = texto.trimmed().toInt(&ok, 10);
    return ok ? valor : 0;
}

qint64 TConversao::TextoParaInteiro64(const QString& texto) {
    bool ok = false;
    const qint64 valor = texto.trimmed().toLongLong(&ok, 10);
    return ok ? valor : 0;
}

QString TConversao::Digitos(const QString& texto) {
    QString digitos;
    for (const QChar c : texto)
        if (c >= u'0' && c <= u'9')
            digitos += c;
    return digitos;
}

QString TConversao::SemPontos(const QString& texto) {
    return QString(texto).remove(u'.');
}

TDateTime TConversao::DataDeTexto(const QString& texto, const QString& ordem) {
    QString ddmmyyyy = texto;
    // Positions count on the raw text before the digits are kept: "20050301" becomes "01032005".
    if (ordem.compare(QStringLiteral("yyyymmdd"), Qt::CaseInsensitive) == 0)
        ddmmyyyy = texto.mid(6, 2) + texto.mid(4, 2) + texto.left(4);
    QString digitos = Digitos(ddmmyyyy);
    // Read as a number: leading zeros go, then the eight digits are written back.
    while (!digitos.isEmpty() && digitos[0] == u'0')
        digitos.remove(0, 1);
    if (digitos.isEmpty())
        return NullDate;
    if (digitos.size() > 8)
        return DataInvalida;
    digitos = QString(8 - digitos.size(), u'0') + digitos;
    const int dia = digitos.left(2).toInt();
    const int mes = digitos.mid(2, 2).toInt();
    const int ano = digitos.mid(4, 4).toInt();
    return TDataHora::Codificar(ano, mes, dia);
}

QString TConversao::TextoData(TDateTime data) {
    if (data == NullDate || TValidacao::ValidarData(data) != 0)
        return QString();
    return QLocale::c().toString(TDataHora::ParaData(data), QStringLiteral("dd/MM/yyyy"));
}

QString TConversao::DataFormatada(const QString& formato, TDateTime data, bool vazioPermitido) {
    const QDateTime dataHora = TDataHora::ParaDataHora(data);
    // !(data > 0.0) also refuses NaN, which a plain data <= 0.0 test would let through.
    if (!(data > 0.0) || !dataHora.isValid())
        return vazioPermitido ? QString() : QStringLiteral("00000000");
    return QLocale::c().toString(dataHora, FormatoQt(formato));
}

int TConversao::MesesEntre(TDateTime a, TDateTime b) {
    const QDate dataA = TDataHora::ParaData(a);
    const QDate dataB = TDataHora::ParaData(b);
    if (!dataA.isValid() || !dataB.isValid())
        return 0;
    // Days are ignored, so from 31 January to 1 February counts 1.
    return (dataA.year() - dataB.year()) * 12 + dataA.month() - dataB.month();
}

double TConversao::Truncar(double valor, int casas) {
    if (!std::isfinite(valor))
        return valor;
    if (casas < 0)
        casas = 0;
    QString texto = TDecimal::Posicional(valor);
    const qsizetype ponto = texto.indexOf(u'.');
    if (ponto >= 0)
        texto.truncate(casas == 0 ? ponto : ponto + 1 + casas);
    // Adding 0.0 turns a cut to -0 into 0.
    return QLocale::c().toDouble(texto) + 0.0;
}

QChar TConversao::PrimeiroCaractere(const QString& texto) {
    return texto.isEmpty() ? QChar(u' ') : texto[0];
}

QString TConversao::ListaInteiros(const QList<int>& lista) {
    QStringList textos;
    for (const int valor : lista)
        textos << QString::number(valor);
    return textos.join(u',');
}

QString TConversao::SubstituirLista(const QString& texto, const QString& valor, const QStringList& lista,
                                    bool itensPorValor) {
    QString resultado = texto;
    for (const QString& item : lista) {
        if (itensPorValor) {
            if (!item.isEmpty())
                resultado.replace(item, valor);
        } else if (!valor.isEmpty()) {
            // Each item searches the text left by the previous one, so an item containing the
            // value can be hit again. "? e ?" with {"?x", "B"} gives "Bx e ?".
            const qsizetype posicao = resultado.indexOf(valor);
            if (posicao >= 0)
                resultado.replace(posicao, valor.size(), item);
        }
    }
    return resultado;
}

QString TConversao::NumeroOuTexto(qint64 numero, const QString& texto) {
    // Only 0 falls back to the text; negatives keep their sign.
    return numero != 0 ? QString::number(numero) : texto;
}
