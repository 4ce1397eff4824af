/*
 * Checks how TInfoCertificado::Interpretar turns a channel result and a certificate text into an
 * inscription type and number, and how Obter behaves with and without a channel on the
 * TUtilitarios it is given. Interpretar keeps the result and text as given, and fills type and
 * number only when the result is zero and the text parses.
 */
#include "TInfoCertificado.h"
#include "TCanalFixo.h"
#include "TUtilitarios.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(TInfoCertificado, TypeAndNumberAreTakenFromTheirPositions) {
    struct Caso {
        int resultado;
        QString texto;
        qint32 tipo;
        qint64 numero;
    };
    // Padding after the 16 leading characters, so these cases read as full-length texts; the
    // parser is expected to ignore it.
    const QString resto = QStringLiteral("0123456789ABCDEF0123456789ABCDEF01234567311220270EMPRESA");
    const std::vector<Caso> casos = {
        {0, "01" + QStringLiteral("12345678000195") + resto, 1, 12345678000195},
        {0, "02" + QStringLiteral("00123456789012") + resto, 2, 123456789012},
        // A CEI is read from characters 5-16 only.
        {0, "02" + QStringLiteral("99123456789012") + resto, 2, 123456789012},
        {0, QStringLiteral("0112345678000195"), 1, 12345678000195},
        {0, QStringLiteral("03123456780001950"), 0, 0},        // unknown type
        {0, QStringLiteral("01123456"), 0, 0},                 // too short
        {0, QStringLiteral("011234567800019X") + resto, 1, 0}, // not all digits
        {0, QString(), 0, 0},
        {2, "01" + QStringLiteral("12345678000195") + resto, 0, 0}, // no certificate
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto.toStdString());
        // The text comes back unchanged in every case, refused ones included, while type and
        // number fall back to zero; the not-all-digits case still keeps type 1 with number 0.
        const TRetInfoCert info = TInfoCertificado::Interpretar(caso.resultado, caso.texto);
        EXPECT_EQ(info.resultado, caso.resultado);
        EXPECT_EQ(info.tipoInscricao, caso.tipo);
        EXPECT_EQ(info.inscricao, caso.numero);
        EXPECT_EQ(info.texto, caso.texto);
    }
}

TEST(TInfoCertificado, CallThatRaisesGivesNoCertificate) {
    TUtilitarios utilitarios; // no channel installed: the call raises
    const TRetInfoCert info = TInfoCertificado::Obter(utilitarios);
    // With no channel, the raised call becomes a nonzero result with an empty text, and Obter
    // returns normally.
    EXPECT_NE(info.resultado, 0);
    EXPECT_EQ(info.tipoInscricao, 0);
    EXPECT_EQ(info.inscricao, 0);
    EXPECT_TRUE(info.texto.isEmpty());

    TCanalFixo canal;
    canal.textoCertificado = QStringLiteral("0212345678901234");
    utilitarios.DefinirCanal(&canal);
    const TRetInfoCert lido = TInfoCertificado::Obter(utilitarios);
    EXPECT_EQ(lido.resultado, 0);
    EXPECT_EQ(lido.tipoInscricao, 2);
    // The channel text parses as type 02, with characters 5-16, "345678901234", as the number.
    EXPECT_EQ(lido.inscricao, 345678901234);
}

} // namespace
