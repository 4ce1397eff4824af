/*
 * Tests the closing task both on its own and as the generator inside a whole closing of the
 * collection. Fechar builds a tree from the database, wraps a fresh task and a progress object in
 * a TGeradorArquivoRescisorio, and runs TFechamentoMovimento with a certificate check that accepts
 * everything; Codigos then reads the dialog codes recorded during that closing. The fixture loads
 * the shared environment's dates after creating its data and reloads them on teardown, because
 * that singleton outlives each test.
 */
#include "TTarefaFechamento.h"

#include "TAmbiente.h"
#include "TArvore.h"
#include "TBancoComFalha.h"
#include "TEscopoTransacao.h"
#include "TExecutorTarefa.h"
#include "TFechamentoMovimento.h"
#include "TFixturaFechamento.h"
#include "TGeradorArquivoRescisorio.h"
#include "TResponsavel.h"
#include "TTravaMovimento.h"
#include "TVerificadorCertificado.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using F = TFixturaFechamento;

// Creates a QCoreApplication only if none exists yet, once per process. argc and argv are static
// because Qt keeps referring to them for as long as the application lives. The worker-thread test
// needs the application to run its event loop and to have a main thread.
QCoreApplication& Aplicacao() {
    static int argc = 1;
    static char nome[] = "zorv_tests_exchange";
    static char* argv[] = {nome, nullptr};
    static QCoreApplication* aplicacao =
        QCoreApplication::instance() != nullptr ? nullptr : new QCoreApplication(argc, argv);
    (void)aplicacao;
    return *QCoreApplication::instance();
}

// Records what the task tells; raises the cancel flag once asked `cancelarApos` times.
class TProgressoGravador : public TProgressoTarefa {
public:
    int cancelarApos = -1;
    std::vector<int> etapas;
    int maximo = 0;
    int avancos = 0;
    // Counts every question. With cancelarApos = 1 the first call returns false and the second
    // returns true; with -1 it never cancels and never counts.
    bool Cancelado() const override { return cancelarApos >= 0 && ++m_Perguntas > cancelarApos; }
    void MarcarEtapa(int etapa) override { etapas.push_back(etapa); }
    void DefinirMaximo(int valor) override { maximo = valor; }
    void Avancar(bool) override { ++avancos; }

private:
    mutable int m_Perguntas = 0;
};

class TCertificadoAceito : public TVerificadorCertificado {
public:
    // Returning an empty message accepts any responsible party's certificate, which keeps the
    // certificate out of these closings.
    QString Verificar(const TResponsavel&) override { return QString(); }
};

class TTarefaFechamentoTest : public ::testing::Test {
protected:
    TTarefaFechamentoTest() {
        f.Empresa(F::kEmpresaA, QStringLiteral("EMPRESA A"));
        f.Empresa(F::kEmpresaB, QStringLiteral("EMPRESA B"));
        f.Vinculo(F::kEmpresaA, F::kAna, QStringLiteral("ANA"));
        // BRUNO gets 0 where the others take the fixture default. The tests then show him not
        // taking part: he stays in state 0 and only two bonds are counted.
        f.Vinculo(F::kEmpresaA, F::kBruno, QStringLiteral("BRUNO"), 0);
        f.Vinculo(F::kEmpresaB, F::kCarla, QStringLiteral("CARLA"));
        // The environment is a singleton shared across tests, so its dates are reloaded once this
        // test's data is in, and again in the destructor after the opening is deleted.
        TAmbiente::Instancia().RecarregarDatas(f.Banco());
    }
    ~TTarefaFechamentoTest() override {
        f.Banco().Execute("DELETE FROM SFGTBG01_ABERTURA_RECOLHIMENTO");
        TAmbiente::Instancia().RecarregarDatas(f.Banco());
    }

    std::unique_ptr<TTarefaFechamento> Tarefa() {
        auto tarefa = std::make_unique<TTarefaFechamento>(&f.Banco(), f.Utilitarios(), configuracao,
                                                          f.Instalacao(), f.Relogio());
        tarefa->Arquivo().DefinirIdentificador([this](const QString& texto) {
            return TConsultasSistema::MontarIdentificador(f.Relogio().Agora(), texto);
        });
        return tarefa;
    }

    // The closing of the collection with the closing task run in this thread.
    TResultadoFechamento Fechar(TProgressoTarefa& progresso) {
        TArvore arvore(&f.Banco());
        EXPECT_TRUE(arvore.Construir());
        auto tarefa = Tarefa();
        TGeradorArquivoRescisorio gerador(*tarefa, progresso, f.Utilitarios());
        TCertificadoAceito certificado;
        TFechamentoMovimento fechamento(f.Banco(), arvore, TAmbiente::Instancia(), f.Utilitarios(),
                                        certificado, gerador);
        // Clears earlier dialogs so that Codigos shows only this closing's.
        f.Gravador().Limpar();
        return fechamento.Fechar();
    }

    std::vector<std::string> Codigos() {
        std::vector<std::string> codigos;
        for (const TDialogoMensagem& dialogo : f.Gravador().Dialogos())
            codigos.push_back(dialogo.texto.left(6).toStdString());
        return codigos;
    }

    int Estado(qint64 inscricao, qint64 pis) {
        // Contar returns the single value the query selects, which here is a bond's state rather
        // than a count.
        return f.Contar(
            "SELECT IC_ESTADO_MOVIMENTO FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE NU_INSCRICAO = ? "
            "AND NU_PIS = ?",
            {inscricao, pis});
    }

    F f;
    TConfiguracao configuracao = F::Configuracao();
};

TEST_F(TTarefaFechamentoTest, RunMarksItsThreeStepsOverBondsPlusThreeUnits) {
    TProgressoGravador progresso;
    auto tarefa = Tarefa();
    ASSERT_TRUE(tarefa->Executar(progresso)) << tarefa->Mensagem().toStdString();
    EXPECT_TRUE(tarefa->Mensagem().isEmpty());
    // Each of the three steps is marked with a pair of numbers. The maximum is the 2 bonds taking
    // part plus 3 units, and every one of them is advanced.
    EXPECT_EQ(progresso.etapas, (std::vector<int>{1, 5, 2, 6, 3, 7}));
    EXPECT_EQ(progresso.maximo, 2 + 3);
    EXPECT_EQ(progresso.avancos, 2 + 3);
    EXPECT_EQ(TTarefaFechamento::Etapas(),
              (QStringList{"Calculando ZORV", "Acessando Telvia", "Enviando Informações"}));
    EXPECT_EQ(TTarefaFechamento::Titulo(), "Geração de arquivo ZORV");
}

TEST_F(TTarefaFechamentoTest, ClosingWithTheTaskSendsAndMovesTheBondsOn) {
    TProgressoTarefa progresso;
    EXPECT_EQ(Fechar(progresso), TResultadoFechamento::Concluido);
    // ANA and CARLA move to state 2, BRUNO stays at 0, and the opening is erased.
    EXPECT_EQ(Codigos(), (std::vector<std::string>{"990404", "990245"}));
    EXPECT_EQ(f.Canal().envios.size(), 1u);
    EXPECT_EQ(Estado(F::kEmpresaA, F::kAna), 2);
    EXPECT_EQ(Estado(F::kEmpresaA, F::kBruno), 0);
    EXPECT_EQ(Estado(F::kEmpresaB, F::kCarla), 2);
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG01_ABERTURA_RECOLHIMENTO"), 0);
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG13_PROTOCOLO WHERE CO_PROTOCOLO = '2005060100000042'"), 1);
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG16_ENVIO_EMPREGADO"), 2);
}

TEST_F(TTarefaFechamentoTest, RefusedOrCancelledClosingLeavesEverythingAsItWas) {
    const auto antes = f.Retrato();
    // Result 3 refuses the send; it is shown as FE0159 and nothing changes.
    f.Canal().resultado = 3;
    TProgressoTarefa progresso;
    EXPECT_EQ(Fechar(progresso), TResultadoFechamento::FalhaGeracao);
    EXPECT_EQ(Codigos(), (std::vector<std::string>{"990404", "FE0159"}));
    EXPECT_EQ(f.Retrato(), antes);

    f.Canal().resultado = 0;
    TProgressoGravador cancelado;
    // Cancelled at the second question: only the first dialog appears, no new file is sent (the
    // one send counted is the refused one above), and no temporary file is left.
    cancelado.cancelarApos = 1;
    EXPECT_EQ(Fechar(cancelado), TResultadoFechamento::GeracaoCancelada);
    EXPECT_EQ(Codigos(), (std::vector<std::string>{"990404"}));
    EXPECT_EQ(f.Canal().envios.size(), 1u);
    EXPECT_EQ(f.Retrato(), antes);
    EXPECT_TRUE(f.ArquivosTemporarios().isEmpty());
}

// Two desks on one database (the test command runs this against a server too): while another
// desk holds the collection (its closing is running), a closing is refused at once, before it
// writes or sends anything; when the other desk has closed it, the collection is gone.
TEST_F(TTarefaFechamentoTest, ASecondDeskCannotCloseTheSameCollection) {
    const auto antes = f.Retrato();
    auto outra = f.OutraEstacao();
    {
        // The other desk takes the collection lock inside its own open transaction and holds it
        // while this closing runs.
        TEscopoTransacao transacao(*outra);
        ASSERT_EQ(TTravaMovimento::Travar(*outra), TTravaMovimento::TSituacao::Obtida);
        TProgressoTarefa progresso;
        EXPECT_EQ(Fechar(progresso), TResultadoFechamento::FalhaGeracao);
        const auto codigos = Codigos();
        ASSERT_FALSE(codigos.empty());
        // The last dialog's code, after its two-character prefix, is 0500.
        EXPECT_EQ(codigos.back().substr(2), "0500");
        EXPECT_TRUE(f.Canal().envios.empty());
        transacao.Desfazer();
    }
    EXPECT_EQ(f.Retrato(), antes);

    outra->Execute("DELETE FROM SFGTBG01_ABERTURA_RECOLHIMENTO");
    {
        TEscopoTransacao transacao(f.Banco());
        // With the opening erased by the other desk, the lock finds no collection to hold.
        EXPECT_EQ(TTravaMovimento::Travar(f.Banco()), TTravaMovimento::TSituacao::SemMovimento);
    }
}

// After the channel accepted the file, the bonds' move to state 2 or the erasing of the
// opening fails: the closing is not reported done and the protocol, guides, states and opening
// are all as they were (the same transaction).
TEST_F(TTarefaFechamentoTest, FailureAfterTheSendLeavesNothingHalfWritten) {
    struct TCaso {
        const char* descricao;
        const char* trecho;
        int permitidas;
    };
    const TCaso casos[] = {
        {"first bond's move", "SET IC_ESTADO_MOVIMENTO = 2", 0},
        {"second bond's move", "SET IC_ESTADO_MOVIMENTO = 2", 1},
        {"erasing the opening", "DELETE FROM SFGTBG01_ABERTURA_RECOLHIMENTO", 0},
    };
    const auto antes = f.Retrato();
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        TBancoComFalha banco(f.Banco());
        // The wrapper lets permitidas matching statements through and fails the next one: 0 fails
        // the first match and 1 fails the second. Exactly one failure happens in each case.
        banco.FalharEm(QString::fromLatin1(caso.trecho), caso.permitidas);
        TArvore arvore(&banco);
        ASSERT_TRUE(arvore.Construir());
        TTarefaFechamento tarefa(&banco, f.Utilitarios(), configuracao, f.Instalacao(), f.Relogio());
        tarefa.Arquivo().DefinirIdentificador([this](const QString& texto) {
            return TConsultasSistema::MontarIdentificador(f.Relogio().Agora(), texto);
        });
        TProgressoTarefa progresso;
        TGeradorArquivoRescisorio gerador(tarefa, progresso, f.Utilitarios());
        TCertificadoAceito certificado;
        TFechamentoMovimento fechamento(banco, arvore, TAmbiente::Instancia(), f.Utilitarios(), certificado,
                                        gerador);
        f.Gravador().Limpar();
        EXPECT_EQ(fechamento.Fechar(), TResultadoFechamento::FalhaGeracao);
        EXPECT_EQ(banco.Falhas(), 1);
        EXPECT_EQ(Codigos(), (std::vector<std::string>{"990404", "FE0144"}));
        EXPECT_EQ(f.Retrato(), antes);
        // The tree was built before the failure and still counts both bonds as taking part.
        EXPECT_EQ(arvore.Contar({1}), 2) << "the tree still shows both bonds taking part";
        // The environment's payment date is still set, so the opening is still in force.
        EXPECT_TRUE(TDataHora::EhData(TAmbiente::Instancia().DataPagamento()));
    }
    // The next closing sends once and concludes.
    TProgressoTarefa progresso;
    // The failed attempts left no protocol behind, so this closing stores the first and only one.
    EXPECT_EQ(Fechar(progresso), TResultadoFechamento::Concluido);
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG13_PROTOCOLO"), 1);
    EXPECT_EQ(Estado(F::kEmpresaA, F::kAna), 2);
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG01_ABERTURA_RECOLHIMENTO"), 0);
}

TEST_F(TTarefaFechamentoTest, OnTheWorkerThreadTheChannelIsCalledOnTheMainThread) {
    QCoreApplication& aplicacao = Aplicacao();
    auto tarefa = Tarefa();
    // The channel call is handed to the main thread while the task runs on the executor's worker
    // thread.
    tarefa->Arquivo().DefinirExecucaoCanal(&TEnvioArquivo::ExecutarNaThreadPrincipal);
    TExecutorTarefa executor;
    QEventLoop laco;
    std::vector<int> etapas;
    bool sucesso = false;
    bool concluida = false;
    // Connected with laco as the context, so the handlers run on this thread when the loop
    // delivers the queued signals.
    QObject::connect(&executor, &TExecutorTarefa::EtapaMarcada, &laco,
                     [&](int etapa) { etapas.push_back(etapa); });
    QObject::connect(&executor, &TExecutorTarefa::Concluida, &laco,
                     [&](bool resultado, bool, const QString&) {
                         sucesso = resultado;
                         concluida = true;
                         laco.quit();
                     });
    // Stops the loop after 60 seconds if Concluida never arrives, so a hang fails the test instead
    // of blocking it.
    QTimer::singleShot(60000, &laco, &QEventLoop::quit);
    ASSERT_TRUE(executor.Iniciar(std::move(tarefa)));
    laco.exec();
    executor.Aguardar();
    ASSERT_TRUE(concluida);
    EXPECT_TRUE(sucesso);
    EXPECT_EQ(etapas, (std::vector<int>{1, 5, 2, 6, 3, 7}));
    ASSERT_EQ(f.Canal().envios.size(), 1u);
    // Both the send and the certificate check ran on the application's main thread.
    EXPECT_EQ(f.Canal().envios[0].thread, aplicacao.thread());
    EXPECT_EQ(f.Canal().threadCertificado, aplicacao.thread());
}

} // namespace
