#pragma once

#include <QString>

class TDocumento;

// Writes a document to a PDF file of A4 pages, page after page as they are drawn (no page is
// kept once written); the text stays text (selectable, its fonts embedded).
class TSaidaPdf {
public:
    // False, with the reason in `erro`, when the file cannot be written.
    static bool Gravar(const TDocumento& documento, const QString& caminho, QString& erro);
};
