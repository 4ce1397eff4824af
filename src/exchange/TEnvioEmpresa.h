#pragma once

#include "TDataHora.h"

#include <QString>
#include <QtGlobal>

// One company of a sent file (a row of SFGTBG15_ENVIO_EMPRESA under its protocol's key): the
// company's inscription and, when known, its name, the total it pays, the typed line of its
// guide's bar code and the collection date. An empty text or a zero stands for "not known".
// `numero` tells apart the rows of one company in one protocol (NU_ENVIO_EMPRESA): 1 in a file
// that lists each company once, the request's row number in a resend request.
struct TEnvioEmpresa {
    int tipoInscricao = 0;
    qint64 inscricao = 0;
    QString razaoSocial;
    double totalRecolhido = 0;
    QString codigoBarras;
    TDateTime dataRecolhimento = NullDate;
    int numero = 1;
};
