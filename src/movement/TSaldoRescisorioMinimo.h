#pragma once

#include "TDataHora.h"

#include <map>
#include <utility>
#include <vector>

class TDBUtils;

// The minimum termination balance of a category (VR_SALDO_RESCISORIO_MINIMO of the deposit rate
// table SFGTBT14_ALIQUOTA_CALCULO_DPSTO) and the rule that a positive fine base below it is an
// inconsistency (449) of a closing. The table is read once, on first use, so a run over many
// bonds costs one query. A database failure is passed on (EBancoDados).
class TSaldoRescisorioMinimo {
public:
    static constexpr int kInconsistencia = 449;

    explicit TSaldoRescisorioMinimo(TDBUtils& banco);

    // The minimum in force for the category at the date: the row of the latest competence not
    // after the date's month; 0 when no row applies or the date is not a date.
    double Minimo(int categoria, TDateTime data);
    // The fine base is greater than zero and lower than the minimum of the category at the
    // termination date (compared in whole cents).
    bool AbaixoDoMinimo(int categoria, TDateTime rescisao, double baseMulta);

private:
    void Ler();

    TDBUtils& m_Banco;
    bool m_Lido = false;
    // Per category: (competence yyyymm, minimum) in ascending competence order.
    std::map<int, std::vector<std::pair<int, double>>> m_Minimos;
};
