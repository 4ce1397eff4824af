#pragma once

#include <QApplication>
#include <QTimer>

// The one application object of the desktop test program, on the offscreen platform (no
// display is needed), with a fixed time zone.
inline QApplication& AplicacaoTeste() {
    static int argc = 1;
    static char nome[] = "zorv_tests_desktop";
    static char* argv[] = {nome, nullptr};
    static QApplication* aplicacao = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("TZ", "America/Sao_Paulo");
        return new QApplication(argc, argv);
    }();
    return *aplicacao;
}

// After QCoreApplication::exit (the program asked to stop) every event loop returns at once,
// and later ones too; one turn of the application's own loop, quit at once, lets the next tests
// run their windows again.
inline void RetomarLacosDeEventos() {
    QTimer::singleShot(0, &AplicacaoTeste(), &QCoreApplication::quit);
    QCoreApplication::exec();
}
