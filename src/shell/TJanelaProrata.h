#pragma once

#include "TDataHora.h"

#include <QString>

// The pro-rata window of a collection date: from day 10 of its month to day 9 of the following
// month, both days included. The collection date comes from the pro-rata index table; reading
// it is the caller's part. A collection date that is not a date (the table is empty) has no
// window: no date lies in it and its texts are empty.
class TJanelaProrata {
public:
    // Day 10 of the month of the collection date; NullDate when there is no window.
    static TDateTime PrimeiroDia(TDateTime dataRecolhimento);
    // Day 9 of the month after the collection date; NullDate when there is no window.
    static TDateTime UltimoDia(TDateTime dataRecolhimento);
    // Whether the day of the date (its time ignored) lies in the window, both ends included.
    static bool Contem(TDateTime dataRecolhimento, TDateTime data);
    // "(entre DD/MM/YYYY e DD/MM/YYYY)" with the first and last days.
    static QString Texto(TDateTime dataRecolhimento);
    // "DD/MM/YYYY à DD/MM/YYYY" with the first and last days.
    static QString TextoCurto(TDateTime dataRecolhimento);
};
