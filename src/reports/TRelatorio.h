#pragma once

#include "TColunaRelatorio.h"
#include "TLinhaRelatorio.h"

#include <QStringList>
#include <vector>

// The content of a listing, ready to be laid on pages: title, orientation, the lines printed
// under the page header before the columns (the file kind, the responsible party...), the
// columns and the lines. Built by the report classes; drawn by TRenderizadorRelatorio.
class TRelatorio {
public:
    QString titulo;
    QString subtitulo;
    bool paisagem = false;
    QStringList cabecalho;
    std::vector<TColunaRelatorio> colunas;
    std::vector<TLinhaRelatorio> linhas;

    bool Vazio() const { return linhas.empty(); }

    // The report as text, one line per printed line: "# " and the title, the subtitle and
    // each header line, then "| " and the column titles joined by " | ", then each line as
    // "G " (group), "D " (detail, texts joined by " | "), "T " (total, with " = " before its
    // value when it has one) or "N " (note).
    QStringList Texto() const;
};
