#pragma once

#include <QString>

// What a register validation run found: whether some bond failed, and the message number of
// the last bond's failure (empty when the last bond passed).
struct TResultadoValidacao {
    bool encontrado = false;
    QString mensagem;
};
