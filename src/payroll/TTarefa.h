#pragma once

#include "TProgressoTarefa.h"

#include <QString>

// A job that runs on the worker thread: it reports its steps and progress, tests the cancel
// flag through the progress object, and answers whether it succeeded with the message number
// of its outcome (empty when none).
class TTarefa {
public:
    virtual ~TTarefa() = default;
    virtual bool Executar(TProgressoTarefa& progresso) = 0;
    virtual QString Mensagem() const { return QString(); }
    // Where the job kept the file it made or received (GRAVA_ARQUIVO = "S"); empty when none.
    virtual QString ArquivoGuardado() const { return QString(); }
};
