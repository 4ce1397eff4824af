/*
 * Runs the search of the locate dialog against the register. Pesquisar clears the previous rows
 * and error code, then hands the text to the company or the worker search according to the target.
 * Each search builds a TEmpresa or TTrabalhador on the same access object, runs one query by name
 * or by a number read through TNumeroPesquisa, and copies each row of the result, in order, into a
 * TLinha. A key that does not belong to the target, or a number TNumeroPesquisa refuses, answers
 * true with no rows: an empty result, not an error. Only a failing query gives false and code
 * 0144.
 */
#include "TPesquisaLocalizar.h"

#include "TEmpresa.h"
#include "TNumeroPesquisa.h"
#include "TTrabalhador.h"

TPesquisaLocalizar::TPesquisaLocalizar(TDBUtils* banco) : m_Banco(banco) {}

bool TPesquisaLocalizar::Pesquisar(Alvo alvo, Chave chave, const QString& conteudo) {
    m_Linhas.clear();
    m_CodigoErro.clear();
    const bool sucesso =
        alvo == Empresa ? PesquisarEmpresas(chave, conteudo) : PesquisarTrabalhadores(chave, conteudo);
    if (!sucesso) {
        // Cleared again so that a failed search leaves no rows behind.
        m_Linhas.clear();
        m_CodigoErro = QStringLiteral("0144");
    }
    return sucesso;
}

bool TPesquisaLocalizar::PesquisarEmpresas(Chave chave, const QString& conteudo) {
    TEmpresa empresa(m_Banco);
    const QString texto = conteudo.trimmed();
    if (chave == Nome) {
        if (!empresa.PesquisarPorNome(texto))
            return false;
        // The upper-case retry runs only when the first search returned nothing and upper-casing
        // changes the text: "silva" is searched again as "SILVA", while "SILVA" or "123" is
        // searched once. A failing retry counts as a database failure.
        if (empresa.Quantidade() == 0 && texto != texto.toUpper() &&
            !empresa.PesquisarPorNome(texto.toUpper()))
            return false;
    } else if (chave == CNPJ || chave == CEI) {
        const TNumeroPesquisa numero(texto, chave == CNPJ ? TNumeroPesquisa::DigitosCNPJ
                                                          : TNumeroPesquisa::DigitosCEI);
        // A number TNumeroPesquisa does not accept gives true with no rows.
        if (!numero.Valido())
            return true;
        // The inscription type is 1 for a CNPJ and 2 for a CEI.
        if (!empresa.PesquisarPorInscricao(chave == CNPJ ? 1 : 2, numero))
            return false;
    } else {
        return true;
    }
    // Company lines leave pis, nome, categoria and admissao at their defaults, so pis stays 0.
    for (empresa.Primeiro(); !empresa.Fim(); empresa.Proximo()) {
        TLinha linha;
        linha.tipoInscricao = empresa.Campo(QStringLiteral("NU_TIPO_INSO_EMPRA")).AsInteger();
        linha.inscricao = empresa.Campo(QStringLiteral("NU_INSCRICAO")).AsInt64();
        linha.razaoSocial = empresa.Campo(QStringLiteral("NO_RAZAO_SOCIAL")).AsString().trimmed();
        m_Linhas.push_back(linha);
    }
    return true;
}

bool TPesquisaLocalizar::PesquisarTrabalhadores(Chave chave, const QString& conteudo) {
    TTrabalhador trabalhador(m_Banco);
    const QString texto = conteudo.trimmed();
    if (chave == Nome) {
        if (!trabalhador.PesquisarPorNome(texto))
            return false;
        if (trabalhador.Quantidade() == 0 && texto != texto.toUpper() &&
            !trabalhador.PesquisarPorNome(texto.toUpper()))
            return false;
    } else if (chave == PIS) {
        const TNumeroPesquisa pis(texto, TNumeroPesquisa::DigitosPIS);
        if (!pis.Valido())
            return true;
        if (!trabalhador.PesquisarPorPIS(pis))
            return false;
    } else {
        return true;
    }
    // When the worker object reports no result, the answer is an empty result rather than an
    // error.
    if (!trabalhador.PossuiResultado())
        return true;
    for (trabalhador.Primeiro(); !trabalhador.Fim(); trabalhador.Proximo()) {
        TLinha linha;
        // A worker line carries its company's key but leaves razaoSocial empty.
        linha.tipoInscricao = trabalhador.Campo(QStringLiteral("TP_INSCRICAO")).AsInteger();
        linha.inscricao = trabalhador.Campo(QStringLiteral("NU_INSCRICAO")).AsInt64();
        linha.pis = trabalhador.Campo(QStringLiteral("PIS_EMPREGADO")).AsInt64();
        linha.nome = trabalhador.Campo(QStringLiteral("NO_EMPREGADO")).AsString().trimmed();
        linha.categoria = trabalhador.Campo(QStringLiteral("CATEGORIA")).AsInteger();
        linha.admissao = trabalhador.Campo(QStringLiteral("DT_ADMISSAO")).AsDateTime();
        m_Linhas.push_back(linha);
    }
    return true;
}
