/*
 * Hands the clean-up to a TComplementoSaldo recalculation over the scope, ignoring category and
 * admission.
 */
#include "TLimpezaComplementosSaldo.h"

#include "TComplementoSaldo.h"

bool TLimpezaComplementosSaldo::LimparComplementos(int tipo, qint64 inscricao, qint64 pis, int, TDateTime) {
    return TComplementoSaldo(&m_Banco).RecalcularTodos(tipo, inscricao, pis);
}
