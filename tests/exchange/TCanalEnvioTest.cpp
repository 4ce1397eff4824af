/*
 * Tests EnviarVASK. An accepted file and its .VS1 companion are copied to Enviados/<protocol
 * without dots>, with an envio.ini describing the send, and the call fills receipt and protocol.
 * Each refusal reason maps to its own result code, leaves receipt and protocol untouched and keeps
 * nothing. A result forced through the fixture's Forcar hook is answered for every code from 1 to
 * 18 until the hook is reset to 0.
 */
#include "TFixturaCanal.h"

#include <QRegularExpression>
#include <QSettings>
#include <functional>
#include <vector>

namespace {

using TCanalEnvioTest = TFixturaCanal;

TEST_F(TCanalEnvioTest, AcceptedFileIsKeptWithItsCompanionAndAnsweredWithProtocolAndReceipt) {
    struct Caso {
        QString servico;
        QString nome;
        int tamanho;
    };
    // Sizes are each service's record length: 500 for GER, 67 for GES and 90 for GEP. The refusal
    // cases show that 499 bytes, or GER's 500 sent as GES, answer 14.
    const std::vector<Caso> casos = {
        {"GER", "VASK20261213090530.VSK", 500},
        {"GES", "SolicitacaoIS.VSK", 67},
        {"GEP", "VASKRE20261213090530.vsk", 90}, // the resend request's extension is lower case
    };
    // A protocol is four groups of eight upper-case hexadecimal digits joined by dots; dropping
    // the dots gives the 32-character folder name.
    const QRegularExpression formaProtocolo(QStringLiteral("^[0-9A-F]{8}(\\.[0-9A-F]{8}){3}$"));
    QStringList protocolos;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.servico.toStdString());
        const QString arquivo = CriarArquivoEnvio(caso.nome, caso.tamanho);
        const QString controle = QFileInfo(arquivo).absoluteDir().filePath(
            QFileInfo(arquivo).completeBaseName() + QStringLiteral(".VS1"));
        QString recibo;
        QString protocolo;
        // Moving one second back absorbs the receipt's whole-second precision.
        const QDateTime antes = QDateTime::currentDateTime().addMSecs(-1000);
        ASSERT_EQ(m_Canal.EnviarVASK(arquivo, recibo, protocolo, caso.servico, "VASK"), 0);
        const QDateTime depois = QDateTime::currentDateTime();

        EXPECT_TRUE(formaProtocolo.match(protocolo).hasMatch()) << protocolo.toStdString();
        const QString numero = QString(protocolo).remove(QLatin1Char('.'));
        EXPECT_EQ(numero.size(), 32);
        const QDateTime momento = QDateTime::fromString(recibo, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        ASSERT_TRUE(momento.isValid()) << recibo.toStdString();
        EXPECT_GE(momento, antes);
        EXPECT_LE(momento, depois);

        // The sent area keeps both files as they were, with the description of the send.
        const QDir guardado(Caixa(QStringLiteral("Enviados/") + numero));
        // Both files are compared byte for byte, so the copies must be exact.
        EXPECT_EQ(Ler(guardado.filePath(caso.nome)), Ler(arquivo));
        EXPECT_EQ(Ler(guardado.filePath(QFileInfo(controle).fileName())), Ler(controle));
        QSettings descricao(guardado.filePath(QStringLiteral("envio.ini")), QSettings::IniFormat);
        EXPECT_EQ(descricao.value("Envio/Protocolo").toString(), protocolo);
        EXPECT_EQ(descricao.value("Envio/Recibo").toString(), recibo);
        EXPECT_EQ(descricao.value("Envio/Servico").toString(), caso.servico);
        EXPECT_EQ(descricao.value("Envio/Arquivo").toString(), caso.nome);
        EXPECT_EQ(descricao.value("Envio/Inscricao").toString(), QString(kCnpj));
        // The program deletes its own files; the channel leaves them.
        EXPECT_TRUE(QFile::exists(arquivo));
        EXPECT_TRUE(QFile::exists(controle));
        protocolos << numero;
    }
    // Three sends must produce three distinct numbers and three entries in Enviados.
    protocolos.removeDuplicates();
    EXPECT_EQ(protocolos.size(), 3);
    EXPECT_EQ(Enviados().size(), 3);
}

TEST_F(TCanalEnvioTest, RefusedFileGetsTheReasonsResultAndNothingIsKept) {
    struct Caso {
        const char* motivo;
        int esperado;
        std::function<QString()> preparar; // answers the file to send
        QString servico = QStringLiteral("GER");
        QString aplicacao = QStringLiteral("VASK");
    };
    // A valid 500-byte file whose VASK1.VS1 companion the cases below remove, overwrite or
    // outdate.
    const auto valido = [this] { return CriarArquivoEnvio(QStringLiteral("VASK1.VSK"), 500); };
    // The companion must hold a single numeric line: text or two lines answer 5, and a file
    // modified 60 seconds after the fixture's Momento answers 7.
    const std::vector<Caso> casos = {
        {"no such file", 1, [this] { return m_Pasta.filePath(QStringLiteral("nao-existe.VSK")); }},
        {"no file name", 1, [] { return QString(); }},
        {"a folder", 1, [this] { return m_Pasta.path(); }},
        {"empty file", 3, [this] { return CriarArquivoEnvio(QStringLiteral("VASK2.VSK"), 500, 0); }},
        {"no companion", 4,
         [&] {
             const QString arquivo = valido();
             QFile::remove(m_Pasta.filePath(QStringLiteral("VASK1.VS1")));
             return arquivo;
         }},
        {"companion of text", 5,
         [&] {
             const QString arquivo = valido();
             Escrever(m_Pasta.filePath(QStringLiteral("VASK1.VS1")), "ABCDEFGHIJ\r\n");
             return arquivo;
         }},
        {"companion of two numbers", 5,
         [&] {
             const QString arquivo = valido();
             Escrever(m_Pasta.filePath(QStringLiteral("VASK1.VS1")), "1234567890\r\n1234567890\r\n");
             return arquivo;
         }},
        {"file changed after its companion", 7,
         [&] {
             const QString arquivo = valido();
             DefinirModificacao(arquivo, Momento().addSecs(60));
             return arquivo;
         }},
        {"unknown service", 8, valido, QStringLiteral("GEX")},
        {"unknown application", 9, valido, QStringLiteral("GER"), QStringLiteral("OUTRA")},
        {"record shorter than the service's", 14,
         [this] { return CriarArquivoEnvio(QStringLiteral("VASK3.VSK"), 499); }},
        {"rescission records sent as a balance request", 14, valido, QStringLiteral("GES")},
        {"no certificate configured", 10,
         [&] {
             QFile::remove(QDir(m_PastaCanal).filePath(QStringLiteral("KelVASK.ini")));
             return valido();
         }},
        {"certificate file missing", 10,
         [&] {
             UsarCertificado(m_Pasta.filePath(QStringLiteral("nao-existe.pem")));
             return valido();
         }},
        {"PKCS#12 with a wrong password", 11,
         [&] {
             const QString p12 = m_Pasta.filePath(QStringLiteral("errada.p12"));
             TCertificadoTeste({.cnpj = kCnpj}).GravarPkcs12(p12, "certa");
             qputenv("KELVASK_SENHA_CERTIFICADO", "errada");
             UsarCertificado(p12);
             return valido();
         }},
        {"certificate without inscription", 12,
         [&] {
             UsarCertificado(CriarCertificadoPem(QStringLiteral("sem.pem"), {.cei = "000000000000"}));
             return valido();
         }},
        {"expired certificate", 13,
         [&] {
             UsarCertificado(CriarCertificadoPem(QStringLiteral("vencido.pem"),
                                                 {.cnpj = kCnpj, .diasInicio = -30, .diasFim = -1}));
             return valido();
         }},
        {"channel folder not registered", 6,
         [&] {
             RegistrarCaminho(QString());
             return valido();
         }},
        {"registered channel folder missing", 6,
         [&] {
             RegistrarCaminho(m_Pasta.filePath(QStringLiteral("nao-instalado")));
             return valido();
         }},
    };
    // The configuration is read once and rewritten before every case, and the folder registration
    // restored, so that a case that deletes or changes them does not affect the next.
    const QString certificado = QDir(m_PastaCanal).filePath(QStringLiteral("KelVASK.ini"));
    const QByteArray configuracao = Ler(certificado);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.motivo);
        RegistrarCaminho(m_PastaCanal);
        Escrever(certificado, configuracao);
        // A password left by the PKCS#12 case would otherwise reach later cases.
        qunsetenv("KELVASK_SENHA_CERTIFICADO");
        const QString arquivo = caso.preparar();
        QString recibo = QStringLiteral("antes");
        QString protocolo = QStringLiteral("antes");
        EXPECT_EQ(m_Canal.EnviarVASK(arquivo, recibo, protocolo, caso.servico, caso.aplicacao),
                  caso.esperado);
        EXPECT_EQ(recibo, QStringLiteral("antes"));
        EXPECT_EQ(protocolo, QStringLiteral("antes"));
        // No refusal may leave anything in Enviados.
        EXPECT_TRUE(Enviados().isEmpty());
    }
}

TEST_F(TCanalEnvioTest, ForcedResultIsAnsweredForEveryRefusalUntilTheHookIsRemoved) {
    const QString arquivo = CriarArquivoEnvio(QStringLiteral("VASK1.VSK"), 500);
    // Every code from 1 to 18, including codes no real refusal above produces, passes through
    // unchanged with empty receipt and protocol.
    for (int resultado = 1; resultado <= 18; ++resultado) {
        Forcar(QStringLiteral("EnviarVASK"), resultado);
        QString recibo;
        QString protocolo;
        EXPECT_EQ(m_Canal.EnviarVASK(arquivo, recibo, protocolo, "GER", "VASK"), resultado);
        EXPECT_TRUE(recibo.isEmpty());
        EXPECT_TRUE(protocolo.isEmpty());
    }
    EXPECT_TRUE(Enviados().isEmpty());

    // Resetting to 0 restores the real send, which now keeps the file.
    Forcar(QStringLiteral("EnviarVASK"), 0);
    QString recibo;
    QString protocolo;
    EXPECT_EQ(m_Canal.EnviarVASK(arquivo, recibo, protocolo, "GER", "VASK"), 0);
    EXPECT_EQ(Enviados().size(), 1);
}

} // namespace
