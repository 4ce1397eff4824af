/*
 * Reads the company guides to print in one query. Each stored guide row carries two correlated
 * subqueries: the count of its worker lines and the sum of their amounts built by SomaValores.
 * Rows become TGuiaImpressa values whose barcode is rebuilt from the stored typed line and whose
 * identifier is cut from that barcode. Their typed line is printed in groups of twelve characters.
 */
#include "TRelGuiaEmpresa.h"

#include "TCamposGuia.h"
#include "TCodigoBarras.h"
#include "TDBUtils.h"
#include "TDecimal.h"

namespace {

// Cuts the typed line into 12-character pieces joined by spaces. A 47-character line gives three
// full groups and a last one of 11, and an empty line gives an empty string.
QString GruposLinha(const QString& linha) {
    QStringList grupos;
    for (qsizetype i = 0; i < linha.size(); i += 12)
        grupos << linha.mid(i, 12);
    return grupos.join(QLatin1Char(' '));
}

} // namespace

TRelGuiaEmpresa::TRelGuiaEmpresa(TDBUtils& banco) : m_Banco(banco) {}

// Yields kParcelas × kPeriodos terms "COALESCE(<prefix><column>, 0)" joined by " + ", so a NULL
// amount adds 0 instead of making the whole sum NULL. The prefix is pasted as-is, so it carries
// its own dot, e.g. "T.".
QString TRelGuiaEmpresa::SomaValores(const QString& prefixo) {
    QStringList parcelas;
    for (int parcela = 0; parcela < TCamposGuia::kParcelas; ++parcela)
        for (int periodo = 0; periodo < TCamposGuia::kPeriodos; ++periodo)
            parcelas << QStringLiteral("COALESCE(%1%2, 0)")
                            .arg(prefixo, TCamposGuia::ColunaValor(
                                              static_cast<TCamposGuia::TParcela>(parcela), periodo));
    return parcelas.join(QStringLiteral(" + "));
}

std::vector<TGuiaImpressa> TRelGuiaEmpresa::Guias(const QStringList& codigosBarras) const {
    QString sql =
        QStringLiteral(
            "SELECT G.*, (SELECT COUNT(*) FROM SFGTBG09_GUIA_INDIVIDUAL T WHERE T.CO_BARRAS = "
            "G.CO_BARRAS) AS QT_TRABALHADORES, (SELECT SUM(%1) FROM SFGTBG09_GUIA_INDIVIDUAL T WHERE "
            "T.CO_BARRAS = G.CO_BARRAS) AS VR_GUIA FROM SFGTBG08_GUIA_TOTALIZADORA G")
            .arg(SomaValores(QStringLiteral("T.")));
    TParametros parametros;
    // The WHERE clause exists only when codes are given, with one placeholder and one bound value
    // per code.
    if (!codigosBarras.isEmpty()) {
        QStringList marcas;
        for (const QString& codigo : codigosBarras) {
            marcas << QStringLiteral("?");
            parametros.push_back(codigo);
        }
        sql += QStringLiteral(" WHERE G.CO_BARRAS IN (") + marcas.join(QStringLiteral(", ")) +
               QStringLiteral(")");
    }
    sql += QStringLiteral(" ORDER BY G.NU_INSCRICAO_GUIA, G.CO_BARRAS");
    auto linhas = m_Banco.Query(sql, parametros);
    std::vector<TGuiaImpressa> guias;
    guias.reserve(static_cast<size_t>(linhas->Quantidade()));
    for (linhas->Primeiro(); !linhas->Fim(); linhas->Proximo()) {
        auto campo = [&](const char* nome) -> const TValor& {
            return linhas->Campo(QString::fromLatin1(nome));
        };
        TGuiaImpressa guia;
        const QString linha = campo("CO_BARRAS").AsString().trimmed();
        guia.razaoSocial = campo("NO_RAZAO_SOCIAL").AsString().trimmed();
        guia.inscricao = TCamposGuia::Inscricao(campo("NU_TIPO_INSCRICAO_GUIA"), campo("NU_INSCRICAO_GUIA"));
        guia.endereco = campo("DE_LOGRADOURO").AsString().trimmed();
        guia.contato = TCamposGuia::Numero(campo("NU_DDD")) + QStringLiteral("-") +
                       TCamposGuia::Numero(campo("NU_TELEFONE"));
        guia.cep = TCamposGuia::Cep(campo("NU_CEP"));
        guia.bairro = campo("NO_BAIRRO").AsString().trimmed();
        guia.municipio = campo("NO_LOCALIDADE").AsString().trimmed();
        guia.uf = campo("SG_UF_GUIA_TOTALIZADORA").AsString().trimmed();
        guia.fpas = TCamposGuia::Numero(campo("NU_FPAS_GUIA"));
        guia.simples = TCamposGuia::Numero(campo("NU_SIMPLES_GUIA"));
        guia.codigoBarras = TCodigoBarras::CodigoBarrasDaLinha(linha);
        // The identifier is the 17 characters starting at position 27 of the rebuilt barcode,
        // trimmed.
        guia.identificador = guia.codigoBarras.mid(27, 17).trimmed();
        guia.total = TCamposGuia::Dinheiro(TDecimal::Centavos(campo("VR_GUIA").AsFloat()));
        guia.validade = TCamposGuia::Data(campo("DT_RECOLHIMENTO"));
        guia.trabalhadores = QString::number(campo("QT_TRABALHADORES").AsInt64());
        guia.linhaDigitavel = GruposLinha(linha);
        guias.push_back(std::move(guia));
    }
    return guias;
}
