#pragma once

#include "TDataHora.h"
#include "TNegocio.h"

#include <vector>

// The working-day calendar of the due dates (SFGTBT15_DIA_UTIL): every day of the table, read
// once when the object is created and kept in memory as a sorted list of day numbers, so no
// date question goes to the database. A database failure while reading is passed on
// (EBancoDados).
class TDiaUtil : public TNegocio {
public:
    explicit TDiaUtil(TDBUtils* banco = nullptr);
    ~TDiaUtil() override;

    // How many distinct working days the calendar holds.
    int QuantidadeDias() const { return static_cast<int>(m_Dias.size()); }
    // Whether the day of the date (its time ignored) is a working day.
    bool EhDiaUtil(TDateTime data) const;

    // The date itself when it is a working day, otherwise the first working day among the seven
    // days before it; NullDate when none of the eight is a working day (or for a non-date).
    TDateTime DiaUtilAnterior(TDateTime data) const;
    // The same forwards: the date or the first working day among the seven days after it.
    TDateTime ProximoDiaUtil(TDateTime data) const;
    // The next (proximo) or previous working day of the date, or the date itself when the
    // calendar gives none.
    TDateTime Ajustado(bool proximo, TDateTime data) const;
    // The regular due date of the competence of the date: the 7th of the following month,
    // shifted to its previous working day. NullDate for a non-date.
    TDateTime Vencimento(TDateTime data) const;

protected:
    void Limpar() override {}
    void LiberarAgregados() override {}

private:
    std::vector<int> m_Dias;
};
