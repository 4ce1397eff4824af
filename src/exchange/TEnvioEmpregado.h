#pragma once

#include "TDataHora.h"

#include <QString>
#include <QtGlobal>

// One worker of a sent file (a row of SFGTBG16_ENVIO_EMPREGADO under its protocol's key): the
// bond's key and, when known, the worker's name, the total paid for the bond, its movement code
// and termination date. An empty text or a zero stands for "not known".
struct TEnvioEmpregado {
    int tipoInscricao = 0;
    qint64 inscricao = 0;
    qint64 pis = 0;
    int categoria = 0;
    TDateTime admissao = NullDate;
    QString nome;
    double totalRecolhido = 0;
    QString codigoMovimentacao;
    TDateTime dataMovimentacao = NullDate;
};
