#pragma once

#include "TDataHora.h"

#include <QString>

class TGuiaEmpresa;
class TGuiaTrabalhador;

// Reads the guide records of a rescission file, as sent or as processed by the bank (both have
// one layout), into the guide entities. A numeric field that does not read counts as 0 and a
// date that does not read as none; the readers of returned files check the fields first.
class TLeituraGuia {
public:
    // A record 10 into a company guide: the typed line of its bar code (empty when positions
    // 217-260 are not 44 digits), the company, bank, agency, settlement and processing dates;
    // the due date is the header's payment date.
    static void LerEmpresa(const QString& linha, TDateTime dataRecolhimento, TGuiaEmpresa& guia);
    // A record 40 and its record 42 into a worker line of the guide with the typed line.
    static void LerTrabalhador(const QString& codigoBarras, const QString& linhaTrabalhador,
                               const QString& linhaValores, TGuiaTrabalhador& guia);
};
