/*
 * Runs a job on the worker thread through TExecutorTarefa and mirrors the executor's signals in a
 * modal dialog: step marks, the bar's range and its advance, and a final Concluida that ends the
 * dialog's loop. Executar prepares the display, wires the executor, runs exec() and then hides the
 * window and tells the outcome. m_EmExecucao is the shared flag that blocks Esc and close during a
 * run and lets Cancelar reach the executor only then. Outcome messages are shown only for the
 * payroll import.
 */
#include "TfrmProgImporta.h"

#include "TAberturaRelatorio.h"
#include "TApresentadorMensagem.h"
#include "TExecutorTarefa.h"
#include "TTarefa.h"
#include "TTarefaArquivo.h"
#include "TUtilitarios.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <memory>

namespace {

// The message kinds as the ints ExibirMensagem takes; kSimNao combines the Yes and No buttons.
constexpr int kErro = static_cast<int>(TTipoMensagem::Erro);
constexpr int kInformacao = static_cast<int>(TTipoMensagem::Informacao);
constexpr int kConfirmacao = static_cast<int>(TTipoMensagem::Confirmacao);
constexpr int kSimNao = TBotaoMensagem::Sim | TBotaoMensagem::Nao;

// The caller's task run by the worker thread without handing over its ownership.
class TTarefaEmprestada : public TTarefa {
public:
    // Holds only a reference, so the caller's task must outlive the run; Executar keeps it alive
    // because the task lives in its caller's frame.
    explicit TTarefaEmprestada(TTarefa& tarefa) : m_Tarefa(tarefa) {}
    bool Executar(TProgressoTarefa& progresso) override { return m_Tarefa.Executar(progresso); }
    QString Mensagem() const override { return m_Tarefa.Mensagem(); }

private:
    TTarefa& m_Tarefa;
};

// A 16-pixel standard icon in an 18-pixel fixed label, given an object name so it can be looked
// up.
QLabel* Marca(QWidget* pai, QStyle::StandardPixmap imagem, const QString& nome) {
    auto* marca = new QLabel(pai);
    marca->setObjectName(nome);
    marca->setPixmap(pai->style()->standardIcon(imagem).pixmap(16, 16));
    marca->setFixedSize(18, 18);
    return marca;
}

void Exibir(const QString& codigo, int tipo) {
    TUtilitarios::Instancia().ExibirMensagem(codigo, tipo, 0, QString(), 0, TBotaoMensagem::OK);
}

// True only when the user answers Yes.
bool Perguntar(const QString& codigo) {
    return TUtilitarios::Instancia().ExibirMensagem(codigo, kConfirmacao, 0, QString(), 0, kSimNao) ==
           TBotaoMensagem::ResultadoSim;
}

} // namespace

TfrmProgImporta::TfrmProgImporta(QWidget* parent)
    : QDialog(parent), m_RotuloProgresso(new QLabel(QStringLiteral("Progresso"), this)),
      m_Barra(new QProgressBar(this)), m_BotaoCancelar(new QPushButton(QStringLiteral("&Cancelar"), this)) {
    setObjectName(QStringLiteral("frmProgImporta"));
    setWindowTitle(QStringLiteral("Importação"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* grade = new QGridLayout;
    // A step's two marks share grid cell (i, 0); Preparar hides both, and MarcarEtapa shows one
    // while hiding the other.
    for (int i = 0; i < 4; ++i) {
        const QString numero = QString::number(i + 1);
        TEtapa& etapa = m_Etapas.at(static_cast<size_t>(i));
        etapa.andamento = Marca(this, QStyle::SP_MediaPlay, QStringLiteral("imgAndamento") + numero);
        etapa.concluida = Marca(this, QStyle::SP_DialogApplyButton, QStringLiteral("imgConcluida") + numero);
        etapa.rotulo = new QLabel(this);
        etapa.rotulo->setObjectName(QStringLiteral("lblEtapa") + numero);
        grade->addWidget(etapa.andamento, i, 0);
        grade->addWidget(etapa.concluida, i, 0);
        grade->addWidget(etapa.rotulo, i, 1);
    }
    grade->setColumnStretch(1, 1);

    m_RotuloProgresso->setObjectName(QStringLiteral("lblProgresso"));
    m_Barra->setObjectName(QStringLiteral("pgbProgresso"));
    m_Barra->setTextVisible(false);
    m_BotaoCancelar->setObjectName(QStringLiteral("btnCancelar"));
    m_BotaoCancelar->setAutoDefault(false);
    connect(m_BotaoCancelar, &QPushButton::clicked, this, &TfrmProgImporta::Cancelar);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(m_BotaoCancelar);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grade);
    layout->addSpacing(8);
    layout->addWidget(m_RotuloProgresso);
    layout->addWidget(m_Barra);
    layout->addLayout(botoes);
    setMinimumWidth(420);
    // Starts in mode 0 with no step texts, so every step row stays hidden until Executar prepares
    // it.
    Preparar(0, QStringLiteral("Importação"), {});
}

QLabel* TfrmProgImporta::RotuloEtapa(int etapa) const {
    return etapa >= 1 && etapa <= 4 ? m_Etapas.at(static_cast<size_t>(etapa - 1)).rotulo : nullptr;
}

QLabel* TfrmProgImporta::MarcaAndamento(int etapa) const {
    return etapa >= 1 && etapa <= 4 ? m_Etapas.at(static_cast<size_t>(etapa - 1)).andamento : nullptr;
}

QLabel* TfrmProgImporta::MarcaConcluida(int etapa) const {
    return etapa >= 1 && etapa <= 4 ? m_Etapas.at(static_cast<size_t>(etapa - 1)).concluida : nullptr;
}

void TfrmProgImporta::Preparar(int modo, const QString& titulo, const QStringList& etapas) {
    m_Modo = modo;
    // Range 0..1 at value 0 shows an empty bar until the job sets its maximum.
    m_Barra->setRange(0, 1);
    m_Barra->setValue(0);
    setWindowTitle(titulo);
    for (size_t i = 0; i < m_Etapas.size(); ++i) {
        TEtapa& etapa = m_Etapas.at(i);
        const QString texto =
            static_cast<qsizetype>(i) < etapas.size() ? etapas.at(static_cast<qsizetype>(i)) : QString();
        etapa.andamento->hide();
        etapa.concluida->hide();
        etapa.rotulo->setText(texto);
        etapa.rotulo->setVisible(!texto.isEmpty());
    }
    m_RotuloProgresso->show();
    m_BotaoCancelar->setEnabled(true);
}

// For example, 2 shows step 2's in-progress mark, and 6 swaps it for the done mark; other numbers
// are ignored. Beginning step 4 also shows its caption, even when Preparar hid it for having no
// text.
void TfrmProgImporta::MarcarEtapa(int etapa) {
    if (etapa >= 1 && etapa <= 4) {
        TEtapa& marcada = m_Etapas.at(static_cast<size_t>(etapa - 1));
        marcada.concluida->hide();
        marcada.andamento->show();
        if (etapa == 4)
            marcada.rotulo->show();
    } else if (etapa >= 5 && etapa <= 8) {
        TEtapa& marcada = m_Etapas.at(static_cast<size_t>(etapa - 5));
        marcada.andamento->hide();
        marcada.concluida->show();
    }
}

void TfrmProgImporta::DefinirMaximo(int maximo) {
    // A maximum of zero or less becomes 1, so the bar never gets an empty range.
    m_Barra->setRange(0, maximo > 0 ? maximo : 1);
}

void TfrmProgImporta::Avancar(bool cresce) {
    if (cresce)
        m_Barra->setMaximum(m_Barra->maximum() + 1);
    // The value stops at the maximum: with range 0..3 at value 3, further advances without growth
    // leave it at 3.
    if (m_Barra->value() < m_Barra->maximum())
        m_Barra->setValue(m_Barra->value() + 1);
}

bool TfrmProgImporta::Executar(TTarefa& tarefa, int modo, const QString& titulo, const QStringList& etapas) {
    Preparar(modo, titulo, etapas);
    m_Sucesso = false;
    m_Cancelado = false;
    m_Mensagem.clear();

    // The executor lives on this frame. m_Cancelar captures it by reference and is cleared before
    // the frame ends.
    TExecutorTarefa executor;
    connect(&executor, &TExecutorTarefa::EtapaMarcada, this, &TfrmProgImporta::MarcarEtapa);
    connect(&executor, &TExecutorTarefa::MaximoDefinido, this, &TfrmProgImporta::DefinirMaximo);
    connect(&executor, &TExecutorTarefa::Avancou, this, &TfrmProgImporta::Avancar);
    connect(&executor, &TExecutorTarefa::Concluida, this, &TfrmProgImporta::Concluir);
    m_Cancelar = [&executor] { executor.Cancelar(); };

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // When the start fails, exec() never runs, and the outcome is told at once with m_Sucesso
    // still false.
    m_EmExecucao = executor.Iniciar(std::make_unique<TTarefaEmprestada>(tarefa));
    if (m_EmExecucao) {
        // Queued, so Iniciada is emitted from inside exec(), once the dialog's loop is running.
        QMetaObject::invokeMethod(this, &TfrmProgImporta::Iniciada, Qt::QueuedConnection);
        exec();
        // The window's loop ended before the task did: the application is quitting (the system
        // asked the program to stop). The task is cancelled, and this thread keeps serving the
        // calls it hands over until it has stopped.
        if (m_EmExecucao) {
            Cancelar();
            while (m_EmExecucao)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    // Reached on every path, started or not, before the hook is cleared and the outcome is told.
    executor.Aguardar();
    m_EmExecucao = false;
    m_Cancelar = nullptr;
    QApplication::restoreOverrideCursor();
    hide();
    MostrarDesfecho(tarefa);
    return m_Sucesso;
}

void TfrmProgImporta::Cancelar() {
    // Does nothing outside a run or once the hook is cleared. The button is disabled so that a
    // second click sends nothing.
    if (!m_EmExecucao || !m_Cancelar)
        return;
    m_BotaoCancelar->setEnabled(false);
    m_Cancelar();
}

// Slot of Concluida. It clears m_EmExecucao before done(), so the loop can end and close or Esc
// are no longer refused. A successful import hides the window first.
void TfrmProgImporta::Concluir(bool sucesso, bool cancelado, const QString& mensagem) {
    m_Sucesso = sucesso;
    m_Cancelado = cancelado;
    m_Mensagem = mensagem;
    m_EmExecucao = false;
    if (m_Modo == ImportacaoFolha && sucesso)
        hide();
    done(sucesso ? QDialog::Accepted : QDialog::Rejected);
}

void TfrmProgImporta::reject() {
    // Esc during a run is swallowed.
    if (m_EmExecucao)
        return;
    QDialog::reject();
}

void TfrmProgImporta::closeEvent(QCloseEvent* evento) {
    if (m_EmExecucao) {
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

void TfrmProgImporta::MostrarDesfecho(const TTarefa& tarefa) {
    // Only kind 1 gets an outcome message here.
    if (m_Modo == ImportacaoFolha)
        MostrarDesfechoFolha(tarefa);
    // The closing (kind 6) tells its own outcome once the window is closed: it moves the bonds
    // and erases the opening first.
}

void TfrmProgImporta::MostrarDesfechoFolha(const TTarefa& tarefa) {
    // On success, 990074 is shown; the balance question is asked only when a request hook was set.
    if (m_Sucesso) {
        Exibir(QStringLiteral("990074"), kInformacao);
        if (m_SolicitacaoSaldo && Perguntar(QStringLiteral("990075")))
            m_SolicitacaoSaldo();
        return;
    }
    // A cancelled job ends silently.
    if (m_Cancelado)
        return;
    // 0396 (a kind this build does not run) is shown as error 990396, with no report offered.
    if (m_Mensagem == QLatin1String("0396")) {
        Exibir(QStringLiteral("99") + m_Mensagem, kErro);
        return;
    }
    // A file that was never chosen has no report to offer.
    if (const auto* arquivo = dynamic_cast<const TTarefaArquivo*>(&tarefa)) {
        const QString caminho = arquivo->Caminho().trimmed();
        if (caminho.isEmpty() || caminho == QLatin1String("ZORV.re"))
            return;
    }
    // Otherwise the user may open the payroll file's inconsistency report (kind 1) over the parent
    // window; declining shows 990476.
    if (Perguntar(QStringLiteral("990209"))) {
        TAberturaRelatorio::Inconsistencias(1, parentWidget());
    } else {
        Exibir(QStringLiteral("990476"), kInformacao);
    }
}
