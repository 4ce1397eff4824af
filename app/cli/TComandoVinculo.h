#pragma once

#include "TComandoCli.h"

class TCamposCli;
class TTrabalhador;

// "vinculo mostrar|incluir|alterar|excluir": one employment bond with its worker and its
// termination data, through the worker entry's rules (register checks with the prefix "40",
// the inclusion, alteration and delete questions). The bond is found by its key (tipo,
// inscricao, pis, categoria, admissao), which an alteration cannot change. Answers 1 when the
// bond is not found, when the rules refuse the data or when a question is answered "Não".
class TComandoVinculo : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("vinculo"); }
    QString Descricao() const override {
        return QStringLiteral("mostra, inclui, altera ou exclui um vínculo (trabalhador e rescisão)");
    }
    QString Uso() const override;
    int Executar(TContextoCli& contexto) override;

private:
    int Incluir(TContextoCli& contexto, TCamposCli& campos);
    // Loads the bond of the key given in the fields; false (with the reason written) when it is
    // not registered.
    static bool Carregar(TContextoCli& contexto, TCamposCli& campos, TTrabalhador& trabalhador);
};
