/*
 * Loads the working-day table once into a sorted, deduplicated list of whole day numbers. Every
 * later question is answered from memory with binary searches. The searches for the previous and
 * next working day look at most seven days away. Vencimento builds on the previous-day search,
 * falling back to the unshifted date through Ajustado.
 */
#include "TDiaUtil.h"

#include <algorithm>
#include <cmath>

namespace {

// The furthest distance, in days, that the previous and next searches may move from the given
// date.
constexpr int kDiasProcura = 7;

// The floor drops the time of day, so 45000.75 and 45000.0 count as the same day.
int NumeroDia(TDateTime data) {
    return static_cast<int>(std::floor(data));
}

} // namespace

TDiaUtil::TDiaUtil(TDBUtils* banco) : TNegocio(banco) {
    DefinirTextoSelect(QStringLiteral("SELECT DT_UTIL AS DATA"));
    DefinirTextoFrom(QStringLiteral(" FROM SFGTBT15_DIA_UTIL "));
    const auto linhas = Banco().Query(TextoSelect() + TextoFrom());
    m_Dias.reserve(static_cast<size_t>(linhas->Quantidade()));
    for (int i = 0; i < linhas->Quantidade(); ++i) {
        const TValor& valor = linhas->LinhaEm(i).at(0);
        // Null cells are skipped rather than stored as a day.
        if (!valor.IsNull())
            m_Dias.push_back(NumeroDia(valor.AsDateTime()));
    }
    // Sorting and removing duplicates keep binary_search, upper_bound and lower_bound valid, and
    // make QuantidadeDias count distinct days.
    std::sort(m_Dias.begin(), m_Dias.end());
    m_Dias.erase(std::unique(m_Dias.begin(), m_Dias.end()), m_Dias.end());
}

TDiaUtil::~TDiaUtil() = default;

bool TDiaUtil::EhDiaUtil(TDateTime data) const {
    if (!TDataHora::EhData(data))
        return false;
    return std::binary_search(m_Dias.begin(), m_Dias.end(), NumeroDia(data));
}

TDateTime TDiaUtil::DiaUtilAnterior(TDateTime data) const {
    if (!TDataHora::EhData(data))
        return NullDate;
    const int dia = NumeroDia(data);
    // The last working day not after the day.
    auto depois = std::upper_bound(m_Dias.begin(), m_Dias.end(), dia);
    if (depois == m_Dias.begin())
        return NullDate;
    const int anterior = *(depois - 1);
    // For day 100, a previous working day of 93 (distance 7) is returned, while one of 92
    // (distance 8) gives NullDate.
    return dia - anterior <= kDiasProcura ? static_cast<TDateTime>(anterior) : NullDate;
}

TDateTime TDiaUtil::ProximoDiaUtil(TDateTime data) const {
    if (!TDataHora::EhData(data))
        return NullDate;
    const int dia = NumeroDia(data);
    // lower_bound returns the day itself when it is a working day.
    auto proximo = std::lower_bound(m_Dias.begin(), m_Dias.end(), dia);
    if (proximo == m_Dias.end())
        return NullDate;
    return *proximo - dia <= kDiasProcura ? static_cast<TDateTime>(*proximo) : NullDate;
}

TDateTime TDiaUtil::Ajustado(bool proximo, TDateTime data) const {
    const TDateTime util = proximo ? ProximoDiaUtil(data) : DiaUtilAnterior(data);
    // When no working day lies within reach, the original date comes back unchanged instead of
    // NullDate.
    return util == NullDate ? data : util;
}

TDateTime TDiaUtil::Vencimento(TDateTime data) const {
    const QDate dia = TDataHora::ParaData(data);
    if (!dia.isValid())
        return NullDate;
    const QDate seguinte = dia.addMonths(1);
    // The 7th of the next month is built from the shifted date, so 31 January moves to 28 February
    // and then to 7 February, before the shift to a previous working day.
    return Ajustado(false, TDataHora::DeData(QDate(seguinte.year(), seguinte.month(), 7)));
}
