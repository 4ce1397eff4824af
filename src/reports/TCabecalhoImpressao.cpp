/*
 * Builds the print header's texts from a version pair read through TConsultasSistema and a given
 * moment, writing the date and time with fixed patterns.
 */
#include "TCabecalhoImpressao.h"

#include "TConsultasSistema.h"

#include <QLocale>

QString TCabecalhoImpressao::Empresa() const {
    return QStringLiteral("ZORV ELETRÔNICA ") + versao.trimmed();
}

QString TCabecalhoImpressao::VersaoAplicativo() const {
    return QStringLiteral("Versão do Aplicativo: ") + versaoComData;
}

QString TCabecalhoImpressao::Data() const {
    return QLocale::c().toString(momento.date(), QStringLiteral("dd/MM/yyyy"));
}

QString TCabecalhoImpressao::Hora() const {
    return QLocale::c().toString(momento.time(), QStringLiteral("hh:mm:ss"));
}

TCabecalhoImpressao TCabecalhoImpressao::Do(TDBUtils& banco, const QDateTime& momento) {
    const TConsultasSistema consultas(banco);
    // The braces fill the fields in declaration order, so TextoVersao(false) becomes versao and
    // TextoVersao(true) becomes versaoComData.
    return {consultas.TextoVersao(false), consultas.TextoVersao(true), momento};
}
