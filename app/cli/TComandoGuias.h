#pragma once

#include "TComandoCli.h"

// "guias [processadas|informativas] [--json]": lists the company guides (all, those the bank
// processed, or those waiting for payment) with their value and number of worker lines. Code 0
// also when there is none; 1 when the database could not be read.
class TComandoGuias : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("guias"); }
    QString Descricao() const override { return QStringLiteral("lista as guias de recolhimento e as processadas"); }
    QString Uso() const override { return QStringLiteral("  zorv-cli guias [processadas|informativas] [--json]\n"); }
    int Executar(TContextoCli& contexto) override;
};
