/*
 * Counts units against a maximum and redraws the bar in place with '\r', but only when the whole
 * percentage changes or a new step is set. Interromper closes the open line and resets the
 * remembered percentage, so the next change draws on a fresh line.
 */
#include "TBarraProgresso.h"

#include <algorithm>

void TBarraProgresso::Maximo(int maximo) {
    m_Maximo = maximo;
    Desenhar();
}

void TBarraProgresso::Avancar(bool cresce) {
    if (cresce)
        ++m_Maximo;
    ++m_Atual;
    Desenhar();
}

void TBarraProgresso::Etapa(const QString& texto) {
    m_Etapa = texto;
    // Resetting the percentage forces a redraw, so the new step text appears even though the
    // percentage has not changed.
    m_Percentual = -1;
    Desenhar();
}

void TBarraProgresso::Terminar(bool completo) {
    if (completo) {
        m_Atual = m_Maximo;
        Desenhar();
    }
    Interromper();
}

void TBarraProgresso::Interromper() {
    if (!m_LinhaAberta)
        return;
    m_LinhaAberta = false;
    m_Percentual = -1;
    m_Saida << '\n' << Qt::flush;
}

void TBarraProgresso::Desenhar() {
    // Example: 3 of 8 units gives 300/8 = 37% and 37*40/100 = 14 full cells. A maximum of 0 shows
    // 0%, and overshooting is capped at 100%.
    const int percentual = m_Maximo > 0 ? std::min(100, m_Atual * 100 / m_Maximo) : 0;
    if (percentual == m_Percentual)
        return;
    m_Percentual = percentual;
    const int cheias = percentual * 40 / 100;
    m_Saida << "\r[" << QString(cheias, QLatin1Char('#')) << QString(40 - cheias, QLatin1Char(' ')) << "] "
            << QString::number(percentual).rightJustified(3) << "% " << m_Etapa.leftJustified(32)
            << Qt::flush;
    m_LinhaAberta = true;
}
