/*
 * Feeds a job's progress into a window's bar while the job runs on the interface thread, pumping
 * events now and then so the window keeps painting.
 */
#include "TProgressoJanela.h"

#include <QCoreApplication>
#include <QProgressBar>

namespace {
// Rows between two repaints: often enough to look alive, rare enough to cost nothing.
constexpr int kRepintura = 200;
} // namespace

TProgressoJanela::TProgressoJanela(QProgressBar* barra, std::function<void(int)> etapa)
    : m_Barra(barra), m_Etapa(std::move(etapa)) {
    // Shows Qt's busy indicator until the job tells its maximum.
    m_Barra->setRange(0, 0);
    m_Barra->setValue(0);
}

void TProgressoJanela::MarcarEtapa(int etapa) {
    if (m_Etapa && etapa >= 1 && etapa <= 4)
        m_Etapa(etapa);
}

void TProgressoJanela::DefinirMaximo(int maximo) {
    // A maximum of zero or less keeps the busy indicator.
    m_Barra->setRange(0, maximo > 0 ? maximo : 0);
    m_Barra->setValue(0);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TProgressoJanela::Avancar(bool cresce) {
    // A job that finds more work grows the maximum by one before stepping, so the bar does not
    // fill early; the busy indicator is left as it is.
    if (cresce && m_Barra->maximum() > 0)
        m_Barra->setMaximum(m_Barra->maximum() + 1);
    if (m_Barra->maximum() > 0 && m_Barra->value() < m_Barra->maximum())
        m_Barra->setValue(m_Barra->value() + 1);
    // Every call counts, even in busy mode, so events are processed on every 200th call.
    if (++m_Unidades % kRepintura == 0)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
