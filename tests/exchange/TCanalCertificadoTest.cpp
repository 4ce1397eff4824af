/*
 * Tests ObterInfoCertVASK, which answers a fixed-layout text: 2-digit inscription type, 14-digit
 * inscription, 40 hexadecimal fingerprint characters, 8-digit ddMMyyyy expiry and the holder's
 * name. Each case generates a certificate in PEM or PKCS#12 form, with path and password taken
 * from the environment or from the channel configuration. The text is then read back through
 * TInfoCertificado::Interpretar. Failure cases check results 1, 2 and 3 and that the text is left
 * as it was. The last test checks that the program and the channel read the same registered
 * channel folder.
 */
#include "TFixturaCanal.h"
#include "TInfoCertificado.h"
#include "TRegistro.h"
#include "TUtilitarios.h"

#include <functional>
#include <vector>

namespace {

using TCanalCertificadoTest = TFixturaCanal;

TEST_F(TCanalCertificadoTest, TextCarriesTheInscriptionOfPemAndPkcs12Certificates) {
    struct Caso {
        const char* descricao;
        TCertificadoTeste::TOpcoes opcoes;
        std::function<void(const TCertificadoTeste&, const QString&)> configurar; // file base name
        int tipo;
        qint64 numero;
        QString inscricao14;
    };
    // Writes the PEM and points the configuration at it by absolute path.
    const auto pem = [this](const TCertificadoTeste& certificado, const QString& nome) {
        certificado.GravarPem(m_Pasta.filePath(nome + ".pem"));
        UsarCertificado(m_Pasta.filePath(nome + ".pem"));
    };
    // Password from the environment, the certificate from the environment too.
    const auto p12Ambiente = [this](const TCertificadoTeste& certificado, const QString& nome) {
        // The password contains a space and an @, so it must pass unaltered from the variable.
        certificado.GravarPkcs12(m_Pasta.filePath(nome + ".p12"), "s3nh@ teste");
        qputenv("KELVASK_CERTIFICADO", m_Pasta.filePath(nome + ".p12").toUtf8());
        qputenv("KELVASK_SENHA_CERTIFICADO", "s3nh@ teste");
    };
    // Password from a file named in the configuration, paths relative to the channel folder.
    const auto p12Arquivo = [this](const TCertificadoTeste& certificado, const QString& nome) {
        // Relative names resolve against the channel folder. The password file's trailing CRLF
        // must be dropped for "outra" to match.
        certificado.GravarPkcs12(QDir(m_PastaCanal).filePath(nome + ".p12"), "outra");
        Escrever(QDir(m_PastaCanal).filePath("senha.txt"), "outra\r\n");
        UsarCertificado(nome + ".p12", "senha.txt");
    };
    const auto p12Legado = [this](const TCertificadoTeste& certificado, const QString& nome) {
        // legado writes the old encryption; the password comes from the environment and the path
        // from the configuration.
        certificado.GravarPkcs12(m_Pasta.filePath(nome + ".pfx"), "1234", true);
        qputenv("KELVASK_SENHA_CERTIFICADO", "1234");
        UsarCertificado(m_Pasta.filePath(nome + ".pfx"));
    };
    // CEI cases expect the 12 digits left-padded to 14, for example 123456789012 becomes
    // 00123456789012. A field holding only zeros does not count, so the nonzero inscription
    // decides the type.
    const std::vector<Caso> casos = {
        {"CNPJ, PEM", {.cnpj = kCnpj, .cei = "000000000000"}, pem, 1, 12345678000195, kCnpj},
        {"CNPJ, PKCS#12", {.cnpj = kCnpj}, p12Ambiente, 1, 12345678000195, kCnpj},
        {"CNPJ as printable string",
         {.cnpj = kCnpj, .tipoTexto = "PRINTABLESTRING"},
         pem,
         1,
         12345678000195,
         kCnpj},
        {"CNPJ, older PKCS#12", {.cnpj = kCnpj}, p12Legado, 1, 12345678000195, kCnpj},
        {"CEI, PEM", {.cei = kCei}, pem, 2, 123456789012, "00123456789012"},
        {"CEI, PKCS#12",
         {.cnpj = "00000000000000", .cei = kCei},
         p12Arquivo,
         2,
         123456789012,
         "00123456789012"},
        {"CEI as UTF-8", {.cei = kCei, .tipoTexto = "UTF8"}, pem, 2, 123456789012, "00123456789012"},
    };
    // ++n gives each case its own file name, so an earlier case's file is never picked up.
    int n = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        // Cleared every round so that a path or password set by a PKCS#12 case cannot leak into
        // the next.
        qunsetenv("KELVASK_CERTIFICADO");
        qunsetenv("KELVASK_SENHA_CERTIFICADO");
        const TCertificadoTeste certificado(caso.opcoes);
        caso.configurar(certificado, QStringLiteral("certificado%1").arg(++n));

        QString texto;
        ASSERT_EQ(m_Canal.ObterInfoCertVASK(texto), 0);
        EXPECT_EQ(texto.left(2), caso.tipo == 1 ? QStringLiteral("01") : QStringLiteral("02"));
        EXPECT_EQ(texto.mid(2, 14), caso.inscricao14);
        EXPECT_EQ(texto.mid(16, 40), certificado.ImpressaoDigital());
        // Expiry is 365 days from now, the default diasFim, written in UTC as ddMMyyyy.
        EXPECT_EQ(texto.mid(56, 8), QDateTime::currentDateTimeUtc().addDays(365).toString("ddMMyyyy"));
        // Everything from offset 64 on is the holder's common name.
        EXPECT_EQ(texto.mid(64), QStringLiteral("EMPRESA DE TESTE LTDA"));

        // Interpretar given result 0 must recover the same type and number from the text.
        const TRetInfoCert info = TInfoCertificado::Interpretar(0, texto);
        EXPECT_EQ(info.tipoInscricao, caso.tipo);
        EXPECT_EQ(info.inscricao, caso.numero);
    }
}

TEST_F(TCanalCertificadoTest, NoCertificateGivesAResultOtherThanZeroAndNoText) {
    struct Caso {
        const char* descricao;
        std::function<void()> configurar;
        int esperado;
    };
    const std::vector<Caso> casos = {
        {"none configured", [this] { QFile::remove(QDir(m_PastaCanal).filePath("KelVASK.ini")); }, 1},
        {"channel folder not registered", [this] { RegistrarCaminho(QString()); }, 1},
        {"file missing", [this] { UsarCertificado(m_Pasta.filePath("nao-existe.p12")); }, 2},
        {"not a certificate",
         [this] {
             Escrever(m_Pasta.filePath("lixo.pem"),
                      "-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n");
             UsarCertificado(m_Pasta.filePath("lixo.pem"));
         },
         2},
        {"wrong PKCS#12 password",
         [this] {
             // A PKCS#12 whose password differs from the one in the environment answers 2, the
             // same as a missing or unreadable file.
             TCertificadoTeste({.cnpj = kCnpj}).GravarPkcs12(m_Pasta.filePath("c.p12"), "certa");
             UsarCertificado(m_Pasta.filePath("c.p12"));
             qputenv("KELVASK_SENHA_CERTIFICADO", "errada");
         },
         2},
        {"neither CNPJ nor CEI",
         [this] { UsarCertificado(CriarCertificadoPem("sem.pem", {.cnpj = "1234", .cei = "000000000000"})); },
         3},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        // SetUp runs again so that each case starts from the fixture's initial state, not from the
        // previous case's changes.
        SetUp();
        caso.configurar();
        // Seeded with a marker to prove that a failing call writes nothing.
        QString texto = QStringLiteral("antes");
        EXPECT_EQ(m_Canal.ObterInfoCertVASK(texto), caso.esperado);
        EXPECT_EQ(texto, QStringLiteral("antes"));
    }
}

TEST_F(TCanalCertificadoTest, ProgramAndChannelReadTheSameChannelFolder) {
    // The channel folder registered under Ambiente\Caminho is the fixture's, and the certificate
    // it configured is read through the channel as CNPJ 12345678000195.
    EXPECT_EQ(TRegistro().LerRegistro("Ambiente\\", {"Caminho"}), QStringList{m_PastaCanal});
    TUtilitarios utilitarios;
    utilitarios.DefinirCanal(&m_Canal);
    const TRetInfoCert info = TInfoCertificado::Obter(utilitarios);
    EXPECT_EQ(info.resultado, 0);
    EXPECT_EQ(info.tipoInscricao, 1);
    EXPECT_EQ(info.inscricao, 12345678000195);
}

} // namespace
