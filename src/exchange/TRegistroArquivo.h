#pragma once

#include "TCampoArquivo.h"
#include "TDataHora.h"

#include <QString>
#include <QtGlobal>

// One fixed-width record of a file the system writes, filled field by field: text
// left-aligned, blank-filled and cut to the field; digits right-aligned and zero-filled; dates
// "ddmmyyyy" ("00000000" when there is none); amounts in hundredths rounded half away from
// zero. A number longer than its field is not cut, and an omitted field takes its positions
// away: either leaves the record with a length other than its own, which Tamanho() tells.
class TRegistroArquivo {
public:
    // A record of the given length, all blanks, with the type in its first positions.
    TRegistroArquivo(const QString& tipo, int tamanho);

    void Texto(const TCampoArquivo& campo, const QString& valor);
    // Digits given as text (an empty text is zero).
    void Digitos(const TCampoArquivo& campo, const QString& digitos);
    // A whole number; a negative one does not fit.
    void Numero(const TCampoArquivo& campo, qint64 valor);
    void Valor(const TCampoArquivo& campo, double valor);
    void Centavos(const TCampoArquivo& campo, qint64 centavos);
    void Data(const TCampoArquivo& campo, TDateTime data);
    // The field filled with one character.
    void Preencher(const TCampoArquivo& campo, QChar caractere);
    // The field's positions are left out of the record.
    void Omitir(const TCampoArquivo& campo);

    // The record's text (its positions as written, whatever did not fit).
    const QString& Linha() const { return m_Linha; }
    // The length the record has once what did not fit and what was left out are counted.
    int Tamanho() const { return static_cast<int>(m_Linha.size()) + m_Ajuste; }

private:
    void Colocar(const TCampoArquivo& campo, const QString& valor);

    QString m_Linha;
    int m_Ajuste = 0;
};
