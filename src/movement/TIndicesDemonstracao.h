#pragma once

#include <QDate>
#include <QList>
#include <QString>

class TDBUtils;

// What a fill of the demonstration index tables wrote.
struct TResumoIndicesDemonstracao {
    QDate edital;
    // The working-day calendar: its first and last day and the number of days.
    QDate primeiroDiaUtil;
    QDate ultimoDiaUtil;
    int diasUteis = 0;
    int linhasGuia = 0;
    int linhasSimplificado = 0;
    // The collection dates (payment dates a collection may choose) of the edital's window.
    QDate primeiroRecolhimento;
    QDate ultimoRecolhimento;
    int linhasProrata = 0;
};

// Synthetic index tables that let a collection be opened and computed before the bank's tables
// are imported. They are demonstration data built from the model below, NOT the official
// figures: amounts computed with them are not amounts due.
//
// Fill (edital month E) replaces, in one transaction, the whole content of the four tables,
// marks them as synthetic (TMarcaIndicesDemonstracao), erases the open collection (its payment date belongs
// to the replaced tables), reloads the environment's dates and computes again the balance complements of the
// bonds not yet sent:
//
// - SFGTBT15_DIA_UTIL: every working day (TCalendarioBancario) from 01/01/1967 to the last day
//   of the 24th month after E.
// - SFGTBT18_INDICE_PRORATA: one row per working day P from day 10 of E to day 9 of the month
//   after E (the collection dates of the edital), DT_EDITAL_PRORATA = E.
// - SFGTBT17_INDICE_SIMPLIFICADO: one row per competence J from 01/1967 to E, with m the number
//   of months from J to E and a constant monthly rate r per option period — 0.50 % (1967),
//   0.45 % (1968), 0.40 % (1969), 0.35 % (1970), 0.30 % (up to 22/09/1971), 0.25 % (later):
//     IN_JAM_OPCAO_*     = (1 + r)^m - 1
//     series 1 (IN_SIMPLIFICADO_1_*, IN_SMPLO_1_*) = (1 + r)^m
//     series 2 (IN_SIMPLIFICADO_2_*, IN_SMPLO_2_*) = (1 + r)^(m + 1)
// - Lateness fine f(d) for d days late: 2 % + 0.33 % a day, at most 20 %.
// - SFGTBT16_INDICE_GUIA_RESCISORIA: for every collection date P and every working day D from
//   the first day of the 24th month before E up to the day before P (the due dates a late part
//   may have), with mD the months from the month before D's month to E and rmax = 0.50 %:
//     VR_INDICE                  = 0.08 x (1 + rmax)^mD x (1 + f(P - D))
//     VR_INDICE_MULTA_RESCISORIA = 0.50 x (1 + rmax)^mD x (1 + f(P - D))
// - SFGTBT18 pro-rata factors, with R0 and R1 the regular due dates (the 7th shifted back to a
//   working day) of the competences E and E - 1:
//     IN_ATRASO_MES     = 0.08 x (1 + f(P - R0))
//     IN_ATRASO_1_MES   = 0.08 x (1 + rmax)^2 x (1 + f(P - R1))
//     IN_ATRASO_2_MESES = 0.08 x 1.20
// The guide and pro-rata factors carry the deposit rate (8 %, the fine's 50 %) and never less
// interest than the JAM factors of any option period, so a late part's guide total covers its
// deposit, JAM and contribution. Factors are kept with nine decimals. A due date before the
// first day covered has no guide row: such a late part fails as with a missing index.
class TIndicesDemonstracao {
public:
    explicit TIndicesDemonstracao(TDBUtils& banco);

    static constexpr int kMesesCalendarioAposEdital = 24;
    static constexpr int kMesesGuiaAntesEdital = 24;

    // Fills the tables for the edital month of the date (its day is ignored). Answers false,
    // everything rolled back, with 0144 when a statement fails or the complements' code (0372
    // a negative deposit) when they cannot be computed again. An invalid date, or an edital
    // outside 02/1967 to 12/9997, raises ENegocio.
    bool Preencher(const QDate& edital);
    const TResumoIndicesDemonstracao& Resumo() const { return m_Resumo; }
    const QString& CodigoErro() const { return m_CodigoErro; }

    // The model's lateness fine for a number of days late.
    static double MultaAtraso(qint64 diasAtraso);
    // The model's JAM factor of an option period (0 = 1967 ... 5 = after 22/09/1971) over m months.
    static double FatorJAM(int periodoOpcao, int meses);

private:
    void Falhou();
    void PreencherDiasUteis();
    void PreencherSimplificado();
    void PreencherProrata();
    void PreencherGuia();

    TDBUtils& m_Banco;
    QString m_CodigoErro;
    TResumoIndicesDemonstracao m_Resumo;
    QList<QDate> m_Recolhimentos;
};
