/*
 * Applies the same pattern to the responsible party: the shared holder fields go through
 * TCamposEstabelecimentoCli, plus contato and email. CamposSaida adds "estado", which only Json
 * writes and Aplicar never reads.
 */
#include "TCamposResponsavelCli.h"

#include "TCamposCli.h"
#include "TCamposEstabelecimentoCli.h"
#include "TResponsavel.h"

QStringList TCamposResponsavelCli::Campos() {
    return {QStringLiteral("tipo"),    QStringLiteral("inscricao"),  QStringLiteral("razao"),
            QStringLiteral("contato"), QStringLiteral("ddd"),        QStringLiteral("telefone"),
            QStringLiteral("email"),   QStringLiteral("logradouro"), QStringLiteral("bairro"),
            QStringLiteral("cep"),     QStringLiteral("cidade"),     QStringLiteral("uf")};
}

QStringList TCamposResponsavelCli::CamposSaida() {
    return Campos() << QStringLiteral("estado");
}

QJsonObject TCamposResponsavelCli::Json(TResponsavel& responsavel) {
    QJsonObject objeto;
    TCamposEstabelecimentoCli::Json(responsavel, objeto);
    objeto[QStringLiteral("contato")] = responsavel.Contato().trimmed();
    // email is trimmed both ways. contato is trimmed for output but stored as typed.
    objeto[QStringLiteral("email")] = responsavel.Email().trimmed();
    objeto[QStringLiteral("estado")] = responsavel.Estado();
    return objeto;
}

void TCamposResponsavelCli::Aplicar(TCamposCli& campos, TResponsavel& responsavel) {
    TCamposEstabelecimentoCli::Aplicar(campos, responsavel);
    if (campos.Possui(QStringLiteral("contato")))
        responsavel.DefinirContato(campos.Texto(QStringLiteral("contato")));
    if (campos.Possui(QStringLiteral("email")))
        responsavel.DefinirEmail(campos.Texto(QStringLiteral("email")).trimmed());
}
