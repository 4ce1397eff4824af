/*
 * Runs each event delivery through TTratadorExcecao and passes on the base class's answer.
 */
#include "TAplicacaoDesktop.h"

#include "TTratadorExcecao.h"

TAplicacaoDesktop::TAplicacaoDesktop(int& argc, char** argv) : QApplication(argc, argv) {}

bool TAplicacaoDesktop::notify(QObject* destino, QEvent* evento) {
    // Stays false if the delivery fails before answering.
    bool resultado = false;
    TTratadorExcecao::Executar([&] { resultado = QApplication::notify(destino, evento); });
    return resultado;
}
