#pragma once

#include "TComandoCli.h"

// "init": creates a new installation in the installation folder — the configuration file
// with its defaults (kept when one exists), the scratch folder and a new database with the
// schema and reference tables. Refuses to touch an existing database.
class TComandoInit : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("init"); }
    QString Descricao() const override {
        return QStringLiteral("cria uma nova instalação (configuração e banco de dados)");
    }
    int Executar(TContextoCli& contexto) override;
};
