#include "TCamposEmpresaCli.h"

#include "TCamposCli.h"
#include "TEmpresa.h"
#include "TEndereco.h"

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
    TEndereco& endereco = empresa.Endereco();
    QJsonObject objeto;
    objeto[QStringLiteral("tipo")] = empresa.TipoInscricao();
    objeto[QStringLiteral("inscricao")] = empresa.Inscricao();
    objeto[QStringLiteral("razao")] = empresa.RazaoSocial();
    objeto[QStringLiteral("logradouro")] = endereco.Logradouro().trimmed();
    objeto[QStringLiteral("bairro")] = endereco.Bairro().trimmed();
    objeto[QStringLiteral("cep")] = endereco.CEP();
    objeto[QStringLiteral("cidade")] = endereco.Localidade().trimmed();
    objeto[QStringLiteral("uf")] = endereco.UF().trimmed();
    objeto[QStringLiteral("ddd")] = empresa.DDD().trimmed();
    objeto[QStringLiteral("telefone")] = empresa.Telefone().trimmed();
    objeto[QStringLiteral("cnae")] = empresa.CNAE();
    objeto[QStringLiteral("fpas")] = empresa.FPAS().trimmed();
    objeto[QStringLiteral("simples")] = empresa.Simples();
    objeto[QStringLiteral("estado")] = empresa.Estado();
    return objeto;
}

void TCamposEmpresaCli::Aplicar(TCamposCli& campos, TEmpresa& empresa) {
    TEndereco& endereco = empresa.Endereco();
    if (campos.Possui(QStringLiteral("tipo")))
        empresa.DefinirTipoInscricao(static_cast<int>(campos.Inteiro(QStringLiteral("tipo"))));
    if (campos.Possui(QStringLiteral("inscricao")))
        empresa.DefinirInscricao(campos.Texto(QStringLiteral("inscricao")).trimmed());
    if (campos.Possui(QStringLiteral("razao")))
        empresa.DefinirRazaoSocial(campos.Texto(QStringLiteral("razao")));
    if (campos.Possui(QStringLiteral("logradouro")))
        endereco.DefinirLogradouro(campos.Texto(QStringLiteral("logradouro")));
    if (campos.Possui(QStringLiteral("bairro")))
        endereco.DefinirBairro(campos.Texto(QStringLiteral("bairro")));
    if (campos.Possui(QStringLiteral("cep")))
        endereco.DefinirCEP(campos.Texto(QStringLiteral("cep")).trimmed());
    if (campos.Possui(QStringLiteral("cidade")))
        endereco.DefinirLocalidade(campos.Texto(QStringLiteral("cidade")));
    if (campos.Possui(QStringLiteral("uf")))
        endereco.DefinirUF(campos.Texto(QStringLiteral("uf")).trimmed());
    if (campos.Possui(QStringLiteral("ddd")))
        empresa.DefinirDDD(campos.Texto(QStringLiteral("ddd")));
    if (campos.Possui(QStringLiteral("telefone")))
        empresa.DefinirTelefone(campos.Texto(QStringLiteral("telefone")));
    if (campos.Possui(QStringLiteral("cnae")))
        empresa.DefinirCNAE(campos.Texto(QStringLiteral("cnae")).trimmed());
    if (campos.Possui(QStringLiteral("fpas")))
        empresa.DefinirFPAS(campos.Texto(QStringLiteral("fpas")).trimmed());
    if (campos.Possui(QStringLiteral("simples")))
        empresa.DefinirSimples(static_cast<int>(campos.Inteiro(QStringLiteral("simples"))));
}
