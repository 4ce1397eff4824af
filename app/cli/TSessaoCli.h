#pragma once

#include "TInicializacao.h"

class TAmbiente;
class TIbxUtils;

// One command's use of the installation: the program's start-up (configuration, database
// connection, collection dates) on the process-wide access object when made, and the program's
// exit (scratch folder emptied, disconnection) when destroyed. A failed start-up was already
// reported to the user; the command then answers exit code 1.
class TSessaoCli {
public:
    explicit TSessaoCli(const TInstalacao& instalacao);
    ~TSessaoCli();
    TSessaoCli(const TSessaoCli&) = delete;
    TSessaoCli& operator=(const TSessaoCli&) = delete;

    // Whether the start-up ended connected.
    bool Pronta() const { return m_Pronta; }
    TIbxUtils& Banco() { return m_Banco; }
    TAmbiente& Ambiente() { return m_Ambiente; }
    TInicializacao& Inicializacao() { return m_Inicio; }

private:
    TIbxUtils& m_Banco;
    TAmbiente& m_Ambiente;
    TInicializacao m_Inicio;
    bool m_Pronta = false;
};
