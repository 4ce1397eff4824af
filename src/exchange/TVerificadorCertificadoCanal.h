#pragma once

#include "TRetInfoCert.h"
#include "TVerificadorCertificado.h"

#include <QString>
#include <QtGlobal>

class TConfiguracao;
class TUtilitarios;

// The certificate check over the transmission channel: the certificate the channel uses must
// belong to the inscription. With the setting SELECIONA_ARQUIVO_TELVIA "N" (test mode) the
// channel is never called and the check passes.
class TVerificadorCertificadoCanal : public TVerificadorCertificado {
public:
    TVerificadorCertificadoCanal(TUtilitarios& utilitarios, const TConfiguracao& configuracao);

    // The responsible party's inscription.
    QString Verificar(const TResponsavel& responsavel) override;
    // Empty when the certificate belongs to the inscription; "0261" when the channel gives no
    // certificate; "0380" when it belongs to another inscription.
    QString VerificarInscricao(int tipoInscricao, qint64 inscricao);

    // False in test mode.
    bool CanalAtivo() const { return m_CanalAtivo; }
    // The certificate read by the last check (its text is recorded with what is sent); empty
    // in test mode.
    const TRetInfoCert& Certificado() const { return m_Certificado; }

private:
    TUtilitarios& m_Utilitarios;
    bool m_CanalAtivo;
    TRetInfoCert m_Certificado;
};
