#pragma once

#include "TApresentadorMensagem.h"

#include <QDialog>
#include <functional>

class QPushButton;

// The modal message dialog: the kind's caption and icon, the text word-wrapped, the buttons of
// the set in ordinal order with their captions, the default button focused. Pressing a button
// ends the dialog with that button's result; closing it without a button answers 2. The help
// button ("&Help") answers nothing: it opens the help on the dialog's context and the dialog
// stays.
class TfrmMensagem : public QDialog {
    Q_OBJECT

public:
    explicit TfrmMensagem(const TDialogoMensagem& dialogo, QWidget* parent = nullptr);

    // Opens the help on a context (none installed: the help button does nothing).
    void DefinirAjuda(std::function<void(int)> ajuda) { m_Ajuda = std::move(ajuda); }

    // The button of an ordinal, or none when it is not in the set.
    QPushButton* Botao(int ordinal) const;
    QString Texto() const;

private:
    void Pressionar(int ordinal);

    TDialogoMensagem m_Dialogo;
    std::function<void(int)> m_Ajuda;
    QPushButton* m_Botoes[TBotaoMensagem::QuantidadeBotoes] = {};
    class QLabel* m_Texto = nullptr;
};
