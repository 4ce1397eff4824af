#pragma once

#include "TApresentadorMensagem.h"

#include <functional>

// How the desktop shows messages: the modal message dialog (TfrmMensagem) and the system
// message box, over the active window (asked from a worker thread, they are shown by the
// user-interface thread while the worker waits). Instalar also gives the error log and the SQL log the
// names and caption of the active window and of the focused control.
class TApresentadorDialogo : public TApresentadorMensagem {
public:
    int Exibir(const TDialogoMensagem& dialogo) override;
    void ExibirCaixaSistema(const QString& texto, const QString& legenda, TIconeCaixa icone) override;

    // Opens the help on a context (the help button of a dialog).
    void DefinirAjuda(std::function<void(int)> ajuda) { m_Ajuda = std::move(ajuda); }

    // Installs this presenter in the process-wide utility object together with the providers
    // of the active window's name and caption and the focused control's name. Desinstalar
    // takes them away again.
    void Instalar();
    static void Desinstalar();

    // The name (object name, else class name) of the active window, of the focused control,
    // and the active window's caption; empty when there is none or when asked from a thread
    // other than the user interface's.
    static QString NomeJanelaAtiva();
    static QString NomeControleFocado();
    static QString LegendaJanelaAtiva();

private:
    std::function<void(int)> m_Ajuda;
};
