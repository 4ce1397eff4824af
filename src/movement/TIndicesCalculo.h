#pragma once

#include "TDataHora.h"

#include <array>
#include <map>
#include <unordered_map>

class TDBUtils;
struct TChaveVinculo;

// The official index tables the calculation reads: the simplified and JAM indices
// (SFGTBT17_INDICE_SIMPLIFICADO), the termination-guide indices (SFGTBT16_INDICE_GUIA_RESCISORIA)
// and the pro-rata indices (SFGTBT18_INDICE_PRORATA). Each table is read once per edition (and
// payment date) the first time it is needed and then answered from memory, so a run over many
// bonds costs a handful of queries. When a key holds several rows the first one read counts.
// A database failure is passed on (EBancoDados).
class TIndicesCalculo {
public:
    // Columns of a simplified-index row, in this order.
    enum Coluna {
        JAM67,
        JAM68,
        JAM69,
        JAM70,
        JAMAte0971,
        JAMMaior0971,
        Simplificado1_67,
        Simplificado2_67,
        Simplificado1_68,
        Simplificado2_68,
        Simplificado1_69,
        Simplificado2_69,
        Simplificado1_70,
        Simplificado2_70,
        Simplificado1Ate0971,
        Simplificado2Ate0971,
        Simplificado1Maior0971,
        Simplificado2Maior0971,
        QuantidadeColunas
    };
    using TLinhaSimplificado = std::array<double, QuantidadeColunas>;

    struct TLinhaGuia {
        double indice = 0;
        double indiceMultaRescisoria = 0;
    };

    struct TLinhaProrata {
        double atraso2Meses = 0;
        double atraso1Mes = 0;
        double atrasoMes = 0;
    };

    explicit TIndicesCalculo(TDBUtils& banco);
    ~TIndicesCalculo();
    TIndicesCalculo(const TIndicesCalculo&) = delete;
    TIndicesCalculo& operator=(const TIndicesCalculo&) = delete;

    // The simplified-index row of the edition and competence (NULL columns read as 0); nullptr
    // when there is none.
    const TLinhaSimplificado* Simplificado(TDateTime edital, TDateTime competencia);
    // The guide-index row of the edition, due date and payment date; nullptr when none.
    const TLinhaGuia* Guia(TDateTime edital, TDateTime vencimento, TDateTime pagamento);
    // The pro-rata row of the edition and payment date; nullptr when none.
    const TLinhaProrata* Prorata(TDateTime edital, TDateTime pagamento);

    // The JAM index of a category and competence for a worker who opted at `opcao`, from the
    // edition's row: category 2 takes the column of options after 22/09/1971; otherwise the
    // column of the option year 1967 to 1970, or, for later years, of options up to or after
    // 22/09/1971. Answers -1 when the row is missing (`linhaAusente` true) or the option is
    // before 1967 (no column).
    double JAM(int categoria, TDateTime competencia, TDateTime opcao, TDateTime edital, bool& linhaAusente);

    // Records the missing JAM index of a bond as a closing inconsistency (message 372, file
    // kind 3) with the bond's company, PIS, category and admission date, and the competence
    // ("MM/YYYY") as the field content. A failure to record is swallowed.
    void RegistrarIndiceAusente(const TChaveVinculo& chave, TDateTime competencia);

    // Forgets every row read (after new index tables were imported).
    void Esquecer();

private:
    static qint64 Par(TDateTime a, TDateTime b);

    TDBUtils& m_Banco;
    std::map<int, std::unordered_map<int, TLinhaSimplificado>> m_Simplificado;
    std::map<qint64, std::unordered_map<int, TLinhaGuia>> m_Guia;
    std::map<qint64, std::pair<bool, TLinhaProrata>> m_Prorata;
};
