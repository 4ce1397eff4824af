/*
 * Records every send for later assertions. Each EnviarVASK call appends a TEnvio, whatever result
 * is configured. The certificate call counts itself and keeps the calling thread, so tests can
 * check how often, and from which thread, the code under test asked.
 */
#pragma once

#include "TCanalTransmissao.h"

#include <QFile>
#include <QThread>
#include <vector>

// A transmission channel for tests: answers each send with the chosen result (filling receipt
// and protocol on 0) and keeps what it was handed — the file's bytes, its ".VS1" companion and
// the thread the call came on. Every other call answers 1.
class TCanalFalso : public TCanalTransmissao {
public:
    struct TEnvio {
        QString arquivo;
        QString servico;
        QString aplicacao;
        QByteArray conteudo;
        QByteArray controle;
        QThread* thread = nullptr;
    };

    int resultado = 0;
    QString recibo = QStringLiteral("01/06/2005 10:21:05");
    QString protocolo = QStringLiteral("2005.0601.0000.0042");
    int resultadoCertificado = 0;
    // Returned as the certificate text only while resultadoCertificado is 0.
    QString certificado = QStringLiteral("01112223330001810000000000");
    std::vector<TEnvio> envios;
    int chamadasCertificado = 0;
    QThread* threadCertificado = nullptr;

    int EnviarVASK(const QString& arquivo, QString& dataHoraRecibo, QString& protocoloEnvio,
                   const QString& servico, const QString& aplicacao) override {
        TEnvio envio{arquivo, servico, aplicacao, Ler(arquivo), {}, QThread::currentThread()};
        QString controle = arquivo;
        // chop(4) removes a dot and a three-letter extension, so VASK1.VSK gives VASK1.VS1; an
        // unreadable companion leaves controle empty.
        controle.chop(4);
        envio.controle = Ler(controle + QStringLiteral(".VS1"));
        envios.push_back(envio);
        if (resultado == 0) {
            dataHoraRecibo = recibo;
            protocoloEnvio = protocolo;
        }
        return resultado;
    }
    int ReceberVASK(const QString&) override { return 1; }
    int ConsultarVASK(QStringList&, const QByteArray&, qint16, const QString&) override { return 1; }
    int ObterArqMsgVASK(qint32, QByteArray&, const QString&) override { return 1; }
    int ExcluirVASK(qint32, const QString&) override { return 1; }
    int ObterInfoCertVASK(QString& texto) override {
        ++chamadasCertificado;
        threadCertificado = QThread::currentThread();
        if (resultadoCertificado == 0)
            texto = certificado;
        return resultadoCertificado;
    }

private:
    static QByteArray Ler(const QString& caminho) {
        QFile arquivo(caminho);
        // A missing file gives empty bytes instead of failing the call.
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    }
};
