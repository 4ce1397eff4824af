/*
 * Every call increments the single counter chamadas, so a test can tell whether any channel call
 * was made; only ObterInfoCertVASK answers something other than 1.
 */
#pragma once

#include "TCanalTransmissao.h"

// A channel for tests that answers a chosen certificate and counts the calls.
class TCanalFixo : public TCanalTransmissao {
public:
    int resultadoCertificado = 0;
    QString textoCertificado;
    int chamadas = 0;

    int EnviarVASK(const QString&, QString&, QString&, const QString&, const QString&) override {
        return Chamada();
    }
    int ReceberVASK(const QString&) override { return Chamada(); }
    int ConsultarVASK(QStringList&, const QByteArray&, qint16, const QString&) override { return Chamada(); }
    int ObterArqMsgVASK(qint32, QByteArray&, const QString&) override { return Chamada(); }
    int ExcluirVASK(qint32, const QString&) override { return Chamada(); }
    int ObterInfoCertVASK(QString& certificado) override {
        ++chamadas;
        // Unlike TCanalFalso, the text is written even when the result is nonzero.
        certificado = textoCertificado;
        return resultadoCertificado;
    }

private:
    int Chamada() {
        ++chamadas;
        return 1;
    }
};
