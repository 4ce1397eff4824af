#pragma once

#include "TProgressoTarefa.h"

#include <functional>

class QProgressBar;

// The progress of a maintenance job shown in its own window's bar while the job runs on the
// user-interface thread: the bar follows the units and the window is repainted every few
// rows. The job cannot be cancelled from here (the window's buttons are disabled meanwhile).
class TProgressoJanela : public TProgressoTarefa {
public:
    // `etapa` is told the steps the job begins (1 to 4).
    explicit TProgressoJanela(QProgressBar* barra, std::function<void(int)> etapa = {});

    void MarcarEtapa(int etapa) override;
    void DefinirMaximo(int maximo) override;
    void Avancar(bool cresce) override;

private:
    QProgressBar* m_Barra;
    std::function<void(int)> m_Etapa;
    int m_Unidades = 0;
};
