#pragma once

#include "TComandoCli.h"

// "fechamento retirar todos | empresa … | vinculo …": removes the closing of sent or processed
// bonds (back to state 0, computed amounts cleared), after the confirmation.
class TComandoFechamento : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("fechamento"); }
    QString Descricao() const override {
        return QStringLiteral("retirar todos|empresa|vinculo: retira o fechamento");
    }
    int Executar(TContextoCli& contexto) override;
};
