#pragma once

// The requests to stop zorv-cli: Ctrl+C (SIGINT) and the system's SIGTERM.
//
// Outside a long task a request ends the process at once, as it would without this object
// (nothing uncommitted survives: the database keeps what it had). While a TTrecho lives, the
// request is only noted: the task in progress tests Pedida() (between lines, as it tests its
// cancel flag), rolls back what it had open and stops, and the program then says
// "interrompido". Work committed before the request stands and is reported as done.
//
// The two signals are blocked in every thread and taken by one thread of this object that
// waits for them, so that no thread of the database engine is interrupted in a system call
// and the engine's own handlers (which would shut it down under a running task) never run.
// One object, created by main before any other thread.
class TInterrupcaoCli {
public:
    TInterrupcaoCli();
    TInterrupcaoCli(const TInterrupcaoCli&) = delete;
    TInterrupcaoCli& operator=(const TInterrupcaoCli&) = delete;

    // While one lives, a stop request is noted instead of ending the process.
    class TTrecho {
    public:
        TTrecho();
        ~TTrecho();
        TTrecho(const TTrecho&) = delete;
        TTrecho& operator=(const TTrecho&) = delete;
    };

    // The signal that asked to stop during a long task (0 while none did).
    static int Sinal();
    static bool Pedida() { return Sinal() != 0; }
};
