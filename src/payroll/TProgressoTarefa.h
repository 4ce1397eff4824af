#pragma once

// How a file task tells its progress and learns that it was cancelled. The task asks
// Cancelado() before every line; the runner of the task (worker thread, command line, test)
// answers it and shows the rest. The default does nothing and never cancels.
class TProgressoTarefa {
public:
    virtual ~TProgressoTarefa() = default;
    virtual bool Cancelado() const { return false; }
    // Steps 1 to 4 begin a step; 5 to 8 finish step n - 4.
    virtual void MarcarEtapa(int /*etapa*/) {}
    virtual void DefinirMaximo(int /*maximo*/) {}
    // One unit more; with `cresce` the range first grows by one.
    virtual void Avancar(bool /*cresce*/) {}
};
