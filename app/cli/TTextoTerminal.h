#pragma once

#include <QString>

// Text from the register or from a file as the terminal may show it: a control character
// (C0, DEL, C1) would be obeyed by the terminal instead of shown (an ESC sequence colours the
// screen, a CR overwrites the line), so each one is written as a visible escape "\xHH".
class TTextoTerminal {
public:
    // The text with every control character escaped; with `manterLinhas`, line feeds stay
    // (the program's own line breaks of a message).
    static QString Visivel(const QString& texto, bool manterLinhas = false);
};
