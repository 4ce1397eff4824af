/*
 * Reads and writes a bond's termination information in SFGTBG06_INFORMACAO_RESCISAO and validates
 * the typed values against the bond and the minimum table SFGTBT14. The select list is the 14
 * declared columns, the complement deposit, the balance JAM and 24 computed-part columns.
 * CarregarRegistro and GravarValoresCalculados index the computed columns six per part, so
 * kColunasParcelas, ColunasCalculadas and those loops must stay in step. Each validation clears
 * the error code, sets at most one code, and answers whether it stayed empty; SequenciaInformacoes
 * chains them in entry order. Queries turn database errors into 0144, while the insert and both
 * updates catch nothing.
 */
#include "TRescisao.h"

#include "EBancoDados.h"
#include "TValidacao.h"
#include "TVinculo.h"

namespace {

// The insert takes its fourteen placeholders in this order: the five-column bond key first, then
// the nine values IncluirInformacoes appends.
const QString kColunasDeclaradas = QStringLiteral(
    "NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, NU_CATEGORIA, DT_ADMISSAO_VINCULO, DT_DISSIDIO, "
    "VR_DISSIDIO, VR_REMUNERACAO_ANTERIOR_RSCSO, VR_REMUNERACAO_RESCISAO, VR_AVISO_PREVIO, "
    "IC_TIPO_PNSO_ALMNA, VR_PENSAO_ALMNA, IC_ORIGEM_SALDO_RESCISORIO, VR_SALDO_RESCISORIO");

// The column suffix of each computed part and the name of its fine-on-contribution column.
struct TColunasParcela {
    const char* sufixo;
    const char* multaContribuicao;
};
// The array order is the order of m_Parcelas. The fine-on-contribution column is written out
// because its name does not always follow the suffix; for ANTERIOR_RESCISAO it ends in
// ANTERIOR_RSCSO.
const TColunasParcela kColunasParcelas[4] = {
    {"ANTERIOR_RESCISAO", "VR_MULTA_CNTRO_ANTERIOR_RSCSO"},
    {"RESCISAO", "VR_MULTA_CNTRO_RESCISAO"},
    {"AVISO_PREVIO", "VR_MULTA_CNTRO_AVISO_PREVIO"},
    {"MULTA_RESCISORIA", "VR_MULTA_CNTRO_MULTA_RESCISORIA"},
};

// Built once: every load and every save of a bond's computed parts reads this list.
const QStringList& ColunasCalculadas() {
    // Each part gives six names in a fixed order. For "RESCISAO" they are DT_DEVIDA_RESCISAO,
    // VR_DEPOSITO_RESCISAO, VR_JAM_RESCISAO, VR_MULTA_RESCISAO, VR_CNTRO_RESCISAO and
    // VR_MULTA_CNTRO_RESCISAO, 24 names in all.
    static const QStringList colunas = [] {
        QStringList lista;
        for (const auto& parcela : kColunasParcelas) {
            const QString sufixo = QString::fromLatin1(parcela.sufixo);
            lista << "DT_DEVIDA_" + sufixo << "VR_DEPOSITO_" + sufixo << "VR_JAM_" + sufixo
                  << "VR_MULTA_" + sufixo << "VR_CNTRO_" + sufixo
                  << QString::fromLatin1(parcela.multaContribuicao);
        }
        return lista;
    }();
    return colunas;
}

// "UPDATE ... SET <the JAM of the balance and the computed parts> WHERE <bond key>".
const QString& TextoGravacaoCalculados() {
    // The placeholders are the balance JAM first, then the 24 part columns, then the bond-key
    // condition. GravarValoresCalculados must supply its values in exactly this order.
    static const QString texto = [] {
        QStringList atribuicoes{QStringLiteral("VR_JAM_SALDO_RESCISORIO = ?")};
        for (const QString& coluna : ColunasCalculadas())
            atribuicoes << coluna + " = ?";
        return "UPDATE SFGTBG06_INFORMACAO_RESCISAO SET " + atribuicoes.join(", ") + " WHERE " +
               TChaveVinculo::Condicao();
    }();
    return texto;
}

// A date counts as informed only when its value is above zero.
bool Positiva(TDateTime data) {
    return data > 0;
}

} // namespace

TRescisao::TRescisao(TDBUtils* banco) : TNegocio(banco) {
    // The select list is built once and shared by every instance, without a prefix.
    static const QString select = "SELECT " + Colunas();
    DefinirTextoSelect(select);
    DefinirTextoFrom(QStringLiteral(" FROM SFGTBG06_INFORMACAO_RESCISAO"));
}

// Gives 40 names: the 14 declared, the complement deposit, the balance JAM and the 24 computed. A
// prefix such as "R." turns every name into "R.NU_TIPO_INSO_EMPRA" and so on, for queries that
// alias the table.
QString TRescisao::Colunas(const QString& prefixo) {
    QStringList colunas = kColunasDeclaradas.split(QStringLiteral(", "));
    colunas << QStringLiteral("VR_DEPOSITO_CMPLO_SALDO") << QStringLiteral("VR_JAM_SALDO_RESCISORIO")
            << ColunasCalculadas();
    if (!prefixo.isEmpty())
        for (QString& coluna : colunas)
            coluna.prepend(prefixo);
    return colunas.join(QStringLiteral(", "));
}

TRescisao::~TRescisao() = default;

// The origin defaults to "N", the same value used for a blank column and for a zero company
// balance. m_Carregado goes false, so Vinculo will not look up a stale key.
void TRescisao::Limpar() {
    m_Chave = TChaveVinculo();
    m_DataDissidio = NullDate;
    m_ValorDissidio = 0;
    m_RemuneracaoAnterior = 0;
    m_RemuneracaoRescisao = 0;
    m_ValorAvisoPrevio = 0;
    m_SaldoRescisorio = 0;
    m_OrigemSaldoRescisorio = QStringLiteral("N");
    m_JAMSaldoRescisorio = 0;
    m_DepositoComplementoSaldo = 0;
    m_TipoPensaoAlimenticia.clear();
    m_PensaoAlimenticia = 0;
    m_Parcelas = {};
    m_Carregado = false;
}

void TRescisao::LiberarAgregados() {
    m_Vinculo.reset();
}

void TRescisao::CarregarRegistro() {
    TNegocio::CarregarRegistro();
    // Resets every field after the base load, so no column missing from the row keeps a value from
    // the previous record.
    Limpar();
    m_Chave = TChaveVinculo::DaLinha(Resultado());
    m_DataDissidio = Campo("DT_DISSIDIO").AsDateTime();
    m_ValorDissidio = Campo("VR_DISSIDIO").AsFloat();
    m_RemuneracaoAnterior = Campo("VR_REMUNERACAO_ANTERIOR_RSCSO").AsFloat();
    m_RemuneracaoRescisao = Campo("VR_REMUNERACAO_RESCISAO").AsFloat();
    m_ValorAvisoPrevio = Campo("VR_AVISO_PREVIO").AsFloat();
    m_SaldoRescisorio = Campo("VR_SALDO_RESCISORIO").AsFloat();
    m_OrigemSaldoRescisorio = Campo("IC_ORIGEM_SALDO_RESCISORIO").AsString().trimmed();
    if (m_OrigemSaldoRescisorio.isEmpty())
        m_OrigemSaldoRescisorio = QStringLiteral("N");
    m_JAMSaldoRescisorio = Campo("VR_JAM_SALDO_RESCISORIO").AsFloat();
    m_DepositoComplementoSaldo = Campo("VR_DEPOSITO_CMPLO_SALDO").AsFloat();
    m_TipoPensaoAlimenticia = Campo("IC_TIPO_PNSO_ALMNA").AsString();
    m_PensaoAlimenticia = Campo("VR_PENSAO_ALMNA").AsFloat();
    const QStringList colunas = ColunasCalculadas();
    // Part i reads columns i*6 to i*6+5; for example, the notice part (i = 2) reads columns 12 to
    // 17.
    for (size_t i = 0; i < m_Parcelas.size(); ++i) {
        const int base = static_cast<int>(i) * 6;
        TParcelaRescisao& parcela = m_Parcelas.at(i);
        parcela.dataDevida = Campo(colunas.at(base)).AsDateTime();
        parcela.deposito = Campo(colunas.at(base + 1)).AsFloat();
        parcela.jam = Campo(colunas.at(base + 2)).AsFloat();
        parcela.multa = Campo(colunas.at(base + 3)).AsFloat();
        parcela.contribuicao = Campo(colunas.at(base + 4)).AsFloat();
        parcela.multaContribuicao = Campo(colunas.at(base + 5)).AsFloat();
    }
    // Set last, so Vinculo looks the bond up only with a fully loaded key.
    m_Carregado = true;
}

// Runs the select with the bond-key condition and moves to the first row. It answers true when a
// row exists. On a database error it sets 0144 and answers false.
bool TRescisao::ConsultarRescisao(const TChaveVinculo& chave) {
    try {
        Consultar(TextoSelect() + TextoFrom() + " WHERE " + TChaveVinculo::Condicao(), chave.Parametros());
        Primeiro();
        return !Fim();
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        return false;
    }
}

// A bond supplied through m_VinculoDono takes precedence. Otherwise a bond is created on first use
// with the same access object, and it is looked up by the loaded key only when a record was loaded
// and CarregarAgregados() agrees. It is cached until LiberarAgregados drops it.
TVinculo& TRescisao::Vinculo() {
    if (m_VinculoDono != nullptr)
        return *m_VinculoDono;
    if (!m_Vinculo) {
        m_Vinculo = std::make_unique<TVinculo>(&Banco());
        if (m_Carregado && CarregarAgregados())
            m_Vinculo->ConsultarVinculo(m_Chave);
    }
    return *m_Vinculo;
}

// Writes only the declared columns; the computed ones are left for GravarValoresCalculados.
void TRescisao::IncluirInformacoes(const TChaveVinculo& chave) {
    TParametros parametros = chave.Parametros();
    parametros.insert(parametros.end(), {TValor::Data(m_DataDissidio), m_ValorDissidio, m_RemuneracaoAnterior,
                                         m_RemuneracaoRescisao, m_ValorAvisoPrevio, m_TipoPensaoAlimenticia,
                                         m_PensaoAlimenticia, m_OrigemSaldoRescisorio, m_SaldoRescisorio});
    Banco().Execute("INSERT INTO SFGTBG06_INFORMACAO_RESCISAO (" + kColunasDeclaradas +
                        ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    parametros);
}

// The nine values follow the SET list, not kColunasDeclaradas: saldo and origin come before the
// pension here. The key values follow for the WHERE clause.
void TRescisao::AlterarInformacoes(const TChaveVinculo& chave) {
    TParametros parametros = {TValor::Data(m_DataDissidio), m_ValorDissidio,         m_RemuneracaoAnterior,
                              m_RemuneracaoRescisao,        m_ValorAvisoPrevio,      m_SaldoRescisorio,
                              m_OrigemSaldoRescisorio,      m_TipoPensaoAlimenticia, m_PensaoAlimenticia};
    const TParametros chaves = chave.Parametros();
    parametros.insert(parametros.end(), chaves.begin(), chaves.end());
    Banco().Execute("UPDATE SFGTBG06_INFORMACAO_RESCISAO SET DT_DISSIDIO = ?, VR_DISSIDIO = ?, "
                    "VR_REMUNERACAO_ANTERIOR_RSCSO = ?, VR_REMUNERACAO_RESCISAO = ?, VR_AVISO_PREVIO = ?, "
                    "VR_SALDO_RESCISORIO = ?, IC_ORIGEM_SALDO_RESCISORIO = ?, IC_TIPO_PNSO_ALMNA = ?, "
                    "VR_PENSAO_ALMNA = ? WHERE " +
                        TChaveVinculo::Condicao(),
                    parametros);
}

void TRescisao::GravarValoresCalculados(const TChaveVinculo& chave) {
    TParametros parametros{m_JAMSaldoRescisorio};
    // Reserves room for 1 JAM value, 24 part values and the 5 key values.
    parametros.reserve(1 + m_Parcelas.size() * 6 + 5);
    for (const TParcelaRescisao& parcela : m_Parcelas)
        parametros.insert(parametros.end(), {TValor::Data(parcela.dataDevida), parcela.deposito, parcela.jam,
                                             parcela.multa, parcela.contribuicao, parcela.multaContribuicao});
    const TParametros chaves = chave.Parametros();
    parametros.insert(parametros.end(), chaves.begin(), chaves.end());
    Banco().Execute(TextoGravacaoCalculados(), parametros);
}

// May load the bond through Vinculo().
bool TRescisao::MovimentoI3() {
    return Vinculo().CodigoMovimentacao().trimmed() == QLatin1String("I3");
}

// Checks stop at the first hit. ValidarData's 2 gives 0472 and its 1 gives 0048. Only a positive
// date is compared with the bond: an admission after it gives 0047, a movement date on or before
// it gives 0409, and category 5 gives 0473.
bool TRescisao::ValidarDataDissidio() {
    DefinirCodigoErro(QString());
    const int validade = TValidacao::ValidarData(m_DataDissidio);
    if (validade == 2)
        DefinirCodigoErro("0472");
    else if (validade == 1)
        DefinirCodigoErro("0048");
    else if (Positiva(m_DataDissidio)) {
        TVinculo& vinculo = Vinculo();
        if (vinculo.DataAdmissao() > m_DataDissidio)
            DefinirCodigoErro("0047");
        else if (TDataHora::EhData(vinculo.DataMovimentacao()) &&
                 vinculo.DataMovimentacao() >= m_DataDissidio)
            DefinirCodigoErro("0409");
        else if (vinculo.Categoria() == 5)
            DefinirCodigoErro("0473");
    }
    return CodigoErro().isEmpty();
}

// A non-zero value is refused for category 5 (0474) or without a date (0191). A positive value is
// also refused under I3 (0444) or when the balance origin is not "N" (0482). A zero value with a
// positive date gives 0136.
bool TRescisao::ValidarValorDissidio() {
    DefinirCodigoErro(QString());
    if (m_ValorDissidio != 0) {
        if (Vinculo().Categoria() == 5)
            DefinirCodigoErro("0474");
        else if (!TDataHora::EhData(m_DataDissidio))
            DefinirCodigoErro("0191");
        else if (m_ValorDissidio > 0 && MovimentoI3())
            DefinirCodigoErro("0444");
        else if (m_ValorDissidio > 0 && m_OrigemSaldoRescisorio != QLatin1String("N"))
            DefinirCodigoErro("0482");
    } else if (Positiva(m_DataDissidio)) {
        DefinirCodigoErro("0136");
    } else {
        m_ValorDissidio = 0;
    }
    return CodigoErro().isEmpty();
}

bool TRescisao::ValidarValoresI3(bool codigo0455) {
    DefinirCodigoErro(QString());
    // Only I3 bonds are checked here. For example, 0 + 0 + 0 gives 0455 or 0225, depending on the
    // flag.
    if (MovimentoI3() && m_RemuneracaoAnterior + m_RemuneracaoRescisao + m_ValorAvisoPrevio == 0)
        DefinirCodigoErro(codigo0455 ? "0455" : "0225");
    return CodigoErro().isEmpty();
}

// Does not clear the code, so a code set earlier by the caller survives. When no minimum applies,
// the answer is the current code. A value of 0 always passes. For example, a minimum of 500 with a
// value of 300 gives 0448 at rate 8 and 0447 at rate 2; any other rate sets nothing.
bool TRescisao::VerificarMinimo(double valor, TDateTime data) {
    double minimo = 0;
    double aliquota = 0;
    if (!ConsultarAliquotaMinimo(Vinculo().Categoria(), data, true, minimo, aliquota))
        return CodigoErro().isEmpty();
    if (valor > 0 && valor < minimo) {
        if (aliquota == 2)
            DefinirCodigoErro("0447");
        else if (aliquota == 8)
            DefinirCodigoErro("0448");
    }
    return CodigoErro().isEmpty();
}

bool TRescisao::ValidarRemuneracaoAnterior() {
    DefinirCodigoErro(QString());
    TVinculo& vinculo = Vinculo();
    // ParaData gives an invalid QDate when there is no movement date, which skips both the month
    // comparison and the minimum check.
    const QDate rescisao = TDataHora::ParaData(vinculo.DataMovimentacao());
    const QDate admissao = TDataHora::ParaData(vinculo.DataAdmissao());
    if (m_RemuneracaoAnterior > 0 && Positiva(m_DataDissidio))
        DefinirCodigoErro("0186");
    else if (m_RemuneracaoAnterior > 0 && rescisao.isValid() && admissao.isValid() &&
             rescisao.year() == admissao.year() && rescisao.month() == admissao.month())
        DefinirCodigoErro("0425");
    // In every case the minimum check runs; a code it sets replaces the earlier one.
    if (rescisao.isValid())
        VerificarMinimo(m_RemuneracaoAnterior, TDataHora::DeData(rescisao.addMonths(-1)));
    return CodigoErro().isEmpty();
}

bool TRescisao::ValidarRemuneracaoRescisao() {
    DefinirCodigoErro(QString());
    // The minimum check runs only when 0187 was not set, and uses the movement date itself.
    if (m_RemuneracaoRescisao > 0 && Positiva(m_DataDissidio))
        DefinirCodigoErro("0187");
    else if (TDataHora::EhData(Vinculo().DataMovimentacao()))
        VerificarMinimo(m_RemuneracaoRescisao, Vinculo().DataMovimentacao());
    return CodigoErro().isEmpty();
}

bool TRescisao::ValidarValorAvisoPrevio() {
    DefinirCodigoErro(QString());
    TVinculo& vinculo = Vinculo();
    const int aviso = vinculo.AvisoPrevio();
    // Kind 2 demands a positive value. Kinds 1 and 3 refuse one unless the movement is I3. A
    // positive value under I3 always gives 0428. The minimum check runs only when no code was set.
    if (aviso == 2 && !(m_ValorAvisoPrevio > 0))
        DefinirCodigoErro("0391");
    else if ((aviso == 1 || aviso == 3) && m_ValorAvisoPrevio > 0 && !MovimentoI3())
        DefinirCodigoErro("0392");
    else if (m_ValorAvisoPrevio > 0 && MovimentoI3())
        DefinirCodigoErro("0428");
    else if (TDataHora::EhData(vinculo.DataMovimentacao()))
        VerificarMinimo(m_ValorAvisoPrevio, vinculo.DataMovimentacao());
    return CodigoErro().isEmpty();
}

bool TRescisao::ValidarTipoPensao() {
    DefinirCodigoErro(QString());
    // Trimmed and upper-cased, so " p" passes.
    const QString tipo = m_TipoPensaoAlimenticia.trimmed().toUpper();
    if (tipo.isEmpty())
        DefinirCodigoErro("0081");
    else if (tipo != QLatin1String("N") && tipo != QLatin1String("P") && tipo != QLatin1String("V"))
        DefinirCodigoErro("0082");
    return CodigoErro().isEmpty();
}

bool TRescisao::ValidarPercentualPensao() {
    DefinirCodigoErro(QString());
    // Compares the stored text exactly, with no trim and no upper-casing. "N" sets the value to 0
    // as a side effect.
    if (m_TipoPensaoAlimenticia == QLatin1String("P") && !(m_PensaoAlimenticia > 0))
        DefinirCodigoErro("0183");
    else if (m_TipoPensaoAlimenticia == QLatin1String("N"))
        m_PensaoAlimenticia = 0;
    return CodigoErro().isEmpty();
}

bool TRescisao::ValidarPercentualPensaoEntrada() {
    DefinirCodigoErro(QString());
    // Upper-cased but not trimmed. Unlike ValidarPercentualPensao, it also refuses a percentage
    // above 100.
    if (m_TipoPensaoAlimenticia.toUpper() == QLatin1String("P")) {
        if (!(m_PensaoAlimenticia > 0))
            DefinirCodigoErro("0183");
        else if (m_PensaoAlimenticia > 100)
            DefinirCodigoErro("0378");
    }
    return CodigoErro().isEmpty();
}

bool TRescisao::ValidarValorPensao() {
    DefinirCodigoErro(QString());
    // Exact comparison; "N" zeroes the value, as in ValidarPercentualPensao.
    if (m_TipoPensaoAlimenticia == QLatin1String("V") && !(m_PensaoAlimenticia > 0))
        DefinirCodigoErro("0210");
    else if (m_TipoPensaoAlimenticia == QLatin1String("N"))
        m_PensaoAlimenticia = 0;
    return CodigoErro().isEmpty();
}

bool TRescisao::ValidarValorPensaoEntrada() {
    DefinirCodigoErro(QString());
    // Upper-cased but not trimmed, and it never zeroes the value.
    if (m_TipoPensaoAlimenticia.toUpper() == QLatin1String("V") && !(m_PensaoAlimenticia > 0))
        DefinirCodigoErro("0210");
    return CodigoErro().isEmpty();
}

bool TRescisao::ValidarValoresInformados() {
    DefinirCodigoErro(QString());
    // Six values are added up, including the balance, the dissídio and the complement deposit.
    // Outside I3, a zero sum gives 0225.
    const double soma = m_RemuneracaoAnterior + m_RemuneracaoRescisao + m_ValorAvisoPrevio +
                        m_SaldoRescisorio + m_ValorDissidio + m_DepositoComplementoSaldo;
    if (!MovimentoI3() && soma == 0)
        DefinirCodigoErro("0225");
    return CodigoErro().isEmpty();
}

bool TRescisao::ValidarInformacoes() {
    QString codigo;
    // True when the sequence reports no failing step, that is, when the first code is empty.
    return SequenciaInformacoes().Primeira(codigo).isEmpty();
}

// Each step pairs a field name with a check and the code reader. Two steps share
// "remuneracaoAnterior" and two share "valorPensao". The dissídio date step passes when the date
// is NullDate. The order decides which code is reported first.
TSequenciaValidacao TRescisao::SequenciaInformacoes() {
    auto codigo = [this] { return CodigoErro(); };
    TSequenciaValidacao sequencia;
    sequencia.Adicionar(
        QStringLiteral("dataDissidio"),
        [this] { return m_DataDissidio == NullDate || ValidarDataDissidio(); }, codigo);
    sequencia.Adicionar(
        QStringLiteral("valorDissidio"), [this] { return ValidarValorDissidio(); }, codigo);
    sequencia.Adicionar(
        QStringLiteral("remuneracaoAnterior"), [this] { return ValidarValoresI3(false); }, codigo);
    sequencia.Adicionar(
        QStringLiteral("remuneracaoAnterior"), [this] { return ValidarRemuneracaoAnterior(); }, codigo);
    sequencia.Adicionar(
        QStringLiteral("remuneracaoRescisao"), [this] { return ValidarRemuneracaoRescisao(); }, codigo);
    sequencia.Adicionar(
        QStringLiteral("valorAvisoPrevio"), [this] { return ValidarValorAvisoPrevio(); }, codigo);
    sequencia.Adicionar(
        QStringLiteral("tipoPensao"), [this] { return ValidarTipoPensao(); }, codigo);
    sequencia.Adicionar(
        QStringLiteral("valorPensao"), [this] { return ValidarPercentualPensao(); }, codigo);
    sequencia.Adicionar(
        QStringLiteral("valorPensao"), [this] { return ValidarValorPensao(); }, codigo);
    return sequencia;
}

void TRescisao::InformarSaldoEmpresa(double saldo) {
    m_SaldoRescisorio = saldo;
    // A positive balance marks its origin "E"; 0 or a negative balance gives "N".
    // ValidarValorDissidio's 0482 depends on this.
    m_OrigemSaldoRescisorio = saldo > 0 ? QStringLiteral("E") : QStringLiteral("N");
}

bool TRescisao::ConsultarAliquotaMinimo(int categoria, TDateTime data, bool minimoRemuneracao, double& minimo,
                                        double& aliquota) {
    const QDate dia = TDataHora::ParaData(data);
    if (!dia.isValid())
        return false;
    // Competence as yyyymm: 15 March 2010 gives 201003.
    const int competencia = dia.year() * 100 + dia.month();
    try {
        const auto linhas = Banco().Query(
            "SELECT AA_COMPETENCIA_ALIQUOTA, MM_COMPETENCIA_ALIQUOTA, PC_ALIQUOTA, VR_REMUNERACAO_MINIMA, "
            "VR_SALDO_RESCISORIO_MINIMO FROM SFGTBT14_ALIQUOTA_CALCULO_DPSTO WHERE NU_CATEGORIA = ? "
            "ORDER BY AA_COMPETENCIA_ALIQUOTA DESC, MM_COMPETENCIA_ALIQUOTA DESC",
            {categoria});
        for (linhas->Primeiro(); !linhas->Fim(); linhas->Proximo()) {
            const int linha = linhas->Campo("AA_COMPETENCIA_ALIQUOTA").AsInteger() * 100 +
                              linhas->Campo("MM_COMPETENCIA_ALIQUOTA").AsInteger();
            // Rows come newest first, so the first row whose competence is not after the date is
            // the one in force. For 201003, a 201001 row wins over 200905. When the answer is
            // false, minimo and aliquota are left unchanged.
            if (linha <= competencia) {
                minimo =
                    linhas->Campo(minimoRemuneracao ? "VR_REMUNERACAO_MINIMA" : "VR_SALDO_RESCISORIO_MINIMO")
                        .AsFloat();
                aliquota = linhas->Campo("PC_ALIQUOTA").AsFloat();
                return true;
            }
        }
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
    }
    return false;
}

bool TRescisao::LimparValoresCalculados(int tipo, int categoria, TDateTime admissao, qint64 pis,
                                        qint64 inscricao) {
    QString filtro;
    TParametros parametros;
    // A negative tipo or inscricao drops the company filter, and a negative pis drops the bond
    // filter. With both dropped, every bond in movement state 2 or 3 loses its computed values.
    // The parameters are appended in the same order as the filter text.
    if (tipo >= 0 && inscricao >= 0) {
        filtro += QStringLiteral(" AND V.NU_TIPO_INSO_EMPRA = ? AND V.NU_INSCRICAO = ?");
        parametros.insert(parametros.end(), {tipo, inscricao});
    }
    if (pis >= 0) {
        filtro += QStringLiteral(" AND V.NU_PIS = ? AND V.NU_CATEGORIA = ? AND V.DT_ADMISSAO_VINCULO = ?");
        parametros.insert(parametros.end(), {pis, categoria, TValor::Data(admissao)});
    }
    QStringList atribuicoes;
    for (const QString& coluna : ColunasCalculadas())
        atribuicoes << coluna + " = NULL";
    // Clears the 24 part columns and the balance JAM, the same set GravarValoresCalculados writes.
    atribuicoes << QStringLiteral("VR_JAM_SALDO_RESCISORIO = NULL");
    try {
        Banco().Execute("UPDATE SFGTBG06_INFORMACAO_RESCISAO R SET " + atribuicoes.join(", ") +
                            " WHERE EXISTS (SELECT 1 FROM SFGTBG04_VINCULO_EMPREGATICIO V WHERE "
                            "V.NU_TIPO_INSO_EMPRA = R.NU_TIPO_INSO_EMPRA AND V.NU_INSCRICAO = R.NU_INSCRICAO "
                            "AND V.NU_PIS = R.NU_PIS AND V.NU_CATEGORIA = R.NU_CATEGORIA "
                            "AND V.DT_ADMISSAO_VINCULO = R.DT_ADMISSAO_VINCULO "
                            "AND V.IC_ESTADO_MOVIMENTO IN (2, 3)" +
                            filtro + ")",
                        parametros);
        return true;
    } catch (const EBancoDados&) {
        DefinirCodigoErro("0144");
        return false;
    }
}
