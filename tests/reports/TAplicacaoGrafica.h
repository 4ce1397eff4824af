#pragma once

#include <QGuiApplication>

// The one application object of the report tests (fonts need it), on the offscreen platform.
inline QGuiApplication& AplicacaoGrafica() {
    static int argc = 1;
    static char nome[] = "zorv_tests_reports";
    static char* argv[] = {nome, nullptr};
    static QGuiApplication* aplicacao = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    return *aplicacao;
}
