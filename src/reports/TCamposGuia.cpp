/*
 * Static helpers that turn stored guide values (TValor) into printable text, returning an empty
 * string for NULL, plus the names of the twenty amount columns.
 */
#include "TCamposGuia.h"

#include "TConversao.h"
#include "TFormatacao.h"

QString TCamposGuia::Inscricao(const TValor& tipo, const TValor& numero) {
    if (numero.IsNull())
        return QString();
    // Only type 1 gets the CNPJ mask; any other type prints the bare number without zero-filling.
    if (tipo.AsInteger() == 1)
        return TFormatacao::MascaraCNPJ(QString::number(numero.AsInt64()));
    return QString::number(numero.AsInt64());
}

QString TCamposGuia::Numero(const TValor& valor) {
    return valor.IsNull() ? QString() : QString::number(valor.AsInt64());
}

QString TCamposGuia::Digitos(const TValor& valor, int digitos) {
    // Field width `digitos` with '0' fill: 1234 with 8 gives "00001234", and a longer number is
    // not cut.
    return valor.IsNull() ? QString() : QStringLiteral("%1").arg(valor.AsInt64(), digitos, 10, QChar(u'0'));
}

QString TCamposGuia::Cep(const TValor& valor) {
    const QString digitos = Digitos(valor, 8);
    if (digitos.isEmpty())
        return QString();
    // Example: 1310100 is filled to "01310100" and split 2-3-3 into "01.310-100".
    return digitos.left(2) + QStringLiteral(".") + digitos.mid(2, 3) + QStringLiteral("-") + digitos.mid(5);
}

QString TCamposGuia::Data(const TValor& valor) {
    return valor.IsNull() ? QString() : TConversao::TextoData(valor.AsDateTime());
}

QString TCamposGuia::Dinheiro(qint64 centavos) {
    // 12345 cents become 123.45 before formatting.
    return TFormatacao::TextoDinheiro(static_cast<double>(centavos) / 100.0);
}

QString TCamposGuia::ColunaValor(TParcela parcela, int periodo) {
    static const char* const kPeriodos[] = {"ANTERIOR_RESCISAO", "RESCISAO", "AVISO_PREVIO",
                                            "MULTA_RESCISORIA"};
    // periodo indexes the array directly, so it must be 0 to 3 (kPeriodos).
    const QString sufixo = QString::fromLatin1(kPeriodos[periodo]);
    switch (parcela) {
    case TParcela::Deposito:
        return QStringLiteral("VR_DEPOSITO_") + sufixo;
    case TParcela::Jam:
        return QStringLiteral("VR_JAM_") + sufixo;
    case TParcela::Multa:
        return QStringLiteral("VR_MULTA_") + sufixo;
    case TParcela::Contribuicao:
        return QStringLiteral("VR_CNTRO_") + sufixo;
    case TParcela::MultaContribuicao:
        // The one column whose name is shortened.
        return periodo == 0 ? QStringLiteral("VR_MULTA_CNTRO_ANTERIOR_RSCSO")
                            : QStringLiteral("VR_MULTA_CNTRO_") + sufixo;
    }
    // Reached only for a value outside the enum.
    return QString();
}
