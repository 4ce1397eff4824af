#pragma once

#include <QString>

// A column of a listing: its title, its share of the line's width (the shares of a report's
// columns are relative to their sum) and whether its text lies against the right edge
// (amounts).
struct TColunaRelatorio {
    QString titulo;
    int largura = 1;
    bool direita = false;
};
