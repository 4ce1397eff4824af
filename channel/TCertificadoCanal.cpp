/*
 * Reads a certificate file into a TCertificadoCanal and derives the fields the channel reports.
 * Ler resets the object, checks the path and reads every byte. Then, with the channel's own
 * OpenSSL context made the thread's default, it parses PEM when the text begins with "-----BEGIN",
 * and otherwise tries PKCS#12 and then DER. From the parsed certificate it takes the SHA-1
 * fingerprint, the validity bounds, the subject's common name and an inscription from the
 * otherName entries of the subject alternative names. The unique_ptr aliases free each OpenSSL
 * object on every return path, and Texto joins the fields into one fixed-width line.
 */
#include "TCertificadoCanal.h"

#include <QFile>
#include <QFileInfo>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <ctime>
#include <memory>

namespace {

// Turns an OpenSSL free function into a deleter type, so each unique_ptr alias names its own
// release function as a template argument.
template <typename T, void (*Liberar)(T*)> struct TLiberador {
    void operator()(T* objeto) const { Liberar(objeto); }
};
using TX509 = std::unique_ptr<X509, TLiberador<X509, X509_free>>;
using TBio = std::unique_ptr<BIO, TLiberador<BIO, BIO_free_all>>;
using TPkcs12 = std::unique_ptr<PKCS12, TLiberador<PKCS12, PKCS12_free>>;
using TChave = std::unique_ptr<EVP_PKEY, TLiberador<EVP_PKEY, EVP_PKEY_free>>;

// Gives GENERAL_NAMES_free a plain function with the exact signature the deleter template takes.
void LiberarNomes(GENERAL_NAMES* nomes) {
    GENERAL_NAMES_free(nomes);
}
using TNomes = std::unique_ptr<GENERAL_NAMES, TLiberador<GENERAL_NAMES, LiberarNomes>>;
// Frees each certificate in the stack and then the stack itself; this is the form of chain that
// PKCS12_parse hands back.
void LiberarPilha(STACK_OF(X509) * pilha) {
    sk_X509_pop_free(pilha, X509_free);
}

// The channel's own OpenSSL context, with the default algorithms and the legacy ones that
// older PKCS#12 files use. Made once and kept for the life of the process.
OSSL_LIB_CTX* Contexto() {
    // A function-local static is initialised once, even with several threads. When
    // OSSL_LIB_CTX_new fails it stays null, and TContextoAtivo then changes nothing.
    static OSSL_LIB_CTX* const contexto = [] {
        OSSL_LIB_CTX* novo = OSSL_LIB_CTX_new();
        if (novo != nullptr) {
            OSSL_PROVIDER_load(novo, "default");
            OSSL_PROVIDER_load(novo, "legacy"); // absent on some systems: newer files still read
        }
        return novo;
    }();
    return contexto;
}

// Makes the channel's context the default of this thread while it lives.
class TContextoAtivo {
public:
    // OSSL_LIB_CTX_set0_default returns the previous default, which is kept here so the destructor
    // can restore it.
    TContextoAtivo() : m_Anterior(Contexto() != nullptr ? OSSL_LIB_CTX_set0_default(Contexto()) : nullptr) {}
    ~TContextoAtivo() {
        if (m_Anterior != nullptr)
            OSSL_LIB_CTX_set0_default(m_Anterior);
    }
    // A copy would restore the previous default twice.
    TContextoAtivo(const TContextoAtivo&) = delete;
    TContextoAtivo& operator=(const TContextoAtivo&) = delete;

private:
    OSSL_LIB_CTX* m_Anterior;
};

TX509 LerPem(const QByteArray& dados) {
    // The memory BIO reads straight from dados, which outlives it inside this function. Only the
    // first PEM certificate is read.
    TBio bio(BIO_new_mem_buf(dados.constData(), static_cast<int>(dados.size())));
    return TX509(bio ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr);
}

TX509 LerDer(const QByteArray& dados) {
    const auto* p = reinterpret_cast<const unsigned char*>(dados.constData());
    return TX509(d2i_X509(nullptr, &p, static_cast<long>(dados.size())));
}

TX509 LerPkcs12(const QByteArray& dados, const QByteArray& senha) {
    const auto* p = reinterpret_cast<const unsigned char*>(dados.constData());
    TPkcs12 arquivo(d2i_PKCS12(nullptr, &p, static_cast<long>(dados.size())));
    if (!arquivo)
        return nullptr;
    EVP_PKEY* chave = nullptr;
    X509* certificado = nullptr;
    STACK_OF(X509)* cadeia = nullptr;
    // A failed parse, a wrong password included, returns a value other than 1.
    const int lido = PKCS12_parse(arquivo.get(), senha.constData(), &chave, &certificado, &cadeia);
    // The key is owned at once so it is freed on every path; it is not used otherwise.
    TChave liberarChave(chave);
    if (lido != 1) {
        // On failure whatever was filled is freed; X509_free and the stack pop accept null.
        X509_free(certificado);
        LiberarPilha(cadeia);
        return nullptr;
    }
    // Without a private key the certificate comes in the chain.
    if (certificado == nullptr && cadeia != nullptr && sk_X509_num(cadeia) > 0)
        certificado = sk_X509_shift(cadeia);
    // The rest of the chain is discarded; only the leaf, or the chain's first entry, is returned.
    LiberarPilha(cadeia);
    return TX509(certificado);
}

// True only for exactly tamanho ASCII digits that are not all zeros, so "00000000000000" for a
// CNPJ counts as no inscription; an empty text is false.
bool SoDigitos(const QString& texto, qsizetype tamanho) {
    if (texto.size() != tamanho)
        return false;
    bool algumNaoZero = false;
    for (const QChar c : texto) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        algumNaoZero = algumNaoZero || c != QLatin1Char('0');
    }
    return algumNaoZero;
}

QString TextoAsn1(const ASN1_STRING* valor) {
    unsigned char* utf8 = nullptr;
    // A negative length means the conversion failed and no buffer was allocated.
    const int tamanho = ASN1_STRING_to_UTF8(&utf8, valor);
    if (tamanho < 0)
        return QString();
    QString texto = QString::fromUtf8(reinterpret_cast<const char*>(utf8), tamanho);
    OPENSSL_free(utf8);
    return texto;
}

// The text of the otherName with that OID, when it is a string of any kind.
QString OutroNome(const GENERAL_NAMES* nomes, const char* oid) {
    // The first otherName with the OID and a string value wins; one with the OID but another value
    // type is skipped and the scan goes on.
    for (int i = 0; i < sk_GENERAL_NAME_num(nomes); ++i) {
        const GENERAL_NAME* nome = sk_GENERAL_NAME_value(nomes, i);
        if (nome->type != GEN_OTHERNAME)
            continue;
        char identificador[80];
        // With no_name set to 1 the OID is written in dotted form, which is what the callers pass;
        // an OID longer than the buffer is truncated and cannot match.
        OBJ_obj2txt(identificador, sizeof identificador, nome->d.otherName->type_id, 1);
        if (qstrcmp(identificador, oid) != 0)
            continue;
        const ASN1_TYPE* valor = nome->d.otherName->value;
        switch (valor->type) {
        case V_ASN1_OCTET_STRING:
        case V_ASN1_PRINTABLESTRING:
        case V_ASN1_UTF8STRING:
        case V_ASN1_IA5STRING:
        case V_ASN1_VISIBLESTRING:
        case V_ASN1_T61STRING:
        case V_ASN1_NUMERICSTRING:
        case V_ASN1_BMPSTRING: {
            const ASN1_STRING* texto = valor->value.asn1_string;
            // An octet string holds raw bytes, so it is read as Latin-1 rather than through the
            // UTF-8 conversion.
            if (valor->type == V_ASN1_OCTET_STRING)
                return QString::fromLatin1(reinterpret_cast<const char*>(ASN1_STRING_get0_data(texto)),
                                           ASN1_STRING_length(texto))
                    .trimmed();
            return TextoAsn1(texto).trimmed();
        }
        default:
            break;
        }
    }
    return QString();
}

QDateTime Momento(const ASN1_TIME* tempo) {
    std::tm partes{};
    if (tempo == nullptr || ASN1_TIME_to_tm(tempo, &partes) != 1)
        return QDateTime();
    // struct tm counts years from 1900 and months from 0: tm_year 131 and tm_mon 2 with tm_mday 5
    // give 2031-03-05.
    return QDateTime(QDate(partes.tm_year + 1900, partes.tm_mon + 1, partes.tm_mday),
                     QTime(partes.tm_hour, partes.tm_min, partes.tm_sec), Qt::UTC);
}

} // namespace

TCertificadoCanal::TSituacao TCertificadoCanal::Ler(const QString& arquivo, const QByteArray& senha) {
    *this = TCertificadoCanal();
    if (arquivo.isEmpty())
        return TSituacao::NaoConfigurado;
    if (!QFileInfo(arquivo).isFile())
        return TSituacao::Ausente;
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly))
        return TSituacao::Ilegivel;
    const QByteArray dados = entrada.readAll();

    // Must be active before any parsing, so that PKCS#12 files encrypted with legacy algorithms
    // can be read; the previous default returns when Ler returns.
    const TContextoAtivo contexto;
    TX509 certificado;
    if (dados.trimmed().startsWith("-----BEGIN"))
        certificado = LerPem(dados);
    else {
        // PKCS#12 goes first, and any failure of it, a wrong password included, falls through to
        // DER; non-DER bytes then end as Ilegivel.
        certificado = LerPkcs12(dados, senha);
        if (!certificado)
            certificado = LerDer(dados);
    }
    if (!certificado)
        return TSituacao::Ilegivel;

    unsigned char resumo[EVP_MAX_MD_SIZE];
    unsigned int tamanho = 0;
    // SHA-1 over the certificate gives 20 bytes, which become 40 upper-case hexadecimal digits;
    // when digesting fails the fingerprint stays empty.
    if (X509_digest(certificado.get(), EVP_sha1(), resumo, &tamanho) == 1)
        m_ImpressaoDigital =
            QByteArray(reinterpret_cast<const char*>(resumo), static_cast<int>(tamanho)).toHex().toUpper();
    m_ValidoDe = Momento(X509_get0_notBefore(certificado.get()));
    m_ValidoAte = Momento(X509_get0_notAfter(certificado.get()));
    const X509_NAME* sujeito = X509_get_subject_name(certificado.get());
    // Only the first common-name entry is taken; -1 starts the search at the beginning.
    const int indice = X509_NAME_get_index_by_NID(sujeito, NID_commonName, -1);
    if (indice >= 0)
        m_Titular = TextoAsn1(X509_NAME_ENTRY_get_data(X509_NAME_get_entry(sujeito, indice))).trimmed();

    // The extension is decoded into a new object that TNomes frees; it is null when the
    // certificate has no alternative names.
    const TNomes nomes(static_cast<GENERAL_NAMES*>(
        X509_get_ext_d2i(certificado.get(), NID_subject_alt_name, nullptr, nullptr)));
    if (nomes) {
        const QString cnpj = OutroNome(nomes.get(), "2.16.76.1.3.3");
        const QString cei = OutroNome(nomes.get(), "2.16.76.1.3.7");
        // A usable CNPJ takes precedence; the CEI is taken only when the CNPJ is missing,
        // malformed or all zeros.
        if (SoDigitos(cnpj, 14)) {
            m_TipoInscricao = 1;
            m_Inscricao = cnpj;
        } else if (SoDigitos(cei, 12)) {
            m_TipoInscricao = 2;
            m_Inscricao = cei;
        }
    }
    // SemInscricao still leaves the fingerprint, the dates and the holder filled.
    return m_TipoInscricao == 0 ? TSituacao::SemInscricao : TSituacao::Lido;
}

bool TCertificadoCanal::EmValidade(const QDateTime& momento) const {
    // Both bounds are inclusive, and a certificate without valid dates is never in validity.
    return m_ValidoDe.isValid() && m_ValidoAte.isValid() && momento >= m_ValidoDe && momento <= m_ValidoAte;
}

QString TCertificadoCanal::Texto() const {
    // For a CEI "123456789012" the line begins "02" then "00123456789012", then the fingerprint
    // padded with spaces to 40, the UTC date such as "31122030" (8 spaces when invalid), then the
    // name.
    return QStringLiteral("0") + QString::number(m_TipoInscricao) +
           m_Inscricao.rightJustified(14, QLatin1Char('0')) +
           m_ImpressaoDigital.leftJustified(40, QLatin1Char(' ')) +
           m_ValidoAte.toString(QStringLiteral("ddMMyyyy")).leftJustified(8, QLatin1Char(' ')) + m_Titular;
}
