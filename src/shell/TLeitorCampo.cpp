/*
 * Converts fixed-width file fields into integers, amounts and date texts, keeping the error code
 * and text of the last read for each reader. Each Campo method clears both with LimparErro first,
 * and a failing read sets them through RegistrarErro. The error therefore always reflects only the
 * most recent call.
 */
#include "TLeitorCampo.h"

#include "TConversao.h"
#include "TValidacao.h"

#include <QLocale>

namespace {
const QString kErroNumero = QStringLiteral("0011");
const QString kErroData = QStringLiteral("0212");
} // namespace

QString TLeitorCampo::TextoDataNula() {
    return QString();
}

QString TLeitorCampo::TextoDataInvalida() {
    return QStringLiteral("1");
}

void TLeitorCampo::LimparErro() {
    m_ErroConversao.clear();
    m_TextoErroConversao.clear();
}

void TLeitorCampo::RegistrarErro(const QString& codigo, const QString& texto) {
    m_ErroConversao = codigo;
    m_TextoErroConversao = texto;
}

int TLeitorCampo::CampoInteiro(const QString& texto) {
    LimparErro();
    // The empty text is not an error and gives 0.
    if (texto.isEmpty())
        return 0;
    bool ok = false;
    const int valor = texto.toInt(&ok, 10);
    // toInt also accepts a sign, so SoDigitos rejects that case; ok catches values past the int
    // range, such as "9999999999", which also give the error.
    if (!TValidacao::SoDigitos(texto) || !ok) {
        RegistrarErro(kErroNumero, texto);
        return 0;
    }
    return valor;
}

qint64 TLeitorCampo::CampoInteiro64(const QString& texto) {
    LimparErro();
    if (texto.isEmpty())
        return 0;
    bool ok = false;
    const qint64 valor = texto.toLongLong(&ok, 10);
    if (!TValidacao::SoDigitos(texto) || !ok) {
        RegistrarErro(kErroNumero, texto);
        return 0;
    }
    return valor;
}

double TLeitorCampo::CampoDecimal(const QString& texto) {
    LimparErro();
    // Unlike the integer reads, there is no separate case for the empty text here; the value comes
    // from TConversao::TextoParaDecimal.
    if (!TValidacao::SoDigitos(texto)) {
        RegistrarErro(kErroNumero, texto);
        return 0.0;
    }
    return TConversao::TextoParaDecimal(texto);
}

double TLeitorCampo::CampoValor15(const QString& texto) {
    LimparErro();
    // The length is checked first, so a field of 14 digits fails even though every character is a
    // digit.
    if (texto.size() != 15 || !TValidacao::SoDigitos(texto)) {
        RegistrarErro(kErroNumero, texto);
        return 0.0;
    }
    // Fifteen digits are the amount in hundredths: whole units in the first thirteen.
    const qint64 centavos = texto.toLongLong();
    // The whole field is a count of hundredths: "000000012345678" is 12345678 hundredths, and
    // dividing by 100 gives 123456.78.
    return static_cast<double>(centavos) / 100.0;
}

QString TLeitorCampo::CampoData(const QString& texto, const QString& ordem) {
    LimparErro();
    // A blank field or one shorter than 8 characters is "no date" without any error, and it is
    // tested before the digit check.
    if (TValidacao::EmBranco(texto) || texto.size() < 8)
        return TextoDataNula();
    if (!TValidacao::SoDigitos(texto)) {
        RegistrarErro(kErroData, texto);
        return TextoDataInvalida();
    }
    const TDateTime data = TConversao::DataDeTexto(texto, ordem);
    // NullDate and DataInvalida are the conversion's answers for a zero value and for digits that
    // do not form a date; neither of them sets an error.
    if (data == NullDate)
        return TextoDataNula();
    if (data == DataInvalida)
        return TextoDataInvalida();
    // Written as it is, even before 1900, so the rule of the entity decides.
    return QLocale::c().toString(TDataHora::ParaData(data), QStringLiteral("dd/MM/yyyy"));
}
