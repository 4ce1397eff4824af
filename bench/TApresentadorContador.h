#pragma once

#include "TApresentadorMensagem.h"

#include <cstdio>

// Counts the dialogs of a benchmark run (none is expected), prints them and answers their
// default button.
class TApresentadorContador : public TApresentadorMensagem {
public:
    int Exibir(const TDialogoMensagem& dialogo) override {
        ++dialogos;
        std::fprintf(stderr, "%s\n", qPrintable(dialogo.texto));
        return dialogo.ResultadoPadrao();
    }
    void ExibirCaixaSistema(const QString& texto, const QString&, TIconeCaixa) override {
        ++dialogos;
        std::fprintf(stderr, "%s\n", qPrintable(texto));
    }
    int dialogos = 0;
};
