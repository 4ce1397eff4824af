#pragma once

#include "TChaveVinculo.h"
#include "TConclusaoFechamento.h"
#include "TDBUtils.h"

#include <vector>

// What the real closing task leaves on success, for the tests that stand in for it: every bond
// taking part is sent and the opening erased (TConclusaoFechamento).
inline void ConcluirParticipantes(TDBUtils& banco) {
    std::vector<TChaveVinculo> participantes;
    const auto linhas =
        banco.Query("SELECT * FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE IC_ESTADO_MOVIMENTO = 1");
    for (linhas->Primeiro(); !linhas->Fim(); linhas->Proximo())
        participantes.push_back(TChaveVinculo::DaLinha(*linhas));
    TConclusaoFechamento::Concluir(banco, participantes);
}
