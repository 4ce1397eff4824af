#pragma once

#include "TComandoCli.h"

// "status": runs the program's start-up on the installation and shows what it found — the
// database and its version, the settings, the collection dates and the number of companies
// (none means the first-run window would open). With --json, one JSON object.
class TComandoStatus : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("status"); }
    QString Descricao() const override {
        return QStringLiteral("executa a inicialização e mostra o que encontrou");
    }
    int Executar(TContextoCli& contexto) override;
};
