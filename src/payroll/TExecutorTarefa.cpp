/*
 * Runs one TTarefa at a time on a QThread created for each start, and turns the job's progress
 * calls into this object's signals through the private TProgresso adapter. Iniciar takes ownership
 * of the job and a fresh adapter, then starts a thread that turns an exception into failure and
 * emits Concluida. The destructor cancels and then waits, so the thread does not outlive the job
 * and adapter it uses.
 */
#include "TExecutorTarefa.h"

#include <QThread>

class TExecutorTarefa::TProgresso : public TProgressoTarefa {
public:
    explicit TProgresso(TExecutorTarefa& executor) : m_Executor(executor) {}
    bool Cancelado() const override { return m_Executor.Cancelado(); }
    void MarcarEtapa(int etapa) override { emit m_Executor.EtapaMarcada(etapa); }
    void DefinirMaximo(int maximo) override { emit m_Executor.MaximoDefinido(maximo); }
    void Avancar(bool cresce) override { emit m_Executor.Avancou(cresce); }

private:
    TExecutorTarefa& m_Executor;
};

TExecutorTarefa::TExecutorTarefa(QObject* pai) : QObject(pai) {}

TExecutorTarefa::~TExecutorTarefa() {
    Cancelar();
    Aguardar();
}

bool TExecutorTarefa::EmExecucao() const {
    return m_Thread != nullptr && m_Thread->isRunning();
}

bool TExecutorTarefa::Iniciar(std::unique_ptr<TTarefa> tarefa) {
    if (EmExecucao() || !tarefa)
        return false;
    // Frees a thread that has already finished but was never waited on, before m_Tarefa and
    // m_Progresso are replaced.
    Aguardar();
    m_Cancelado = false;
    m_Tarefa = std::move(tarefa);
    m_Progresso = std::make_unique<TProgresso>(*this);
    // The lambda reads m_Tarefa and m_Progresso through this, so neither may be replaced or freed
    // until Aguardar returns.
    m_Thread = QThread::create([this] {
        bool sucesso = false;
        try {
            sucesso = m_Tarefa->Executar(*m_Progresso);
        } catch (const std::exception&) {
            sucesso = false;
        }
        // A job that answered success finished its work (a cancel asked after its commit
        // undoes nothing): it is reported as done, not as cancelled.
        emit Concluida(sucesso, !sucesso && m_Cancelado, m_Tarefa->Mensagem());
    });
    m_Thread->start();
    return true;
}

void TExecutorTarefa::Aguardar() {
    if (m_Thread == nullptr)
        return;
    m_Thread->wait();
    delete m_Thread;
    m_Thread = nullptr;
}
