/*
 * Creates a P-256 key and a self-signed X.509 v3 certificate in the constructor, throwing
 * std::runtime_error at any failed step. The certificate can then be written as PEM, written with
 * its key as PKCS#12, or reduced to its SHA-1 fingerprint. unique_ptrs with OpenSSL's free
 * functions own the key and certificate, which every writer reuses. Both writers fill a memory BIO
 * that Gravar copies into the file.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

// A self-signed certificate made for a test run (key and certificate exist only in the test's
// temporary folder), carrying an inscription in its alternative names the way Brazilian
// company certificates do: the CNPJ under 2.16.76.1.3.3, the CEI under 2.16.76.1.3.7.
class TCertificadoTeste {
public:
    struct TOpcoes {
        QString cnpj{};                                    // empty: no 2.16.76.1.3.3
        QString cei{};                                     // empty: no 2.16.76.1.3.7
        QString tipoTexto = QStringLiteral("OCTETSTRING"); // ASN.1 string kind of both values
        QString titular = QStringLiteral("EMPRESA DE TESTE LTDA");
        long diasInicio = -1; // validity start, in days from now
        long diasFim = 365;   // validity end, in days from now
    };

    explicit TCertificadoTeste(const TOpcoes& opcoes) {
        // A fresh key per object gives each instance its own fingerprint.
        m_Chave.reset(EVP_EC_gen("P-256"));
        m_Certificado.reset(X509_new());
        if (!m_Chave || !m_Certificado)
            throw std::runtime_error("certificado de teste: chave");
        X509* x = m_Certificado.get();
        // Version value 2 denotes X.509 v3, the version that carries extensions.
        X509_set_version(x, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(x), 4242);
        // Offsets are in seconds. diasInicio -1 starts validity a day ago so the certificate is
        // already valid; a negative diasFim, as in the expired case, puts the end in the past.
        X509_gmtime_adj(X509_getm_notBefore(x), opcoes.diasInicio * 86400L);
        X509_gmtime_adj(X509_getm_notAfter(x), opcoes.diasFim * 86400L);
        X509_set_pubkey(x, m_Chave.get());
        X509_NAME* nome = X509_get_subject_name(x);
        const QByteArray titular = opcoes.titular.toUtf8();
        X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_UTF8,
                                   reinterpret_cast<const unsigned char*>(titular.constData()), -1, -1, 0);
        // Issuer and subject are the same name, the self-signed form.
        X509_set_issuer_name(x, nome);

        // Each entry reads otherName:<oid>;<kind>:<value>, for example
        // otherName:2.16.76.1.3.3;OCTETSTRING:<cnpj>, and they are joined by commas into one
        // subjectAltName value.
        QStringList nomes{QStringLiteral("otherName:2.16.76.1.3.2;UTF8:JOSE DA SILVA")};
        if (!opcoes.cnpj.isEmpty())
            nomes << QStringLiteral("otherName:2.16.76.1.3.3;%1:%2").arg(opcoes.tipoTexto, opcoes.cnpj);
        if (!opcoes.cei.isEmpty())
            nomes << QStringLiteral("otherName:2.16.76.1.3.7;%1:%2").arg(opcoes.tipoTexto, opcoes.cei);
        X509V3_CTX contexto;
        X509V3_set_ctx_nodb(&contexto);
        X509V3_set_ctx(&contexto, x, x, nullptr, nullptr, 0);
        X509_EXTENSION* extensao = X509V3_EXT_conf_nid(nullptr, &contexto, NID_subject_alt_name,
                                                       nomes.join(QLatin1Char(',')).toUtf8().constData());
        if (extensao == nullptr)
            throw std::runtime_error("certificado de teste: nomes alternativos");
        X509_add_ext(x, extensao, -1);
        // X509_add_ext stores a copy, so the extension built here is freed.
        X509_EXTENSION_free(extensao);
        // X509_sign answers 0 on failure.
        if (X509_sign(x, m_Chave.get(), EVP_sha256()) == 0)
            throw std::runtime_error("certificado de teste: assinatura");
    }

    // The certificate alone, PEM.
    void GravarPem(const QString& arquivo) const {
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
        PEM_write_bio_X509(bio.get(), m_Certificado.get());
        Gravar(arquivo, bio.get());
    }

    // Key and certificate, PKCS#12 under the password; `legado` uses the old encryption of
    // files exported by older systems (RC2 and triple DES).
    void GravarPkcs12(const QString& arquivo, const QByteArray& senha, bool legado = false) const {
        OSSL_LIB_CTX* contexto = nullptr;
        if (legado) {
            // The legacy ciphers come from the legacy provider, loaded into a private context
            // together with default so the other algorithms stay available. Otherwise the context
            // stays null and the default context is used.
            contexto = OSSL_LIB_CTX_new();
            OSSL_PROVIDER_load(contexto, "default");
            OSSL_PROVIDER_load(contexto, "legacy");
        }
        // Passing 0 for both algorithms takes OpenSSL's defaults. The legacy pair sets triple DES
        // for the key and 40-bit RC2 for the certificate; "teste" is the friendly name.
        PKCS12* p12 =
            PKCS12_create_ex(senha.constData(), "teste", m_Chave.get(), m_Certificado.get(), nullptr,
                             legado ? NID_pbe_WithSHA1And3_Key_TripleDES_CBC : 0,
                             legado ? NID_pbe_WithSHA1And40BitRC2_CBC : 0, 0, 0, 0, contexto, nullptr);
        if (p12 == nullptr) {
            OSSL_LIB_CTX_free(contexto);
            throw std::runtime_error("certificado de teste: PKCS#12");
        }
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
        i2d_PKCS12_bio(bio.get(), p12);
        PKCS12_free(p12);
        OSSL_LIB_CTX_free(contexto);
        Gravar(arquivo, bio.get());
    }

    // The SHA-1 fingerprint, upper-case hexadecimal.
    QString ImpressaoDigital() const {
        unsigned char resumo[EVP_MAX_MD_SIZE];
        unsigned int tamanho = 0;
        // For SHA-1, tamanho becomes 20, giving 40 hexadecimal characters, the width of the
        // fingerprint field the channel answers.
        X509_digest(m_Certificado.get(), EVP_sha1(), resumo, &tamanho);
        return QString::fromLatin1(
            QByteArray(reinterpret_cast<const char*>(resumo), static_cast<int>(tamanho)).toHex().toUpper());
    }

private:
    static void Gravar(const QString& arquivo, BIO* bio) {
        char* dados = nullptr;
        // dados points into the BIO's memory and stays valid while the BIO lives; an open failure
        // or a short write throws.
        const long tamanho = BIO_get_mem_data(bio, &dados);
        QFile saida(arquivo);
        if (!saida.open(QIODevice::WriteOnly) || saida.write(dados, tamanho) != tamanho)
            throw std::runtime_error("certificado de teste: gravação");
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> m_Chave{nullptr, EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> m_Certificado{nullptr, X509_free};
};
