#pragma once

#include "TComandoCli.h"

// "carregar-retorno --modo N ARQUIVO [--json]": loads a guides file the bank returned, given by
// its path: mode 5 processed guides, mode 4 validated guides. The file is checked and, when
// clean, its guides are stored, the protocol of the sent file stamped as returned and the bonds
// moved from sent to processed, all at once, with a progress bar on the error output. A refused
// file stores nothing and its inconsistencies are listed. Code 0 when stored, 1 refused or
// interrupted, 2 wrong usage.
class TComandoCarregarRetorno : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("carregar-retorno"); }
    QString Descricao() const override {
        return QStringLiteral("carrega um arquivo de guias devolvido pelo banco (4 validadas, 5 processadas)");
    }
    QString Uso() const override {
        return QStringLiteral("  zorv-cli carregar-retorno --modo 5 ARQUIVO   guias processadas\n"
                              "  zorv-cli carregar-retorno --modo 4 ARQUIVO   guias validadas\n");
    }
    int Executar(TContextoCli& contexto) override;
};
