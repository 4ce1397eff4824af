/*
 * Builds the listing of sent rescission files from one query over file kinds 3 and 9, optionally
 * narrowed by TFiltroEnvios, and walks the rows in send date, protocol, company and worker order.
 * Two running keys decide the structure: a change of send key opens a protocol group, and a change
 * of company key opens a company group. The fecharEmpresa lambda writes the pending company's
 * total before either new group and once after the last row. Companies without workers still get
 * their group and total because the worker table is LEFT JOINed.
 */
#include "TRelArquivosEnviados.h"

#include "TCamposGuia.h"
#include "TDBUtils.h"
#include "TDecimal.h"
#include "TFiltroEnvios.h"
#include "TFormatacao.h"

TRelArquivosEnviados::TRelArquivosEnviados(TDBUtils& banco) : m_Banco(banco) {}

TRelatorio TRelArquivosEnviados::Montar(const QString& protocolo, const QList<qint64>& inscricoes) const {
    QString sql = QStringLiteral(
        "SELECT P.CO_PROTOCOLO, P.DT_ENVIO_PROTOCOLO, E.NU_TIPO_INSCRICAO_ENVIO, E.NU_INSCRICAO_ENVIO, "
        "E.NO_RAZAO_SOCIAL, E.VR_TOTAL_RECOLHIDO AS VR_EMPRESA, T.NO_EMPREGADO, T.NU_PIS_ENVIO, "
        "T.DT_ADMISSAO_ENVIO, "
        "T.NU_CATEGORIA_ENVIO, T.DT_MOVIMENTACAO, T.CO_MOVIMENTACAO, T.VR_TOTAL_RECOLHIDO AS VR_TRABALHADOR "
        "FROM SFGTBG15_ENVIO_EMPRESA E JOIN SFGTBG13_PROTOCOLO P ON P.CO_PROTOCOLO = E.CO_PROTOCOLO AND "
        "P.DT_ENVIO_PROTOCOLO = E.DT_ENVIO_PROTOCOLO LEFT JOIN SFGTBG16_ENVIO_EMPREGADO T ON "
        "T.CO_PROTOCOLO = E.CO_PROTOCOLO AND T.DT_ENVIO_PROTOCOLO = E.DT_ENVIO_PROTOCOLO AND "
        "T.NU_TIPO_INSCRICAO_ENVIO = E.NU_TIPO_INSCRICAO_ENVIO AND T.NU_INSCRICAO_ENVIO = "
        "E.NU_INSCRICAO_ENVIO "
        "WHERE P.NU_ARQUIVO IN (3, 9)");
    TParametros parametros;
    // The filter appends its conditions to the WHERE clause and its values to parametros, so it
    // must run before ORDER BY is appended.
    TFiltroEnvios(protocolo, inscricoes).Aplicar(sql, parametros);
    sql += QStringLiteral(" ORDER BY P.DT_ENVIO_PROTOCOLO, P.CO_PROTOCOLO, E.NU_TIPO_INSCRICAO_ENVIO, "
                          "E.NU_INSCRICAO_ENVIO, T.NO_EMPREGADO, T.NU_PIS_ENVIO");
    auto linhas = m_Banco.Query(sql, parametros);

    TRelatorio relatorio;
    relatorio.titulo = QStringLiteral("RELAÇÃO DOS ARQUIVOS RESCISÓRIOS ENVIADOS ");
    relatorio.colunas = {
        {QStringLiteral("TRABALHADOR"), 34, false},  {QStringLiteral("PIS/PASEP"), 15, false},
        {QStringLiteral("ADMISSÃO"), 12, false},     {QStringLiteral("CAT"), 5, false},
        {QStringLiteral("MOVIMENTAÇÃO"), 17, false}, {QStringLiteral("VALOR"), 17, true}};
    QString envioAtual;
    QString empresaAtual;
    QString totalEmpresa;
    // Writes the total of the open company, if there is one, and clears the company key. Clearing
    // makes the same company under the next protocol open a new group instead of being merged into
    // the previous one.
    auto fecharEmpresa = [&] {
        if (!empresaAtual.isEmpty())
            relatorio.linhas.push_back(
                TLinhaRelatorio::Total(QStringLiteral("TOTAL RECOLHIDO"), totalEmpresa));
        empresaAtual.clear();
    };
    for (linhas->Primeiro(); !linhas->Fim(); linhas->Proximo()) {
        auto campo = [&](const char* nome) -> const TValor& {
            return linhas->Campo(QString::fromLatin1(nome));
        };
        const QString codigo = campo("CO_PROTOCOLO").AsString().trimmed();
        // The send key joins the raw date text and the trimmed code, so two protocols with the
        // same code but different dates form separate groups.
        const QString envio = campo("DT_ENVIO_PROTOCOLO").AsString() + codigo;
        if (envio != envioAtual) {
            fecharEmpresa();
            envioAtual = envio;
            relatorio.linhas.push_back(TLinhaRelatorio::Grupo(
                QStringLiteral("DATA ENVIO: ") + TCamposGuia::Data(campo("DT_ENVIO_PROTOCOLO")) +
                QStringLiteral("     PROTOCOLO: ") + TFormatacao::TextoProtocolo(codigo)));
        }
        const QString empresa = campo("NU_TIPO_INSCRICAO_ENVIO").AsString() + QStringLiteral("/") +
                                campo("NU_INSCRICAO_ENVIO").AsString();
        if (empresa != empresaAtual) {
            fecharEmpresa();
            empresaAtual = empresa;
            // The total is the company row's own VR_TOTAL_RECOLHIDO, captured on its first row; it
            // is not a sum of the workers' values.
            totalEmpresa = TCamposGuia::Dinheiro(TDecimal::Centavos(campo("VR_EMPRESA").AsFloat()));
            relatorio.linhas.push_back(TLinhaRelatorio::Grupo(
                QStringLiteral("EMPRESA: ") +
                TCamposGuia::Inscricao(campo("NU_TIPO_INSCRICAO_ENVIO"), campo("NU_INSCRICAO_ENVIO")) +
                QStringLiteral(" - ") + campo("NO_RAZAO_SOCIAL").AsString().trimmed()));
        }
        // A company with no worker rows comes back once from the LEFT JOIN with NULL worker
        // fields, so it keeps its group and total but gets no detail line. For example, protocol P
        // with company X (workers A and B) and company Y (no workers) yields: P, X, A, B, total X,
        // Y, total Y.
        if (campo("NU_PIS_ENVIO").IsNull())
            continue;
        relatorio.linhas.push_back(TLinhaRelatorio::Detalhe(
            {campo("NO_EMPREGADO").AsString().trimmed(),
             TFormatacao::MascaraPIS(campo("NU_PIS_ENVIO").AsString()),
             TCamposGuia::Data(campo("DT_ADMISSAO_ENVIO")),
             TCamposGuia::Digitos(campo("NU_CATEGORIA_ENVIO"), 2),
             TCamposGuia::Data(campo("DT_MOVIMENTACAO")) + QStringLiteral(" - ") +
                 campo("CO_MOVIMENTACAO").AsString().trimmed(),
             TCamposGuia::Dinheiro(TDecimal::Centavos(campo("VR_TRABALHADOR").AsFloat()))}));
    }
    // Closes the last company; on an empty result empresaAtual is empty and nothing is written.
    fecharEmpresa();
    return relatorio;
}
