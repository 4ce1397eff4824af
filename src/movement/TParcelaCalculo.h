#pragma once

#include "TDataHora.h"

#include <QChar>

// The computed record of one termination part: its due date, the five amounts and what they
// were computed from. `ok` is true only when the part was computed in the latest run.
struct TParcelaCalculo {
    // 406 month before the termination, 407 termination month, 408 indemnified notice,
    // 400 termination fine.
    int codigo = 0;
    // NullDate when the part has no base.
    TDateTime dataDevida = NullDate;
    double deposito = 0;
    double jam = 0;
    double contribuicao = 0;
    double multaContribuicao = 0;
    double multa = 0;
    // The first day of the competence month.
    TDateTime competencia = NullDate;
    // 'S' when the social contribution applies, else 'N'.
    QChar contribuicaoDevida = u'N';
    // 'S' when the payment date is on or before the due date, else 'N'.
    QChar emDia = u'N';
    // The due date of the competence under the monthly rule.
    TDateTime vencimentoRegular = NullDate;
    double base = 0;
    // Deposit plus JAM for the monthly parts; the complete fine base for the fine.
    double depositoMaisJAM = 0;
    double jamSaldo = 0;
    bool ok = false;
};
