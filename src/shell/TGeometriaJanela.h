#pragma once

#include <QRect>
#include <QString>
#include <optional>

// The remembered place of a window between runs: its rectangle when not maximised (inner
// area, in screen coordinates) and whether it was maximised. Kept in the configuration as a
// text "x,y,width,height,S|N" ("S": maximised).
struct TGeometriaJanela {
    QRect retangulo;
    bool maximizada = false;

    QString Texto() const;
    // Nothing for a text of another form, or for a width or height that is not positive.
    static std::optional<TGeometriaJanela> DeTexto(const QString& texto);

    bool operator==(const TGeometriaJanela&) const = default;
};
