#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QCloseEvent;
class QLabel;
class QProgressBar;
class QPushButton;
class TTarefa;

// The progress window of the file jobs ("Importação"): runs a job on the worker thread while it
// shows up to four steps, each with an "in progress" and a "done" mark, and a progress bar.
// "&Cancelar" asks the job to stop (the job then rolls back what it had open); closing the
// window otherwise (Alt+F4, Esc) is ignored while the job runs. When the job ends the window
// closes itself and, for a payroll import, tells the outcome.
class TfrmProgImporta : public QDialog {
    Q_OBJECT

public:
    // Job kinds: 1 payroll import, 6 rescission file generation and sending (the closing).
    static constexpr int ImportacaoFolha = 1;
    static constexpr int GeracaoArquivo = 6;

    explicit TfrmProgImporta(QWidget* parent = nullptr);

    // Runs the task on the worker thread while the window shows its steps and progress;
    // modal; answers true when the task succeeded. Mode 1 payroll import, 6 closing.
    bool Executar(TTarefa& tarefa, int modo, const QString& titulo, const QStringList& etapas);

    // What the import's "Sim" to "990075" runs (the balance request of the imported bonds);
    // without one the question is not asked.
    void DefinirSolicitacaoSaldo(std::function<void()> solicitar) {
        m_SolicitacaoSaldo = std::move(solicitar);
    }

    // The display: the job kind, the caption and the step texts (an empty text hides its step),
    // the marks of a step (1 to 4 begin step n, 5 to 8 finish step n - 4), the bar's range and
    // one unit more (with `cresce` the range first grows by one).
    void Preparar(int modo, const QString& titulo, const QStringList& etapas);
    void MarcarEtapa(int etapa);
    void DefinirMaximo(int maximo);
    void Avancar(bool cresce);

    int Modo() const { return m_Modo; }
    bool EmExecucao() const { return m_EmExecucao; }
    // The outcome of the last run.
    bool Sucesso() const { return m_Sucesso; }
    bool Cancelado() const { return m_Cancelado; }
    const QString& Mensagem() const { return m_Mensagem; }

    QPushButton* BotaoCancelar() const { return m_BotaoCancelar; }
    QProgressBar* Barra() const { return m_Barra; }
    // Step n (1 to 4): its caption and its two marks.
    QLabel* RotuloEtapa(int etapa) const;
    QLabel* MarcaAndamento(int etapa) const;
    QLabel* MarcaConcluida(int etapa) const;

signals:
    // The job has started on the worker thread.
    void Iniciada();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    struct TEtapa {
        QLabel* andamento = nullptr;
        QLabel* concluida = nullptr;
        QLabel* rotulo = nullptr;
    };

    void Cancelar();
    void Concluir(bool sucesso, bool cancelado, const QString& mensagem);
    void MostrarDesfecho(const TTarefa& tarefa);
    void MostrarDesfechoFolha(const TTarefa& tarefa);

    std::array<TEtapa, 4> m_Etapas;
    QLabel* m_RotuloProgresso;
    QProgressBar* m_Barra;
    QPushButton* m_BotaoCancelar;
    std::function<void()> m_Cancelar;
    std::function<void()> m_SolicitacaoSaldo;
    int m_Modo = 0;
    bool m_EmExecucao = false;
    bool m_Sucesso = false;
    bool m_Cancelado = false;
    QString m_Mensagem;
};
