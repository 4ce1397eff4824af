#pragma once

#include "TBarraProgresso.h"
#include "TProgressoTarefa.h"

#include <QStringList>

// The progress of a task run in the command's own thread, drawn as the terminal's bar: a step
// that begins shows its caption, each unit moves the bar. Never cancels (an interrupted
// process leaves its transaction uncommitted, so the database keeps what it had).
class TProgressoTerminal : public TProgressoTarefa {
public:
    TProgressoTerminal(TBarraProgresso& barra, const QStringList& etapas)
        : m_Barra(barra), m_Etapas(etapas) {}

    void MarcarEtapa(int etapa) override;
    void DefinirMaximo(int maximo) override { m_Barra.Maximo(maximo); }
    void Avancar(bool cresce) override { m_Barra.Avancar(cresce); }

private:
    TBarraProgresso& m_Barra;
    QStringList m_Etapas;
};
