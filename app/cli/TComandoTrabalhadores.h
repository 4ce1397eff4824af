#pragma once

#include "TComandoCli.h"

// "trabalhadores [tipo=… inscricao=…] [nome=TEXTO]": the bonds of the register (or of one
// company) with the worker's name, PIS, category, admission and movement state, ordered by
// name; with nome=, only the workers whose name contains the text. A table, or with --json an
// array whose objects carry the bond key. Answers 1 when the register cannot be read.
class TComandoTrabalhadores : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("trabalhadores"); }
    QString Descricao() const override {
        return QStringLiteral("lista os vínculos [tipo=… inscricao=…] [nome=TEXTO]");
    }
    QString Uso() const override {
        return QStringLiteral("  trabalhadores [tipo=1|2 inscricao=N] [nome=TEXTO] [--json]\n");
    }
    int Executar(TContextoCli& contexto) override;
};
