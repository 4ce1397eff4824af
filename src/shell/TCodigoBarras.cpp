/*
 * CodigoBarras puts together a 44-digit bar code from the cents, a fixed field, the payment date
 * and the 17 digits of CampoLivre, and DigitoModulo11 supplies its check digit. LinhaDigitavel and
 * DigitosVerificadores split such a code into four 11-digit blocks and check each block with
 * DigitoModulo11. CodigoBarrasDaLinha turns a LinhaDigitavel result back into the bar code.
 */
#include "TCodigoBarras.h"

#include "TDecimal.h"

#include <QLocale>

namespace {

constexpr qsizetype kTamanhoCodigo = 44;
constexpr qsizetype kTamanhoLinha = 48;
constexpr qsizetype kTamanhoBloco = 11;
constexpr qint64 kMaiorValorCentavos = 99999999999; // 11 digits

bool SaoDigitos(const QString& texto, qsizetype tamanho) {
    if (texto.size() != tamanho)
        return false;
    for (const QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString SoDigitos(const QString& texto) {
    QString digitos;
    for (const QChar c : texto)
        if (c >= u'0' && c <= u'9')
            digitos += c;
    return digitos;
}

} // namespace

// Weights 2 to 9 repeat starting from the rightmost digit, and non-digits are skipped. A remainder
// of 0 or 1 gives 0. For "123": 3×2 + 2×3 + 1×4 = 16, 16 mod 11 = 5, so the digit is 11 − 5 = 6.
int TCodigoBarras::DigitoModulo11(const QString& digitos) {
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const QChar c = digitos[i];
        if (c < u'0' || c > u'9')
            continue;
        soma += (c.unicode() - u'0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto <= 1 ? 0 : 11 - resto;
}

QString TCodigoBarras::CampoLivre(qint64 inscricao, const QDateTime& instante) {
    if (inscricao < 0)
        return QString();
    const QDate data = instante.date();
    const int segundos = instante.time().msecsSinceStartOfDay() / 1000;
    // The field is the day of the year (3 digits), the last digit of the year, the seconds of the
    // day (5 digits, at most 86399), digits two to eight of the inscription padded to 14, and a
    // final 1: 17 digits in all. For 12345678000190 the inscription slice is 2345678.
    const QString inscricao14 = QStringLiteral("%1").arg(inscricao, 14, 10, QChar(u'0'));
    return QStringLiteral("%1").arg(data.dayOfYear(), 3, 10, QChar(u'0')) +
           QString::number(data.year() % 10) + QStringLiteral("%1").arg(segundos, 5, 10, QChar(u'0')) +
           inscricao14.mid(1, 7) + QStringLiteral("1");
}

QString TCodigoBarras::CodigoBarras(int tipoInscricao, qint64 inscricao, TDateTime dataRecolhimento,
                                    double valor, const QDateTime& instante) {
    Q_UNUSED(tipoInscricao);
    const qint64 centavos = TDecimal::Centavos(valor);
    const QDate data = TDataHora::ParaData(dataRecolhimento);
    // Negative cents or cents of more than 11 digits, a negative inscription, or an invalid date
    // all give the empty text.
    if (centavos < 0 || centavos > kMaiorValorCentavos || !data.isValid() || inscricao < 0)
        return QString();
    const QString valor11 = QStringLiteral("%1").arg(centavos, 11, 10, QChar(u'0'));
    const QString data8 = QLocale::c().toString(data, QStringLiteral("yyyyMMdd"));
    const QString livre = CampoLivre(inscricao, instante);
    const QString resto = valor11 + QStringLiteral("0239") + data8 + livre;
    // The check runs over 3 + 11 + 4 + 8 + 17 = 43 digits, and the digit is placed right after
    // "858", which makes 44.
    const int digito = DigitoModulo11(QStringLiteral("858") + resto);
    return QStringLiteral("858") + QString::number(digito) + resto;
}

QString TCodigoBarras::LinhaDigitavel(const QString& codigoBarras) {
    if (!SaoDigitos(codigoBarras, kTamanhoCodigo))
        return QString();
    QString linha;
    // Each of the four 11-digit blocks is followed by its own check digit, giving 4 × 12 = 48
    // digits.
    for (qsizetype i = 0; i < kTamanhoCodigo; i += kTamanhoBloco) {
        const QString bloco = codigoBarras.mid(i, kTamanhoBloco);
        linha += bloco + QString::number(DigitoModulo11(bloco));
    }
    return linha;
}

QString TCodigoBarras::DigitosVerificadores(const QString& codigoBarras) {
    if (!SaoDigitos(codigoBarras, kTamanhoCodigo))
        return QString();
    QString digitos;
    for (qsizetype i = 0; i < kTamanhoCodigo; i += kTamanhoBloco)
        digitos += QString::number(DigitoModulo11(codigoBarras.mid(i, kTamanhoBloco)));
    return digitos;
}

QString TCodigoBarras::CodigoBarrasDaLinha(const QString& linhaDigitavel) {
    const QString digitos = SoDigitos(linhaDigitavel);
    if (digitos.size() != kTamanhoLinha)
        return QString();
    QString codigo;
    // Keeps the first 11 of every 12 digits and drops each block's check digit without comparing
    // it. SoDigitos has already removed any separators typed in the line.
    for (qsizetype i = 0; i < kTamanhoLinha; i += kTamanhoBloco + 1)
        codigo += digitos.mid(i, kTamanhoBloco);
    return codigo;
}
