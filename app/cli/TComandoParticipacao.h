#pragma once

#include "TComandoCli.h"

// "participacao marcar|desmarcar todos | empresa … | vinculo …": marks or unmarks the
// participation of bonds in the open collection with the rules of the main window's commands,
// then lists the bonds of the item with their collection state. When the inconsistency report
// is asked for, the closing inconsistencies are listed. Code 1 when a refusal was shown or a
// named bond did not end in the asked state.
class TComandoParticipacao : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("participacao"); }
    QString Descricao() const override {
        return QStringLiteral("marcar|desmarcar todos|empresa|vinculo: participação no movimento");
    }
    int Executar(TContextoCli& contexto) override;
};
