#pragma once

#include "TProtocolo.h"
#include "TRelogio.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TConfiguracao;
class TDBUtils;
class TEscopoTransacao;
class TUtilitarios;

// The sending of a generated file, all in one transaction of the access object: the
// provisional protocol before the file is built (the builder then writes its companies and
// workers under it), the totals and every line after it is built, the control companion, the
// channel's send, and the protocol confirmed under the number and receipt time the channel
// returned, then the commit. Any failure, and any channel result other than 0, rolls it all
// back. Afterwards the ".VS1" companion is always deleted and the ".VSK" file too, unless the
// setting GRAVA_ARQUIVO is "S": then it is kept in a dated sub-folder of the scratch folder.
//
// With the setting SELECIONA_ARQUIVO_TELVIA = "N" the channel is never called: a send answers
// 0, the current time "dd/mm/yyyy HH:NN:SS" as receipt and "123456" followed by the current
// time "YYYYMMDDHHNNSSZZZ" as protocol.
class TEnvioArquivo {
public:
    // How a channel call is made: the call is handed over and must have run when this returns.
    // Headless runs call it at once; the desktop hands it to the user-interface thread.
    using TExecucaoCanal = std::function<void(const std::function<void()>& chamada)>;

    // Why the send failed.
    enum class TFalha {
        Nenhuma,
        Banco,          // the protocol, its lines, companies or workers could not be written (0144)
        Arquivo,        // the control companion could not be written: nothing was sent
        Canal,          // the channel answered other than 0 (ResultadoCanal)
        ProtocoloVazio, // 0 without a protocol number (352)
        DataRecibo,     // 0 without a readable receipt time (353)
        Confirmacao,    // the protocol could not take the returned key, or the commit failed (0250)
    };

    static const QString kServicoRescisorio;     // "GER"
    static const QString kServicoSaldo;          // "GES"
    static const QString kServicoReenvio;        // "GEP"
    static const QString kAplicacao;             // "VASK"
    static const QString kTextoFalhaConfirmacao; // "Ocorreu um erro ao tentar atualizar o protocolo."

    TEnvioArquivo(TDBUtils& banco, TUtilitarios& utilitarios, const TConfiguracao& configuracao,
                  TRelogio& relogio = TRelogio::Sistema());
    // Rolls back what was not committed.
    ~TEnvioArquivo();
    TEnvioArquivo(const TEnvioArquivo&) = delete;
    TEnvioArquivo& operator=(const TEnvioArquivo&) = delete;

    void DefinirExecucaoCanal(TExecucaoCanal execucao) { m_ExecucaoCanal = std::move(execucao); }
    // Runs the call on the thread of the application object and waits for it; at once when
    // already there or when there is no application object.
    static void ExecutarNaThreadPrincipal(const std::function<void()>& chamada);

    // The channel is not used (SELECIONA_ARQUIVO_TELVIA = "N").
    bool ModoTeste() const;
    // The identification text of the certificate in use as the channel returns it; empty in
    // test mode, when the channel answers other than 0 or cannot be reached.
    QString Certificado();

    TProtocolo& Protocolo() { return m_Protocolo; }

    // Starts the transaction (inside a caller's one the caller commits or rolls back) and
    // writes the provisional protocol of the file kind with the certificate text.
    bool Iniciar(int tipoArquivo, const QString& certificado);
    // The companies' totals from their workers (a protocol without workers fails, except a
    // resend request, which lists guides only and has no totals), then every line numbered
    // from 1.
    bool GravarLinhas(const QStringList& linhas);
    // Writes the control companion of the file (named exactly as generated: ".VSK", or ".vsk"
    // for a resend request), sends the file with the service and,
    // on result 0, confirms the protocol under the returned number (its dots removed) and
    // receipt time, with the file identifier the protocol holds.
    bool Transmitir(const QString& arquivo, const QString& servico);
    // Commits; false (Confirmacao) when the commit fails.
    bool Concluir();
    // Rolls back at once.
    void Desfazer();
    // Deletes the ".VS1" companion of the file and the file; when GRAVA_ARQUIVO is "S" the file
    // is kept instead in a dated sub-folder of its folder (TArquivosGuardados), and the answer is
    // where (empty otherwise, or when it could not be kept).
    QString RemoverArquivos(const QString& arquivo) const;

    TFalha Falha() const { return m_Falha; }
    // The message number of a failure other than the channel's refusal (0352, 0353, 0250, 0173,
    // 0144); empty for Canal, whose message is the channel's (MensagemCanal).
    static QString MensagemFalha(TFalha falha);
    // The channel's answer to the send; -1 when there was none (not sent, or the call failed).
    int ResultadoCanal() const { return m_ResultadoCanal; }
    // The four-digit message of the channel's answer: "0157" to "0173" for the refusals 1 to
    // 17, "0250" for 18; empty otherwise (0, no answer, an unknown value).
    QString MensagemCanal() const;
    const QString& DataHoraRecibo() const { return m_DataHoraRecibo; }
    const QString& ProtocoloRecebido() const { return m_ProtocoloRecebido; }

private:
    bool Falhar(TFalha falha);
    void ChamarCanal(const std::function<void()>& chamada);

    TDBUtils& m_Banco;
    TUtilitarios& m_Utilitarios;
    const TConfiguracao& m_Configuracao;
    TRelogio& m_Relogio;
    TExecucaoCanal m_ExecucaoCanal;
    TProtocolo m_Protocolo;
    std::unique_ptr<TEscopoTransacao> m_Transacao;
    TFalha m_Falha = TFalha::Nenhuma;
    int m_ResultadoCanal = -1;
    QString m_DataHoraRecibo;
    QString m_ProtocoloRecebido;
};
