#pragma once

#include "TComandoCli.h"

// "restaurar ARQUIVO [--yes]": replaces the content of the database with a backup archive, in
// one transaction; a refused archive leaves the database as it was. A backup of another
// version asks whether the register is to be revalidated (--yes answers "Sim"). With
// --formato-antigo the archive is one of the old release "1.3.3".
class TComandoRestaurar : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("restaurar"); }
    QString Descricao() const override {
        return QStringLiteral("ARQUIVO.zip: substitui o conteúdo da base pelo do backup");
    }
    QString Uso() const override {
        return QStringLiteral(
            "  zorv-cli restaurar ARQUIVO.zip [--yes]\n  zorv-cli restaurar ARQUIVO.zip --formato-antigo\n");
    }
    int Executar(TContextoCli& contexto) override;
};
