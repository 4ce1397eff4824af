/*
 * Runs the steps of a file send over one transaction scope held in m_Transacao. Iniciar opens it
 * and writes the provisional protocol, GravarLinhas totals and stores the lines, and Transmitir
 * writes the control companion, calls the channel (or fakes an answer in test mode) and confirms
 * the protocol. Concluir then commits or Desfazer rolls back. Each failing step records its TFalha
 * through Falhar and answers false; MensagemFalha and MensagemCanal turn the failure and the
 * channel's result into message numbers.
 */
#include "TEnvioArquivo.h"

#include "TArquivosGuardados.h"
#include "TConfiguracao.h"
#include "TDBUtils.h"
#include "TEscopoTransacao.h"
#include "TTipoArquivoEnvio.h"
#include "TUtilitarios.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMetaObject>
#include <QThread>

const QString TEnvioArquivo::kServicoRescisorio = QStringLiteral("GER");
const QString TEnvioArquivo::kServicoSaldo = QStringLiteral("GES");
const QString TEnvioArquivo::kServicoReenvio = QStringLiteral("GEP");
const QString TEnvioArquivo::kAplicacao = QStringLiteral("VASK");
const QString TEnvioArquivo::kTextoFalhaConfirmacao =
    QStringLiteral("Ocorreu um erro ao tentar atualizar o protocolo.");

namespace {

// -1 marks no channel answer; 17 is the last refusal with a catalogued message, and 18 maps to
// "0250".
constexpr int kSemResultado = -1;
constexpr int kUltimaRecusaCatalogada = 17;
constexpr int kResultadoGravacao = 18;

} // namespace

TEnvioArquivo::TEnvioArquivo(TDBUtils& banco, TUtilitarios& utilitarios, const TConfiguracao& configuracao,
                             TRelogio& relogio)
    : m_Banco(banco), m_Utilitarios(utilitarios), m_Configuracao(configuracao), m_Relogio(relogio),
      m_Protocolo(&banco) {}

TEnvioArquivo::~TEnvioArquivo() = default;

void TEnvioArquivo::ExecutarNaThreadPrincipal(const std::function<void()>& chamada) {
    QCoreApplication* aplicacao = QCoreApplication::instance();
    // A blocking queued call from the application's own thread would wait on itself, so that case
    // runs directly.
    if (aplicacao == nullptr || QThread::currentThread() == aplicacao->thread()) {
        chamada();
        return;
    }
    QMetaObject::invokeMethod(aplicacao, chamada, Qt::BlockingQueuedConnection);
}

bool TEnvioArquivo::ModoTeste() const {
    return m_Configuracao.ModoTesteCanal();
}

void TEnvioArquivo::ChamarCanal(const std::function<void()>& chamada) {
    if (m_ExecucaoCanal)
        m_ExecucaoCanal(chamada);
    else
        chamada();
}

QString TEnvioArquivo::Certificado() {
    if (ModoTeste())
        return QString();
    QString texto;
    int resultado = kSemResultado;
    // Exceptions are caught inside the call so none crosses the thread hand-off; any nonzero
    // result gives empty text.
    ChamarCanal([&] {
        try {
            resultado = m_Utilitarios.ObterInfoCertVASK(texto);
        } catch (const std::exception&) {
            resultado = kSemResultado;
        }
    });
    return resultado == 0 ? texto : QString();
}

// Always false, so "step() || Falhar(x)" answers true on success and records x otherwise.
bool TEnvioArquivo::Falhar(TFalha falha) {
    m_Falha = falha;
    return false;
}

bool TEnvioArquivo::Iniciar(int tipoArquivo, const QString& certificado) {
    m_Falha = TFalha::Nenhuma;
    m_ResultadoCanal = kSemResultado;
    m_DataHoraRecibo.clear();
    m_ProtocoloRecebido.clear();
    try {
        m_Transacao = std::make_unique<TEscopoTransacao>(m_Banco);
    } catch (const std::exception&) {
        return Falhar(TFalha::Banco);
    }
    m_Protocolo.LimparCampos();
    m_Protocolo.DefinirTipoArquivo(tipoArquivo);
    m_Protocolo.DefinirCertificado(certificado);
    return m_Protocolo.IncluirProvisorio() || Falhar(TFalha::Banco);
}

bool TEnvioArquivo::GravarLinhas(const QStringList& linhas) {
    // A resend request lists guides, not workers: its companies carry no total to sum.
    if (m_Protocolo.TipoArquivo() != TTipoArquivoEnvio::SolicitacaoReenvio &&
        !m_Protocolo.TotalizarEnvioEmpresas())
        return Falhar(TFalha::Banco);
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (!m_Protocolo.IncluirLinha(static_cast<int>(i + 1), linhas.at(i)))
            return Falhar(TFalha::Banco);
    return true;
}

bool TEnvioArquivo::Transmitir(const QString& arquivo, const QString& servico) {
    m_ResultadoCanal = kSemResultado;
    m_Protocolo.DefinirNomeArquivo(arquivo);
    // The companion is written before the channel call, so a failure here means nothing was sent.
    if (!m_Protocolo.GravarArquivoControle())
        return Falhar(TFalha::Arquivo);

    QString recibo;
    QString protocolo;
    int resultado = kSemResultado;
    if (ModoTeste()) {
        const QDateTime agora = m_Relogio.Agora();
        resultado = 0;
        recibo = QLocale::c().toString(agora, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        protocolo =
            QStringLiteral("123456") + QLocale::c().toString(agora, QStringLiteral("yyyyMMddHHmmsszzz"));
    } else {
        ChamarCanal([&] {
            try {
                resultado = m_Utilitarios.EnviarVASK(arquivo, recibo, protocolo, servico, kAplicacao);
            } catch (const std::exception&) {
                resultado = kSemResultado;
            }
        });
    }
    // The channel's answer, receipt and protocol are kept even on failure, so callers can report
    // them.
    m_ResultadoCanal = resultado;
    m_DataHoraRecibo = recibo;
    m_ProtocoloRecebido = protocolo;
    if (resultado != 0)
        return Falhar(TFalha::Canal);

    // Dots and outer blanks are dropped, so "12.345.678 " becomes "12345678"; a protocol of only
    // dots comes out empty and fails as ProtocoloVazio.
    const QString numero = QString(protocolo).remove(QLatin1Char('.')).trimmed();
    if (numero.isEmpty())
        return Falhar(TFalha::ProtocoloVazio);
    // The receipt is parsed with the C locale in the same format test mode writes; only a positive
    // converted value is accepted.
    const QDateTime envio = QLocale::c().toDateTime(recibo.trimmed(), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    const TDateTime dataEnvio = TDataHora::DeDataHora(envio);
    if (!(dataEnvio > 0))
        return Falhar(TFalha::DataRecibo);
    m_Protocolo.DefinirProtocolo(numero);
    m_Protocolo.DefinirDataEnvio(dataEnvio);
    return m_Protocolo.ConfirmarProtocolo() || Falhar(TFalha::Confirmacao);
}

bool TEnvioArquivo::Concluir() {
    if (!m_Transacao)
        return Falhar(TFalha::Confirmacao);
    try {
        // The scope is released whether the commit succeeds or throws, so a second Concluir fails
        // as Confirmacao.
        m_Transacao->Confirmar();
    } catch (const std::exception&) {
        m_Transacao.reset();
        return Falhar(TFalha::Confirmacao);
    }
    m_Transacao.reset();
    return true;
}

void TEnvioArquivo::Desfazer() {
    if (!m_Transacao)
        return;
    // A rollback exception is swallowed and the scope is dropped anyway.
    try {
        m_Transacao->Desfazer();
    } catch (const std::exception&) {
        // The engine discards a transaction whose rollback fails.
    }
    m_Transacao.reset();
}

QString TEnvioArquivo::RemoverArquivos(const QString& arquivo) const {
    if (arquivo.isEmpty())
        return QString();
    // The control companion is removed in every case; only the file itself may be kept.
    QFile::remove(TProtocolo::ArquivoControle(arquivo));
    if (m_Configuracao.GuardaArquivos())
        return TArquivosGuardados::Guardar(arquivo, m_Relogio.Agora());
    QFile::remove(arquivo);
    return QString();
}

QString TEnvioArquivo::MensagemFalha(TFalha falha) {
    switch (falha) {
    case TFalha::Canal:
        return QString();
    case TFalha::ProtocoloVazio:
        return QStringLiteral("0352");
    case TFalha::DataRecibo:
        return QStringLiteral("0353");
    case TFalha::Confirmacao:
        return QStringLiteral("0250");
    case TFalha::Arquivo:
        return QStringLiteral("0173");
    case TFalha::Banco:
    // Banco and Nenhuma fall through to the general database message "0144".
    case TFalha::Nenhuma:
        break;
    }
    return QStringLiteral("0144");
}

QString TEnvioArquivo::MensagemCanal() const {
    if (m_ResultadoCanal == kResultadoGravacao)
        return QStringLiteral("0250");
    if (m_ResultadoCanal < 1 || m_ResultadoCanal > kUltimaRecusaCatalogada)
        return QString();
    // Refusals map by an offset of 156, padded to four digits: 1 gives "0157", 5 gives "0161", 17
    // gives "0173".
    return QStringLiteral("%1").arg(156 + m_ResultadoCanal, 4, 10, QLatin1Char('0'));
}
