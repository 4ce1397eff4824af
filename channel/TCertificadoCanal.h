#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The digital certificate of the channel: read from a PEM file, a DER certificate or a PKCS#12
// file (older PKCS#12 encryptions included). The inscription comes from the certificate's
// alternative names: the CNPJ of 2.16.76.1.3.3 (14 digits) or, when there is none, the CEI of
// 2.16.76.1.3.7 (12 digits); a value of zeros means none.
class TCertificadoCanal {
public:
    enum class TSituacao {
        Lido,
        NaoConfigurado, // no file named
        Ausente,        // the named file does not exist
        Ilegivel,       // not a certificate, or a wrong PKCS#12 password
        SemInscricao,   // read, but it carries neither CNPJ nor CEI
    };

    // Reads the file; the password is used for PKCS#12 files only.
    TSituacao Ler(const QString& arquivo, const QByteArray& senha);

    // 1 CNPJ, 2 CEI (0 before a certificate is read).
    int TipoInscricao() const { return m_TipoInscricao; }
    // The inscription's digits: 14 for a CNPJ, 12 for a CEI.
    const QString& Inscricao() const { return m_Inscricao; }
    // The SHA-1 fingerprint, 40 upper-case hexadecimal digits.
    const QString& ImpressaoDigital() const { return m_ImpressaoDigital; }
    const QDateTime& ValidoDe() const { return m_ValidoDe; }
    const QDateTime& ValidoAte() const { return m_ValidoAte; }
    // The holder's common name.
    const QString& Titular() const { return m_Titular; }
    bool EmValidade(const QDateTime& momento) const;

    // The identification text: the type "01" or "02" (2), the inscription zero-filled to 14
    // digits, the fingerprint (40), the last day of validity "ddmmyyyy" (8), the holder's name.
    QString Texto() const;

private:
    int m_TipoInscricao = 0;
    QString m_Inscricao;
    QString m_ImpressaoDigital;
    QDateTime m_ValidoDe;
    QDateTime m_ValidoAte;
    QString m_Titular;
};
