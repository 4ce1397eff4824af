#pragma once

#include "TInstalacao.h"

#include <QStringList>
#include <functional>

// The start-up of the desktop program on an installation, in order: the display formats, the
// configuration and the database (TInicializacao: a missing "VASK.ini" or a failing database
// was already told to the user), the first-run window when no company exists, then the main
// window; at the end the database is left disconnected. Failures the windows do not handle go
// to the application's handler.
class TInicioDesktop {
public:
    // How it ended.
    enum class TFim {
        SemConfiguracao, // "VASK.ini" missing: the box was shown, nothing opened
        FalhaBanco,      // the database or a start-up query failed: logged and shown
        Cancelado,       // the first-run window closed without a company
        Encerrado,       // the main window was shown and closed
    };

    explicit TInicioDesktop(const TInstalacao& instalacao);

    // The windows, shown modally; by default TfrmEntrada and TfrmPrincipal (tests give their
    // own).
    void DefinirPrimeiraExecucao(std::function<void()> janela) { m_PrimeiraExecucao = std::move(janela); }
    void DefinirPrincipal(std::function<void()> janela) { m_Principal = std::move(janela); }

    TFim Executar();

    // The installation folder of a run: the value of "--home DIR" (or "--home=DIR") among the
    // program's arguments, else ZORV_HOME, else the folder of the host program.
    static QString PastaInstalacao(const QStringList& argumentos);
    // The process-wide display formats (Brazilian Portuguese: "dd/mm/yyyy", "hh:nn", ',' and '.')
    // and Qt's own texts in Portuguese (TTraducaoQt).
    static void DefinirFormatos();

private:
    static void LiberarBanco();

    TInstalacao m_Instalacao;
    std::function<void()> m_PrimeiraExecucao;
    std::function<void()> m_Principal;
};
