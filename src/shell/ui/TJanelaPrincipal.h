#pragma once

// What a data frame asks of the window that holds it: the main window, or the first-run
// window that embeds the responsible party's frame. Node numbers are positions of the
// navigation tree's records (TArvore).
class TJanelaPrincipal {
public:
    virtual ~TJanelaPrincipal() = default;

    // The edit state of a frame: false disables the tree, the tab control, the main menus and
    // the tool bar; true enables them again.
    virtual void HabilitarNavegacao(bool habilitar) = 0;
    // The tree's records changed (a node added, removed, renamed or with a new image): mirror
    // them again and select node `no` (-1 keeps the current selection when it still exists).
    virtual void AtualizarArvore(int no = -1) = 0;
    // Selects a node and shows its frame.
    virtual void SelecionarNo(int no) = 0;
    // Shows the selected node's frame again, filled from its record (edits discarded).
    virtual void ExibirNoSelecionado() = 0;
    // Opens the company frame in inclusion (from the root) or the worker frame in inclusion
    // (from a company node).
    virtual void NovaEmpresa() = 0;
    virtual void NovoTrabalhador() = 0;
    // Whether a command of the enabling rules (a TRegrasComandos::Comando) may run now: a
    // frame's own button for a command is enabled, and acts, only when the window's command
    // is. A window without those rules (the first-run window) allows them all.
    virtual bool ComandoHabilitado(unsigned comando) const {
        (void)comando;
        return true;
    }
};
