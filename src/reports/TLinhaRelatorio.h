#pragma once

#include <QStringList>

// A line of a listing. A group header and a total are one text over the whole width (a total
// may carry a second text against the right edge); a detail has one text per column; a note is
// a line of free text under the details.
struct TLinhaRelatorio {
    enum class TTipo { Grupo, Detalhe, Total, Nota };

    TTipo tipo = TTipo::Detalhe;
    QStringList textos;

    static TLinhaRelatorio Grupo(const QString& texto) { return {TTipo::Grupo, {texto}}; }
    static TLinhaRelatorio Detalhe(const QStringList& textos) { return {TTipo::Detalhe, textos}; }
    static TLinhaRelatorio Total(const QString& texto, const QString& valor = QString()) {
        return {TTipo::Total, {texto, valor}};
    }
    static TLinhaRelatorio Nota(const QString& texto) { return {TTipo::Nota, {texto}}; }
};
