#include "TComandoEmpresas.h"

#include "TCadastroEmpresa.h"
#include "TCamposCli.h"
#include "TCamposEmpresaCli.h"
#include "TEmpresa.h"
#include "TResultadoCli.h"
#include "TSaidaCli.h"
#include "TSessaoCli.h"

#include <QJsonArray>

int TComandoEmpresas::Executar(TContextoCli& contexto) {
    QString erro;
    auto campos = TCamposCli::Ler(contexto.argumentos, {QStringLiteral("nome")}, erro);
    if (!campos)
        return ErroUso(contexto, erro);
    const QString nome = campos->Pesquisa(QStringLiteral("nome"), TEmpresa::TamanhoRazaoSocial);
    if (!campos->Erro().isEmpty())
        return ErroUso(contexto, campos->Erro());
    TSessaoCli sessao(contexto.instalacao);
    if (!sessao.Pronta())
        return 1;

    TEmpresa empresa;
    const bool listou =
        campos->Possui(QStringLiteral("nome")) ? empresa.PesquisarPorNome(nome) : empresa.ListarEmpresas();
    if (!listou)
        return TResultadoCli::FalhaLeitura(TCadastroEmpresa::Prefixo, empresa.CodigoErro());
    QJsonArray linhas;
    for (empresa.Primeiro(); !empresa.Fim(); empresa.Proximo())
        linhas.append(TCamposEmpresaCli::Json(empresa));
    TSaidaCli::Lista(contexto, linhas,
                     {QStringLiteral("tipo"), QStringLiteral("inscricao"), QStringLiteral("razao"),
                      QStringLiteral("cidade"), QStringLiteral("uf"), QStringLiteral("estado")});
    return 0;
}
