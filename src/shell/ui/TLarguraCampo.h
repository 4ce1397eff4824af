#pragma once

#include <QSize>
#include <QString>

class QFontMetrics;
class QLineEdit;

// How wide a text field must be to show a value whole. A field that shows numbers is never
// narrower than its longest value, so no digit is ever cut or scrolled out of sight; a long
// free text scrolls beyond the part the field shows.
class TLarguraCampo {
public:
    // Free-text fields show at least this many characters (their whole value when shorter),
    // measured on the capital letters from "A" on (a mix of wide and narrow ones).
    static constexpr int CaracteresVisiveis = 20;

    // The width at which the field (its font, style, frame and text margins) shows the text
    // without scrolling it.
    static int Largura(const QLineEdit& campo, const QString& texto);
    // A size hint of the field widened, where needed, to show the text whole.
    static QSize Alargar(const QLineEdit& campo, QSize tamanho, const QString& texto);
    // The model with every digit replaced by the font's widest digit: the widest value of a
    // number laid out that way.
    static QString DigitosMaisLargos(const QFontMetrics& metricas, const QString& modelo);
    // The first capital letters of the alphabet, as many as asked (at most CaracteresVisiveis).
    static QString Letras(int quantidade);
};
