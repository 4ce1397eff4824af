#pragma once

#include "TInicializacao.h"

class TAmbiente;
class TIbxUtils;

// The start-up of a collection command: the program's start-up on the process-wide access
// object when made (a failure was already shown to the user), and the program's exit when
// destroyed.
class TInicioCli {
public:
    explicit TInicioCli(const TInstalacao& instalacao);
    ~TInicioCli();
    TInicioCli(const TInicioCli&) = delete;
    TInicioCli& operator=(const TInicioCli&) = delete;

    bool Pronto() const { return m_Pronto; }
    TIbxUtils& Banco() { return m_Banco; }
    TAmbiente& Ambiente() { return m_Ambiente; }

private:
    TIbxUtils& m_Banco;
    TAmbiente& m_Ambiente;
    TInicializacao m_Inicio;
    bool m_Pronto = false;
};
