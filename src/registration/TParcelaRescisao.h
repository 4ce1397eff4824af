#pragma once

#include "TDataHora.h"

// The computed amounts of one of the four termination parts (406 month before the
// termination, 407 termination month, 408 indemnified notice, 400 termination fine).
struct TParcelaRescisao {
    TDateTime dataDevida = NullDate;
    double deposito = 0;
    double jam = 0;
    double multa = 0;
    double contribuicao = 0;
    double multaContribuicao = 0;
};
