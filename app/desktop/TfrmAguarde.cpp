/*
 * Keeps a caption-only waiting dialog with one centred message line. Mostrar sets the text, shows
 * the dialog when hidden, repaints it and handles pending non-input events, so the new text
 * appears while the calling code keeps the thread busy.
 */
#include "TfrmAguarde.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

TfrmAguarde::TfrmAguarde(const QString& legenda, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      m_Mensagem(new QLabel(this)) {
    setObjectName(QStringLiteral("frmAguarde"));
    setWindowTitle(legenda);
    m_Mensagem->setObjectName(QStringLiteral("lblMensagem"));
    m_Mensagem->setAlignment(Qt::AlignCenter);
    m_Mensagem->setMinimumWidth(280);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->addWidget(m_Mensagem);
}

void TfrmAguarde::Mostrar(const QString& mensagem) {
    m_Mensagem->setText(mensagem);
    if (!isVisible())
        show();
    repaint();
    // User input stays queued rather than handled, so clicks made during the wait cannot act on
    // other windows from here.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QString TfrmAguarde::Mensagem() const {
    return m_Mensagem->text();
}
