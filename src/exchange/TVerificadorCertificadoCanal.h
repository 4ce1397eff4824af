#pragma once

#include "TRetInfoCert.h"
#include "TVerificadorCertificado.h"

class TAmbiente;
class TUtilitarios;

// The certificate check over the transmission channel: the certificate in use must belong to
// the responsible party's inscription. In test mode (SELECIONA_ARQUIVO_TELVIA = "N") the
// channel is never called and the check passes.
class TVerificadorCertificadoCanal : public TVerificadorCertificado {
public:
    TVerificadorCertificadoCanal(TUtilitarios& utilitarios, TAmbiente& ambiente);

    // Empty when the certificate belongs to the party; "0261" when the channel gives none (or
    // the call fails), "0380" when it belongs to another inscription.
    QString Verificar(const TResponsavel& responsavel) override;

    // The channel's answer about the certificate: a call that raises gives result -1, type
    // and number 0 and an empty text.
    TRetInfoCert LerCertificado();
    // Reads the identification text: characters 1-2 the inscription type; type 1 the CNPJ in
    // characters 3-16, type 2 the CEI in characters 5-16; anything else type and number 0.
    static TRetInfoCert Interpretar(int resultado, const QString& texto);

private:
    TUtilitarios& m_Utilitarios;
    TAmbiente& m_Ambiente;
};
