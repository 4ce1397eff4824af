#pragma once

#include "TChaveVinculo.h"
#include "TSimulacao.h"

class QWidget;
class TJanelaPrincipal;

// A simulation started from a window: runs it with the wait cursor, shows its amounts when it
// lists them, and has the window's tree mirrored again to show the inconsistent marks it left.
// The simulation's own messages (FE0108, FE0368, ...) reach the user through the utility object.
class TSimulacaoJanela {
public:
    // The key is used only for the scope of one bond. Answers whether the amounts were shown;
    // a database failure goes to the failure handler (log and message box).
    static bool Simular(QWidget* pai, TJanelaPrincipal* janela, TEscopoSimulacao escopo,
                        const TChaveVinculo& chave = {});
};
