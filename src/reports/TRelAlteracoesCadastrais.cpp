/*
 * Builds the confirmed registration-change listing from one query that joins each change with its
 * company and its worker. It then walks the rows once, writing a company group line whenever the
 * formatted company heading changes and one detail line per change. The grouping relies on the
 * query's ORDER BY keeping each company's rows next to each other.
 */
#include "TRelAlteracoesCadastrais.h"

#include "TCamposGuia.h"
#include "TDBUtils.h"
#include "TFormatacao.h"
#include "TRelEmpresas.h"

TRelAlteracoesCadastrais::TRelAlteracoesCadastrais(TDBUtils& banco) : m_Banco(banco) {}

TRelatorio TRelAlteracoesCadastrais::Montar() const {
    // Only rows whose IC_CONFIRMACAO equals the bound "S" are read. The inner joins drop any
    // change whose company or worker row is missing, and the ordering puts each company's rows
    // together.
    auto linhas = m_Banco.Query(
        QStringLiteral(
            "SELECT A.NU_TIPO_INSO_EMPRA, A.NU_INSCRICAO, E.NO_RAZAO_SOCIAL, A.NU_PIS, T.NO_EMPREGADO, "
            "A.DE_CONTEUDO_ANTERIOR, A.NU_EMPREGADO_TAVRA_ALT_CDSTL FROM SFGTBG05_ALTERACAO_CADASTRAL A "
            "JOIN SFGTBG02_EMPRESA E ON E.NU_TIPO_INSO_EMPRA = A.NU_TIPO_INSO_EMPRA AND E.NU_INSCRICAO = "
            "A.NU_INSCRICAO JOIN SFGTBG03_EMPREGADO T ON T.NU_PIS = A.NU_PIS WHERE A.IC_CONFIRMACAO = ? "
            "ORDER BY A.NU_TIPO_INSO_EMPRA, A.NU_INSCRICAO, T.NO_EMPREGADO, A.NU_PIS"),
        {QStringLiteral("S")});

    TRelatorio relatorio;
    relatorio.titulo = QStringLiteral("RELATÓRIO DE ALTERAÇÕES CADASTRAIS DO TRABALHADOR");
    relatorio.colunas = {{QStringLiteral("TRABALHADOR"), 26, false},
                         {QStringLiteral("PIS/PASEP"), 13, false},
                         {QStringLiteral("CONTEÚDO ANTERIOR"), 26, false},
                         {QStringLiteral("CONTEÚDO ATUAL"), 26, false},
                         {QStringLiteral("CONTA"), 11, false}};
    QString empresaAtual;
    for (linhas->Primeiro(); !linhas->Fim(); linhas->Proximo()) {
        auto campo = [&](const char* nome) -> const TValor& {
            return linhas->Campo(QString::fromLatin1(nome));
        };
        const QString empresa = QStringLiteral("EMPRESA: ") +
                                TRelEmpresas::Inscricao(campo("NU_TIPO_INSO_EMPRA"), campo("NU_INSCRICAO")) +
                                QStringLiteral(" - ") + campo("NO_RAZAO_SOCIAL").AsString().trimmed();
        // A company met again in non-adjacent rows would get a second heading; the ordering by
        // inscription type and number keeps that from happening.
        if (empresa != empresaAtual) {
            empresaAtual = empresa;
            relatorio.linhas.push_back(TLinhaRelatorio::Grupo(empresa));
        }
        const QString nome = campo("NO_EMPREGADO").AsString().trimmed();
        // The worker column and the current-content column both take the registered name read from
        // SFGTBG03_EMPREGADO, while the previous content comes from the change row. The account
        // number goes through Digitos with width 11.
        relatorio.linhas.push_back(
            TLinhaRelatorio::Detalhe({nome, TFormatacao::MascaraPIS(campo("NU_PIS").AsString()),
                                      campo("DE_CONTEUDO_ANTERIOR").AsString().trimmed(), nome,
                                      TCamposGuia::Digitos(campo("NU_EMPREGADO_TAVRA_ALT_CDSTL"), 11)}));
    }
    return relatorio;
}
