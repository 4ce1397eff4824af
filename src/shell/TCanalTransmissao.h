#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The bank's transmission channel: six calls, each answering the channel's result code.
// Arguments passed by reference may be replaced by the channel. The desktop and the command
// line install the implementation that loads the channel library; tests may install their own.
class TCanalTransmissao {
public:
    virtual ~TCanalTransmissao() = default;

    // Sends a file. Service "GER" rescission file, "GES" balance request, "GEP" resend
    // request; application "VASK". 0: accepted, receipt "dd/mm/yyyy HH:NN:SS" and protocol
    // filled; 1 to 18: refused.
    virtual int EnviarVASK(const QString& arquivo, QString& dataHoraRecibo, QString& protocolo,
                           const QString& servico, const QString& aplicacao) = 0;
    // Downloads what waits for the application; 0 and 1 information, other codes errors.
    virtual int ReceberVASK(const QString& aplicacao) = 0;
    // Lists the waiting messages of a file kind ("VSS", "VSR", "VSP") as triples: id, file
    // name, generation date. 0 listed, 1 failure, 999 nothing waiting.
    virtual int ConsultarVASK(QStringList& lista, const QByteArray& tipoArquivo, qint16 versao,
                              const QString& caixa) = 0;
    // Fetches one message's file. 0 fetched; 1 and 999 failures.
    virtual int ObterArqMsgVASK(qint32 idMensagem, QByteArray& conteudo, const QString& caixa) = 0;
    // Deletes one message.
    virtual int ExcluirVASK(qint32 idMensagem, const QString& caixa) = 0;
    // The identification text of the certificate in use; 0 when one is available.
    virtual int ObterInfoCertVASK(QString& certificado) = 0;
};
