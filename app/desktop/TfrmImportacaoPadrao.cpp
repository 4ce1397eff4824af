/*
 * Provides the base window for file imports. Importar takes a path from the injected chooser or
 * from the subclass's dialog, shows the window, runs the subclass's Executar and reports the
 * outcome in one message. m_Ocupada is set only while Executar runs, and while it is set reject
 * and close are ignored, so the window cannot be dismissed mid-import.
 */
#include "TfrmImportacaoPadrao.h"

#include "TApresentadorMensagem.h"
#include "TUtilitarios.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TfrmImportacaoPadrao::TfrmImportacaoPadrao(QWidget* parent)
    : QDialog(parent), m_Mensagem(new QLabel(QStringLiteral("Importando..."), this)),
      m_Barra(new QProgressBar(this)) {
    setObjectName(QStringLiteral("frmImportacaoPadrao"));
    setWindowTitle(QStringLiteral("Importação de Arquivo"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowModality(Qt::ApplicationModal);
    m_Mensagem->setObjectName(QStringLiteral("lblMensagem"));
    m_Barra->setObjectName(QStringLiteral("pgbProgresso"));
    m_Barra->setTextVisible(false);
    // Range 0..1 at value 0 shows an empty bar until progress is reported.
    m_Barra->setRange(0, 1);
    m_Barra->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Mensagem);
    layout->addWidget(m_Barra);
    setMinimumWidth(400);
}

QString TfrmImportacaoPadrao::Mensagem() const {
    return m_Mensagem->text();
}

void TfrmImportacaoPadrao::DefinirMensagem(const QString& mensagem) {
    m_Mensagem->setText(mensagem);
}

QString TfrmImportacaoPadrao::EscolherArquivo() {
    return QFileDialog::getOpenFileName(parentWidget(), windowTitle());
}

bool TfrmImportacaoPadrao::Importar() {
    m_Resultado.clear();
    // A blank or cancelled choice returns false before the window is shown and without any
    // message, and Resultado stays cleared.
    const QString arquivo = (m_Escolha ? m_Escolha(parentWidget()) : EscolherArquivo()).trimmed();
    if (arquivo.isEmpty())
        return false;
    m_Ocupada = true;
    show();
    m_Mensagem->repaint();
    // Paints the text and handles queued non-input events before Executar occupies this thread.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    emit ImportacaoIniciada(arquivo);
    try {
        m_Resultado = Executar(arquivo);
    } catch (...) {
        m_Ocupada = false;
        hide();
        // The flag and the window are reset before rethrowing, because otherwise the hidden window
        // would keep refusing every later close.
        throw; // the program's handler logs and tells it
    }
    m_Ocupada = false;
    hide();
    // Example: result "0227" with prefix "TI" shows message "TI0227"; an empty result shows
    // MensagemSucesso instead.
    TUtilitarios::Instancia().ExibirMensagem(m_Resultado.isEmpty() ? MensagemSucesso() : Prefixo() + m_Resultado,
                                             static_cast<int>(TTipoMensagem::Informacao), 0, QString(), 0,
                                             TBotaoMensagem::OK);
    return m_Resultado.isEmpty();
}

void TfrmImportacaoPadrao::reject() {
    if (m_Ocupada)
        return;
    QDialog::reject();
}

void TfrmImportacaoPadrao::closeEvent(QCloseEvent* evento) {
    if (m_Ocupada) {
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}
