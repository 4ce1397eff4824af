// The C entry points of the channel: each converts its arguments, does its work on the
// mailbox of the channel folder and answers a result; nothing escapes as an exception.

#include "KelVASK.h"

#include "TCaixaPostal.h"
#include "TCertificadoCanal.h"
#include "TConferenciaEnvio.h"
#include "TConfiguracaoCanal.h"
#include "TResultadoCanal.h"

#include <QDateTime>
#include <cstdlib>
#include <cstring>

namespace {

QString Texto(const char* texto) {
    // A null pointer becomes a null QString, which never equals "VASK" or "INBOX", so a missing
    // argument is refused rather than dereferenced.
    return texto != nullptr ? QString::fromUtf8(texto) : QString();
}

// A copy the caller releases with LiberarVASK, followed by one NUL.
char* Copia(const QByteArray& dados) {
    // One byte more than the data, so even an empty array gets a buffer holding only the NUL; when
    // allocation fails null is returned and the caller stores that null.
    auto* copia = static_cast<char*>(std::malloc(static_cast<size_t>(dados.size()) + 1));
    if (copia != nullptr) {
        if (!dados.isEmpty())
            std::memcpy(copia, dados.constData(), static_cast<size_t>(dados.size()));
        copia[dados.size()] = '\0';
    }
    return copia;
}

// The mailbox "INBOX" is the only one.
bool CaixaValida(const char* caixa) {
    return Texto(caixa) == QLatin1String("INBOX");
}

// The checks run cheapest first and nothing is written until every one passes: forced result,
// application, service, mailbox, file check, certificate, validity. The answer pointers are filled
// only after the send is stored.
int Enviar(const char* arquivo, char** dataHoraRecibo, char** protocolo, const char* servico,
           const char* aplicacao) {
    using Envio = TResultadoCanal::Envio;
    const TConfiguracaoCanal configuracao = TConfiguracaoCanal::Ler();
    const TCaixaPostal caixa(configuracao.PastaCaixa());
    if (const int forcado = caixa.ResultadoForcado("EnviarVASK"); forcado != 0)
        return forcado;
    if (Texto(aplicacao) != QLatin1String("VASK"))
        return Envio::AplicacaoDesconhecida;
    const QString nomeServico = Texto(servico);
    // A record size of 0 is how an unknown service name shows up here.
    if (TConferenciaEnvio::TamanhoRegistro(nomeServico) == 0)
        return Envio::ServicoDesconhecido;
    if (!caixa.Preparar())
        return Envio::CaixaIndisponivel;

    TConferenciaEnvio conferencia;
    // Conferir answers a non-zero refusal code, which goes back to the caller unchanged.
    if (const int recusa = conferencia.Conferir(Texto(arquivo), nomeServico); recusa != 0)
        return recusa;

    TCertificadoCanal certificado;
    // Every situation has its own case, so there is no default; NaoConfigurado and Ausente both
    // answer SemCertificado.
    switch (certificado.Ler(configuracao.ArquivoCertificado(), configuracao.SenhaCertificado())) {
    case TCertificadoCanal::TSituacao::Lido:
        break;
    case TCertificadoCanal::TSituacao::NaoConfigurado:
    case TCertificadoCanal::TSituacao::Ausente:
        return Envio::SemCertificado;
    case TCertificadoCanal::TSituacao::Ilegivel:
        return Envio::CertificadoIlegivel;
    case TCertificadoCanal::TSituacao::SemInscricao:
        return Envio::CertificadoSemInscricao;
    }
    // One timestamp serves both the validity check and the receipt, so the receipt shows the
    // moment the certificate was judged valid.
    const QDateTime agora = QDateTime::currentDateTime();
    if (!certificado.EmValidade(agora))
        return Envio::CertificadoForaValidade;

    TCaixaPostal::TEnvio envio;
    envio.protocolo = caixa.NovoProtocolo();
    envio.recibo = agora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    envio.servico = nomeServico;
    envio.aplicacao = Texto(aplicacao);
    envio.arquivo = Texto(arquivo);
    // The control companion path comes from the check that accepted the file.
    envio.controle = conferencia.Controle();
    envio.tipoInscricao = certificado.TipoInscricao();
    envio.inscricao = certificado.Inscricao();
    if (!caixa.GuardarEnvio(envio))
        return Envio::FalhaArmazenamento;
    if (dataHoraRecibo != nullptr)
        *dataHoraRecibo = Copia(envio.recibo.toUtf8());
    if (protocolo != nullptr)
        *protocolo = Copia(envio.protocolo.toUtf8());
    return TResultadoCanal::Sucesso;
}

int Receber(const char* aplicacao) {
    using Recebimento = TResultadoCanal::Recebimento;
    const TConfiguracaoCanal configuracao = TConfiguracaoCanal::Ler();
    const TCaixaPostal caixa(configuracao.PastaCaixa());
    if (const int forcado = caixa.ResultadoForcado("ReceberVASK"); forcado != 0)
        return forcado;
    if (Texto(aplicacao) != QLatin1String("VASK"))
        return Recebimento::AplicacaoDesconhecida;
    if (!caixa.Preparar())
        return Recebimento::CaixaIndisponivel;
    TCertificadoCanal certificado;
    // Any situation other than Lido, including an unreadable certificate, answers SemCertificado
    // here.
    if (certificado.Ler(configuracao.ArquivoCertificado(), configuracao.SenhaCertificado()) !=
        TCertificadoCanal::TSituacao::Lido)
        return Recebimento::SemCertificado;
    // The mailbox's own result (success, nothing new or transfer failure) is the call's result.
    return caixa.Receber();
}

int Consultar(char** lista, const char* tipoArquivo, const char* caixaPostal) {
    const TConfiguracaoCanal configuracao = TConfiguracaoCanal::Ler();
    const TCaixaPostal caixa(configuracao.PastaCaixa());
    if (const int forcado = caixa.ResultadoForcado("ConsultarVASK"); forcado != 0)
        return forcado;
    const QString tipo = Texto(tipoArquivo);
    // The conditions short-circuit, so the mailbox folders are created only when the arguments are
    // acceptable; every refusal answers the same Falha.
    if (lista == nullptr || !CaixaValida(caixaPostal) || !TCaixaPostal::TipoValido(tipo) || !caixa.Preparar())
        return TResultadoCanal::Caixa::Falha;
    const QList<TCaixaPostal::TMensagem> mensagens = caixa.Mensagens(tipo);
    if (mensagens.isEmpty())
        return TResultadoCanal::Caixa::Vazia;
    QStringList entradas;
    for (const TCaixaPostal::TMensagem& mensagem : mensagens) {
        // A line end inside a name would break the list apart.
        QString arquivo = mensagem.arquivo;
        arquivo.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
        // Three entries per message, so two messages give six lines joined by five '\n' with none
        // at the end.
        entradas << QString::number(mensagem.id) << arquivo << mensagem.dataGeracao;
    }
    *lista = Copia(entradas.join(QLatin1Char('\n')).toUtf8());
    // Only an allocation failure in Copia makes this Falha; *lista then holds null.
    return *lista != nullptr ? TResultadoCanal::Sucesso : TResultadoCanal::Caixa::Falha;
}

int Obter(int32_t idMensagem, unsigned char** conteudo, int64_t* tamanho, const char* caixaPostal) {
    const TConfiguracaoCanal configuracao = TConfiguracaoCanal::Ler();
    const TCaixaPostal caixa(configuracao.PastaCaixa());
    if (const int forcado = caixa.ResultadoForcado("ObterArqMsgVASK"); forcado != 0)
        return forcado;
    if (conteudo == nullptr || tamanho == nullptr || !CaixaValida(caixaPostal) || !caixa.Preparar())
        return TResultadoCanal::Caixa::Falha;
    QByteArray dados;
    // Conteudo answers Vazia (999) for an unknown id, which passes through as the call's result.
    const int resultado = caixa.Conteudo(idMensagem, dados);
    if (resultado != TResultadoCanal::Sucesso)
        return resultado;
    char* copia = Copia(dados);
    if (copia == nullptr)
        return TResultadoCanal::Caixa::Falha;
    *conteudo = reinterpret_cast<unsigned char*>(copia);
    *tamanho = dados.size();
    return TResultadoCanal::Sucesso;
}

int Excluir(int32_t idMensagem, const char* caixaPostal) {
    const TConfiguracaoCanal configuracao = TConfiguracaoCanal::Ler();
    const TCaixaPostal caixa(configuracao.PastaCaixa());
    if (const int forcado = caixa.ResultadoForcado("ExcluirVASK"); forcado != 0)
        return forcado;
    if (!CaixaValida(caixaPostal) || !caixa.Preparar())
        return TResultadoCanal::Caixa::Falha;
    // Deletion answers 0, 999 or 1 straight from the mailbox.
    return caixa.Excluir(idMensagem);
}

int InfoCert(char** texto) {
    using Certificado = TResultadoCanal::Certificado;
    const TConfiguracaoCanal configuracao = TConfiguracaoCanal::Ler();
    const TCaixaPostal caixa(configuracao.PastaCaixa());
    if (const int forcado = caixa.ResultadoForcado("ObterInfoCertVASK"); forcado != 0)
        return forcado;
    TCertificadoCanal certificado;
    // Unlike Enviar, an absent certificate file is reported here as Ilegivel, and only
    // NaoConfigurado has its own code.
    switch (certificado.Ler(configuracao.ArquivoCertificado(), configuracao.SenhaCertificado())) {
    case TCertificadoCanal::TSituacao::Lido:
        break;
    case TCertificadoCanal::TSituacao::NaoConfigurado:
        return Certificado::NaoConfigurado;
    case TCertificadoCanal::TSituacao::Ausente:
    case TCertificadoCanal::TSituacao::Ilegivel:
        return Certificado::Ilegivel;
    case TCertificadoCanal::TSituacao::SemInscricao:
        return Certificado::SemInscricao;
    }
    if (texto != nullptr)
        *texto = Copia(certificado.Texto().toUtf8());
    return TResultadoCanal::Sucesso;
}

} // namespace

extern "C" {

KELVASK_API int EnviarVASK(const char* arquivo, char** dataHoraRecibo, char** protocolo, const char* servico,
                           const char* aplicacao) {
    // Catching everything keeps C++ exceptions from crossing the C interface; each wrapper maps an
    // escaped exception to the failure code of its own result table.
    try {
        return Enviar(arquivo, dataHoraRecibo, protocolo, servico, aplicacao);
    } catch (...) {
        return TResultadoCanal::Envio::FalhaInterna;
    }
}

KELVASK_API int ReceberVASK(const char* aplicacao) {
    try {
        return Receber(aplicacao);
    } catch (...) {
        return TResultadoCanal::Recebimento::FalhaInterna;
    }
}

// versao is accepted for the interface and not passed on.
KELVASK_API int ConsultarVASK(char** lista, const char* tipoArquivo, int16_t /*versao*/, const char* caixa) {
    try {
        return Consultar(lista, tipoArquivo, caixa);
    } catch (...) {
        return TResultadoCanal::Caixa::Falha;
    }
}

KELVASK_API int ObterArqMsgVASK(int32_t idMensagem, unsigned char** conteudo, int64_t* tamanho,
                                const char* caixa) {
    try {
        return Obter(idMensagem, conteudo, tamanho, caixa);
    } catch (...) {
        return TResultadoCanal::Caixa::Falha;
    }
}

KELVASK_API int ExcluirVASK(int32_t idMensagem, const char* caixa) {
    try {
        return Excluir(idMensagem, caixa);
    } catch (...) {
        return TResultadoCanal::Caixa::Falha;
    }
}

KELVASK_API int ObterInfoCertVASK(char** certificado) {
    try {
        return InfoCert(certificado);
    } catch (...) {
        return TResultadoCanal::Certificado::FalhaInterna;
    }
}

KELVASK_API void LiberarVASK(void* memoria) {
    // Pairs with the malloc in Copia; free on null does nothing, so callers may release unanswered
    // pointers.
    std::free(memoria);
}
}
