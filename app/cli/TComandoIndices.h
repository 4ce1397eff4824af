#pragma once

#include "TComandoCli.h"

// "indices demo --edital AAAA-MM": replaces the index tables with the synthetic demonstration
// tables of that edital month (see TIndicesDemonstracao) and says what it wrote. They are not
// the official tables: the command says so every time.
class TComandoIndices : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("indices"); }
    QString Descricao() const override {
        return QStringLiteral("demo --edital AAAA-MM: preenche tabelas de índices sintéticas (demonstração)");
    }
    int Executar(TContextoCli& contexto) override;
};
