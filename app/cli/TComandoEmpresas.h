#pragma once

#include "TComandoCli.h"

// "empresas [nome=TEXTO | cnpj=N | cei=N]": the registered companies (state "E" or "A") ordered
// by corporate name, or those whose name contains the text, or those of a CNPJ or CEI typed as
// the locate dialog takes it (masked or bare, whole or by its leading digits: a CNPJ's 8-digit
// root lists every establishment); a table, or with --json an array of company objects.
// Answers 1 when the register cannot be read.
class TComandoEmpresas : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("empresas"); }
    QString Descricao() const override {
        return QStringLiteral("lista as empresas [nome=TEXTO | cnpj=N | cei=N]");
    }
    QString Uso() const override {
        return QStringLiteral("  empresas [nome=TEXTO | cnpj=N | cei=N] [--json]\n");
    }
    int Executar(TContextoCli& contexto) override;
};
