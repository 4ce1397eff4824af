/*
 * Returns the text unchanged when a first scan finds nothing to escape; otherwise a second pass
 * rebuilds it, turning each control character into "\xHH".
 */
#include "TTextoTerminal.h"

namespace {
bool Controle(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}
} // namespace

QString TTextoTerminal::Visivel(const QString& texto, bool manterLinhas) {
    bool limpo = true;
    for (const QChar c : texto)
        limpo = limpo && (!Controle(c.unicode()) || (manterLinhas && c == u'\n'));
    if (limpo)
        return texto;
    QString visivel;
    // Eight spare characters are reserved because each escape replaces one character with four.
    visivel.reserve(texto.size() + 8);
    for (const QChar c : texto) {
        if (Controle(c.unicode()) && !(manterLinhas && c == u'\n'))
            visivel += QStringLiteral("\\x%1").arg(static_cast<int>(c.unicode()), 2, 16, QLatin1Char('0'));
        else
            visivel += c;
    }
    return visivel;
}
