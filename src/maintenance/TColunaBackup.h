#pragma once

#include <QString>

// One column of a table as the backup writes and reads it: its name and how its values are
// written in the table file.
struct TColunaBackup {
    enum class Tipo {
        Inteiro,   // SMALLINT, INTEGER, BIGINT without decimals
        Numerico,  // NUMERIC/DECIMAL: a plain number with `decimais` digits after the point
        Flutuante, // FLOAT, DOUBLE PRECISION
        Texto,     // CHAR, VARCHAR
        Data,
        Hora,
        DataHora,
        Outro // large objects, arrays: left out of the backup
    };

    QString nome;
    Tipo tipo = Tipo::Outro;
    int decimais = 0;
};
