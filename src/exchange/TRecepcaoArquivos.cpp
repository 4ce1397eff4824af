/*
 * Runs the receive-files action. Receber checks, in order, that the responsible party can be read,
 * that it has a registration number and that its certificate passes. Outside test mode it then
 * calls the channel and shows the dialog MensagemDoResultado picks for the result. A failed check
 * shows an error dialog and returns -1 before the channel is reached.
 */
#include "TRecepcaoArquivos.h"

#include "TAmbiente.h"
#include "TApresentadorMensagem.h"
#include "TResponsavel.h"
#include "TUtilitarios.h"
#include "TVerificadorCertificado.h"

namespace {
constexpr int kErro = 1;
constexpr int kInformacao = 2;
} // namespace

TRecepcaoArquivos::TRecepcaoArquivos(TDBUtils& banco, TUtilitarios& utilitarios, TAmbiente& ambiente,
                                     TVerificadorCertificado& certificado)
    : m_Banco(banco), m_Utilitarios(utilitarios), m_Ambiente(ambiente), m_Certificado(certificado) {}

// Only results 0 and 1 are shown as information. Any other value becomes an error, and unlisted
// values fall to the default: 10 is not in the switch, so it gives RA0162 as an error.
TRecepcaoArquivos::TMensagemResultado TRecepcaoArquivos::MensagemDoResultado(int resultado) {
    switch (resultado) {
    case 0:
        return {QStringLiteral("RA0006"), kInformacao};
    case 1:
        return {QStringLiteral("RA0196"), kInformacao};
    case 2:
        return {QStringLiteral("RA0256"), kErro};
    case 3:
        return {QStringLiteral("RA0197"), kErro};
    case 8:
        return {QStringLiteral("RA0198"), kErro};
    case 9:
        return {QStringLiteral("RA0199"), kErro};
    case 11:
        return {QStringLiteral("RA0200"), kErro};
    default:
        // 4 to 7, 10 and every result the table does not list: a failure of the exchange.
        return {QStringLiteral("RA0162"), kErro};
    }
}

int TRecepcaoArquivos::Receber() {
    TResponsavel responsavel(&m_Banco);
    if (!responsavel.ConsultarResponsavel()) {
        m_Utilitarios.ExibirMensagem(QStringLiteral("FE0144"), kErro, 0, QString(), 0, TBotaoMensagem::OK);
        return -1;
    }
    if (responsavel.Inscricao().trimmed().isEmpty()) {
        // Files come for the registered party only: without one there is nothing to receive.
        m_Utilitarios.ExibirMensagem(QStringLiteral("RA0502"), kErro, 0, QString(), 0, TBotaoMensagem::OK);
        return -1;
    }
    // An empty answer means the certificate passed. Any other text is appended to "FE" to form the
    // message code, so an answer "123" shows "FE123".
    const QString certificado = m_Certificado.Verificar(responsavel);
    if (!certificado.isEmpty()) {
        m_Utilitarios.ExibirMensagem(QStringLiteral("FE") + certificado, kErro, 0, QString(), 0,
                                     TBotaoMensagem::OK);
        return -1;
    }
    if (m_Ambiente.Configuracao().ModoTesteCanal()) {
        // Nothing comes from the bank in test mode, and the user is told so.
        m_Utilitarios.ExibirMensagem(QStringLiteral("RA0494"), kInformacao, 0, QString(), 0,
                                     TBotaoMensagem::OK);
        return 0;
    }
    const int resultado = m_Utilitarios.ReceberVASK(QStringLiteral("VASK"));
    const TMensagemResultado mensagem = MensagemDoResultado(resultado);
    if (!mensagem.codigo.isEmpty())
        m_Utilitarios.ExibirMensagem(mensagem.codigo, mensagem.tipo, 0, QString(), 0, TBotaoMensagem::OK);
    // The raw channel result is returned, not the dialog kind, so a caller can tell 1 from 0 even
    // though both show as information.
    return resultado;
}
