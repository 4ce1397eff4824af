/*
 * Maps the indicator, trimmed and upper-cased, to the field state. Any other indicator keeps the
 * closed default with value 0. For "P", a value of 150 becomes 0, while 80 is kept.
 */
#include "TRegrasPensao.h"

TRegrasPensao::TCampoValor TRegrasPensao::AoEscolher(const QString& indicador, double valorAtual) {
    TCampoValor campo;
    campo.rotulo = QStringLiteral("Valor:");
    const QString tipo = indicador.trimmed().toUpper();
    if (tipo == u"P") {
        campo.aberto = true;
        campo.rotulo = QStringLiteral("Percentual:");
        campo.maximo = MaximoPercentual;
        campo.valor = valorAtual > 100 ? 0 : valorAtual;
    } else if (tipo == u"V") {
        campo.aberto = true;
        campo.valor = valorAtual;
    }
    return campo;
}
