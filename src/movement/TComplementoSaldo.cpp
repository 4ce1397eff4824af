/*
 * Reads and writes a bond's balance complements in SFGTBG07 and computes their deposits from the
 * rate table, currency divisors and JAM. The constructor loads the rate table once.
 * CarregarRegistro copies the current row into the fields, and Vinculo and Rescisao load the bond
 * and its termination lazily for the current key. Incluir and Alterar compute the deposit before
 * writing, while Excluir, AtualizarTotal and AtualizarTotais keep SFGTBG06's sum in step. Database
 * exceptions are caught and turned into error codes through DefinirCodigoErro.
 */
#include "TComplementoSaldo.h"

#include "EBancoDados.h"
#include "TAmbiente.h"
#include "TEscopoTransacao.h"
#include "TIndicesCalculo.h"
#include "TRescisao.h"
#include "TTruncamento.h"
#include "TVinculo.h"

#include <QDate>
#include <algorithm>

namespace {

// No competence before this year is accepted (0102).
constexpr int kPrimeiroAnoCompetencia = 1967;

// The order here is the order Incluir binds its last five parameters in, after the five key
// values.
const QString kColunas =
    QStringLiteral("NU_COMPLEMENTO, AA_COMPETENCIA, MM_COMPETENCIA, VR_REMUNERACAO, VR_DEPOSITO");

// The bond columns of SFGTBG07 matched to those of the alias.
QString JuncaoChave(const QString& complemento, const QString& outro) {
    // For ("C", "V") this gives "C.NU_TIPO_INSO_EMPRA = V.NU_TIPO_INSO_EMPRA AND ... AND
    // C.DT_ADMISSAO_VINCULO = V.DT_ADMISSAO_VINCULO", matching all five key columns.
    QStringList partes;
    for (const char* coluna :
         {"NU_TIPO_INSO_EMPRA", "NU_INSCRICAO", "NU_PIS", "NU_CATEGORIA", "DT_ADMISSAO_VINCULO"})
        partes << complemento + "." + coluna + " = " + outro + "." + coluna;
    return partes.join(QStringLiteral(" AND "));
}

// Deposito passes every intermediate result through this, not only the final one.
double T2(double valor) {
    return TTruncamento::Truncar2(valor);
}

// Packs a date as yyyymm so competences compare as integers, e.g. 15 March 1986 gives 198603.
int AnoMes(const QDate& data) {
    return data.year() * 100 + data.month();
}

} // namespace

TComplementoSaldo::TComplementoSaldo(TDBUtils* banco) : TNegocio(banco) {
    DefinirTextoSelect(QStringLiteral("SELECT NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, NU_CATEGORIA, "
                                      "DT_ADMISSAO_VINCULO, ") +
                       kColunas);
    DefinirTextoFrom(QStringLiteral(" FROM SFGTBG07_COMPLEMENTO_SALDO"));
    try {
        // When this throws, the object is still built with 0144 set. With no rows loaded,
        // AliquotaEmVigor answers 0 for every category.
        const auto linhas = Banco().Query(QStringLiteral(
            "SELECT NU_CATEGORIA, AA_COMPETENCIA_ALIQUOTA, MM_COMPETENCIA_ALIQUOTA, PC_ALIQUOTA "
            "FROM SFGTBT14_ALIQUOTA_CALCULO_DPSTO ORDER BY NU_CATEGORIA, "
            "AA_COMPETENCIA_ALIQUOTA, MM_COMPETENCIA_ALIQUOTA"));
        m_Aliquotas.reserve(static_cast<size_t>(linhas->Quantidade()));
        for (int i = 0; i < linhas->Quantidade(); ++i) {
            const TResultado::Linha& linha = linhas->LinhaEm(i);
            m_Aliquotas.push_back({linha.at(0).AsInteger(), linha.at(1).AsInteger(), linha.at(2).AsInteger(),
                                   linha.at(3).AsFloat()});
        }
    } catch (const EBancoDados&) {
        DefinirCodigoErro(QStringLiteral("0144"));
    }
}

TComplementoSaldo::~TComplementoSaldo() = default;

void TComplementoSaldo::Limpar() {
    m_Chave = TChaveVinculo();
    m_TipoComplemento = 0;
    m_AnoCompetencia = 0;
    m_MesCompetencia = 0;
    m_Remuneracao = 0;
    m_Deposito = 0;
}

void TComplementoSaldo::LiberarAgregados() {
    m_Vinculo.reset();
    m_Rescisao.reset();
}

void TComplementoSaldo::CarregarRegistro() {
    TNegocio::CarregarRegistro();
    Limpar();
    // The key is assigned directly, not through DefinirChave, so loading a row does not call
    // LiberarAgregados.
    m_Chave = TChaveVinculo::DaLinha(Resultado());
    m_TipoComplemento = Campo("NU_COMPLEMENTO").AsInteger();
    m_AnoCompetencia = Campo("AA_COMPETENCIA").AsInteger();
    m_MesCompetencia = Campo("MM_COMPETENCIA").AsInteger();
    m_Remuneracao = Campo("VR_REMUNERACAO").AsFloat();
    m_Deposito = Campo("VR_DEPOSITO").AsFloat();
}

void TComplementoSaldo::DefinirChave(const TChaveVinculo& chave) {
    // The bond and termination are freed first, so the next Vinculo() or Rescisao() loads the new
    // key instead of returning the old one.
    LiberarAgregados();
    m_Chave = chave;
}

TVinculo& TComplementoSaldo::Vinculo() {
    // Created once per key. When CarregarAgregados() is false or the key is incomplete, an empty
    // TVinculo is kept and returned, and no later call tries to load it until the aggregates are
    // freed.
    if (!m_Vinculo) {
        m_Vinculo = std::make_unique<TVinculo>(&Banco());
        if (CarregarAgregados() && m_Chave.Completa())
            m_Vinculo->ConsultarVinculo(m_Chave);
    }
    return *m_Vinculo;
}

TRescisao& TComplementoSaldo::Rescisao() {
    // Same lazy rule as Vinculo(): an empty TRescisao is kept when loading is off or the key is
    // incomplete.
    if (!m_Rescisao) {
        m_Rescisao = std::make_unique<TRescisao>(&Banco());
        if (CarregarAgregados() && m_Chave.Completa())
            m_Rescisao->ConsultarRescisao(m_Chave);
    }
    return *m_Rescisao;
}

bool TComplementoSaldo::Listar(const QString& sql, const TParametros& parametros) {
    try {
        Consultar(sql, parametros);
        Primeiro();
        // True only when the query gave at least one row, which is then the current record.
        return !Fim();
    } catch (const EBancoDados&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
}

bool TComplementoSaldo::ListarComplementos(const TChaveVinculo& chave) {
    // The key columns come from V, so even a bond without complements fills the key, while the C
    // columns come back null.
    return Listar(
        QStringLiteral("SELECT V.NU_TIPO_INSO_EMPRA, V.NU_INSCRICAO, V.NU_PIS, V.NU_CATEGORIA, "
                       "V.DT_ADMISSAO_VINCULO, C.NU_COMPLEMENTO, C.AA_COMPETENCIA, C.MM_COMPETENCIA, "
                       "C.VR_REMUNERACAO, C.VR_DEPOSITO FROM SFGTBG04_VINCULO_EMPREGATICIO V "
                       "LEFT JOIN SFGTBG07_COMPLEMENTO_SALDO C ON ") +
            JuncaoChave(QStringLiteral("C"), QStringLiteral("V")) + QStringLiteral(" WHERE ") +
            TChaveVinculo::Condicao(QStringLiteral("V.")) +
            QStringLiteral(" ORDER BY C.NU_COMPLEMENTO, C.AA_COMPETENCIA, C.MM_COMPETENCIA"),
        chave.Parametros());
}

bool TComplementoSaldo::ListarComplementosTipo(const TChaveVinculo& chave, int tipo) {
    // The key values come first and the kind last, in the order of the placeholders: Condicao()
    // and then NU_COMPLEMENTO.
    TParametros parametros = chave.Parametros();
    parametros.emplace_back(tipo);
    return Listar(TextoSelect() + TextoFrom() + " WHERE " + TChaveVinculo::Condicao() +
                      QStringLiteral(" AND NU_COMPLEMENTO = ? ORDER BY AA_COMPETENCIA, MM_COMPETENCIA"),
                  parametros);
}

bool TComplementoSaldo::PossuiComplementos(const TChaveVinculo& chave) {
    // The code is cleared first so a caller can tell false with no code (no complement) from false
    // with 0144 (failure).
    DefinirCodigoErro(QString());
    try {
        return !Banco()
                    .Query(QStringLiteral(
                               "SELECT FIRST 1 NU_COMPLEMENTO FROM SFGTBG07_COMPLEMENTO_SALDO WHERE ") +
                               TChaveVinculo::Condicao(),
                           chave.Parametros())
                    ->Vazio();
    } catch (const EBancoDados&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
}

double TComplementoSaldo::AliquotaEmVigor(int categoria, int ano, int mes) const {
    // The table is ordered by category, year and month: the last row found is the latest in force.
    double aliquota = 0;
    // For competence July 1994 (199407), a row from 199403 counts and one from 199501 does not.
    // The answer is 0 when the category has no row at or before the competence.
    const int competencia = ano * 100 + mes;
    for (const TAliquota& linha : m_Aliquotas)
        if (linha.categoria == categoria && linha.ano * 100 + linha.mes <= competencia)
            aliquota = linha.aliquota;
    return aliquota;
}

double TComplementoSaldo::Deposito(const TChaveVinculo& chave, int ano, int mes, double remuneracao,
                                   TDateTime opcao) {
    // An invalid date, such as month 13 or year 0, gives -1 with no error code.
    const QDate competencia(ano, mes, 1);
    if (!competencia.isValid())
        return -1;
    // For a remuneration of 1000 and a rate of 8, deposito0 is 80. That amount is kept unconverted
    // for the JAM step.
    const double deposito0 = T2(remuneracao * AliquotaEmVigor(chave.categoria, ano, mes) / 100);
    double deposito = deposito0;

    // The currency changes: each step applies to every competence up to its end, so they add up.
    const int anoMes = AnoMes(competencia);
    // The divisors stack for older competences. For 199001 and deposito0 = 80000, the first two
    // checks fail, the third gives 80 and the fourth gives about 0.029 before T2. Competences
    // after 199406 are not divided.
    if (anoMes >= 196701 && anoMes <= 198602)
        deposito = T2(deposito / 1000);
    if (anoMes <= 198812)
        deposito = T2(deposito / 1000);
    if (anoMes <= 199307)
        deposito = T2(deposito / 1000);
    if (anoMes <= 199406)
        deposito = T2(deposito / 2750);

    // JAM for a competence whose deposit fell due (the 10th of the next month) by the start of
    // the month after the pro-rata edition.
    const QDate edital = TDataHora::ParaData(TAmbiente::Instancia().DataEditalProrata());
    // With no edition date set, no JAM is added.
    if (edital.isValid()) {
        const QDate vencimento = competencia.addMonths(1);
        // With the edition on 15 March 2020 the limit is 1 April 2020. February 2020 falls due on
        // 10 March and gets JAM; March 2020 falls due on 10 April and does not.
        const QDate limite = QDate(edital.year(), edital.month(), 1).addMonths(1);
        if (QDate(vencimento.year(), vencimento.month(), 10) <= limite) {
            // Created on first need and kept, so RecalcularTodos's loop reuses one
            // TIndicesCalculo.
            if (!m_Indices)
                m_Indices = std::make_unique<TIndicesCalculo>(Banco());
            bool ausente = false;
            const double jam = m_Indices->JAM(chave.categoria, TDataHora::DeData(competencia), opcao,
                                              TDataHora::DeData(edital), ausente);
            // A missing index is recorded against the bond and competence. The deposit is still
            // returned, and a JAM of 0 or less adds nothing.
            if (ausente)
                m_Indices->RegistrarIndiceAusente(chave, TDataHora::DeData(competencia));
            if (jam > 0)
                deposito += T2(jam * deposito0);
        }
    }
    return T2(deposito);
}

double TComplementoSaldo::CalcularDeposito() {
    try {
        // Vinculo() may query the bond here for its option date. A database exception from that or
        // from JAM gives 0144 and -1.
        return Deposito(m_Chave, m_AnoCompetencia, m_MesCompetencia, m_Remuneracao, Vinculo().DataOpcao());
    } catch (const EBancoDados&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return -1;
    }
}

bool TComplementoSaldo::Executar(const QString& sql, const TParametros& parametros) {
    try {
        Banco().Execute(sql, parametros);
        return true;
    } catch (const EBancoDados&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
}

bool TComplementoSaldo::Incluir() {
    DefinirCodigoErro(QString());
    const double deposito = CalcularDeposito();
    // A -1 from an invalid month carries no code, so 0372 is set. A 0144 already set by
    // CalcularDeposito is kept.
    if (deposito < 0) {
        if (CodigoErro().isEmpty())
            DefinirCodigoErro(QStringLiteral("0372"));
        return false;
    }
    // Stored before the insert, so the field holds the computed value even when the insert fails.
    m_Deposito = deposito;
    TParametros parametros = m_Chave.Parametros();
    // Ten values: the five key values, then kind, year, month, remuneration and deposit, as in
    // kColunas.
    parametros.insert(parametros.end(),
                      {m_TipoComplemento, m_AnoCompetencia, m_MesCompetencia, m_Remuneracao, m_Deposito});
    return Executar("INSERT INTO SFGTBG07_COMPLEMENTO_SALDO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
                    "NU_CATEGORIA, DT_ADMISSAO_VINCULO, " +
                        kColunas + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    parametros);
}

bool TComplementoSaldo::Alterar() {
    DefinirCodigoErro(QString());
    const double deposito = CalcularDeposito();
    if (deposito < 0) {
        if (CodigoErro().isEmpty())
            DefinirCodigoErro(QStringLiteral("0372"));
        return false;
    }
    m_Deposito = deposito;
    // Values follow the placeholders in order: the two SET values, the five key values, then kind,
    // year and month.
    TParametros parametros{m_Remuneracao, m_Deposito};
    const TParametros chave = m_Chave.Parametros();
    parametros.insert(parametros.end(), chave.begin(), chave.end());
    parametros.insert(parametros.end(), {m_TipoComplemento, m_AnoCompetencia, m_MesCompetencia});
    return Executar("UPDATE SFGTBG07_COMPLEMENTO_SALDO SET VR_REMUNERACAO = ?, VR_DEPOSITO = ? WHERE " +
                        TChaveVinculo::Condicao() +
                        " AND NU_COMPLEMENTO = ? AND AA_COMPETENCIA = ? AND MM_COMPETENCIA = ?",
                    parametros);
}

bool TComplementoSaldo::Excluir(bool todos, bool atualizarTotal) {
    DefinirCodigoErro(QString());
    TParametros parametros = m_Chave.Parametros();
    QString sql = "DELETE FROM SFGTBG07_COMPLEMENTO_SALDO WHERE " + TChaveVinculo::Condicao();
    if (!todos) {
        sql += QStringLiteral(" AND NU_COMPLEMENTO = ? AND AA_COMPETENCIA = ? AND MM_COMPETENCIA = ?");
        parametros.insert(parametros.end(), {m_TipoComplemento, m_AnoCompetencia, m_MesCompetencia});
    }
    if (!Executar(sql, parametros))
        return false;
    // The total is updated only after the delete succeeded, and only when asked.
    return !atualizarTotal || AtualizarTotal();
}

bool TComplementoSaldo::AtualizarTotal() {
    DefinirCodigoErro(QString());
    TParametros parametros = m_Chave.Parametros();
    const TParametros chave = m_Chave.Parametros();
    // The same five key values are bound twice: once for the subquery's condition and once for the
    // outer one.
    parametros.insert(parametros.end(), chave.begin(), chave.end());
    return Executar(
        "UPDATE SFGTBG06_INFORMACAO_RESCISAO SET VR_DEPOSITO_CMPLO_SALDO = (SELECT SUM(VR_DEPOSITO) "
        "FROM SFGTBG07_COMPLEMENTO_SALDO WHERE " +
            TChaveVinculo::Condicao() + ") WHERE " + TChaveVinculo::Condicao(),
        parametros);
}

bool TComplementoSaldo::AtualizarTotais(int tipo, qint64 inscricao, qint64 pis, int categoria,
                                        TDateTime admissao) {
    DefinirCodigoErro(QString());
    QString filtro;
    TParametros parametros;
    // Each filter is added only when its values are not below 0; with neither filter, every
    // termination record with complements is updated.
    if (tipo >= 0 && inscricao >= 0) {
        filtro += QStringLiteral(" AND R.NU_TIPO_INSO_EMPRA = ? AND R.NU_INSCRICAO = ?");
        parametros.insert(parametros.end(), {tipo, inscricao});
    }
    if (pis >= 0) {
        filtro += QStringLiteral(" AND R.NU_PIS = ? AND R.NU_CATEGORIA = ? AND R.DT_ADMISSAO_VINCULO = ?");
        // A PIS filter also binds the category and the admission date, so callers passing a PIS
        // must supply both.
        parametros.insert(parametros.end(), {pis, categoria, TValor::Data(admissao)});
    }
    // The join is used twice. The correlated subquery sums the deposits, and EXISTS limits the
    // update to records that have complements, so other records keep their value.
    const QString juncao = JuncaoChave(QStringLiteral("C"), QStringLiteral("R"));
    return Executar(
        "UPDATE SFGTBG06_INFORMACAO_RESCISAO R SET VR_DEPOSITO_CMPLO_SALDO = (SELECT SUM(C.VR_DEPOSITO) "
        "FROM SFGTBG07_COMPLEMENTO_SALDO C WHERE " +
            juncao + ") WHERE EXISTS (SELECT 1 FROM SFGTBG07_COMPLEMENTO_SALDO C WHERE " + juncao + ")" +
            filtro,
        parametros);
}

bool TComplementoSaldo::RecalcularTodos(int tipo, qint64 inscricao, qint64 pis) {
    DefinirCodigoErro(QString());
    QString filtro;
    TParametros parametros;
    if (tipo >= 0 && inscricao >= 0) {
        filtro += QStringLiteral(" AND V.NU_TIPO_INSO_EMPRA = ? AND V.NU_INSCRICAO = ?");
        parametros.insert(parametros.end(), {tipo, inscricao});
    }
    if (pis >= 0) {
        filtro += QStringLiteral(" AND V.NU_PIS = ?");
        parametros.emplace_back(pis);
    }
    try {
        TEscopoTransacao transacao(Banco());
        // V.DT_OPCAO is read in the same query, so no bond is loaded per row.
        const auto linhas = Banco().Query(
            "SELECT C.NU_TIPO_INSO_EMPRA, C.NU_INSCRICAO, C.NU_PIS, C.NU_CATEGORIA, C.DT_ADMISSAO_VINCULO, "
            "C.NU_COMPLEMENTO, C.AA_COMPETENCIA, C.MM_COMPETENCIA, C.VR_REMUNERACAO, V.DT_OPCAO "
            "FROM SFGTBG07_COMPLEMENTO_SALDO C JOIN SFGTBG04_VINCULO_EMPREGATICIO V ON " +
                JuncaoChave(QStringLiteral("C"), QStringLiteral("V")) +
                " WHERE V.IC_ESTADO_MOVIMENTO IN (0, 1)" + filtro,
            parametros);
        for (int i = 0; i < linhas->Quantidade(); ++i) {
            const TResultado::Linha& linha = linhas->LinhaEm(i);
            // Columns 0 to 4 are the key, 5 the kind, 6 and 7 the year and month, 8 the
            // remuneration and 9 the option date.
            const TChaveVinculo chave{linha.at(0).AsInteger(), linha.at(1).AsInt64(), linha.at(2).AsInt64(),
                                      linha.at(3).AsInteger(), linha.at(4).AsDateTime()};
            const int ano = linha.at(6).AsInteger();
            const int mes = linha.at(7).AsInteger();
            const double deposito =
                Deposito(chave, ano, mes, linha.at(8).AsFloat(), linha.at(9).AsDateTime());
            // Deposito gives -1 only for an invalid month. The whole transaction is undone then,
            // not just this row.
            if (deposito < 0) {
                transacao.Desfazer();
                DefinirCodigoErro(QStringLiteral("0372"));
                return false;
            }
            TParametros atualizacao{deposito};
            const TParametros chaves = chave.Parametros();
            atualizacao.insert(atualizacao.end(), chaves.begin(), chaves.end());
            // Values follow the placeholders in order: the new deposit, the five key values, then
            // kind, year and month.
            atualizacao.insert(atualizacao.end(), {linha.at(5).AsInteger(), ano, mes});
            Banco().Execute("UPDATE SFGTBG07_COMPLEMENTO_SALDO SET VR_DEPOSITO = ? WHERE " +
                                TChaveVinculo::Condicao() +
                                " AND NU_COMPLEMENTO = ? AND AA_COMPETENCIA = ? AND MM_COMPETENCIA = ?",
                            atualizacao);
        }
        // Totals are recomputed only after every row was updated. On failure the code returns
        // before Confirmar, with the code set by Executar.
        if (!AtualizarTotais(tipo, inscricao, pis < 0 ? -1 : pis, 0, NullDate))
            return false;
        transacao.Confirmar();
        return true;
    } catch (const EBancoDados&) {
        DefinirCodigoErro(QStringLiteral("0144"));
        return false;
    }
}

bool TComplementoSaldo::ValidarComplementoPermitido() {
    DefinirCodigoErro(QString());
    // The checks short-circuit in order: with a dissídio date the bond is not loaded, and with
    // category 5 the movement code is not read.
    if (TDataHora::EhData(Rescisao().DataDissidio()) || m_Chave.categoria == 5 ||
        Vinculo().CodigoMovimentacao().trimmed() == QLatin1String("I3"))
        DefinirCodigoErro(QStringLiteral("0277"));
    return CodigoErro().isEmpty();
}

bool TComplementoSaldo::ValidarCompetencia(bool vazioPermitido) {
    DefinirCodigoErro(QString());
    // Both zero returns before the bond is loaded.
    if (vazioPermitido && m_MesCompetencia == 0 && m_AnoCompetencia == 0)
        return true;
    // For May 1990 this gives 199005. With an option date of 15 June 1990 (199006), the competence
    // is earlier and gets 0395.
    const int competencia = m_AnoCompetencia * 100 + m_MesCompetencia;
    const QDate opcao = TDataHora::ParaData(Vinculo().DataOpcao());
    const QDate rescisao = TDataHora::ParaData(Vinculo().DataMovimentacao());
    // Only the first failing check sets its code, so a year below 1000 gives 0034 and never 0102.
    if (m_MesCompetencia < 1 || m_MesCompetencia > 12 || m_AnoCompetencia < 1000)
        DefinirCodigoErro(QStringLiteral("0034"));
    else if (m_AnoCompetencia < kPrimeiroAnoCompetencia)
        DefinirCodigoErro(QStringLiteral("0102"));
    else if (opcao.isValid() && competencia < AnoMes(opcao))
        DefinirCodigoErro(QStringLiteral("0395"));
    else if (rescisao.isValid() && competencia > AnoMes(rescisao))
        DefinirCodigoErro(QStringLiteral("0411"));
    return CodigoErro().isEmpty();
}

int TComplementoSaldo::PrimeiroAnoCompetencia() {
    const QDate opcao = TDataHora::ParaData(Vinculo().DataOpcao());
    // An option in 1975 gives 1975. An option in 1960, or no valid option date, gives 1967.
    return opcao.isValid() && opcao.year() > kPrimeiroAnoCompetencia ? opcao.year() : kPrimeiroAnoCompetencia;
}

int TComplementoSaldo::UltimoAnoCompetencia(int anoAtual) {
    const QDate rescisao = TDataHora::ParaData(Vinculo().DataMovimentacao());
    // The max keeps the last year at or after the first one, e.g. a termination in 1965 still
    // gives 1967.
    return std::max(rescisao.isValid() ? rescisao.year() : anoAtual, PrimeiroAnoCompetencia());
}

bool TComplementoSaldo::ValidarRemuneracao() {
    DefinirCodigoErro(QString());
    // A competence counts as absent only when both month and year are zero.
    const bool semCompetencia = m_MesCompetencia == 0 && m_AnoCompetencia == 0;
    if (semCompetencia && m_Remuneracao > 0)
        DefinirCodigoErro(QStringLiteral("0355"));
    else if (!semCompetencia && m_Remuneracao == 0)
        DefinirCodigoErro(QStringLiteral("0356"));
    return CodigoErro().isEmpty();
}
