/*
 * Shows the bundled HTML manual in a help window that does not block its owner, and keeps at most
 * one such window open. Abrir raises the window held in a guarded pointer, or else creates one
 * owned by the caller or the active window. It centres the new window over that owner, or over the
 * cursor when there is none, and deletes it on close. The browser subclass answers image requests
 * whose path ends in icones/<digits>[i].png with the tree's own icon drawn at 24×24, and passes
 * every other resource to the default loader.
 */
#include "TfrmAjuda.h"

#include "TColocacaoJanela.h"
#include "TIconesArvore.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The guarded pointer becomes null when the delete-on-close window is destroyed, so the next Abrir
// builds a fresh one.
QPointer<TfrmAjuda> g_Aberta;

// The manual's pictures of the tree ("../telas/icones/<image index>[i].png" beside the manual
// in the documentation) are, inside the program, the ones the tree draws.
class TNavegadorManual : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int tipo, const QUrl& nome) override {
        static const QRegularExpression icone(QStringLiteral("icones/(\\d+)(i?)\\.png$"));
        const QRegularExpressionMatch encontrado = icone.match(nome.path());
        // Example: a path ending "icones/7i.png" captures "7" and "i", so icon 7 is requested with
        // the flag true; "icones/7.png" requests it with the flag false.
        if (tipo == QTextDocument::ImageResource && encontrado.hasMatch())
            return TIconesArvore::Icone(encontrado.captured(1).toInt(), !encontrado.captured(2).isEmpty())
                .pixmap(24, 24)
                .toImage();
        return QTextBrowser::loadResource(tipo, nome);
    }
};
} // namespace

TfrmAjuda::TfrmAjuda(QWidget* parent)
    : QDialog(parent,
              Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint),
      m_Navegador(new TNavegadorManual(this)) {
    setObjectName(QStringLiteral("frmAjuda"));
    setWindowTitle(QStringLiteral("ZORV Eletrônica - Ajuda"));
    m_Navegador->setObjectName(QStringLiteral("txtManual"));
    m_Navegador->setOpenExternalLinks(false);
    m_Navegador->setSource(QUrl(EnderecoManual()));

    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    connect(fechar, &QPushButton::clicked, this, &QDialog::close);
    auto* inicio = new QPushButton(QStringLiteral("&Início"), this);
    connect(inicio, &QPushButton::clicked, m_Navegador, &QTextBrowser::home);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(inicio);
    botoes->addStretch(1);
    botoes->addWidget(fechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Navegador, 1);
    layout->addLayout(botoes);
    resize(760, 620);
}

TfrmAjuda* TfrmAjuda::Abrir(QWidget* parent) {
    if (g_Aberta) {
        g_Aberta->raise();
        g_Aberta->activateWindow();
        return g_Aberta;
    }
    QWidget* dono = parent != nullptr ? parent : QApplication::activeWindow();
    auto* ajuda = new TfrmAjuda(dono);
    ajuda->setAttribute(Qt::WA_DeleteOnClose);
    // Over the middle of the window that asked for it, inside the screen.
    const QPoint centro = dono != nullptr ? dono->frameGeometry().center() : QCursor::pos();
    TColocacaoJanela::Centralizar(*ajuda, ajuda->size(), centro);
    ajuda->show();
    // The zero-delay timer runs after show() has returned and the event loop resumes, so Corrigir
    // sees the window already on screen.
    QTimer::singleShot(0, ajuda, [ajuda] { TColocacaoJanela::Corrigir(*ajuda); });
    g_Aberta = ajuda;
    return ajuda;
}
