#pragma once

#include <QApplication>

// The application object of the desktop program: every event runs under the application's
// failure handler (TTratadorExcecao), so a failure inside a window's command is logged and
// shown and the window stays usable.
class TAplicacaoDesktop : public QApplication {
    Q_OBJECT

public:
    TAplicacaoDesktop(int& argc, char** argv);

    bool notify(QObject* destino, QEvent* evento) override;
};
