#include "TProgressoTerminal.h"

namespace {
// Steps 1 to 4 begin a step; 5 to 8 finish one.
constexpr int kUltimaEtapaIniciada = 4;
} // namespace

void TProgressoTerminal::MarcarEtapa(int etapa) {
    if (etapa >= 1 && etapa <= kUltimaEtapaIniciada && etapa <= m_Etapas.size())
        m_Barra.Etapa(m_Etapas.at(etapa - 1));
}
