#include "TCamposResponsavelCli.h"

#include "TCamposCli.h"
#include "TEndereco.h"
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
    TEndereco& endereco = responsavel.Endereco();
    QJsonObject objeto;
    objeto[QStringLiteral("tipo")] = responsavel.TipoInscricao();
    objeto[QStringLiteral("inscricao")] = responsavel.Inscricao();
    objeto[QStringLiteral("razao")] = responsavel.RazaoSocial();
    objeto[QStringLiteral("contato")] = responsavel.Contato().trimmed();
    objeto[QStringLiteral("ddd")] = responsavel.DDD().trimmed();
    objeto[QStringLiteral("telefone")] = responsavel.Telefone().trimmed();
    objeto[QStringLiteral("email")] = responsavel.Email().trimmed();
    objeto[QStringLiteral("logradouro")] = endereco.Logradouro().trimmed();
    objeto[QStringLiteral("bairro")] = endereco.Bairro().trimmed();
    objeto[QStringLiteral("cep")] = endereco.CEP();
    objeto[QStringLiteral("cidade")] = endereco.Localidade().trimmed();
    objeto[QStringLiteral("uf")] = endereco.UF().trimmed();
    objeto[QStringLiteral("estado")] = responsavel.Estado();
    return objeto;
}

void TCamposResponsavelCli::Aplicar(TCamposCli& campos, TResponsavel& responsavel) {
    TEndereco& endereco = responsavel.Endereco();
    if (campos.Possui(QStringLiteral("tipo")))
        responsavel.DefinirTipoInscricao(static_cast<int>(campos.Inteiro(QStringLiteral("tipo"))));
    if (campos.Possui(QStringLiteral("inscricao")))
        responsavel.DefinirInscricao(campos.Texto(QStringLiteral("inscricao")).trimmed());
    if (campos.Possui(QStringLiteral("razao")))
        responsavel.DefinirRazaoSocial(campos.Texto(QStringLiteral("razao")));
    if (campos.Possui(QStringLiteral("contato")))
        responsavel.DefinirContato(campos.Texto(QStringLiteral("contato")));
    if (campos.Possui(QStringLiteral("ddd")))
        responsavel.DefinirDDD(campos.Texto(QStringLiteral("ddd")));
    if (campos.Possui(QStringLiteral("telefone")))
        responsavel.DefinirTelefone(campos.Texto(QStringLiteral("telefone")));
    if (campos.Possui(QStringLiteral("email")))
        responsavel.DefinirEmail(campos.Texto(QStringLiteral("email")).trimmed());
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
