/*
 * Maps a guide's worker line between its fields and SFGTBG09_GUIA_INDIVIDUAL. The twenty amount
 * columns are named once, in kColunasValores. That table serves ColunaValor, SomaValores (the SQL
 * sum that TGuiaEmpresa::Listar and ListarPorGuia select as VR_GUIA), CarregarRegistro, Valor and
 * Gravar, so the C++ and SQL sums cover the same columns. Queries go through Carregar, which
 * leaves the first row loaded. A database failure becomes code 0144, and a blank bar code refuses
 * a write with 0250.
 */
#include "TGuiaTrabalhador.h"

#include "EBancoDados.h"

#include <QStringList>

namespace {

// The array is sized by kQuantidadeValores, so more names than that count do not compile.
// m_Valores is indexed in this same order.
constexpr const char* kColunasValores[TGuiaTrabalhador::kQuantidadeValores] = {
    "VR_DEPOSITO_ANTERIOR_RESCISAO", "VR_JAM_ANTERIOR_RESCISAO",     "VR_MULTA_ANTERIOR_RESCISAO",
    "VR_CNTRO_ANTERIOR_RESCISAO",    "VR_MULTA_CNTRO_ANTERIOR_RSCSO", "VR_DEPOSITO_RESCISAO",
    "VR_JAM_RESCISAO",               "VR_MULTA_RESCISAO",             "VR_CNTRO_RESCISAO",
    "VR_MULTA_CNTRO_RESCISAO",       "VR_DEPOSITO_AVISO_PREVIO",      "VR_JAM_AVISO_PREVIO",
    "VR_MULTA_AVISO_PREVIO",         "VR_CNTRO_AVISO_PREVIO",         "VR_MULTA_CNTRO_AVISO_PREVIO",
    "VR_DEPOSITO_MULTA_RESCISORIA",  "VR_JAM_MULTA_RESCISORIA",       "VR_MULTA_MULTA_RESCISORIA",
    "VR_CNTRO_MULTA_RESCISORIA",     "VR_MULTA_CNTRO_MULTA_RESCISORIA"};

// The columns of a line before its twenty amounts, in the order Gravar binds them.
const QStringList kColunas{QStringLiteral("CO_BARRAS"),
                           QStringLiteral("NU_PIS_GUIA"),
                           QStringLiteral("DT_ADMISSAO_GUIA"),
                           QStringLiteral("NU_CATEGORIA_GUIA"),
                           QStringLiteral("NO_EMPREGADO"),
                           QStringLiteral("DT_OPCAO"),
                           QStringLiteral("DT_MOVIMENTACAO"),
                           QStringLiteral("CO_MOVIMENTACAO_GUIA"),
                           QStringLiteral("IC_AVISO_PREVIO"),
                           QStringLiteral("DT_DISSIDIO"),
                           QStringLiteral("DT_NASCIMENTO"),
                           QStringLiteral("NU_CTPS"),
                           QStringLiteral("NU_SERIE_CTPS"),
                           QStringLiteral("NU_TIPO_INSO_TMDR_GUIA"),
                           QStringLiteral("NU_INSCRICAO_TMDR_GUIA"),
                           QStringLiteral("VR_REMUNERACAO_ANTERIOR_RSCSO"),
                           QStringLiteral("VR_REMUNERACAO_RESCISAO"),
                           QStringLiteral("VR_AVISO_PREVIO"),
                           QStringLiteral("VR_MULTA_RESCISORIA")};

// Trims the text and gives NULL when it is blank.
TValor TextoOuNulo(const QString& texto) {
    const QString limpo = texto.trimmed();
    return limpo.isEmpty() ? TValor::Nulo() : TValor(limpo);
}

// Only NO_EMPREGADO and DT_ADMISSAO_GUIA are taken as sort columns, each followed by the PIS. Any
// other text falls back to PIS then admission, so the caller's text reaches the SQL only when it
// is one of those two names.
QString Ordem(const QString& coluna) {
    if (coluna == u"NO_EMPREGADO" || coluna == u"DT_ADMISSAO_GUIA")
        return coluna + QStringLiteral(", NU_PIS_GUIA");
    return QStringLiteral("NU_PIS_GUIA, DT_ADMISSAO_GUIA");
}

} // namespace

TGuiaTrabalhador::TGuiaTrabalhador(TDBUtils* banco) : TNegocio(banco) {}

TGuiaTrabalhador::~TGuiaTrabalhador() = default;

// indice must lie between 0 and kQuantidadeValores - 1; the array is read without a check.
const char* TGuiaTrabalhador::ColunaValor(int indice) {
    return kColunasValores[indice];
}

// Example: with prefix "T." the result begins "COALESCE(T.VR_DEPOSITO_ANTERIOR_RESCISAO, 0) +
// COALESCE(T.VR_JAM_ANTERIOR_RESCISAO, 0) + ...", one term per amount column. COALESCE stops one
// NULL amount from making the whole sum NULL.
QString TGuiaTrabalhador::SomaValores(const QString& prefixo) {
    QStringList parcelas;
    for (const char* coluna : kColunasValores)
        parcelas << QStringLiteral("COALESCE(%1%2, 0)").arg(prefixo, QLatin1String(coluna));
    return parcelas.join(QStringLiteral(" + "));
}

void TGuiaTrabalhador::Limpar() {
    m_CodigoBarras.clear();
    m_PIS = 0;
    m_Nome.clear();
    m_DataNascimento = NullDate;
    m_CTPS = 0;
    m_SerieCTPS = 0;
    m_DataAdmissao = NullDate;
    m_Categoria = 0;
    m_DataOpcao = NullDate;
    m_DataMovimentacao = NullDate;
    m_CodigoMovimentacao.clear();
    m_AvisoPrevio = 0;
    m_TipoInscricaoTomador = 0;
    m_InscricaoTomador = 0;
    m_DataDissidio = NullDate;
    m_RemuneracaoAnterior = 0;
    m_RemuneracaoRescisao = 0;
    m_ValorAvisoPrevio = 0;
    m_SaldoRescisorio = 0;
    // Every amount is reset, so Valor() of a cleared line is 0.
    m_Valores.fill(0);
}

void TGuiaTrabalhador::CarregarRegistro() {
    TNegocio::CarregarRegistro();
    const auto campo = [this](const char* nome) -> const TValor& { return Campo(QLatin1String(nome)); };
    m_CodigoBarras = campo("CO_BARRAS").AsString().trimmed();
    m_PIS = campo("NU_PIS_GUIA").AsInt64();
    m_Nome = campo("NO_EMPREGADO").AsString().trimmed();
    m_DataNascimento = campo("DT_NASCIMENTO").AsDateTime();
    m_CTPS = campo("NU_CTPS").AsInt64();
    m_SerieCTPS = campo("NU_SERIE_CTPS").AsInt64();
    m_DataAdmissao = campo("DT_ADMISSAO_GUIA").AsDateTime();
    m_Categoria = campo("NU_CATEGORIA_GUIA").AsInteger();
    m_DataOpcao = campo("DT_OPCAO").AsDateTime();
    m_DataMovimentacao = campo("DT_MOVIMENTACAO").AsDateTime();
    m_CodigoMovimentacao = campo("CO_MOVIMENTACAO_GUIA").AsString().trimmed();
    m_AvisoPrevio = campo("IC_AVISO_PREVIO").AsInteger();
    m_TipoInscricaoTomador = campo("NU_TIPO_INSO_TMDR_GUIA").AsInteger();
    m_InscricaoTomador = campo("NU_INSCRICAO_TMDR_GUIA").AsInt64();
    m_DataDissidio = campo("DT_DISSIDIO").AsDateTime();
    m_RemuneracaoAnterior = campo("VR_REMUNERACAO_ANTERIOR_RSCSO").AsFloat();
    m_RemuneracaoRescisao = campo("VR_REMUNERACAO_RESCISAO").AsFloat();
    m_ValorAvisoPrevio = campo("VR_AVISO_PREVIO").AsFloat();
    // m_SaldoRescisorio comes from VR_MULTA_RESCISORIA, and Gravar writes it back to that column.
    m_SaldoRescisorio = campo("VR_MULTA_RESCISORIA").AsFloat();
    // Each amount is read by its name in kColunasValores. The queries in this file select T.*,
    // which includes all of them.
    for (int i = 0; i < kQuantidadeValores; ++i)
        m_Valores.at(static_cast<size_t>(i)) = campo(kColunasValores[i]).AsFloat();
}

// Adds up the amounts loaded in m_Valores, the same columns that SomaValores adds in SQL.
double TGuiaTrabalhador::Valor() const {
    double soma = 0;
    for (const double valor : m_Valores)
        soma += valor;
    return soma;
}

bool TGuiaTrabalhador::Gravar() {
    if (m_CodigoBarras.trimmed().isEmpty()) {
        DefinirCodigoErro(QStringLiteral("0250"));
        return false;
    }
    // Bound in the order of kColunas, and the amounts are appended after them in the order of
    // kColunasValores. kColunas, kColunasValores and this initializer must change together.
    TParametros parametros{m_CodigoBarras,
                           m_PIS,
                           TValor::Data(m_DataAdmissao),
                           m_Categoria,
                           TextoOuNulo(m_Nome),
                           TValor::Data(m_DataOpcao),
                           TValor::Data(m_DataMovimentacao),
                           TextoOuNulo(m_CodigoMovimentacao),
                           m_AvisoPrevio,
                           TValor::Data(m_DataDissidio),
                           TValor::Data(m_DataNascimento),
                           m_CTPS,
                           m_SerieCTPS,
                           m_TipoInscricaoTomador,
                           m_InscricaoTomador,
                           m_RemuneracaoAnterior,
                           m_RemuneracaoRescisao,
                           m_ValorAvisoPrevio,
                           m_SaldoRescisorio};
    // Columns and values grow in the same loop, which keeps each amount beside its column name.
    QStringList colunas = kColunas;
    for (int i = 0; i < kQuantidadeValores; ++i) {
        colunas << QLatin1String(kColunasValores[i]);
        parametros.push_back(m_Valores.at(static_cast<size_t>(i)));
    }
    // One marker for each column: the 19 fixed columns plus twenty amounts gives 39 markers.
    QStringList marcas;
    for (qsizetype i = 0; i < colunas.size(); ++i)
        marcas << QStringLiteral("?");
    try {
        // The line is matched on bar code, PIS, category and admission. Writing the same worker
        // again under the same guide overwrites its row instead of adding one.
        Banco().Execute(QStringLiteral("UPDATE OR INSERT INTO SFGTBG09_GUIA_INDIVIDUAL (") +
                            colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                            marcas.join(QStringLiteral(", ")) +
                            QStringLiteral(") MATCHING (CO_BARRAS, NU_PIS_GUIA, NU_CATEGORIA_GUIA, "
                                           "DT_ADMISSAO_GUIA)"),
                        parametros);
        return true;
    } catch (const EBancoDados&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
}

// Shared by the queries. A failure gives 0144 and false, an empty result gives false with no code
// set here, and otherwise the first row is loaded.
bool TGuiaTrabalhador::Carregar(const QString& sql, const TParametros& parametros) {
    try {
        Consultar(sql, parametros);
    } catch (const EBancoDados&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
    if (Resultado().Vazio())
        return false;
    Primeiro();
    return true;
}

bool TGuiaTrabalhador::ListarPorGuia(const QString& codigoBarras, const QString& ordem) {
    // VR_GUIA here is the line's own sum of amounts, selected beside T.*. ordem passes through
    // Ordem, so only the two known columns change the sort.
    return Carregar(QStringLiteral("SELECT T.*, ") + SomaValores(QStringLiteral("T.")) +
                        QStringLiteral(" AS VR_GUIA FROM SFGTBG09_GUIA_INDIVIDUAL T WHERE T.CO_BARRAS = ? "
                                       "ORDER BY ") +
                        Ordem(ordem),
                    {codigoBarras});
}

bool TGuiaTrabalhador::ConsultarGuiaProcessada(const TChaveVinculo& vinculo) {
    // The company's type and inscription are matched on the guide, and the PIS, category and
    // admission on the line. Only guides with both a settlement and a processing date count, so a
    // guide written without them is not found.
    return Carregar(QStringLiteral("SELECT FIRST 1 T.* FROM SFGTBG09_GUIA_INDIVIDUAL T "
                                   "JOIN SFGTBG08_GUIA_TOTALIZADORA G ON G.CO_BARRAS = T.CO_BARRAS "
                                   "WHERE G.NU_TIPO_INSCRICAO_GUIA = ? AND G.NU_INSCRICAO_GUIA = ? "
                                   "AND T.NU_PIS_GUIA = ? AND T.NU_CATEGORIA_GUIA = ? AND "
                                   "T.DT_ADMISSAO_GUIA = ? AND G.DT_QUITACAO IS NOT NULL AND "
                                   "G.DT_PROCESSAMENTO IS NOT NULL"),
                    {vinculo.tipoInscricao, vinculo.inscricao, vinculo.pis, vinculo.categoria,
                     TValor::Data(vinculo.admissao)});
}
