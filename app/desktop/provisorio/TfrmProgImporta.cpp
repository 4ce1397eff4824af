/*
 * Modal progress dialog for a TTarefa run by TExecutorTarefa: the executor's signals drive a step
 * label and a progress bar while Executar sits in exec(). Concluida records the outcome and
 * accepts the dialog, after which Executar waits for the runner and shows the task's message. The
 * task is only lent to the runner through TTarefaEmprestada, so the caller keeps ownership and the
 * task must live until Executar returns.
 */
#include "TfrmProgImporta.h"

#include "TApresentadorMensagem.h"
#include "TExecutorTarefa.h"
#include "TTarefa.h"
#include "TUtilitarios.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <memory>

namespace {
// Hands the caller's task to the runner, which wants to own what it runs.
class TTarefaEmprestada : public TTarefa {
public:
    explicit TTarefaEmprestada(TTarefa& tarefa) : m_Tarefa(tarefa) {}
    // Pure forwarding; destroying this wrapper leaves the borrowed task untouched.
    bool Executar(TProgressoTarefa& progresso) override { return m_Tarefa.Executar(progresso); }
    QString Mensagem() const override { return m_Tarefa.Mensagem(); }

private:
    TTarefa& m_Tarefa;
};
} // namespace

TfrmProgImporta::TfrmProgImporta(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint), m_Etapa(new QLabel(this)),
      m_Barra(new QProgressBar(this)) {
    setObjectName(QStringLiteral("frmProgImporta"));
    setWindowTitle(QStringLiteral("Importação"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Etapa);
    layout->addWidget(m_Barra);
    setMinimumWidth(380);
}

bool TfrmProgImporta::Executar(TTarefa& tarefa, int /*modo*/, const QString& titulo,
                               const QStringList& etapas) {
    setWindowTitle(titulo);
    // value(0) gives an empty text when no steps are passed.
    m_Etapa->setText(etapas.value(0));
    // A 0..0 range shows a busy bar until MaximoDefinido gives a real maximum.
    m_Barra->setRange(0, 0);
    bool sucesso = false;
    QString mensagem;
    TExecutorTarefa executor;
    connect(&executor, &TExecutorTarefa::EtapaMarcada, this, [this, etapas](int etapa) {
        // Steps arrive 1-based: step 2 shows etapas[1]; numbers outside 1..size are ignored and
        // the old text stays.
        if (etapa >= 1 && etapa <= etapas.size())
            m_Etapa->setText(etapas.at(etapa - 1));
    });
    connect(&executor, &TExecutorTarefa::MaximoDefinido, this,
            [this](int maximo) { m_Barra->setRange(0, maximo); });
    connect(&executor, &TExecutorTarefa::Avancou, this, [this](bool cresce) {
        // When the total was not known, each step grows the maximum by one before advancing, so
        // the value never passes it.
        if (cresce)
            m_Barra->setMaximum(m_Barra->maximum() + 1);
        m_Barra->setValue(m_Barra->value() + 1);
    });
    connect(&executor, &TExecutorTarefa::Concluida, this,
            [this, &sucesso, &mensagem](bool ok, bool /*cancelado*/, const QString& texto) {
                sucesso = ok;
                mensagem = texto;
                accept();
            });
    // If the runner cannot start, false comes back without the window being shown or any message.
    if (!executor.Iniciar(std::make_unique<TTarefaEmprestada>(tarefa)))
        return false;
    exec();
    // exec() returns on accept; the worker thread is then joined before the result is used.
    executor.Aguardar();
    hide();
    // No message when the task left none; otherwise type 2 on success and type 1 on failure.
    if (!mensagem.isEmpty())
        TUtilitarios::Instancia().ExibirMensagem(QStringLiteral("99") + mensagem, sucesso ? 2 : 1, 0,
                                                 QString(), 0, TBotaoMensagem::OK);
    return sucesso;
}
