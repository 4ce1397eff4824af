/*
 * Tests the channel that takes its calls from a shared library in three situations: a path that
 * does not exist, a library lacking some calls, and a path given by the ZORV_CANAL environment
 * variable. When loading fails, Carregar answers false and Erro names the cause. Every call then
 * answers a failure code, clears list and buffer outputs and leaves receipt and protocol as they
 * were. The last test gives an unloaded channel to TUtilitarios, so the closing's certificate
 * check answers 0261, and builds that code's catalogue text through MontarMensagem.
 */
#include "TCanalBiblioteca.h"
#include "TApresentadorGravador.h"
#include "TBancoTeste.h"
#include "TConfiguracao.h"
#include "TResponsavel.h"
#include "TUtilitarios.h"
#include "TVerificadorCertificadoCanal.h"

#include <gtest/gtest.h>

namespace {

// Every call of a channel whose library cannot be used answers the failure its callers report.
void EsperarIndisponivel(TCanalBiblioteca& canal) {
    // The outputs are seeded with a marker, so the checks below prove that a failed send leaves
    // receipt and protocol untouched.
    QString recibo = QStringLiteral("antes");
    QString protocolo = QStringLiteral("antes");
    EXPECT_EQ(canal.EnviarVASK("/tmp/VASK.VSK", recibo, protocolo, "GER", "VASK"), 17);
    EXPECT_EQ(recibo, QStringLiteral("antes"));
    EXPECT_EQ(protocolo, QStringLiteral("antes"));
    EXPECT_EQ(canal.ReceberVASK("VASK"), 2);
    QStringList lista{"velho"};
    // Unlike the strings, the list and the byte array come back emptied, so a caller's stale
    // contents never survive a failure.
    EXPECT_EQ(canal.ConsultarVASK(lista, "VSP", 2, "INBOX"), 1);
    EXPECT_TRUE(lista.isEmpty());
    QByteArray conteudo("velho");
    EXPECT_EQ(canal.ObterArqMsgVASK(1, conteudo, "INBOX"), 1);
    EXPECT_TRUE(conteudo.isEmpty());
    EXPECT_EQ(canal.ExcluirVASK(1, "INBOX"), 1);
    QString certificado;
    // Only a nonzero result is required here, not a particular code.
    EXPECT_NE(canal.ObterInfoCertVASK(certificado), 0);
    EXPECT_TRUE(certificado.isEmpty());
}

TEST(TCanalBiblioteca, MissingLibraryIsReportedAndEveryCallFailsWithoutCrashing) {
    const QString ausente = QStringLiteral("/nao/existe/libKelVASK.so");
    TCanalBiblioteca canal(ausente);
    EXPECT_FALSE(canal.Carregar());
    EXPECT_FALSE(canal.Carregada());
    // Erro must carry the path that was looked for; the streamed text shows the message when the
    // check fails.
    EXPECT_TRUE(canal.Erro().contains(ausente)) << canal.Erro().toStdString();
    EsperarIndisponivel(canal);
}

// The checks below imply that this library has EnviarVASK but lacks the other calls; loading is
// refused as a whole, and Erro names only the absent calls.
TEST(TCanalBiblioteca, LibraryLackingCallsIsNotUsedAndTheMissingCallsAreNamed) {
    TCanalBiblioteca canal(QStringLiteral(ZORV_CANAL_INCOMPLETO));
    EXPECT_FALSE(canal.Carregar());
    const QString erro = canal.Erro();
    for (const char* chamada : {"ReceberVASK", "ConsultarVASK", "ObterArqMsgVASK", "ExcluirVASK",
                                "ObterInfoCertVASK", "LiberarVASK"})
        EXPECT_TRUE(erro.contains(QLatin1String(chamada))) << chamada;
    EXPECT_FALSE(erro.contains(QStringLiteral("EnviarVASK")));
    EsperarIndisponivel(canal);
}

TEST(TCanalBiblioteca, EnvironmentVariableNamesTheLibraryToLoad) {
    // The variable is set before construction because the default-constructed channel must end up
    // with this path, as Arquivo then shows.
    qputenv("ZORV_CANAL", ZORV_KELVASK);
    TCanalBiblioteca canal;
    EXPECT_TRUE(canal.Carregar()) << canal.Erro().toStdString();
    EXPECT_EQ(canal.Arquivo(), QStringLiteral(ZORV_KELVASK));
    EXPECT_TRUE(canal.Erro().isEmpty());

    // A second channel picks up the changed variable and fails to load. The variable is removed
    // afterwards so that later tests are unaffected.
    qputenv("ZORV_CANAL", "/nao/existe/libKelVASK.so");
    TCanalBiblioteca semBiblioteca;
    EXPECT_FALSE(semBiblioteca.Carregar());
    qunsetenv("ZORV_CANAL");
}

// Where the library is missing, the closing's certificate check refuses with the catalogued
// message that tells the user to check the channel's installation.
TEST(TCanalBiblioteca, MissingLibraryMakesTheCertificateCheckRefuseWithCatalogueMessage0261) {
    TBancoTeste teste;
    TApresentadorGravador gravador;
    TUtilitarios utilitarios;
    utilitarios.DefinirBanco(&teste.Banco());
    utilitarios.DefinirApresentador(&gravador);
    TCanalBiblioteca canal(QStringLiteral("/nao/existe/libKelVASK.so"));
    utilitarios.DefinirCanal(&canal);

    // A default configuration is used; the database, presenter and channel set above reach the
    // verifier through the utilities.
    TVerificadorCertificadoCanal verificador(utilitarios, TConfiguracao());
    TResponsavel responsavel;
    // Inscription type 1 with a 14-digit number is the CNPJ form that the certificate tests also
    // use.
    responsavel.DefinirTipoInscricao(1);
    responsavel.DefinirInscricao(QStringLiteral("12345678000195"));
    const QString codigo = verificador.Verificar(responsavel);
    ASSERT_EQ(codigo, QStringLiteral("0261"));
    // The catalogue key is the code prefixed with FE, here FE0261.
    const TDialogoMensagem dialogo =
        utilitarios.MontarMensagem("FE" + codigo, 1, 0, QString(), 0, {}, TBotaoMensagem::OK);
    EXPECT_TRUE(dialogo.texto.contains(QStringLiteral("Verifique a instalação do Telvia")))
        << dialogo.texto.toStdString();
}

} // namespace
