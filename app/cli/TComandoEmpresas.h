#pragma once

#include "TComandoCli.h"

// "empresas [nome=TEXTO]": the registered companies (state "E" or "A") ordered by corporate
// name, or those whose name contains the text; a table, or with --json an array of company
// objects. Answers 1 when the register cannot be read.
class TComandoEmpresas : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("empresas"); }
    QString Descricao() const override { return QStringLiteral("lista as empresas [nome=TEXTO]"); }
    QString Uso() const override { return QStringLiteral("  empresas [nome=TEXTO] [--json]\n"); }
    int Executar(TContextoCli& contexto) override;
};
