#pragma once

#include "TDataHora.h"

#include <QString>

// One guide asked for again in a resend request: the company's inscription type (1 CNPJ, 2 CEI)
// and number as typed (its digits count), the payment date and the typed line of the guide's
// bar code (48 digits: four blocks of 11, each followed by its check digit).
struct TGuiaReenvio {
    int tipoInscricao = 0;
    QString inscricao;
    TDateTime dataPagamento = NullDate;
    QString linhaDigitavel;
};
