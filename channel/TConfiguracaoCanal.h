#pragma once

#include <QByteArray>
#include <QString>

// Where the channel works and which certificate it uses, read afresh by every call.
//
// The channel folder is the value "Caminho" under "Ambiente" of the transmission software's
// settings "SOFTWARE/TAVRA/KEL", read from the same place as the program reads it: the
// registry hive on Windows; elsewhere the INI file named by the environment variable
// ZORV_REGISTRO, or "ZORV/registro.ini" in the user's configuration folder.
//
// The certificate: the file named by the environment variable KELVASK_CERTIFICADO, else the
// value "Arquivo" of the section "Certificado" of "KelVASK.ini" in the channel folder (a
// relative path is taken from the channel folder). The PKCS#12 password: the environment
// variable KELVASK_SENHA_CERTIFICADO, else the first line of the file named by
// "ArquivoSenha" of the same section; none means an empty password.
class TConfiguracaoCanal {
public:
    static TConfiguracaoCanal Ler();

    // The channel folder; empty when not registered.
    const QString& PastaCanal() const { return m_PastaCanal; }
    // The mailbox folder (channel folder + "/CaixaPostal"); empty when the channel folder is
    // not registered or does not exist.
    QString PastaCaixa() const;
    // The certificate file; empty when none is configured.
    const QString& ArquivoCertificado() const { return m_ArquivoCertificado; }
    // The PKCS#12 password. Kept only for the call that reads the certificate.
    QByteArray SenhaCertificado() const;

private:
    QString Resolver(const QString& caminho) const;

    QString m_PastaCanal;
    QString m_ArquivoCertificado;
    QString m_ArquivoSenha;
};
