#pragma once

#include "TColunaBackup.h"
#include "TValor.h"

#include <QString>
#include <optional>

// A value of a backup's INSERT statement as it is written: NULL, a plain number or a text in
// apostrophes (apostrophes doubled inside).
struct TLiteralSqlBackup {
    enum class Tipo { Nulo, Numero, Texto };
    Tipo tipo = Tipo::Nulo;
    // The number as written, or the text without its apostrophes (doubled ones made single).
    QString texto;
};

// How every value of a column is written into a table file and read back, so that the round
// trip is exact: NULL stays NULL, 0 stays 0, an empty text stays an empty text. Integers and
// numerics as plain numbers with '.', floating-point numbers in their shortest exact form,
// texts in apostrophes, dates as 'mm/dd/yyyy', times as 'hh:mm:ss' and time stamps as
// 'mm/dd/yyyy hh:mm:ss', both with the ten-thousandths of a second after a '.' when not zero.
class TLiteralBackup {
public:
    static QString Escrever(const TValor& valor, const TColunaBackup& coluna);
    // The value to bind for the column; nothing when the literal does not suit the column.
    static std::optional<TValor> Ler(const TLiteralSqlBackup& literal, const TColunaBackup& coluna);
    // A text in apostrophes with its apostrophes doubled.
    static QString Texto(const QString& texto);
};
