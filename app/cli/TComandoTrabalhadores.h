#pragma once

#include "TComandoCli.h"

// "trabalhadores [tipo=… inscricao=…] [nome=TEXTO] [pis=N]": the bonds of the register (or of one
// company) with the worker's name, PIS, category, admission and movement state, ordered by
// name; with nome=, only the workers whose name contains the text; with pis=, the bonds of a
// PIS typed as the locate dialog takes it (masked or bare, whole or by its leading digits). A
// table, or with --json an array whose objects carry the bond key. Answers 1 when the register
// cannot be read.
class TComandoTrabalhadores : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("trabalhadores"); }
    QString Descricao() const override {
        return QStringLiteral("lista os vínculos [tipo=… inscricao=…] [nome=TEXTO] [pis=N]");
    }
    QString Uso() const override {
        return QStringLiteral("  trabalhadores [tipo=1|2 inscricao=N] [nome=TEXTO] [pis=N] [--json]\n");
    }
    int Executar(TContextoCli& contexto) override;
};
