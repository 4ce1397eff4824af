/*
 * Lays out a guide's fields as text lines, one "caption: text" per field, using the same numbered
 * captions the page draws in its boxes, followed by the digit line and the bar code.
 */
#include "TGuiaImpressa.h"

QStringList TGuiaImpressa::Texto() const {
    // Empty fields still produce their line, so the list always has 16 entries in this fixed
    // order.
    return {QStringLiteral("01 - Razão social/Nome: ") + razaoSocial,
            QStringLiteral("02 - CNPJ/CEI: ") + inscricao,
            QStringLiteral("03 - Endereço (logradouro, nº, andar, apartamento): ") + endereco,
            QStringLiteral("04 - Contato/DDD/telefone: ") + contato,
            QStringLiteral("05 - CEP: ") + cep,
            QStringLiteral("06 - Bairro/distrito: ") + bairro,
            QStringLiteral("07 - Município: ") + municipio,
            QStringLiteral("08 - UF: ") + uf,
            QStringLiteral("09 - FPAS: ") + fpas,
            QStringLiteral("10 - Simples: ") + simples,
            QStringLiteral("11- Identificador: ") + identificador,
            QStringLiteral("12- Total a Recolher: ") + total,
            QStringLiteral("13- Data de Validade = ") + validade,
            QStringLiteral("14 - Qtde Trabalhadores: ") + trabalhadores,
            QStringLiteral("Linha digitável: ") + linhaDigitavel,
            QStringLiteral("Código de Barras: ") + codigoBarras};
}
