#pragma once

#include "TComandoCli.h"

// "responsavel mostrar|gravar": the installation's responsible party. "gravar" registers it
// when there is none yet, otherwise changes the registered one with the given fields, through
// the responsible entry's rules (checks with the prefix "00", confirmation). Answers 1 when
// there is none to show, when the rules refuse the data or when the question is answered "Não".
class TComandoResponsavel : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("responsavel"); }
    QString Descricao() const override { return QStringLiteral("mostra ou grava o responsável"); }
    QString Uso() const override;
    int Executar(TContextoCli& contexto) override;
};
