/*
 * Lists the companies of the register, filtered by at most one of name, CNPJ or CEI, as a table or
 * a JSON array. Executar parses the key=value fields and opens a session. It then runs one
 * TEmpresa search, walks its cursor into JSON objects built by TCamposEmpresaCli, and hands them
 * to TSaidaCli::Lista.
 */
#include "TComandoEmpresas.h"

#include "TCadastroEmpresa.h"
#include "TCamposCli.h"
#include "TCamposEmpresaCli.h"
#include "TEmpresa.h"
#include "TNumeroPesquisa.h"
#include "TResultadoCli.h"
#include "TSaidaCli.h"
#include "TSessaoCli.h"

#include <QJsonArray>

int TComandoEmpresas::Executar(TContextoCli& contexto) {
    QString erro;
    auto campos = TCamposCli::Ler(
        contexto.argumentos, {QStringLiteral("nome"), QStringLiteral("cnpj"), QStringLiteral("cei")}, erro);
    if (!campos)
        return ErroUso(contexto, erro);
    const QString nome = campos->Pesquisa(QStringLiteral("nome"), TEmpresa::TamanhoRazaoSocial);
    if (!campos->Erro().isEmpty())
        return ErroUso(contexto, campos->Erro());
    const bool cnpj = campos->Possui(QStringLiteral("cnpj"));
    const bool cei = campos->Possui(QStringLiteral("cei"));
    const bool porNome = campos->Possui(QStringLiteral("nome"));
    // Each key given counts 1, so any two of nome, cnpj and cei add up to 2 and give a usage
    // error.
    if ((cnpj ? 1 : 0) + (cei ? 1 : 0) + (porNome ? 1 : 0) > 1)
        return ErroUso(contexto, QStringLiteral("Informe só um de nome, cnpj e cei."));
    TSessaoCli sessao(contexto.instalacao);
    if (!sessao.Pronta())
        return 1;

    TEmpresa empresa;
    bool listou = false;
    if (cnpj || cei) {
        // As the locate dialog takes it: masked or bare, whole or by its leading digits.
        const TNumeroPesquisa numero(campos->Texto(cnpj ? QStringLiteral("cnpj") : QStringLiteral("cei")),
                                     cnpj ? TNumeroPesquisa::DigitosCNPJ : TNumeroPesquisa::DigitosCEI);
        // The inscription type passed is 1 for a CNPJ and 2 for a CEI.
        listou = empresa.PesquisarPorInscricao(cnpj ? 1 : 2, numero);
    } else {
        listou = porNome ? empresa.PesquisarPorNome(nome) : empresa.ListarEmpresas();
    }
    // A failed search answers through TResultadoCli with the register prefix and the search's
    // error code, and no list is written.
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
