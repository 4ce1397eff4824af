/*
 * Moves the fields that every inscription holder shares between the entity and the command line.
 * Json writes them into an object that the caller then completes, and Aplicar copies only the
 * fields present in the arguments. The address fields go through the holder's TEndereco reference,
 * so the changes land on the holder's own address.
 */
#include "TCamposEstabelecimentoCli.h"

#include "TCamposCli.h"
#include "TEndereco.h"
#include "TEstabelecimento.h"

void TCamposEstabelecimentoCli::Json(TEstabelecimento& estabelecimento, QJsonObject& objeto) {
    TEndereco& endereco = estabelecimento.Endereco();
    objeto[QStringLiteral("tipo")] = estabelecimento.TipoInscricao();
    objeto[QStringLiteral("inscricao")] = estabelecimento.Inscricao();
    objeto[QStringLiteral("razao")] = estabelecimento.RazaoSocial();
    // Texts are trimmed for output. inscricao and cep are written exactly as stored.
    objeto[QStringLiteral("ddd")] = estabelecimento.DDD().trimmed();
    objeto[QStringLiteral("telefone")] = estabelecimento.Telefone().trimmed();
    objeto[QStringLiteral("logradouro")] = endereco.Logradouro().trimmed();
    objeto[QStringLiteral("bairro")] = endereco.Bairro().trimmed();
    objeto[QStringLiteral("cep")] = endereco.CEP();
    objeto[QStringLiteral("cidade")] = endereco.Localidade().trimmed();
    objeto[QStringLiteral("uf")] = endereco.UF().trimmed();
}

void TCamposEstabelecimentoCli::Aplicar(TCamposCli& campos, TEstabelecimento& estabelecimento) {
    TEndereco& endereco = estabelecimento.Endereco();
    if (campos.Possui(QStringLiteral("tipo")))
        estabelecimento.DefinirTipoInscricao(static_cast<int>(campos.Inteiro(QStringLiteral("tipo"))));
    if (campos.Possui(QStringLiteral("inscricao")))
        estabelecimento.DefinirInscricao(campos.Texto(QStringLiteral("inscricao")).trimmed());
    if (campos.Possui(QStringLiteral("razao")))
        estabelecimento.DefinirRazaoSocial(campos.Texto(QStringLiteral("razao")));
    if (campos.Possui(QStringLiteral("ddd")))
        estabelecimento.DefinirDDD(campos.Texto(QStringLiteral("ddd")));
    if (campos.Possui(QStringLiteral("telefone")))
        estabelecimento.DefinirTelefone(campos.Texto(QStringLiteral("telefone")));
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
}
