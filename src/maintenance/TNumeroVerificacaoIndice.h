#pragma once

#include <QDateTime>
#include <QString>

// The check number of a data file of an index archive: 13 digits derived from the file's
// modification time, the same on the side that publishes the archive and on the side that
// imports it. The moment is taken in UTC (never through the machine's time zone) and cut to
// the minute; its twelve digits "yyyyMMddhhmm" are followed by their modulus-11 check digit
// (weights 2 to 9 from the right; 0 when the remainder is 0 or 1, else 11 minus it). Example:
// 13/12/2026 18:15:42 UTC gives "202612131815" + "4" = "2026121318154".
class TNumeroVerificacaoIndice {
public:
    // The number of a moment; empty when it is not valid or its year has not four digits.
    static QString Numero(const QDateTime& instante);
    // The number of a file's modification time; empty when the file does not exist.
    static QString NumeroArquivo(const QString& caminho);
};
