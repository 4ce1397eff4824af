/*
 * Backs the system clock with the real current time, a real thread sleep and one process-wide
 * static instance.
 */
#include "TRelogio.h"

#include <QThread>

QDateTime TRelogio::Agora() const {
    return QDateTime::currentDateTime();
}

void TRelogio::Esperar(int milissegundos) {
    QThread::msleep(static_cast<unsigned long>(milissegundos));
}

TRelogio& TRelogio::Sistema() {
    static TRelogio relogio;
    return relogio;
}
