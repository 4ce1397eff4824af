#pragma once

#include "TComandoCli.h"

// "backup ARQUIVO": writes the whole content of the database into a password-protected zip
// archive (the password is the setting SENHA_BACKUP), with a progress bar.
class TComandoBackup : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("backup"); }
    QString Descricao() const override {
        return QStringLiteral("ARQUIVO.zip: gera o backup da base de dados");
    }
    QString Uso() const override { return QStringLiteral("  zorv-cli backup ARQUIVO.zip\n"); }
    int Executar(TContextoCli& contexto) override;
};
