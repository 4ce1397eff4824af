#pragma once

#include "TBarraProgresso.h"
#include "TInterrupcaoCli.h"
#include "TProgressoTarefa.h"

#include <QStringList>

// The progress of a task run in the command's own thread, drawn as the terminal's bar: a step
// that begins shows its caption, each unit moves the bar. While it lives, Ctrl+C or SIGTERM
// cancels the task (which rolls back) instead of ending the process.
class TProgressoTerminal : public TProgressoTarefa {
public:
    TProgressoTerminal(TBarraProgresso& barra, const QStringList& etapas)
        : m_Barra(barra), m_Etapas(etapas) {}

    bool Cancelado() const override { return TInterrupcaoCli::Pedida(); }
    void MarcarEtapa(int etapa) override;
    void DefinirMaximo(int maximo) override { m_Barra.Maximo(maximo); }
    void Avancar(bool cresce) override { m_Barra.Avancar(cresce); }

private:
    TBarraProgresso& m_Barra;
    QStringList m_Etapas;
    TInterrupcaoCli::TTrecho m_Trecho;
};
