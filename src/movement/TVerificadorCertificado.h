#pragma once

#include <QString>

class TResponsavel;

// Checks that the digital certificate in use for the transmission belongs to the responsible
// party before a collection is closed. Implemented over the transmission channel.
class TVerificadorCertificado {
public:
    virtual ~TVerificadorCertificado() = default;
    // Empty when the certificate belongs to the party; "0261" when it cannot be read, "0380"
    // when it belongs to another inscription.
    virtual QString Verificar(const TResponsavel& responsavel) = 0;
};
