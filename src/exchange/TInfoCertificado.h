#pragma once

#include "TRetInfoCert.h"

#include <QString>

class TUtilitarios;

// Reads the digital certificate in use through the transmission channel and takes the text
// apart: characters 1-2 the inscription type (1 CNPJ, 2 CEI); a CNPJ in characters 3-16, a
// CEI in characters 5-16.
class TInfoCertificado {
public:
    // Asks the channel. When the call raises (no channel installed, a failure inside it) the
    // result is -1, type and number 0 and the text empty.
    static TRetInfoCert Obter(TUtilitarios& utilitarios);
    // The fields of a channel answer. A result other than 0, or an unknown type, leaves type
    // and number 0; a number that is not all digits is 0.
    static TRetInfoCert Interpretar(int resultado, const QString& texto);
};
