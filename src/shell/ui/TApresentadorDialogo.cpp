/*
 * Shows the message dialog and the system message box over the active window, and reports the
 * active window's name and caption and the focused control's name. Both display methods first
 * check for an application object, then re-enter themselves on the interface thread through a
 * blocking queued call when called from another thread. They build the window only on the
 * interface thread. Instalar hands this presenter and the three static name providers to the
 * shared utility objects, and Desinstalar clears the same three hooks.
 */
#include "TApresentadorDialogo.h"

#include "TDBUtils.h"
#include "TUtilitarios.h"
#include "TfrmMensagem.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <QWidget>

namespace {
// Returns false when there is no application object, so the name providers also answer empty
// before the application exists.
bool NaThreadDaInterface() {
    return QCoreApplication::instance() != nullptr &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

QString Nome(const QWidget* widget) {
    if (widget == nullptr)
        return QString();
    // A widget without an object name is reported by its class name, so it is never an empty
    // string when a widget exists.
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}
} // namespace

int TApresentadorDialogo::Exibir(const TDialogoMensagem& dialogo) {
    // Without an application object nothing can be shown, so the dialog's own default result
    // stands in as the answer.
    if (QCoreApplication::instance() == nullptr)
        return dialogo.ResultadoPadrao();
    if (!NaThreadDaInterface()) {
        // A task on the worker thread asks: the dialog is shown by the interface's thread.
        int resultado = TBotaoMensagem::ResultadoCancelar;
        // The caller blocks until the lambda has run on the interface thread, so the references it
        // captures to the dialog and the result are still valid.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&] { resultado = Exibir(dialogo); }, Qt::BlockingQueuedConnection);
        return resultado;
    }
    TfrmMensagem janela(dialogo, QApplication::activeWindow());
    janela.DefinirAjuda(m_Ajuda);
    const int resultado = janela.exec();
    // Closing the window (Rejected, 0) counts as cancel; any other exec result is the chosen
    // button's result.
    return resultado == QDialog::Rejected ? TBotaoMensagem::ResultadoCancelar : resultado;
}

void TApresentadorDialogo::ExibirCaixaSistema(const QString& texto, const QString& legenda,
                                              TIconeCaixa icone) {
    if (QCoreApplication::instance() == nullptr)
        return;
    if (!NaThreadDaInterface()) {
        // Blocking, for the same reason as in Exibir: the captured texts stay alive until the box
        // is closed.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&] { ExibirCaixaSistema(texto, legenda, icone); },
            Qt::BlockingQueuedConnection);
        return;
    }
    // Any icon other than Erro or Aviso shows as information.
    QMessageBox::Icon figura = QMessageBox::Information;
    if (icone == TIconeCaixa::Erro)
        figura = QMessageBox::Critical;
    else if (icone == TIconeCaixa::Aviso)
        figura = QMessageBox::Warning;
    QMessageBox caixa(figura, legenda, texto, QMessageBox::Ok, QApplication::activeWindow());
    caixa.setObjectName(QStringLiteral("caixaSistema"));
    caixa.exec();
}

void TApresentadorDialogo::Instalar() {
    TUtilitarios::Instancia().DefinirApresentador(this);
    TUtilitarios::Instancia().DefinirNomesJanela(&NomeJanelaAtiva, &NomeControleFocado);
    TDBUtils::DefinirLegendaJanelaAtiva(&LegendaJanelaAtiva);
}

void TApresentadorDialogo::Desinstalar() {
    TUtilitarios::Instancia().DefinirApresentador(nullptr);
    TUtilitarios::Instancia().DefinirNomesJanela({}, {});
    TDBUtils::DefinirLegendaJanelaAtiva({});
}

QString TApresentadorDialogo::NomeJanelaAtiva() {
    return NaThreadDaInterface() ? Nome(QApplication::activeWindow()) : QString();
}

QString TApresentadorDialogo::NomeControleFocado() {
    return NaThreadDaInterface() ? Nome(QApplication::focusWidget()) : QString();
}

QString TApresentadorDialogo::LegendaJanelaAtiva() {
    if (!NaThreadDaInterface() || QApplication::activeWindow() == nullptr)
        return QString();
    return QApplication::activeWindow()->windowTitle();
}
