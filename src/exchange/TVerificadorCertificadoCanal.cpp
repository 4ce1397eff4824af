/*
 * Checks that the certificate the channel reports belongs to a given inscription, taking the type
 * and number from a responsible party. The last certificate read is kept, and it is reset at the
 * start of every check.
 */
#include "TVerificadorCertificadoCanal.h"

#include "TConfiguracao.h"
#include "TInfoCertificado.h"
#include "TResponsavel.h"

TVerificadorCertificadoCanal::TVerificadorCertificadoCanal(TUtilitarios& utilitarios,
                                                           const TConfiguracao& configuracao)
    : m_Utilitarios(utilitarios), m_CanalAtivo(!configuracao.ModoTesteCanal()) {}

QString TVerificadorCertificadoCanal::Verificar(const TResponsavel& responsavel) {
    return VerificarInscricao(responsavel.TipoInscricao(), responsavel.InscricaoNumero());
}

QString TVerificadorCertificadoCanal::VerificarInscricao(int tipoInscricao, qint64 inscricao) {
    m_Certificado = TRetInfoCert();
    // When the configuration's test mode is on, the channel is never called and the check passes
    // with no certificate kept.
    if (!m_CanalAtivo)
        return QString();
    m_Certificado = TInfoCertificado::Obter(m_Utilitarios);
    if (m_Certificado.resultado != 0)
        return QStringLiteral("0261");
    // Both the type and the number must match: type 1 with another CNPJ, or type 2 with the same
    // number, both give "0380".
    if (m_Certificado.tipoInscricao != tipoInscricao || m_Certificado.inscricao != inscricao)
        return QStringLiteral("0380");
    return QString();
}
