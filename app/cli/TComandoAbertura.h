#pragma once

#include "TComandoCli.h"

// "abertura --data DD/MM/AAAA": opens the collection on a payment date with the rules of the
// opening frame (the refusals are shown with their messages and end with code 1).
class TComandoAbertura : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("abertura"); }
    QString Descricao() const override {
        return QStringLiteral("--data DD/MM/AAAA: abre o movimento com a data de recolhimento");
    }
    int Executar(TContextoCli& contexto) override;
};
