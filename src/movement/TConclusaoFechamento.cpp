/*
 * Marks each sent bond as sent when it is still taking part, then erases the collection opening,
 * all on the caller's connection.
 */
#include "TConclusaoFechamento.h"

#include "TDBUtils.h"

void TConclusaoFechamento::Concluir(TDBUtils& banco, const std::vector<TChaveVinculo>& enviados) {
    const QString sql =
        QStringLiteral("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 2 WHERE ") +
        TChaveVinculo::Condicao() + QStringLiteral(" AND IC_ESTADO_MOVIMENTO = 1");
    // The state guard turns a repeated key, or a bond already moved to state 2, into a statement
    // that changes nothing.
    for (const TChaveVinculo& chave : enviados)
        banco.Execute(sql, chave.Parametros());
    banco.Execute(QStringLiteral("DELETE FROM SFGTBG01_ABERTURA_RECOLHIMENTO"));
}
