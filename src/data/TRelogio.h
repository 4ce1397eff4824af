#pragma once

#include <QDateTime>

// The source of the current time. Rules that depend on the clock take one, so tests can
// hand in a fixed clock and never sleep.
class TRelogio {
public:
    virtual ~TRelogio() = default;
    virtual QDateTime Agora() const;
    // Waits the given milliseconds (the system clock sleeps; a test clock advances itself).
    virtual void Esperar(int milissegundos);

    // The process-wide system clock.
    static TRelogio& Sistema();
};
