/*
 * Builds the listing of balance requests (file kind 7) in one query: each request's company rows
 * joined to their protocol, with the company register, the requested workers and the worker
 * register left-joined, so a company with no worker still yields a row. The loop keeps two keys,
 * the send and the company, and emits a group line whenever either changes. It then adds one
 * detail line per requested worker.
 */
#include "TRelSolicitacaoSaldo.h"

#include "TCamposGuia.h"
#include "TDBUtils.h"
#include "TFiltroEnvios.h"
#include "TFormatacao.h"
#include "TRelEmpresas.h"

TRelSolicitacaoSaldo::TRelSolicitacaoSaldo(TDBUtils& banco) : m_Banco(banco) {}

TRelatorio TRelSolicitacaoSaldo::Montar(const QString& protocolo, const QList<qint64>& inscricoes) const {
    // COALESCE prefers the name stored with the request and falls back on the register when that
    // one is NULL. The ORDER BY repeats the same expression, so workers sort by the name that is
    // printed.
    QString sql = QStringLiteral(
        "SELECT P.CO_PROTOCOLO, P.DT_ENVIO_PROTOCOLO, E.NU_TIPO_INSCRICAO_ENVIO, E.NU_INSCRICAO_ENVIO, "
        "COALESCE(E.NO_RAZAO_SOCIAL, C.NO_RAZAO_SOCIAL) AS NO_RAZAO_SOCIAL, "
        "COALESCE(T.NO_EMPREGADO, W.NO_EMPREGADO) AS NO_EMPREGADO, T.NU_PIS_ENVIO, T.DT_ADMISSAO_ENVIO, "
        "T.NU_CATEGORIA_ENVIO "
        "FROM SFGTBG15_ENVIO_EMPRESA E JOIN SFGTBG13_PROTOCOLO P ON P.CO_PROTOCOLO = E.CO_PROTOCOLO AND "
        "P.DT_ENVIO_PROTOCOLO = E.DT_ENVIO_PROTOCOLO LEFT JOIN SFGTBG02_EMPRESA C ON "
        "C.NU_TIPO_INSO_EMPRA = E.NU_TIPO_INSCRICAO_ENVIO AND C.NU_INSCRICAO = E.NU_INSCRICAO_ENVIO "
        "LEFT JOIN SFGTBG16_ENVIO_EMPREGADO T ON T.CO_PROTOCOLO = E.CO_PROTOCOLO AND "
        "T.DT_ENVIO_PROTOCOLO = E.DT_ENVIO_PROTOCOLO AND T.NU_TIPO_INSCRICAO_ENVIO = "
        "E.NU_TIPO_INSCRICAO_ENVIO AND T.NU_INSCRICAO_ENVIO = E.NU_INSCRICAO_ENVIO "
        "LEFT JOIN SFGTBG03_EMPREGADO W ON W.NU_PIS = T.NU_PIS_ENVIO "
        "WHERE P.NU_ARQUIVO = 7");
    TParametros parametros;
    TFiltroEnvios(protocolo, inscricoes).Aplicar(sql, parametros);
    sql += QStringLiteral(" ORDER BY P.DT_ENVIO_PROTOCOLO, P.CO_PROTOCOLO, E.NU_TIPO_INSCRICAO_ENVIO, "
                          "E.NU_INSCRICAO_ENVIO, COALESCE(T.NO_EMPREGADO, W.NO_EMPREGADO), T.NU_PIS_ENVIO, "
                          "T.DT_ADMISSAO_ENVIO, T.NU_CATEGORIA_ENVIO");
    auto linhas = m_Banco.Query(sql, parametros);

    TRelatorio relatorio;
    relatorio.titulo = QStringLiteral("RELAÇÃO DOS ARQUIVOS DE SOLICITAÇÃO DE SALDO RESCISÓRIO ENVIADOS");
    relatorio.colunas = {{QStringLiteral("TRABALHADOR"), 50, false},
                         {QStringLiteral("PIS/PASEP"), 20, false},
                         {QStringLiteral("ADMISSÃO"), 16, false},
                         {QStringLiteral("CAT"), 6, false}};
    QString envioAtual;
    QString empresaAtual;
    for (linhas->Primeiro(); !linhas->Fim(); linhas->Proximo()) {
        auto campo = [&](const char* nome) -> const TValor& {
            return linhas->Campo(QString::fromLatin1(nome));
        };
        const QString codigo = campo("CO_PROTOCOLO").AsString().trimmed();
        const QString envio = campo("DT_ENVIO_PROTOCOLO").AsString() + codigo;
        if (envio != envioAtual) {
            envioAtual = envio;
            // Clearing the company key at each new send makes a company that appears under two
            // protocols get its group again under the second.
            empresaAtual.clear();
            relatorio.linhas.push_back(
                TLinhaRelatorio::Grupo(QStringLiteral("PROTOCOLO: ") + TFormatacao::TextoProtocolo(codigo)));
        }
        // The company key joins the type and inscription texts with a slash, so the same number
        // under another type counts as another company.
        const QString empresa = campo("NU_TIPO_INSCRICAO_ENVIO").AsString() + QStringLiteral("/") +
                                campo("NU_INSCRICAO_ENVIO").AsString();
        if (empresa != empresaAtual) {
            empresaAtual = empresa;
            relatorio.linhas.push_back(TLinhaRelatorio::Grupo(
                QStringLiteral("EMPRESA: ") +
                TRelEmpresas::Inscricao(campo("NU_TIPO_INSCRICAO_ENVIO"), campo("NU_INSCRICAO_ENVIO")) +
                QStringLiteral(" - ") + campo("NO_RAZAO_SOCIAL").AsString().trimmed()));
        }
        // A row whose PIS is NULL comes from the LEFT JOIN finding no requested worker. It has
        // already opened its company group, so the company is listed with no detail lines.
        if (campo("NU_PIS_ENVIO").IsNull())
            continue;
        relatorio.linhas.push_back(
            TLinhaRelatorio::Detalhe({campo("NO_EMPREGADO").AsString().trimmed(),
                                      TFormatacao::MascaraPIS(campo("NU_PIS_ENVIO").AsString()),
                                      TCamposGuia::Data(campo("DT_ADMISSAO_ENVIO")),
                                      TCamposGuia::Digitos(campo("NU_CATEGORIA_ENVIO"), 2)}));
    }
    return relatorio;
}
