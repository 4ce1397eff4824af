#pragma once

#include "TProgressoTarefa.h"
#include "TTarefa.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

class QThread;

// Runs one job on a worker thread. Steps, range and progress are signalled as they happen and
// the outcome at the end; a receiver living in the caller's thread gets them queued on that
// thread. Cancelar sets the flag the job tests before every line (the job then rolls back what
// it had open and stops).
class TExecutorTarefa : public QObject {
    Q_OBJECT
public:
    explicit TExecutorTarefa(QObject* pai = nullptr);
    ~TExecutorTarefa() override;

    // Starts the job; false when a job is still running.
    bool Iniciar(std::unique_ptr<TTarefa> tarefa);
    void Cancelar() { m_Cancelado = true; }
    bool Cancelado() const { return m_Cancelado; }
    bool EmExecucao() const;
    // Waits for the worker thread to end.
    void Aguardar();

signals:
    void EtapaMarcada(int etapa);
    void MaximoDefinido(int maximo);
    void Avancou(bool cresce);
    // The job's outcome: success, whether it was cancelled, its message number. A job that
    // answers success is reported so even when a cancel came after its last test of the flag
    // (its work is saved); a job that fails after a cancel was asked is reported as cancelled.
    void Concluida(bool sucesso, bool cancelado, const QString& mensagem);

private:
    class TProgresso;
    std::atomic<bool> m_Cancelado{false};
    std::unique_ptr<TTarefa> m_Tarefa;
    std::unique_ptr<TProgresso> m_Progresso;
    QThread* m_Thread = nullptr;
};
