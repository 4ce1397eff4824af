/*
 * Builds the demonstration index tables from the rate model. Preencher validates the month and
 * resets the summary. Before opening the transaction it computes the collection dates
 * (m_Recolhimentos), which the guide and pro-rata fills both iterate. Inside the transaction it
 * marks the tables, empties them and the open collection, and fills them in a fixed order. It then
 * reloads the environment's dates and recomputes the complements, confirming only if all succeed.
 * Either failure path goes through Falhou, which clears the summary and reloads the dates from the
 * restored tables. MultaAtraso, FatorJAM and the fill helpers are pure arithmetic over the model's
 * constants, rounded to nine decimals when stored.
 */
#include "TIndicesDemonstracao.h"

#include "EBancoDados.h"
#include "ENegocio.h"
#include "TAmbiente.h"
#include "TCalendarioBancario.h"
#include "TComplementoSaldo.h"
#include "TDBUtils.h"
#include "TEscopoTransacao.h"
#include "TMarcaIndicesDemonstracao.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
// Monthly rates of the option periods 1967, 1968, 1969, 1970, up to 22/09/1971, later.
constexpr std::array<double, 6> kTaxasMensais{0.0050, 0.0045, 0.0040, 0.0035, 0.0030, 0.0025};
constexpr double kTaxaMaxima = 0.0050;
constexpr double kAliquotaDeposito = 0.08;
constexpr double kAliquotaMulta = 0.50;

// Rounds to nine decimals; for example, 0.0812345678912 becomes 0.081234568.
double NoveCasas(double valor) {
    return std::round(valor * 1e9) / 1e9;
}

// Counts calendar months and ignores the day, so 31/01 to 01/02 is 1 month.
int MesesEntre(const QDate& de, const QDate& ate) {
    return (ate.year() - de.year()) * 12 + ate.month() - de.month();
}

// The 7th of the month after the competence, shifted back to a working day.
QDate VencimentoRegular(const QDate& competencia) {
    QDate dia = QDate(competencia.year(), competencia.month(), 1).addMonths(1).addDays(6);
    // Tries the 7th and up to seven days before it, down to the last day of the competence month.
    // For competence 03/2024, 07/04/2024 is a Sunday, so it falls back toward Friday 05/04 if that
    // is a working day.
    for (int recuo = 0; recuo <= 7; ++recuo, dia = dia.addDays(-1))
        if (TCalendarioBancario::DiaUtil(dia))
            return dia;
    // When none of those eight days is a working day, the unshifted 7th is used.
    return QDate(competencia.year(), competencia.month(), 1).addMonths(1).addDays(6);
}

TValor Fator(double valor) {
    return TValor(NoveCasas(valor));
}
} // namespace

TIndicesDemonstracao::TIndicesDemonstracao(TDBUtils& banco) : m_Banco(banco) {}

double TIndicesDemonstracao::MultaAtraso(qint64 diasAtraso) {
    // Negative lateness is clamped to 0, so a payment on or before the due date still carries 2 %.
    // The cap is reached from 55 days on, since 0.02 + 0.0033 × 55 = 0.2015. For 10 days the fine
    // is 0.053.
    return std::min(0.20, 0.02 + 0.0033 * static_cast<double>(std::max<qint64>(diasAtraso, 0)));
}

double TIndicesDemonstracao::FatorJAM(int periodoOpcao, int meses) {
    // at() throws for a period outside 0 to 5. Negative months count as 0, giving a factor of 0.
    // For example, period 0 over 12 months gives 1.005^12 − 1 ≈ 0.0616778.
    return std::pow(1.0 + kTaxasMensais.at(static_cast<size_t>(periodoOpcao)), std::max(meses, 0)) - 1.0;
}

bool TIndicesDemonstracao::Preencher(const QDate& edital) {
    // For the latest accepted edital, 12/9997, the calendar fill ends on 31/12/9999.
    if (!edital.isValid() || edital < QDate(1967, 2, 1) || edital.year() > 9997)
        throw ENegocio(QStringLiteral("Mês de edital inválido para os índices de demonstração."));
    m_CodigoErro.clear();
    // Reset before anything is written, so a failed run leaves an empty summary.
    m_Resumo = TResumoIndicesDemonstracao();
    m_Resumo.edital = QDate(edital.year(), edital.month(), 1);
    m_Recolhimentos.clear();
    // Collection dates are working days from day 10 of E to day 9 of the next month, both
    // inclusive; for E = 03/2024 that is 10/03 to 09/04.
    for (QDate dia = m_Resumo.edital.addDays(9); dia <= m_Resumo.edital.addMonths(1).addDays(8);
         dia = dia.addDays(1))
        if (TCalendarioBancario::DiaUtil(dia))
            m_Recolhimentos << dia;
    try {
        TMarcaIndicesDemonstracao marca(m_Banco);
        // The marker table is ensured before the transaction scope opens. Marcar then runs inside
        // it, so the mark is undone with the data.
        marca.GarantirTabela();
        TEscopoTransacao escopo(m_Banco);
        marca.Marcar(m_Resumo.edital);
        for (const char* tabela : {"SFGTBT15_DIA_UTIL", "SFGTBT16_INDICE_GUIA_RESCISORIA",
                                   "SFGTBT17_INDICE_SIMPLIFICADO", "SFGTBT18_INDICE_PRORATA"})
            m_Banco.Execute(QStringLiteral("DELETE FROM ") + QLatin1String(tabela));
        // The open collection is erased because its payment date refers to the tables being
        // replaced.
        m_Banco.Execute(QStringLiteral("DELETE FROM SFGTBG01_ABERTURA_RECOLHIMENTO"));
        // The fills run after the deletes, so the inserts never meet old rows of the same keys.
        PreencherDiasUteis();
        PreencherGuia();
        PreencherSimplificado();
        PreencherProrata();
        // The complements of the bonds not yet sent take the new JAM indices.
        TAmbiente::Instancia().RecarregarDatas(m_Banco);
        TComplementoSaldo complementos(&m_Banco);
        // A complement failure rolls back explicitly and keeps the complements' own error code,
        // not 0144.
        if (!complementos.RecalcularTodos(-1, -1, -1)) {
            m_CodigoErro = complementos.CodigoErro();
            escopo.Desfazer();
            Falhou();
            return false;
        }
        escopo.Confirmar();
    } catch (const EBancoDados&) {
        // A failing statement throws out of the block before Confirmar, leaving the scope
        // unconfirmed.
        m_CodigoErro = QStringLiteral("0144");
        Falhou();
        return false;
    }
    return true;
}

// After a rollback the environment's dates are read again from the tables as they were.
void TIndicesDemonstracao::Falhou() {
    m_Resumo = TResumoIndicesDemonstracao();
    try {
        // A failure to reload is swallowed, so the code already set by the caller's failure is
        // what the caller sees.
        TAmbiente::Instancia().RecarregarDatas(m_Banco);
    } catch (const EBancoDados&) {
    }
}

void TIndicesDemonstracao::PreencherDiasUteis() {
    const QString sql = QStringLiteral("INSERT INTO SFGTBT15_DIA_UTIL (DT_UTIL) VALUES (?)");
    // Last day of the 24th month after E: for E = 03/2024, addMonths(25) gives 01/04/2026, and one
    // day back is 31/03/2026.
    const QDate ultimo = m_Resumo.edital.addMonths(kMesesCalendarioAposEdital + 1).addDays(-1);
    for (QDate dia(1967, 1, 1); dia <= ultimo; dia = dia.addDays(1)) {
        if (!TCalendarioBancario::DiaUtil(dia))
            continue;
        m_Banco.Execute(sql, {TValor::Data(dia)});
        if (!m_Resumo.primeiroDiaUtil.isValid())
            m_Resumo.primeiroDiaUtil = dia;
        m_Resumo.ultimoDiaUtil = dia;
        ++m_Resumo.diasUteis;
    }
}

void TIndicesDemonstracao::PreencherGuia() {
    const QString sql = QStringLiteral(
        "INSERT INTO SFGTBT16_INDICE_GUIA_RESCISORIA (DT_EDITAL_GUIA, DT_VENCIMENTO, "
        "DT_RCLTO_INDICE_RESCISORIA, VR_INDICE, VR_INDICE_MULTA_RESCISORIA) VALUES (?, ?, ?, ?, ?)");
    const QDate primeiro = m_Resumo.edital.addMonths(-kMesesGuiaAntesEdital);
    QList<QDate> vencimentos;
    // Due dates run in ascending order up to, but not including, the last collection date. With no
    // collection dates the list stays empty and no guide row is written.
    for (QDate dia = primeiro; !m_Recolhimentos.isEmpty() && dia < m_Recolhimentos.last();
         dia = dia.addDays(1))
        if (TCalendarioBancario::DiaUtil(dia))
            vencimentos << dia;
    for (const QDate& recolhimento : m_Recolhimentos) {
        for (const QDate& vencimento : vencimentos) {
            // Because the due dates are ascending, the first one not before the collection date
            // ends the inner loop for that collection date.
            if (vencimento >= recolhimento)
                break;
            // For example, with E = 03/2024 and D = 15/01/2024, the month before is 12/2023, which
            // is 3 months from E, giving correction 1.005^3 × (1 + f(P − D)).
            const int meses = std::max(0, MesesEntre(vencimento.addMonths(-1), m_Resumo.edital));
            const double correcao =
                std::pow(1.0 + kTaxaMaxima, meses) * (1.0 + MultaAtraso(vencimento.daysTo(recolhimento)));
            m_Banco.Execute(sql, {TValor::Data(m_Resumo.edital), TValor::Data(vencimento),
                                  TValor::Data(recolhimento), Fator(kAliquotaDeposito * correcao),
                                  Fator(kAliquotaMulta * correcao)});
            ++m_Resumo.linhasGuia;
        }
    }
}

void TIndicesDemonstracao::PreencherSimplificado() {
    const QString sql = QStringLiteral(
        "INSERT INTO SFGTBT17_INDICE_SIMPLIFICADO (DT_EDITAL_SIMPLIFICADO, DT_COMPETENCIA_SIMPLIFICADO, "
        "IN_JAM_OPCAO_67, IN_JAM_OPCAO_68, IN_JAM_OPCAO_69, IN_JAM_OPCAO_70, IN_JAM_OPCAO_ATE_0971, "
        "IN_JAM_OPCAO_MAIOR_0971, IN_SIMPLIFICADO_1_OPCAO_67, IN_SIMPLIFICADO_2_OPCAO_67, "
        "IN_SIMPLIFICADO_1_OPCAO_68, IN_SIMPLIFICADO_2_OPCAO_68, IN_SIMPLIFICADO_1_OPCAO_69, "
        "IN_SIMPLIFICADO_2_OPCAO_69, IN_SIMPLIFICADO_1_OPCAO_70, IN_SIMPLIFICADO_2_OPCAO_70, "
        "IN_SMPLO_1_OPCAO_ATE_0971, IN_SMPLO_2_OPCAO_ATE_0971, IN_SMPLO_1_OPCAO_MAIOR_0971, "
        "IN_SMPLO_2_OPCAO_MAIOR_0971) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (QDate competencia(1967, 1, 1); competencia <= m_Resumo.edital;
         competencia = competencia.addMonths(1)) {
        // At competence E itself m is 0: the JAM factor is 0, series 1 is 1, and series 2 is 1 +
        // r.
        const int meses = MesesEntre(competencia, m_Resumo.edital);
        TParametros parametros{TValor::Data(m_Resumo.edital), TValor::Data(competencia)};
        for (int periodo = 0; periodo < 6; ++periodo)
            parametros.push_back(Fator(FatorJAM(periodo, meses)));
        for (int periodo = 0; periodo < 6; ++periodo) {
            // Each period pushes series 1 then series 2, matching the column pairs _1_ and _2_ per
            // period. Two dates, 6 JAM factors and 12 series factors make the 20 placeholders.
            parametros.push_back(Fator(1.0 + FatorJAM(periodo, meses)));
            parametros.push_back(Fator(1.0 + FatorJAM(periodo, meses + 1)));
        }
        m_Banco.Execute(sql, parametros);
        ++m_Resumo.linhasSimplificado;
    }
}

void TIndicesDemonstracao::PreencherProrata() {
    const QString sql =
        QStringLiteral("INSERT INTO SFGTBT18_INDICE_PRORATA (DT_EDITAL_PRORATA, DT_RECOLHIMENTO_PRORATA, "
                       "IN_ATRASO_2_MESES, IN_ATRASO_1_MES, IN_ATRASO_MES) VALUES (?, ?, ?, ?, ?)");
    const QDate vencimentoMes = VencimentoRegular(m_Resumo.edital);
    const QDate vencimentoMesAnterior = VencimentoRegular(m_Resumo.edital.addMonths(-1));
    for (const QDate& recolhimento : m_Recolhimentos) {
        // A collection date before R0 makes daysTo negative, which MultaAtraso clamps to the 2 %
        // minimum.
        const double atrasoMes = kAliquotaDeposito * (1.0 + MultaAtraso(vencimentoMes.daysTo(recolhimento)));
        const double atraso1Mes = kAliquotaDeposito * std::pow(1.0 + kTaxaMaxima, 2) *
                                  (1.0 + MultaAtraso(vencimentoMesAnterior.daysTo(recolhimento)));
        m_Banco.Execute(sql, {TValor::Data(m_Resumo.edital), TValor::Data(recolhimento),
                              Fator(kAliquotaDeposito * 1.20), Fator(atraso1Mes), Fator(atrasoMes)});
        if (!m_Resumo.primeiroRecolhimento.isValid())
            m_Resumo.primeiroRecolhimento = recolhimento;
        m_Resumo.ultimoRecolhimento = recolhimento;
        ++m_Resumo.linhasProrata;
    }
}
