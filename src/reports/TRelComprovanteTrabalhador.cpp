/*
 * Turns stored guide rows into printable worker receipts. One query joins each worker line with
 * its company guide, optionally narrowed by typed lines and by PIS numbers, and each result row
 * becomes one TComprovanteImpresso. Company fields, worker fields and a grid of amounts per period
 * are formatted through TCamposGuia. The per-period amounts are also summed in cents into the
 * worker's total and the company's total. Bank, agency and payment date are filled only for paid
 * guides.
 */
#include "TRelComprovanteTrabalhador.h"

#include "TCamposGuia.h"
#include "TCodigoBarras.h"
#include "TDBUtils.h"
#include "TDecimal.h"
#include "TFormatacao.h"

namespace {

using P = TCamposGuia::TParcela;

// "NNN/AAAA-D": the bank in 3 digits, the agency's characters but the last, "-", its last
// character, the agency part zero-filled on the left to 6.
QString BancoAgencia(const TValor& banco, const TValor& agencia) {
    const QString texto = agencia.IsNull() ? QString() : agencia.AsString().trimmed();
    // The last agency character becomes the check digit. "123" gives "12-3", padded to "0012-3",
    // so with bank 104 the result is "104/0012-3". A one-character agency "5" gives "-5" and pads
    // to "0000-5". An empty or NULL agency pads to "000000", and longer texts are not cut.
    const QString conta =
        texto.isEmpty() ? QString() : texto.chopped(1) + QStringLiteral("-") + texto.right(1);
    return TCamposGuia::Digitos(banco, 3) + QStringLiteral("/") + conta.rightJustified(6, QChar(u'0'));
}

} // namespace

TRelComprovanteTrabalhador::TRelComprovanteTrabalhador(TDBUtils& banco) : m_Banco(banco) {}

std::vector<TComprovanteImpresso> TRelComprovanteTrabalhador::Comprovantes(const QStringList& codigosBarras,
                                                                           const QList<qint64>& pis) const {
    // The always-true "1 = 1" lets each optional filter below begin with AND, whether or not
    // another filter came before it.
    QString sql = QStringLiteral("SELECT T.*, G.NU_TIPO_INSCRICAO_GUIA, G.NU_INSCRICAO_GUIA, "
                                 "G.NO_RAZAO_SOCIAL, G.DE_LOGRADOURO, G.NU_CEP, "
                                 "G.NO_BAIRRO, G.NO_LOCALIDADE, G.SG_UF_GUIA_TOTALIZADORA, G.NU_FPAS_GUIA, "
                                 "G.NU_SIMPLES_GUIA, G.NU_CNAE_GUIA, "
                                 "G.NU_BANCO, G.NU_AGENCIA, G.DT_QUITACAO FROM SFGTBG09_GUIA_INDIVIDUAL T "
                                 "JOIN SFGTBG08_GUIA_TOTALIZADORA G "
                                 "ON G.CO_BARRAS = T.CO_BARRAS WHERE 1 = 1");
    TParametros parametros;
    if (!codigosBarras.isEmpty()) {
        sql += QStringLiteral(" AND T.CO_BARRAS IN (") +
               QStringList(codigosBarras.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
               QStringLiteral(")");
        // One value is bound per placeholder, barcodes before PIS numbers, matching the order in
        // which the placeholders appear in the SQL.
        for (const QString& codigo : codigosBarras)
            parametros.push_back(codigo);
    }
    if (!pis.isEmpty()) {
        sql += QStringLiteral(" AND T.NU_PIS_GUIA IN (") +
               QStringList(pis.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QStringLiteral(")");
        for (const qint64 numero : pis)
            parametros.push_back(numero);
    }
    sql += QStringLiteral(" ORDER BY G.NU_INSCRICAO_GUIA, G.CO_BARRAS, T.NU_PIS_GUIA, T.NU_CATEGORIA_GUIA");
    auto linhas = m_Banco.Query(sql, parametros);

    std::vector<TComprovanteImpresso> comprovantes;
    comprovantes.reserve(static_cast<size_t>(linhas->Quantidade()));
    for (linhas->Primeiro(); !linhas->Fim(); linhas->Proximo()) {
        auto campo = [&](const QString& nome) -> const TValor& { return linhas->Campo(nome); };
        auto texto = [&](const char* nome) { return campo(QString::fromLatin1(nome)).AsString().trimmed(); };
        auto centavos = [&](const QString& coluna) { return TDecimal::Centavos(campo(coluna).AsFloat()); };
        TComprovanteImpresso c;
        // The identifier is the 17 characters starting at position 27 of the barcode rebuilt from
        // the typed line, trimmed.
        c.identificador = TCodigoBarras::CodigoBarrasDaLinha(texto("CO_BARRAS")).mid(27, 17).trimmed();
        c.razaoSocial = texto("NO_RAZAO_SOCIAL");
        c.inscricao = TCamposGuia::Inscricao(campo("NU_TIPO_INSCRICAO_GUIA"), campo("NU_INSCRICAO_GUIA"));
        c.logradouro = texto("DE_LOGRADOURO");
        c.cep = TCamposGuia::Cep(campo("NU_CEP"));
        c.bairro = texto("NO_BAIRRO");
        c.cidade = texto("NO_LOCALIDADE");
        c.uf = texto("SG_UF_GUIA_TOTALIZADORA");
        c.fpas = TCamposGuia::Numero(campo("NU_FPAS_GUIA"));
        c.simples = TCamposGuia::Numero(campo("NU_SIMPLES_GUIA"));
        c.cnae = TCamposGuia::Numero(campo("NU_CNAE_GUIA"));
        // The tomador and CTPS fields stay empty when their number is zero. The CTPS prints as 7
        // digits, "/", then 5 series digits.
        if (campo("NU_INSCRICAO_TMDR_GUIA").AsInt64() != 0)
            c.tomador =
                TCamposGuia::Inscricao(campo("NU_TIPO_INSO_TMDR_GUIA"), campo("NU_INSCRICAO_TMDR_GUIA"));

        c.nome = texto("NO_EMPREGADO");
        c.pis = TCamposGuia::Numero(campo("NU_PIS_GUIA"));
        c.admissao = TCamposGuia::Data(campo("DT_ADMISSAO_GUIA"));
        c.opcao = TCamposGuia::Data(campo("DT_OPCAO"));
        c.nascimento = TCamposGuia::Data(campo("DT_NASCIMENTO"));
        c.categoria = TCamposGuia::Digitos(campo("NU_CATEGORIA_GUIA"), 2);
        if (campo("NU_CTPS").AsInt64() != 0)
            c.ctps = TCamposGuia::Digitos(campo("NU_CTPS"), 7) + QStringLiteral("/") +
                     TCamposGuia::Digitos(campo("NU_SERIE_CTPS"), 5);
        c.movimentacao = TCamposGuia::Data(campo("DT_MOVIMENTACAO")) + QStringLiteral(" - ") +
                         texto("CO_MOVIMENTACAO_GUIA");
        c.avisoPrevio = TCamposGuia::Numero(campo("IC_AVISO_PREVIO"));
        c.dissidio = TCamposGuia::Data(campo("DT_DISSIDIO"));

        // The loop indexes this array by period, so TCamposGuia::kPeriodos must not exceed its
        // four entries.
        const QString bases[] = {QStringLiteral("VR_REMUNERACAO_ANTERIOR_RSCSO"),
                                 QStringLiteral("VR_REMUNERACAO_RESCISAO"), QStringLiteral("VR_AVISO_PREVIO"),
                                 QStringLiteral("VR_MULTA_RESCISORIA")};
        // Totals are summed in cents. For one period with deposit 100.00, JAM 1.50, fine 40.00,
        // fine contribution 0 and contribution 10.00, the worker total gets 10150 and the company
        // total gets 15150.
        qint64 trabalhador = 0;
        qint64 empresa = 0;
        for (int periodo = 0; periodo < TCamposGuia::kPeriodos; ++periodo) {
            const size_t coluna = static_cast<size_t>(periodo);
            const qint64 deposito = centavos(TCamposGuia::ColunaValor(P::Deposito, periodo));
            const qint64 jam = centavos(TCamposGuia::ColunaValor(P::Jam, periodo));
            const qint64 encargos = centavos(TCamposGuia::ColunaValor(P::Multa, periodo)) +
                                    centavos(TCamposGuia::ColunaValor(P::MultaContribuicao, periodo));
            const qint64 contribuicao = centavos(TCamposGuia::ColunaValor(P::Contribuicao, periodo));
            // Grid rows are 0 base, 1 deposit, 2 JAM, 3 fine plus fine contribution, and 4
            // contribution; the column is the period.
            c.valores[0][coluna] = TCamposGuia::Dinheiro(centavos(bases[periodo]));
            c.valores[1][coluna] = TCamposGuia::Dinheiro(deposito);
            c.valores[2][coluna] = TCamposGuia::Dinheiro(jam);
            c.valores[3][coluna] = TCamposGuia::Dinheiro(encargos);
            c.valores[4][coluna] = TCamposGuia::Dinheiro(contribuicao);
            trabalhador += deposito + jam;
            empresa += deposito + jam + encargos + contribuicao;
        }
        c.valorTrabalhador = TCamposGuia::Dinheiro(trabalhador);
        c.valorEmpresa = TCamposGuia::Dinheiro(empresa);
        // A guide counts as paid exactly when DT_QUITACAO is not NULL.
        c.quitada = !campo("DT_QUITACAO").IsNull();
        if (c.quitada) {
            c.bancoAgencia = BancoAgencia(campo("NU_BANCO"), campo("NU_AGENCIA"));
            c.quitacao = TCamposGuia::Data(campo("DT_QUITACAO"));
        }
        comprovantes.push_back(std::move(c));
    }
    return comprovantes;
}
