#pragma once

#include <QString>
#include <QTextStream>

// A bar of 40 cells with the percentage and the current step, redrawn on one line of the
// terminal (the error output) when the percentage or the step changes.
class TBarraProgresso {
public:
    explicit TBarraProgresso(QTextStream& saida) : m_Saida(saida) {}

    void Maximo(int maximo);
    // One unit more; with `cresce` the range first grows by one.
    void Avancar(bool cresce);
    void Etapa(const QString& texto);
    // Ends the line; a finished job fills the bar first (its last step may have no units).
    void Terminar(bool completo);
    // Ends the bar's line so that a message can be written below it; the bar is drawn again
    // on a new line at its next change.
    void Interromper();

private:
    void Desenhar();

    QTextStream& m_Saida;
    QString m_Etapa;
    int m_Maximo = 0;
    int m_Atual = 0;
    int m_Percentual = -1;
    bool m_LinhaAberta = false;
};
