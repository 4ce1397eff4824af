#pragma once

#include "TComandoCli.h"

// "solicitar-saldo [--sem-canal] [todos | empresa … | vinculo …]": asks the bank for the
// termination balance of the bonds of the item (every bond with a termination record; "todos",
// the default, all of them). Checks that the channel's certificate belongs to the responsible
// party, writes the balance request file and sends it through the channel ("GES"); the protocol
// and the requested companies and workers are stored only when the channel accepted it. Prints
// the protocol and what was asked for. With --sem-canal the run is in test mode, as with
// SELECIONA_ARQUIVO_TELVIA=N for this run only. Code 0 when sent, 1 refused or failed, 2 wrong
// usage.
class TComandoSolicitarSaldo : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("solicitar-saldo"); }
    QString Descricao() const override {
        return QStringLiteral("solicita ao banco o saldo rescisório dos vínculos (todos|empresa|vinculo)");
    }
    QString Uso() const override;
    int Executar(TContextoCli& contexto) override;
};
