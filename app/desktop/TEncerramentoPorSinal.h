#pragma once

#include <QObject>
#include <csignal>

class QSocketNotifier;

// Ends the desktop program cleanly when the system asks it to stop (SIGTERM, SIGINT): the
// signal handler only writes a byte to a pipe, and the interface thread, woken by it, leaves
// every event loop of the application. The open windows then return as if closed, and the
// start-up empties the scratch folder and disconnects the database as on a normal exit.
//
// The database client installs handlers of its own for these signals when it first opens a
// database (they would shut the engine down and leave the program running without it): it calls
// this object's handler too, and is told to decline a shutdown asked for by a signal. The
// object's destruction puts the previous handlers back.
class TEncerramentoPorSinal : public QObject {
    Q_OBJECT

public:
    explicit TEncerramentoPorSinal(QObject* parent = nullptr);
    ~TEncerramentoPorSinal() override;
    TEncerramentoPorSinal(const TEncerramentoPorSinal&) = delete;
    TEncerramentoPorSinal& operator=(const TEncerramentoPorSinal&) = delete;

    // False when the pipe or the handlers could not be set up (the signals keep their previous
    // handling).
    bool Instalado() const { return m_Instalado; }
    // The signal that asked the program to stop (0 while none did).
    int SinalRecebido() const { return m_Sinal; }

private:
    static void Tratar(int sinal);
    void AoReceber();

    bool m_Instalado = false;
    int m_Sinal = 0;
    QSocketNotifier* m_Aviso = nullptr;
    struct sigaction m_Anteriores[2] = {};
};
