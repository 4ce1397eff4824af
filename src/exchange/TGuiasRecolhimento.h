#pragma once

#include "TDataHora.h"

#include <QString>

class TDBUtils;

// The payment guides of a rescission file being closed, kept from the file's own lines: the
// company guide (SFGTBG08_GUIA_TOTALIZADORA) from an employer's record 10 and a worker line of
// it (SFGTBG09_GUIA_INDIVIDUAL) from each worker's records 40 and 42, both under the typed line
// of the bar code the record 10 carries. The guides wait there, without bank, settlement and
// processing dates, until the bank's processed guides complete them.
//
// Statements run in the access object's transaction; every operation answers false on a
// database failure.
class TGuiasRecolhimento {
public:
    explicit TGuiasRecolhimento(TDBUtils& banco);

    // The company guide of a record 10 line, due at the collection date; an existing guide
    // with the same bar code is overwritten.
    bool IncluirEmpresa(const QString& linhaEmpresa, TDateTime dataRecolhimento);
    // The worker line of records 40 and 42 under the guide's typed bar code line; an existing
    // line with the same guide, PIS and category is overwritten.
    bool IncluirTrabalhador(const QString& codigoBarras, const QString& linhaTrabalhador,
                            const QString& linhaValores);
    // Moves the company guide and its worker lines from one typed bar code line to another.
    // False when no guide had the old one.
    bool SubstituirCodigoBarras(const QString& antigo, const QString& novo);

    // Whether a company guide carries the guide identifier (the bar code's free field) in its
    // typed line; false with ok false on a database failure.
    bool IdentificadorGravado(const QString& identificador, bool& ok);

    // The typed line of a record 10 line's bar code (positions 217-260); empty when those
    // positions are not 44 digits.
    static QString LinhaDigitavel(const QString& linhaEmpresa);

private:
    TDBUtils& m_Banco;
};
