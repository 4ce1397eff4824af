/*
 * Builds the inconsistency data for one indexed line: the line's entry gives the record type and
 * the inscription, and for company and worker records its company and worker line numbers bring in
 * the names stored at those lines.
 */
#include "TContextoLinha.h"

TDadosInconsistencia TContextoLinha::Dados(const std::vector<TContextoLinha>& linhas, int indice,
                                           const QString& conteudo) {
    TDadosInconsistencia dados;
    dados.conteudo = conteudo;
    // An index outside the list, such as -1 for the file as a whole, yields only the content.
    if (indice < 0 || indice >= static_cast<int>(linhas.size()))
        return dados;
    const TContextoLinha& linha = linhas[static_cast<size_t>(indice)];
    dados.registro = linha.registro;
    if (linha.registro == u"00") {
        dados.tipoInscricaoResponsavel = linha.tipoInscricao;
        dados.inscricaoResponsavel = linha.inscricao;
        dados.razaoSocialResponsavel = linha.nome;
    } else if (linha.registro != u"90") {
        dados.tipoInscricaoEmpresa = linha.tipoInscricao;
        dados.inscricaoEmpresa = linha.inscricao;
        if (linha.linhaEmpresa >= 0)
            dados.razaoSocial = linhas[static_cast<size_t>(linha.linhaEmpresa)].nome;
        dados.pis = linha.pis;
        dados.categoria = linha.categoria;
        dados.admissao = linha.admissao;
        if (linha.linhaTrabalhador >= 0)
            dados.nomeEmpregado = linhas[static_cast<size_t>(linha.linhaTrabalhador)].nome;
    }
    return dados;
}
