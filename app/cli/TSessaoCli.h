#pragma once

#include "TCanalBiblioteca.h"
#include "TInicializacao.h"

class TAmbiente;
class TCanalTransmissao;
class TIbxUtils;

// One command's use of the installation: the program's start-up (configuration, database
// connection, collection dates) on the process-wide access object when made, and the program's
// exit (scratch folder emptied, disconnection) when destroyed. A failed start-up was already
// reported to the user; the command then answers exit code 1.
//
// The session also installs the bank's transmission channel (the library "KelVASK" beside the
// program, or the one named by ZORV_CANAL) in the utility object for its whole life; the
// library is loaded at the first call, so a command that never sends does not load it.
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
    TCanalBiblioteca& Canal() { return m_Canal; }

private:
    TCanalBiblioteca m_Canal;
    TCanalTransmissao* m_CanalAnterior;
    TIbxUtils& m_Banco;
    TAmbiente& m_Ambiente;
    TInicializacao m_Inicio;
    bool m_Pronta = false;
};
