#include "TInterrupcaoCli.h"

#include "TIbxUtils.h"

#include <atomic>
#include <csignal>
#include <pthread.h>
#include <thread>

namespace {
std::atomic<int> g_Sinal{0};
std::atomic<int> g_Trechos{0};

sigset_t Sinais() {
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGINT);
    sigaddset(&sinais, SIGTERM);
    return sinais;
}

void Aguardar() {
    const sigset_t sinais = Sinais();
    for (;;) {
        int sinal = 0;
        if (sigwait(&sinais, &sinal) != 0)
            continue;
        if (g_Trechos.load() > 0) {
            g_Sinal.store(sinal);
            continue;
        }
        // No task to stop: the signal's own action ends the process.
        std::signal(sinal, SIG_DFL);
        pthread_sigmask(SIG_UNBLOCK, &sinais, nullptr);
        std::raise(sinal);
    }
}
} // namespace

TInterrupcaoCli::TInterrupcaoCli() {
    // Blocked here before any other thread exists, so every thread inherits the block.
    const sigset_t sinais = Sinais();
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
    std::thread(Aguardar).detach();
    // Should the database engine ever get one of these signals, it declines to shut down.
    TIbxUtils::RecusarEncerramentoPorSinal();
}

TInterrupcaoCli::TTrecho::TTrecho() {
    ++g_Trechos;
}

TInterrupcaoCli::TTrecho::~TTrecho() {
    --g_Trechos;
}

int TInterrupcaoCli::Sinal() {
    return g_Sinal.load();
}
