#pragma once

#include <QComboBox>

class TItensLista;

// The drop-down list of the data frames. Its items are code + separator + description
// ("01 - Empregado") or bare codes; the frames read and choose items by code. A list may be
// editable (a code typed that is not among the items, e.g. the fixed CBO of a domestic
// worker), with a maximum length and digits only. Closing the list with an item chosen, or
// typing an editable list full, hands the focus to the next control.
class TListaSuspensa : public QComboBox {
    Q_OBJECT

public:
    explicit TListaSuspensa(QWidget* parent = nullptr);

    // Items filled from the reference tables; the selected item is the list's.
    void Preencher(const TItensLista& itens);
    // Fixed items; nothing selected.
    void DefinirItens(const QStringList& itens);
    // Makes the list editable: at most `tamanho` characters, digits only when asked.
    void DefinirEditavel(int tamanho, bool somenteDigitos);

    // The code of the chosen item (the text before its first '-', trimmed), or the text of an
    // editable list; empty when nothing is chosen.
    QString Codigo() const;
    // Chooses the item of a code (numeric codes compare as numbers: "1" chooses "01 - ...");
    // an editable list shows a code that is not among its items as typed. False, with nothing
    // chosen, when a fixed list has no item of the code.
    bool SelecionarCodigo(const QString& codigo);

    static QString CodigoDoTexto(const QString& texto);
    static bool MesmoCodigo(const QString& a, const QString& b);

    void showPopup() override;
    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    // The list was just closed: an item chosen now was chosen in the list.
    bool m_ListaFechada = false;
};
