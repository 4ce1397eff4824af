/*
 * A modal base dialog for maintenance jobs. Subclasses implement Avancar, which the "Avançar"
 * button triggers, and they report each step through Mostrar, which marks the window busy. Liberar
 * ends the busy state and resets the line and the bar. While the window is busy, both reject
 * (Cancel or Escape) and the close event are refused, so the job cannot be interrupted partway
 * through.
 */
#include "TJanelaManutencao.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TJanelaManutencao::TJanelaManutencao(const QString& legenda, const QString& explicacao, QWidget* parent)
    : QDialog(parent), m_Mensagem(new QLabel(this)), m_Barra(new QProgressBar(this)),
      m_Avancar(new QPushButton(QStringLiteral("&Avançar"), this)),
      m_Cancelar(new QPushButton(QStringLiteral("&Cancelar"), this)) {
    setWindowTitle(legenda);
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* texto = new QLabel(explicacao, this);
    texto->setObjectName(QStringLiteral("lblExplicacao"));
    texto->setWordWrap(true);
    m_Mensagem->setObjectName(QStringLiteral("lblMensagem"));
    m_Barra->setObjectName(QStringLiteral("pgbProgresso"));
    m_Barra->setTextVisible(false);
    // A 0 to 1 range at 0 shows an empty bar; a 0 to 0 range would show Qt's busy indicator
    // instead.
    m_Barra->setRange(0, 1);
    m_Barra->setValue(0);
    m_Avancar->setObjectName(QStringLiteral("btnAvancar"));
    m_Cancelar->setObjectName(QStringLiteral("btnCancelar"));
    // Enter starts the job.
    m_Avancar->setDefault(true);
    connect(m_Avancar, &QPushButton::clicked, this, &TJanelaManutencao::Avancar);
    // Goes through the overridden reject, so cancelling is refused while the window is busy.
    connect(m_Cancelar, &QPushButton::clicked, this, &TJanelaManutencao::reject);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(m_Avancar);
    botoes->addWidget(m_Cancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(texto);
    layout->addStretch(1);
    layout->addWidget(m_Mensagem);
    layout->addWidget(m_Barra);
    layout->addLayout(botoes);
    setMinimumWidth(440);
}

QString TJanelaManutencao::Mensagem() const {
    return m_Mensagem->text();
}

void TJanelaManutencao::Mostrar(const QString& mensagem) {
    m_Ocupada = true;
    m_Avancar->setEnabled(false);
    m_Cancelar->setEnabled(false);
    m_Mensagem->setText(mensagem);
    // Paints at once, because the job holds the interface thread and no paint event would run
    // otherwise.
    m_Mensagem->repaint();
    emit MensagemMostrada(mensagem);
    // Lets pending repaints and the signal's receivers run, while clicks and key presses stay
    // queued until the job returns control.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TJanelaManutencao::Liberar() {
    m_Ocupada = false;
    m_Mensagem->clear();
    // Puts the bar back in the empty state the constructor set.
    m_Barra->setRange(0, 1);
    m_Barra->setValue(0);
    m_Avancar->setEnabled(true);
    m_Cancelar->setEnabled(true);
}

void TJanelaManutencao::reject() {
    if (m_Ocupada)
        return;
    QDialog::reject();
}

void TJanelaManutencao::closeEvent(QCloseEvent* evento) {
    if (m_Ocupada) {
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}
