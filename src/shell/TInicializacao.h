#pragma once

#include "TInstalacao.h"

class TAmbiente;
class TIbxUtils;
class TUtilitarios;

// How a start-up ended.
enum class TSituacaoInicio {
    Pronto,          // connected; the program may go on
    SemConfiguracao, // "VASK.ini" is missing: the user was told, nothing was opened
    FalhaBanco,      // the database or a start-up query failed: logged and shown
};

// The start-up of the program, shared by the desktop and the command line: reads the
// configuration, connects to the database, reads the collection dates, switches the SQL log
// and empties the scratch folder (unless another running program uses it: TUsoPastaTemp).
// Failures are reported to the user here (message box, error log); the caller only decides what
// to show next.
class TInicializacao {
public:
    TInicializacao(const TInstalacao& instalacao, TIbxUtils& banco, TUtilitarios& utilitarios,
                   TAmbiente& ambiente);

    TSituacaoInicio Iniciar();
    // Whether any company is registered (without one, the first-run window is shown).
    bool PossuiEmpresa();
    // The exit of the program: empties the scratch folder (when no other program uses it) and
    // disconnects.
    void Encerrar();

    // Where the database is, by the configuration: its own location, or the installation's
    // database file.
    static QString LocalBanco(const TInstalacao& instalacao, const QString& bancoConfigurado);

private:
    TInstalacao m_Instalacao;
    TIbxUtils& m_Banco;
    TUtilitarios& m_Utilitarios;
    TAmbiente& m_Ambiente;
};
