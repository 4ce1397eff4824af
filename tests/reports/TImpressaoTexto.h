#pragma once

#include <QString>
#include <ostream>

// Texts in the messages of failed comparisons as text (not as code units).
inline void PrintTo(const QString& texto, std::ostream* saida) {
    *saida << '"' << texto.toStdString() << '"';
}
