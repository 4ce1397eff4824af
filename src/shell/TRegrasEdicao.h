#pragma once

#include <QChar>

// The rules the data-entry screens apply while the user types: which keys a numeric field
// accepts and when a full field hands the focus to the next control.
class TRegrasEdicao {
public:
    // The kinds of control the next-field rule knows.
    enum class TipoControle { Edicao, EdicaoMascarada, ListaSuspensa, EdicaoMoeda, Outro };

    // The key itself when it is backspace, tab or a digit '0' to '9'; otherwise the null
    // character (the key is dropped).
    static QChar FiltrarTecla(QChar tecla);

    // Whether the focus moves to the next control on a key press, from the focused control's
    // kind, the length of its trimmed text, its maximum length, whether a drop-down has a
    // selected item and whether the key is backspace:
    // - a plain edit one character short of its maximum, unless the key is backspace;
    // - a masked or date edit one character short of its maximum, whatever the key;
    // - a drop-down list with a selected item;
    // - a currency edit three characters short of its maximum, whatever the key.
    // Any other control never moves the focus.
    static bool ProximoCampo(TipoControle tipo, int tamanhoTexto, int tamanhoMaximo, bool possuiSelecao,
                             bool teclaRetrocesso);
};
