/*
 * Tests the file sender against a test database, a stopped clock and a fake channel installed in
 * the utility object. A sender opens a provisional protocol, records company and worker rows and
 * the file's lines, hands the file to the channel, and then concludes or undoes. Most tests build
 * the sender from settings given as text lines, after the fixture has wired the database,
 * presenter and channel into the utility object. The cases cover how channel calls are routed, an
 * unreachable channel, a missing file, channel result codes, resend requests and calls handed to
 * the main thread.
 */
#include "TEnvioArquivo.h"

#include "TApresentadorGravador.h"
#include "TBancoTeste.h"
#include "TCanalFalso.h"
#include "TConfiguracao.h"
#include "TPastas.h"
#include "TRelogioTeste.h"
#include "TUtilitarios.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Creates a QCoreApplication only when none exists yet. It returns whichever instance is current.
// argc and argv are static because the application keeps referring to them for as long as it
// lives.
QCoreApplication& Aplicacao() {
    static int argc = 1;
    static char nome[] = "zorv_tests_exchange";
    static char* argv[] = {nome, nullptr};
    // A function-local static is initialised once, so repeated calls never build a second
    // application.
    static QCoreApplication* aplicacao =
        QCoreApplication::instance() != nullptr ? nullptr : new QCoreApplication(argc, argv);
    (void)aplicacao;
    return *QCoreApplication::instance();
}

class TEnvioArquivoTest : public ::testing::Test {
protected:
    // This instant, 2010-07-12 14:05:09, is what names the kept-files folder
    // "Arquivos_20100712_140509" in the unreachable-channel test.
    TEnvioArquivoTest() : m_Relogio(QDateTime(QDate(2010, 7, 12), QTime(14, 5, 9, 7))) {
        // The utility object must carry the database, presenter and channel before any sender is
        // built; one test later swaps the channel for nullptr.
        m_Utilitarios.DefinirBanco(&banco());
        m_Utilitarios.DefinirApresentador(&m_Gravador);
        m_Utilitarios.DefinirCanal(&m_Canal);
    }
    TIbxUtils& banco() { return m_Teste.Banco(); }
    // Reads the first column of the first row as an integer, which suits the COUNT(*) queries used
    // here.
    int Contar(const QString& sql, const TParametros& parametros = {}) {
        return banco().Query(sql, parametros)->Valor(0).AsInteger();
    }
    // A generated file in the test's folder.
    QString Arquivo(const QString& nome = QStringLiteral("SolicitacaoIS.VSK")) {
        const QString caminho = QDir(m_Teste.Pasta()).filePath(nome);
        QFile arquivo(caminho);
        arquivo.open(QIODevice::WriteOnly);
        // Every generated file holds this single CR LF line, which the resend test expects the
        // channel to receive byte for byte.
        arquivo.write("LINHA\r\n");
        return caminho;
    }
    // Provisional protocol with one company and one worker, its line.
    void Preparar(TEnvioArquivo& envio) {
        ASSERT_TRUE(envio.Iniciar(7, QStringLiteral("CERTIFICADO")));
        ASSERT_TRUE(envio.Protocolo().IncluirEnvioEmpresa({1, 111, QString(), 0, QString(), NullDate}));
        ASSERT_TRUE(envio.Protocolo().IncluirEnvioEmpregado({1, 111, 10000000001, 1,
                                                             TDataHora::DeData(QDate(2001, 3, 1)), QString(),
                                                             1, QString(), NullDate}));
        ASSERT_TRUE(envio.GravarLinhas({QStringLiteral("LINHA")}));
    }

    TBancoTeste m_Teste;
    TRelogioTeste m_Relogio;
    TUtilitarios m_Utilitarios;
    TApresentadorGravador m_Gravador;
    TCanalFalso m_Canal;
};

TEST_F(TEnvioArquivoTest, ChannelCallsGoThroughTheInstalledWay) {
    const TConfiguracao configuracao = TConfiguracao::DeLinhas({});
    TEnvioArquivo envio(banco(), m_Utilitarios, configuracao, m_Relogio);
    int chamadas = 0;
    // The executor counts calls and runs each one at once on this thread. Across the certificate
    // lookup, the transmission and the conclusion, exactly two calls pass through it.
    envio.DefinirExecucaoCanal([&](const std::function<void()>& chamada) {
        ++chamadas;
        chamada();
    });
    EXPECT_EQ(envio.Certificado(), m_Canal.certificado);
    Preparar(envio);
    const QString arquivo = Arquivo();
    ASSERT_TRUE(envio.Transmitir(arquivo, TEnvioArquivo::kServicoSaldo));
    ASSERT_TRUE(envio.Concluir());
    EXPECT_EQ(chamadas, 2);
    ASSERT_EQ(m_Canal.envios.size(), 1u);
    // The balance service is handed to the channel as "GES".
    EXPECT_EQ(m_Canal.envios[0].servico, "GES");
    // The protocol row keeps the file number 7 and the certificate given to Iniciar.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG13_PROTOCOLO WHERE CO_PROTOCOLO = '2005060100000042' AND "
                     "NU_ARQUIVO = 7 AND CO_CERTIFICADO_DIGITAL = 'CERTIFICADO'"),
              1);
    EXPECT_EQ(
        Contar("SELECT COUNT(*) FROM SFGTBG15_ENVIO_EMPRESA WHERE CO_PROTOCOLO = '2005060100000042' AND "
               "VR_TOTAL_RECOLHIDO = 1"),
        1);
    // Afterwards the companion goes; the file too, unless kept.
    EXPECT_TRUE(QFile::exists(arquivo.chopped(4) + ".VS1"));
    // The companion's name replaces the four-character extension with ".VS1"; removal takes both
    // files when they are not kept.
    envio.RemoverArquivos(arquivo);
    EXPECT_FALSE(QFile::exists(arquivo.chopped(4) + ".VS1"));
    EXPECT_FALSE(QFile::exists(arquivo));
}

TEST_F(TEnvioArquivoTest, ChannelThatCannotBeReachedIsNoResultAndRollsBack) {
    // With no channel, no certificate is found and the transmission fails as a channel failure,
    // with result -1 and no message.
    m_Utilitarios.DefinirCanal(nullptr);
    // GRAVA_ARQUIVO=S makes RemoverArquivos move the file instead of deleting it.
    const TConfiguracao configuracao = TConfiguracao::DeLinhas({"GRAVA_ARQUIVO=S"});
    const QString arquivo = Arquivo();
    QByteArray bytes;
    {
        QFile original(arquivo);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        bytes = original.readAll();
    }
    QString guardado;
    {
        // The sender is destroyed when this block ends, before the table counts below check that
        // no protocol or company row is left.
        TEnvioArquivo envio(banco(), m_Utilitarios, configuracao, m_Relogio);
        EXPECT_TRUE(envio.Certificado().isEmpty());
        Preparar(envio);
        EXPECT_FALSE(envio.Transmitir(arquivo, TEnvioArquivo::kServicoSaldo));
        EXPECT_EQ(envio.Falha(), TEnvioArquivo::TFalha::Canal);
        EXPECT_EQ(envio.ResultadoCanal(), -1);
        EXPECT_TRUE(envio.MensagemCanal().isEmpty());
        guardado = envio.RemoverArquivos(arquivo);
    }
    // Kept: moved into a sub-folder named by the clock, which the emptying of the scratch
    // folder at start and exit leaves alone.
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_EQ(guardado, QFileInfo(arquivo).absolutePath() + "/Arquivos_20100712_140509/" +
                            QFileInfo(arquivo).fileName());
    // Emptying the parent folder must leave the kept copy intact; reading it back and comparing
    // its bytes proves this.
    TPastas::LimparPasta(QFileInfo(arquivo).absolutePath());
    QFile copia(guardado);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(copia.readAll(), bytes);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG13_PROTOCOLO"), 0);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG15_ENVIO_EMPRESA"), 0);
}

TEST_F(TEnvioArquivoTest, WithoutItsFileNothingIsSent) {
    const TConfiguracao configuracao = TConfiguracao::DeLinhas({});
    TEnvioArquivo envio(banco(), m_Utilitarios, configuracao, m_Relogio);
    Preparar(envio);
    EXPECT_FALSE(envio.Transmitir(QDir(m_Teste.Pasta()).filePath("NADA.VSK"), TEnvioArquivo::kServicoSaldo));
    EXPECT_EQ(envio.Falha(), TEnvioArquivo::TFalha::Arquivo);
    EXPECT_TRUE(m_Canal.envios.empty());
}

// Every answer of the channel to a send and the message it gives, whoever sends.
TEST_F(TEnvioArquivoTest, ChannelResultsGiveTheirMessages) {
    const TConfiguracao configuracao = TConfiguracao::DeLinhas({});
    struct TCaso {
        int resultado;
        QString mensagem;
    };
    // The results run as follows. A result of 0 succeeds without a message, and 18 gives "0250".
    // The results 19, 25 and -3 give no message. Results 1 to 17 give "0" followed by 156 plus the
    // result, so 1 gives "0157" and 17 gives "0173".
    std::vector<TCaso> casos{{0, QString()}, {18, "0250"}, {19, QString()}, {25, QString()}, {-3, QString()}};
    for (int resultado = 1; resultado <= 17; ++resultado)
        casos.push_back({resultado, QStringLiteral("0%1").arg(156 + resultado)});
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.resultado);
        m_Canal.resultado = caso.resultado;
        TEnvioArquivo envio(banco(), m_Utilitarios, configuracao, m_Relogio);
        Preparar(envio);
        // Only result 0 counts as a successful transmission.
        EXPECT_EQ(envio.Transmitir(Arquivo(), TEnvioArquivo::kServicoSaldo), caso.resultado == 0);
        EXPECT_EQ(envio.ResultadoCanal(), caso.resultado);
        EXPECT_EQ(envio.MensagemCanal(), caso.mensagem);
        // Each round undoes its protocol, so the table is empty after the loop.
        envio.Desfazer();
    }
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG13_PROTOCOLO"), 0);
}

// A resend request lists guides only, in a file named ".vsk": it is sent under that very
// name with its ".VS1" companion, and its protocol is kept without any worker.
TEST_F(TEnvioArquivoTest, ResendRequestWithoutWorkersIsSentUnderItsOwnName) {
    const TConfiguracao configuracao = TConfiguracao::DeLinhas({});
    TEnvioArquivo envio(banco(), m_Utilitarios, configuracao, m_Relogio);
    ASSERT_TRUE(envio.Iniciar(6, QStringLiteral("CERTIFICADO")));
    ASSERT_TRUE(envio.Protocolo().IncluirEnvioEmpresa(
        {1, 111, QString(), 0, QStringLiteral("858000000013"), TDataHora::DeData(QDate(2010, 7, 12))}));
    ASSERT_TRUE(envio.GravarLinhas({QStringLiteral("LINHA")}));
    const QString arquivo = Arquivo(QStringLiteral("VASKRE20100712140509.vsk"));
    // No upper-case ".VSK" twin exists, so the channel can only have received the lower-case path
    // that was given.
    ASSERT_FALSE(QFile::exists(arquivo.chopped(4) + ".VSK"));
    ASSERT_TRUE(envio.Transmitir(arquivo, TEnvioArquivo::kServicoReenvio));
    ASSERT_TRUE(envio.Concluir());
    ASSERT_EQ(m_Canal.envios.size(), 1u);
    EXPECT_EQ(m_Canal.envios[0].arquivo, arquivo);
    EXPECT_EQ(m_Canal.envios[0].conteudo, "LINHA\r\n");
    // The control companion sent with the file is ten digits plus CR LF.
    EXPECT_EQ(m_Canal.envios[0].controle.size(), 12); // ten digits and CR LF
    EXPECT_TRUE(QFile::exists(arquivo.chopped(4) + ".VS1"));
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG13_PROTOCOLO WHERE CO_PROTOCOLO = '2005060100000042' AND "
                     "NU_ARQUIVO = 6"),
              1);
    // The company row here carries no total, whereas the first test, which has a worker, records a
    // total of 1.
    EXPECT_EQ(
        Contar("SELECT COUNT(*) FROM SFGTBG15_ENVIO_EMPRESA WHERE CO_PROTOCOLO = '2005060100000042' AND "
               "VR_TOTAL_RECOLHIDO IS NULL"),
        1);
    envio.RemoverArquivos(arquivo);
    EXPECT_FALSE(QFile::exists(arquivo.chopped(4) + ".VS1"));
    EXPECT_FALSE(QFile::exists(arquivo));
}

// Every other file lists workers: one without any is not sent.
TEST_F(TEnvioArquivoTest, OtherFilesWithoutWorkersAreRefused) {
    const TConfiguracao configuracao = TConfiguracao::DeLinhas({});
    // For file types 3, 7 and 9, writing the lines fails with a database failure when the protocol
    // has no worker.
    for (const int tipo : {3, 7, 9}) {
        SCOPED_TRACE(tipo);
        TEnvioArquivo envio(banco(), m_Utilitarios, configuracao, m_Relogio);
        ASSERT_TRUE(envio.Iniciar(tipo, QString()));
        ASSERT_TRUE(envio.Protocolo().IncluirEnvioEmpresa({1, 111, QString(), 0, QString(), NullDate}));
        EXPECT_FALSE(envio.GravarLinhas({QStringLiteral("LINHA")}));
        EXPECT_EQ(envio.Falha(), TEnvioArquivo::TFalha::Banco);
        envio.Desfazer();
    }
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG13_PROTOCOLO"), 0);
}

TEST_F(TEnvioArquivoTest, CallHandedToTheMainThreadRunsThereAndIsWaitedFor) {
    QCoreApplication& aplicacao = Aplicacao();
    QThread* principal = nullptr;
    // Called from the main thread itself, the call runs there directly.
    TEnvioArquivo::ExecutarNaThreadPrincipal([&] { principal = QThread::currentThread(); });
    EXPECT_EQ(principal, aplicacao.thread());

    QThread* executada = nullptr;
    bool esperou = false;
    QEventLoop laco;
    QThread* trabalho = QThread::create([&] {
        TEnvioArquivo::ExecutarNaThreadPrincipal([&] { executada = QThread::currentThread(); });
        esperou = executada != nullptr;
    });
    // The finished signal comes from the worker and is queued to this thread. It therefore still
    // ends the loop even if the worker finishes before exec starts.
    QObject::connect(trabalho, &QThread::finished, &laco, &QEventLoop::quit);
    // Bounds the wait at 30 seconds, in case the worker never finishes.
    QTimer::singleShot(30000, &laco, &QEventLoop::quit);
    trabalho->start();
    // The main thread must spin its event loop here so that the call handed over by the worker can
    // run.
    laco.exec();
    trabalho->wait();
    delete trabalho;
    EXPECT_EQ(executada, aplicacao.thread());
    // The variable esperou is true only if the handed-over call had already run when
    // ExecutarNaThreadPrincipal returned inside the worker.
    EXPECT_TRUE(esperou);
}

} // namespace
