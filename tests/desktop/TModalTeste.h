#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// Drives a modal window from inside its own event loop: `acao` runs once on the first modal
// window that becomes active after the call (e.g. to fill it and press a button). A window that
// never opens, or that `acao` leaves open, fails the test and is closed after a few seconds so
// the test cannot hang.
inline void AoAbrirModal(std::function<void(QWidget*)> acao) {
    auto* relogio = new QTimer;
    auto executou = std::make_shared<bool>(false);
    auto voltas = std::make_shared<int>(0);
    relogio->setInterval(5);
    QObject::connect(relogio, &QTimer::timeout, [relogio, acao, executou, voltas] {
        QWidget* janela = QApplication::activeModalWidget();
        if (!*executou && janela != nullptr && janela->isVisible()) {
            *executou = true;
            acao(janela);
        }
        if (*executou && QApplication::activeModalWidget() != janela) {
            relogio->stop();
            relogio->deleteLater();
            return;
        }
        if (++*voltas > 1000) {
            ADD_FAILURE() << "a modal window did not open or did not close";
            if (QWidget* aberta = QApplication::activeModalWidget())
                aberta->close();
            relogio->stop();
            relogio->deleteLater();
        }
    });
    relogio->start();
}
