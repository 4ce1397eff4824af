#pragma once

#include "TComandoCli.h"

class TCamposCli;

// "empresa mostrar|incluir|alterar|excluir": one company of the register, through the
// company entry's rules (checks with the prefix "10", confirmation, key check, delete
// question). Answers 1 when the company is not found, when the rules refuse the data or when
// the question is answered "Não".
class TComandoEmpresa : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("empresa"); }
    QString Descricao() const override {
        return QStringLiteral("mostra, inclui, altera ou exclui uma empresa");
    }
    QString Uso() const override;
    int Executar(TContextoCli& contexto) override;

private:
    int Mostrar(TContextoCli& contexto, TCamposCli& campos);
    int Incluir(TContextoCli& contexto, TCamposCli& campos);
    int Alterar(TContextoCli& contexto, TCamposCli& campos);
    int Excluir(TContextoCli& contexto, TCamposCli& campos);
};
