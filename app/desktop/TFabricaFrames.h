#pragma once

class QWidget;
class TFramePadrao;
class TJanelaPrincipal;

// Creates the data frames the windows show beside the navigation tree, one function per kind.
// Each answers a new frame owned by `parent`.
class TFabricaFrames {
public:
    // The responsible party's registration frame (root of "&Cadastro").
    static TFramePadrao* Responsavel(TJanelaPrincipal* janela, QWidget* parent);
    // The same frame in the first-run window, which asks the save's confirmation itself.
    static TFramePadrao* ResponsavelPrimeiraExecucao(TJanelaPrincipal* janela, QWidget* parent);
    // The company's registration frame (companies on both tabs).
    static TFramePadrao* Empresa(TJanelaPrincipal* janela, QWidget* parent);
    // The worker's registration frame (bonds of "&Cadastro").
    static TFramePadrao* Trabalhador(TJanelaPrincipal* janela, QWidget* parent);
    // The collection frame (root of "&Movimento").
    static TFramePadrao* AbreMovimento(TJanelaPrincipal* janela, QWidget* parent);
    // The complementary-data frame (bonds of "&Movimento").
    static TFramePadrao* DadosComplementares(TJanelaPrincipal* janela, QWidget* parent);
};
