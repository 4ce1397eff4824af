#pragma once

#include <QDialog>

class QTextBrowser;

// The help window: the user manual shipped with the program, with its links and the tree's
// pictures. One window at a time; opening it again brings the open one forward.
class TfrmAjuda : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAjuda(QWidget* parent = nullptr);

    // Opens the help over the window (not blocking it) and answers it.
    static TfrmAjuda* Abrir(QWidget* parent);
    // The manual's address among the program's resources.
    static QString EnderecoManual() { return QStringLiteral("qrc:/ajuda/manual.html"); }

    QTextBrowser* Navegador() const { return m_Navegador; }

private:
    QTextBrowser* m_Navegador;
};
