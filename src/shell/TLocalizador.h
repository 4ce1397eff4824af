#pragma once

#include <QString>

class TResultado;
class TUtilitarios;

// Finds a row of a result set from the search key a locate dialog answers: the kind, "-" and
// the value. INSCRICAO (NU_INSCRICAO) and PIS/PASEP (NU_PIS) compare the value as a 64-bit
// integer with the column (a NULL column never matches); RAZAO (NO_RAZAO_SOCIAL) and NOME (NO_EMPREGADO)
// match the first row whose column contains the value, in upper case both.
class TLocalizador {
public:
    // Moves the cursor to the first matching row and answers true. With no match the cursor
    // returns to the row it was on, the prefix's message 0092 is shown as information and the
    // answer is false. An unknown kind raises ENegocio ("Campo não localizado na Coleção.")
    // without moving the cursor, as does a result without the kind's column.
    static bool Localizar(TResultado& resultado, const QString& chave, const QString& prefixo,
                          TUtilitarios& utilitarios);
};
