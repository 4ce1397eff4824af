#pragma once

#include "TProgressoTarefa.h"

class QProgressBar;

// The progress of a maintenance job shown in its own window's bar while the job runs on the
// user-interface thread: the bar follows the units and the window is repainted every few
// rows. The job cannot be cancelled from here (the window's buttons are disabled meanwhile).
class TProgressoJanela : public TProgressoTarefa {
public:
    explicit TProgressoJanela(QProgressBar* barra);

    void DefinirMaximo(int maximo) override;
    void Avancar(bool cresce) override;

private:
    QProgressBar* m_Barra;
    int m_Unidades = 0;
};
