#pragma once

#include "TRelogio.h"

#include <QDateTime>
#include <atomic>

// A clock for tests: stands still until asked to wait, then moves forward by the wait (so a
// pause costs no time), or until moved by hand.
class TRelogioTeste : public TRelogio {
public:
    explicit TRelogioTeste(const QDateTime& agora) : m_Agora(agora) {}
    QDateTime Agora() const override { return m_Agora; }
    void Esperar(int milissegundos) override {
        m_Agora = m_Agora.addMSecs(milissegundos);
        m_Esperado += milissegundos;
    }
    void Avancar(qint64 milissegundos) { m_Agora = m_Agora.addMSecs(milissegundos); }
    int Esperado() const { return m_Esperado; }

private:
    QDateTime m_Agora;
    std::atomic<int> m_Esperado{0};
};
