#pragma once

#include "TTarefa.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <functional>

// A job for the progress window's tests. On the worker thread it runs `antes`, then hands
// `pausa` to the user-interface thread and waits until it has run (so a test looks at the window
// or presses its buttons while the job is known to be in the middle), then answers `depois`
// (true when none). Its message is `mensagem`.
class TTarefaEnsaiada : public TTarefa {
public:
    std::function<void(TProgressoTarefa&)> antes;
    std::function<void()> pausa;
    std::function<bool(TProgressoTarefa&)> depois;
    QString mensagem;
    bool executada = false;

    bool Executar(TProgressoTarefa& progresso) override {
        executada = true;
        if (antes)
            antes(progresso);
        if (pausa)
            Pausar(pausa);
        return depois ? depois(progresso) : true;
    }
    QString Mensagem() const override { return mensagem; }

    // Runs the step on the user-interface thread, after every signal the job has sent so far, and
    // waits for it.
    static void Pausar(const std::function<void()>& passo) {
        QSemaphore feito;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [&] {
                passo();
                feito.release();
            },
            Qt::QueuedConnection);
        feito.acquire();
    }
};
