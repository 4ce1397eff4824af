#pragma once

#include "TComandoCli.h"

// "atualizar-base": brings the database of an earlier release up to this release's structure
// and reference rows (see TAtualizacaoBase) and says which versions it went through.
class TComandoAtualizarBase : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("atualizar-base"); }
    QString Descricao() const override {
        return QStringLiteral("atualiza a estrutura de uma base de versão anterior");
    }
    int Executar(TContextoCli& contexto) override;
};
