/*
 * Checks that the certificate verifier asks the installed channel for the certificate once per
 * check and compares the certificate's leading type code and inscription with the responsible
 * party. A readable certificate of the party's type and number yields an empty string. A nonzero
 * channel result or no channel yields "0261", and a certificate of another number or type yields
 * "0380". A configuration that turns the channel off makes the check pass without calling it. The
 * fixture test runs the same checks against the channel library, then swaps its certificate and
 * removes its settings file.
 */
#include "TVerificadorCertificadoCanal.h"
#include "TCanalFixo.h"
#include "TConfiguracao.h"
#include "TFixturaCanal.h"
#include "TResponsavel.h"
#include "TUtilitarios.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The check for a responsible party of that inscription.
QString Verificar(TVerificadorCertificadoCanal& verificador, int tipo, const QString& inscricao) {
    // Only the type and the inscription are set; the verifier is given nothing else about the
    // party.
    TResponsavel responsavel;
    responsavel.DefinirTipoInscricao(tipo);
    responsavel.DefinirInscricao(inscricao);
    return verificador.Verificar(responsavel);
}

TEST(TVerificadorCertificadoCanal, CertificateMustBeReadableAndBelongToTheInscription) {
    struct Caso {
        const char* descricao;
        int resultado;
        QString texto;
        int tipo;
        QString inscricao;
        QString esperado;
    };
    const std::vector<Caso> casos = {
        {"CNPJ of the party", 0, "0112345678000195EMPRESA", 1, "12345678000195", ""},
        {"CEI of the party", 0, "0200123456789012EMPRESA", 2, "123456789012", ""},
        {"no certificate", 1, "", 1, "12345678000195", "0261"},
        {"certificate unavailable, text left", 3, "0112345678000195", 1, "12345678000195", "0261"},
        {"another CNPJ", 0, "0112345678000276EMPRESA", 1, "12345678000195", "0380"},
        {"same digits, other type", 0, "0100000123456789012", 2, "123456789012", "0380"},
        {"a CEI for a CNPJ party", 0, "0200123456789012", 1, "123456789012", "0380"},
    };
    // Each case builds its own channel, utilities and verifier, so the call count starts at zero.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        TCanalFixo canal;
        canal.resultadoCertificado = caso.resultado;
        canal.textoCertificado = caso.texto;
        TUtilitarios utilitarios;
        utilitarios.DefinirCanal(&canal);
        TVerificadorCertificadoCanal verificador(utilitarios, TConfiguracao());
        EXPECT_TRUE(verificador.CanalAtivo());
        EXPECT_EQ(Verificar(verificador, caso.tipo, caso.inscricao), caso.esperado);
        // Each check makes exactly one channel call, whatever the outcome.
        EXPECT_EQ(canal.chamadas, 1);
        // The certificate text is kept even when the check fails, as in the case where result 3
        // still leaves text behind.
        EXPECT_EQ(verificador.Certificado().texto, caso.texto);
    }
}

TEST(TVerificadorCertificadoCanal, NoChannelInstalledRefusesWith0261) {
    TUtilitarios utilitarios;
    TVerificadorCertificadoCanal verificador(utilitarios, TConfiguracao());
    // With no channel set in the utilities, the answer is the same code as for an unreadable
    // certificate.
    EXPECT_EQ(verificador.VerificarInscricao(1, 12345678000195), QStringLiteral("0261"));
}

TEST(TVerificadorCertificadoCanal, TestModeNeverCallsTheChannelAndPasses) {
    TCanalFixo canal;
    canal.resultadoCertificado = 1;
    TUtilitarios utilitarios;
    utilitarios.DefinirCanal(&canal);
    TVerificadorCertificadoCanal verificador(
        utilitarios, TConfiguracao::DeLinhas({QStringLiteral("SELECIONA_ARQUIVO_TELVIA=N")}));
    EXPECT_FALSE(verificador.CanalAtivo());
    EXPECT_TRUE(Verificar(verificador, 1, "12345678000195").isEmpty());
    EXPECT_EQ(canal.chamadas, 0);
}

using TVerificadorSobreCanal = TFixturaCanal;

// Through the channel library with a certificate of the CNPJ kCnpj.
TEST_F(TVerificadorSobreCanal, CertificateOfTheChannelLibraryIsCheckedAgainstTheParty) {
    TUtilitarios utilitarios;
    utilitarios.DefinirCanal(&m_Canal);
    TVerificadorCertificadoCanal verificador(utilitarios, TConfiguracao());
    EXPECT_EQ(Verificar(verificador, 1, kCnpj), QString());
    // The first 16 characters are the two-character type code "01" followed by the 14-digit
    // inscription.
    EXPECT_EQ(verificador.Certificado().texto.left(16), QStringLiteral("01") + kCnpj);
    EXPECT_EQ(Verificar(verificador, 1, "11222333000181"), QStringLiteral("0380"));
    EXPECT_EQ(Verificar(verificador, 2, kCei), QStringLiteral("0380"));

    // The same verifier rereads the certificate on each check, so swapping in one of kCei turns
    // the CEI party from "0380" into a pass.
    UsarCertificado(CriarCertificadoPem(QStringLiteral("cei.pem"), {.cei = kCei}));
    EXPECT_EQ(Verificar(verificador, 2, kCei), QString());

    // Without this file in the channel's folder, the certificate can no longer be read.
    QFile::remove(QDir(m_PastaCanal).filePath(QStringLiteral("KelVASK.ini")));
    EXPECT_EQ(Verificar(verificador, 2, kCei), QStringLiteral("0261"));
}

} // namespace
