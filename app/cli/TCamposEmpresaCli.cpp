/*
 * Builds a company's JSON on top of the fields shared by inscription holders and applies given
 * arguments the same way, adding cnae, fpas and simples. Campos lists what Aplicar accepts.
 * CamposSaida adds the read-only "estado" that Json writes, so output and input names match except
 * for it.
 */
#include "TCamposEmpresaCli.h"

#include "TCamposCli.h"
#include "TCamposEstabelecimentoCli.h"
#include "TEmpresa.h"

QStringList TCamposEmpresaCli::Campos() {
    return {QStringLiteral("tipo"),       QStringLiteral("inscricao"), QStringLiteral("razao"),
            QStringLiteral("logradouro"), QStringLiteral("bairro"),    QStringLiteral("cep"),
            QStringLiteral("cidade"),     QStringLiteral("uf"),        QStringLiteral("ddd"),
            QStringLiteral("telefone"),   QStringLiteral("cnae"),      QStringLiteral("fpas"),
            QStringLiteral("simples")};
}

QStringList TCamposEmpresaCli::CamposSaida() {
    return Campos() << QStringLiteral("estado");
}

QJsonObject TCamposEmpresaCli::Json(TEmpresa& empresa) {
    QJsonObject objeto;
    TCamposEstabelecimentoCli::Json(empresa, objeto);
    objeto[QStringLiteral("cnae")] = empresa.CNAE();
    // fpas is trimmed both on output and on input, so a round trip keeps it the same.
    objeto[QStringLiteral("fpas")] = empresa.FPAS().trimmed();
    objeto[QStringLiteral("simples")] = empresa.Simples();
    objeto[QStringLiteral("estado")] = empresa.Estado();
    return objeto;
}

void TCamposEmpresaCli::Aplicar(TCamposCli& campos, TEmpresa& empresa) {
    TCamposEstabelecimentoCli::Aplicar(campos, empresa);
    if (campos.Possui(QStringLiteral("cnae")))
        empresa.DefinirCNAE(campos.Texto(QStringLiteral("cnae")).trimmed());
    if (campos.Possui(QStringLiteral("fpas")))
        empresa.DefinirFPAS(campos.Texto(QStringLiteral("fpas")).trimmed());
    if (campos.Possui(QStringLiteral("simples")))
        empresa.DefinirSimples(static_cast<int>(campos.Inteiro(QStringLiteral("simples"))));
}
