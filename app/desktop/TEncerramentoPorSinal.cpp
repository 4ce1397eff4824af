#include "TEncerramentoPorSinal.h"

#include "TIbxUtils.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr int kSinais[2] = {SIGTERM, SIGINT};
// The pipe's ends: [0] read by the interface thread, [1] written by the handler.
int g_Pipe[2] = {-1, -1};
} // namespace

TEncerramentoPorSinal::TEncerramentoPorSinal(QObject* parent) : QObject(parent) {
    if (g_Pipe[0] >= 0)
        return; // one per process: the first stays in charge
    if (::pipe2(g_Pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_Pipe[0] = g_Pipe[1] = -1;
        return;
    }
    // The database engine keeps its own handlers of these signals, which would shut it down
    // under the program's feet: it is told to decline.
    TIbxUtils::RecusarEncerramentoPorSinal();
    m_Aviso = new QSocketNotifier(g_Pipe[0], QSocketNotifier::Read, this);
    connect(m_Aviso, &QSocketNotifier::activated, this, &TEncerramentoPorSinal::AoReceber);

    struct sigaction acao = {};
    acao.sa_handler = &TEncerramentoPorSinal::Tratar;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    for (int i = 0; i < 2; ++i)
        ::sigaction(kSinais[i], &acao, &m_Anteriores[i]);
    m_Instalado = true;
}

TEncerramentoPorSinal::~TEncerramentoPorSinal() {
    if (!m_Instalado)
        return;
    for (int i = 0; i < 2; ++i)
        ::sigaction(kSinais[i], &m_Anteriores[i], nullptr);
    delete m_Aviso;
    ::close(g_Pipe[0]);
    ::close(g_Pipe[1]);
    g_Pipe[0] = g_Pipe[1] = -1;
}

void TEncerramentoPorSinal::Tratar(int sinal) {
    // Only async-signal-safe calls here: the byte carries the signal to the interface thread.
    const int erro = errno;
    const char byte = static_cast<char>(sinal);
    [[maybe_unused]] const ssize_t escritos = ::write(g_Pipe[1], &byte, 1);
    errno = erro;
}

void TEncerramentoPorSinal::AoReceber() {
    char byte = 0;
    while (::read(g_Pipe[0], &byte, 1) == 1)
        m_Sinal = byte;
    // Every event loop returns, now and later: the modal windows come back as if closed and
    // the start-up ends its run.
    QCoreApplication::exit(0);
}
