/*
 * Builds the conference listing of resend requests (file kind 6) from each request's company rows
 * joined to their protocol. Montar reads the rows in send, protocol and request order. It opens a
 * group line whenever the send changes and adds one detail line per guide, with the bar-code line
 * spaced by MascaraCodigoBarras.
 */
#include "TRelReenvioGuias.h"

#include "TCamposGuia.h"
#include "TDBUtils.h"
#include "TFiltroEnvios.h"
#include "TFormatacao.h"
#include "TRelEmpresas.h"

TRelReenvioGuias::TRelReenvioGuias(TDBUtils& banco) : m_Banco(banco) {}

// Walks the mask, copying the next digit for each '0' and the separator character otherwise, and
// stops as soon as the digits run out, so no separator trails. Example: "12345678901234" gives
// "12345678901 2 34". Digits beyond the 48 slots are dropped, and an empty line gives an empty
// text.
QString TRelReenvioGuias::MascaraCodigoBarras(const QString& linha) {
    static const QString kMascara = QStringLiteral("00000000000 0 00000000000 0 00000000000 0 00000000000 0");
    const QString digitos = linha.trimmed();
    QString texto;
    qsizetype proximo = 0;
    for (const QChar posicao : kMascara) {
        if (proximo >= digitos.size())
            break;
        texto += posicao == QLatin1Char('0') ? digitos[proximo++] : posicao;
    }
    return texto;
}

TRelatorio TRelReenvioGuias::Montar(const QString& protocolo, const QList<qint64>& inscricoes) const {
    QString sql = QStringLiteral(
        "SELECT P.CO_PROTOCOLO, P.DT_ENVIO_PROTOCOLO, E.NU_TIPO_INSCRICAO_ENVIO, E.NU_INSCRICAO_ENVIO, "
        "E.DT_RECOLHIMENTO_ENVIO_EMPRESA, E.CO_BARRAS_ENVIO_EMPRESA FROM SFGTBG15_ENVIO_EMPRESA E JOIN "
        "SFGTBG13_PROTOCOLO P ON P.CO_PROTOCOLO = E.CO_PROTOCOLO AND P.DT_ENVIO_PROTOCOLO = "
        "E.DT_ENVIO_PROTOCOLO WHERE P.NU_ARQUIVO = 6");
    TParametros parametros;
    // The filter receives the query and the parameters before ORDER BY is appended, so anything it
    // adds lands in the WHERE part.
    TFiltroEnvios(protocolo, inscricoes).Aplicar(sql, parametros);
    sql += QStringLiteral(" ORDER BY P.DT_ENVIO_PROTOCOLO, P.CO_PROTOCOLO, E.NU_ENVIO_EMPRESA, "
                          "E.NU_TIPO_INSCRICAO_ENVIO, E.NU_INSCRICAO_ENVIO, E.CO_BARRAS_ENVIO_EMPRESA");
    auto linhas = m_Banco.Query(sql, parametros);

    TRelatorio relatorio;
    relatorio.titulo = QStringLiteral("RELATÓRIO PARA CONFERÊNCIA");
    relatorio.colunas = {{QStringLiteral("TIPO"), 6, false},
                         {QStringLiteral("INSCRIÇÃO"), 18, false},
                         {QStringLiteral("DATA DE PAGAMENTO"), 17, false},
                         {QStringLiteral("CÓDIGO DE BARRAS"), 59, false}};
    QString envioAtual;
    for (linhas->Primeiro(); !linhas->Fim(); linhas->Proximo()) {
        auto campo = [&](const char* nome) -> const TValor& {
            return linhas->Campo(QString::fromLatin1(nome));
        };
        const QString codigo = campo("CO_PROTOCOLO").AsString().trimmed();
        // A send is keyed by its date text plus the trimmed protocol. The ORDER BY keeps each
        // send's rows together, so comparing with the previous row's key is enough to print one
        // group header per send.
        const QString envio = campo("DT_ENVIO_PROTOCOLO").AsString() + codigo;
        if (envio != envioAtual) {
            envioAtual = envio;
            relatorio.linhas.push_back(TLinhaRelatorio::Grupo(
                QStringLiteral("DATA ENVIO: ") + TCamposGuia::Data(campo("DT_ENVIO_PROTOCOLO")) +
                QStringLiteral("     PROTOCOLO: ") + TFormatacao::TextoProtocolo(codigo)));
        }
        const TValor& tipo = campo("NU_TIPO_INSCRICAO_ENVIO");
        // Type 1 is written as CNPJ and any other value as CEI.
        relatorio.linhas.push_back(
            TLinhaRelatorio::Detalhe({tipo.AsInteger() == 1 ? QStringLiteral("CNPJ") : QStringLiteral("CEI"),
                                      TRelEmpresas::Inscricao(tipo, campo("NU_INSCRICAO_ENVIO")),
                                      TCamposGuia::Data(campo("DT_RECOLHIMENTO_ENVIO_EMPRESA")),
                                      MascaraCodigoBarras(campo("CO_BARRAS_ENVIO_EMPRESA").AsString())}));
    }
    return relatorio;
}
