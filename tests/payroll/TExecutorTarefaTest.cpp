/*
 * Tests TExecutorTarefa, which runs a TTarefa on a worker thread and reports through
 * TProgressoTarefa with the signals EtapaMarcada, Avancou and Concluida. Each handler is connected
 * with the QEventLoop as its context, so it runs in the thread that started the job. Rodar starts
 * the job, spins the loop until Concluida or a 30-second timer quits it, then calls Aguardar. The
 * cases cover a full run, a cancel partway through, and a cancel that arrives after the job's work
 * is done.
 */
#include "TExecutorTarefa.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A job of `linhas` lines: step 1, one unit per line (testing the cancel flag first), step 5.
class TTarefaLinhas : public TTarefa {
public:
    TTarefaLinhas(int linhas, std::atomic<int>& feitas) : m_Linhas(linhas), m_Feitas(feitas) {}
    bool Executar(TProgressoTarefa& progresso) override {
        progresso.MarcarEtapa(1);
        progresso.DefinirMaximo(m_Linhas);
        for (int i = 0; i < m_Linhas; ++i) {
            // The flag is checked before each line, so a cancel stops the job before the next unit
            // and the end step 5 is never marked.
            if (progresso.Cancelado())
                return false;
            QThread::usleep(200);
            // An atomic held by reference, because it is written on the worker thread and read by
            // the test after the run.
            ++m_Feitas;
            progresso.Avancar(false);
        }
        progresso.MarcarEtapa(5);
        return true;
    }
    QString Mensagem() const override { return QStringLiteral("0074"); }

private:
    int m_Linhas;
    std::atomic<int>& m_Feitas;
};

QCoreApplication& Aplicacao() {
    // Static, because the QCoreApplication keeps argc and argv for its whole life. An application
    // that already exists is reused, not replaced.
    static int argc = 1;
    static char nome[] = "zorv_tests_payroll";
    static char* argv[] = {nome, nullptr};
    static QCoreApplication* aplicacao =
        QCoreApplication::instance() != nullptr ? nullptr : new QCoreApplication(argc, argv);
    (void)aplicacao;
    return *QCoreApplication::instance();
}

struct TDesfecho {
    bool concluida = false;
    bool sucesso = false;
    bool cancelado = false;
    QString mensagem;
    bool naThreadDoChamador = false;
    std::vector<int> etapas;
    int avancos = 0;
};

// Runs the job, cancelling after `cancelarApos` units (never when negative), and waits for the
// outcome in an event loop of this thread.
TDesfecho Rodar(int linhas, int cancelarApos, std::atomic<int>& feitas) {
    Aplicacao();
    TDesfecho resultado;
    TExecutorTarefa executor;
    QEventLoop laco;
    QObject::connect(&executor, &TExecutorTarefa::EtapaMarcada, &laco,
                     [&](int etapa) { resultado.etapas.push_back(etapa); });
    QObject::connect(&executor, &TExecutorTarefa::Avancou, &laco, [&](bool) {
        // Counts start at 0 and only grow, so a negative cancelarApos never matches and the job is
        // never cancelled.
        if (++resultado.avancos == cancelarApos)
            executor.Cancelar();
    });
    QObject::connect(&executor, &TExecutorTarefa::Concluida, &laco,
                     [&](bool sucesso, bool cancelado, const QString& mensagem) {
                         // Rebuilt in one step while keeping the steps and advances gathered by
                         // the earlier handlers. naThreadDoChamador compares the current thread
                         // with the loop's thread.
                         resultado = {true,
                                      sucesso,
                                      cancelado,
                                      mensagem,
                                      QThread::currentThread() == laco.thread(),
                                      resultado.etapas,
                                      resultado.avancos};
                         laco.quit();
                     });
    // If Concluida never arrives, the timer ends the wait, concluida stays false and the caller's
    // ASSERT fails.
    QTimer::singleShot(30000, &laco, &QEventLoop::quit);
    EXPECT_TRUE(executor.Iniciar(std::make_unique<TTarefaLinhas>(linhas, feitas)));
    laco.exec();
    // Runs before the locals captured by the handlers go out of scope.
    executor.Aguardar();
    return resultado;
}

TEST(TExecutorTarefaTest, RodaNaThreadDeTrabalhoEEntregaOResultadoNaThreadDoChamador) {
    std::atomic<int> feitas{0};
    const TDesfecho r = Rodar(50, -1, feitas);
    ASSERT_TRUE(r.concluida);
    EXPECT_TRUE(r.sucesso);
    EXPECT_FALSE(r.cancelado);
    EXPECT_EQ(r.mensagem, "0074");
    EXPECT_TRUE(r.naThreadDoChamador);
    EXPECT_EQ(r.etapas, (std::vector<int>{1, 5}));
    EXPECT_EQ(r.avancos, 50);
}

TEST(TExecutorTarefaTest, CancelarInterrompeAntesDaLinhaSeguinte) {
    std::atomic<int> feitas{0};
    // 100000 lines of 200 µs is about 20 s, which stays under the 30-second timer. Cancelling
    // after 10 advances must end the job well before all the lines are done.
    const TDesfecho r = Rodar(100000, 10, feitas);
    ASSERT_TRUE(r.concluida);
    EXPECT_FALSE(r.sucesso);
    EXPECT_TRUE(r.cancelado);
    EXPECT_LT(feitas.load(), 100000);
}

// A job that saves its work and is asked to stop only afterwards (the stop request came after
// its commit): it is reported as done.
class TTarefaCanceladaAposGravar : public TTarefa {
public:
    explicit TTarefaCanceladaAposGravar(TExecutorTarefa& executor) : m_Executor(executor) {}
    bool Executar(TProgressoTarefa& progresso) override {
        // The flag is read before Cancelar is called, so the job returns true, and the cancel
        // comes only after the job's decision.
        const bool cancelada = progresso.Cancelado();
        m_Executor.Cancelar();
        return !cancelada;
    }

private:
    TExecutorTarefa& m_Executor;
};

TEST(TExecutorTarefaTest, UmCancelamentoDepoisDaGravacaoNaoDesfazOSucesso) {
    Aplicacao();
    TExecutorTarefa executor;
    QEventLoop laco;
    bool sucesso = false;
    // Starts true, so the test passes only if Concluida actually reports false.
    bool cancelado = true;
    QObject::connect(&executor, &TExecutorTarefa::Concluida, &laco,
                     [&](bool ok, bool foiCancelado, const QString&) {
                         sucesso = ok;
                         cancelado = foiCancelado;
                         laco.quit();
                     });
    QTimer::singleShot(30000, &laco, &QEventLoop::quit);
    ASSERT_TRUE(executor.Iniciar(std::make_unique<TTarefaCanceladaAposGravar>(executor)));
    laco.exec();
    executor.Aguardar();
    EXPECT_TRUE(sucesso);
    EXPECT_FALSE(cancelado);
}

} // namespace
