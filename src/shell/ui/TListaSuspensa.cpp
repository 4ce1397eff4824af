/*
 * A combo box whose items are read and chosen by code, filled from reference tables or fixed
 * strings, and optionally editable with a length limit and a digits-only validator. m_ListaFechada
 * is set by hidePopup and cleared by keys, the wheel, showPopup and non-popup focus loss. The
 * activated handler reads it to decide whether an activation came from the popup, in which case
 * focus moves on.
 */
#include "TListaSuspensa.h"

#include "TItensLista.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <algorithm>

TListaSuspensa::TListaSuspensa(QWidget* parent) : QComboBox(parent) {
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(4);
    // The toolkit closes the list before it applies the item chosen in it.
    connect(this, &QComboBox::activated, this, [this] {
        // Only an activation right after the popup closed moves focus. Keyboard and wheel choices
        // clear the flag first, so the focus stays. The flag is reset after every activation.
        if (m_ListaFechada && currentIndex() >= 0)
            focusNextChild();
        m_ListaFechada = false;
    });
}

void TListaSuspensa::Preencher(const TItensLista& itens) {
    clear();
    for (const TItensLista::Item& item : itens.Itens()) {
        // Items without a value get no user data, only their text.
        if (item.valor.has_value())
            addItem(item.texto, *item.valor);
        else
            addItem(item.texto);
    }
    setCurrentIndex(itens.Selecionado());
}

void TListaSuspensa::DefinirItens(const QStringList& itens) {
    clear();
    addItems(itens);
    // Index -1 leaves nothing chosen.
    setCurrentIndex(-1);
}

void TListaSuspensa::DefinirEditavel(int tamanho, bool somenteDigitos) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->setMaxLength(tamanho);
    // Room for the longest code typed, in characters wider than any digit.
    setMinimumContentsLength(std::max(minimumContentsLength(), tamanho + 1));
    if (somenteDigitos) {
        // The validator is parented to the line edit, so it is destroyed with it; "[0-9]*" also
        // accepts an empty text.
        lineEdit()->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), lineEdit()));
    }
    // textEdited fires only on user edits, not on setEditText. With a maximum of 6, "123456" typed
    // with the caret at 6 and no selection moves focus on; the length is taken after trimming.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        QLineEdit* edicao = lineEdit();
        const auto tamanhoTexto = static_cast<int>(edicao->text().trimmed().size());
        if (tamanhoTexto >= edicao->maxLength() && edicao->cursorPosition() >= tamanhoTexto &&
            !edicao->hasSelectedText())
            focusNextChild();
    });
}

QString TListaSuspensa::CodigoDoTexto(const QString& texto) {
    // "01 - Empregado" gives "01"; a text without '-' is returned whole, trimmed; a text starting
    // with '-' gives an empty code.
    const auto separador = texto.indexOf(u'-');
    return (separador < 0 ? texto : texto.left(separador)).trimmed();
}

bool TListaSuspensa::MesmoCodigo(const QString& a, const QString& b) {
    const QString x = a.trimmed();
    const QString y = b.trimmed();
    // The codes are compared case-insensitively first, then as numbers. "1" and "01" both parse to
    // 1 and match, while two different non-numeric codes do not.
    if (x.compare(y, Qt::CaseInsensitive) == 0)
        return true;
    bool numeroX = false;
    bool numeroY = false;
    const qlonglong valorX = x.toLongLong(&numeroX);
    const qlonglong valorY = y.toLongLong(&numeroY);
    return numeroX && numeroY && valorX == valorY;
}

QString TListaSuspensa::Codigo() const {
    // An editable list answers whatever is typed, even when it matches no item.
    if (isEditable())
        return currentText().trimmed();
    return currentIndex() < 0 ? QString() : CodigoDoTexto(currentText());
}

bool TListaSuspensa::SelecionarCodigo(const QString& codigo) {
    int escolhido = -1;
    // A blank code chooses nothing; with duplicate codes the first matching item wins.
    if (!codigo.trimmed().isEmpty()) {
        for (int i = 0; i < count(); ++i) {
            if (MesmoCodigo(CodigoDoTexto(itemText(i)), codigo)) {
                escolhido = i;
                break;
            }
        }
    }
    setCurrentIndex(escolhido);
    // An editable list always answers true. When no item matches, the typed code is put back as
    // the edit text after the index was set to -1.
    if (isEditable()) {
        if (escolhido < 0)
            setEditText(codigo.trimmed());
        return true;
    }
    // A fixed list answers false only for a non-blank code with no item.
    return escolhido >= 0 || codigo.trimmed().isEmpty();
}

void TListaSuspensa::showPopup() {
    m_ListaFechada = false;
    QComboBox::showPopup();
}

void TListaSuspensa::hidePopup() {
    // The flag is set only when the popup's view was actually visible, so a hidePopup call with
    // the list already closed does not mark it.
    m_ListaFechada = view() != nullptr && view()->isVisible();
    QComboBox::hidePopup();
}

void TListaSuspensa::keyPressEvent(QKeyEvent* evento) {
    m_ListaFechada = false;
    QComboBox::keyPressEvent(evento);
}

void TListaSuspensa::wheelEvent(QWheelEvent* evento) {
    m_ListaFechada = false;
    QComboBox::wheelEvent(evento);
}

void TListaSuspensa::focusOutEvent(QFocusEvent* evento) {
    // Focus lost to the list's own popup keeps the flag; any other focus loss clears it.
    if (evento->reason() != Qt::PopupFocusReason)
        m_ListaFechada = false;
    QComboBox::focusOutEvent(evento);
}
