#pragma once

#include <QString>

class TInconsistencia;

// The text of an inconsistency as every list, report and command shows it: the catalogue text
// of its message with each '&' replaced by the row's field content, trimmed (nothing when the
// row has none). A message with no catalogue text gives an empty text.
class TTextoInconsistencia {
public:
    // From the catalogue text and the stored field content.
    static QString Texto(const QString& mensagem, const QString& conteudo);
    // The current row of a listing of TInconsistencia (Listar and its variants carry the
    // catalogue text as DE_MENSAGEM).
    static QString Texto(TInconsistencia& inconsistencia);
};
