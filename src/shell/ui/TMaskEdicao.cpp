/*
 * A line edit that turns a "pattern;keep;blank" mask into a Qt input mask where every digit
 * position is optional, and translates between the displayed text and the digits typed.
 * DefinirValor lays digits on the mask and places the caret. Digitados reads them back by
 * position, and Completo counts them against the pattern. Size hints come from the pattern drawn
 * in the widest digit. Delete closes up the digits, and leaving the field emits Saida.
 */
#include "TMaskEdicao.h"

#include "TLarguraCampo.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

TMaskEdicao::TMaskEdicao(QWidget* parent) : QLineEdit(parent) {
    // The handler fires on user typing and on the re-emission after Delete, but not on setText.
    // Focus moves once every position is filled and the caret is at or past the pattern's end.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (Completo() && cursorPosition() >= static_cast<int>(m_Padrao.size()))
            focusNextChild();
    });
}

void TMaskEdicao::DefinirMascara(const QString& mascara) {
    // The digits are read under the old mask before it is replaced, so they can be laid again on
    // the new one.
    const QString digitados = Digitados();
    m_Mascara = mascara;
    const QStringList partes = mascara.split(u';');
    m_Padrao = partes.value(0);
    m_ManterLiterais = partes.value(1) == QStringLiteral("1");
    // Example: "99.999;0; " gives pattern "99.999", literals not kept and a space as the blank; a
    // missing third part also gives a space.
    m_Branco = partes.size() > 2 && !partes.at(2).isEmpty() ? partes.at(2).at(0) : QChar(u' ');
    // Every digit position may stay empty while typing; the entity's validation decides.
    QString qt;
    // '9' and '0' both become Qt's optional-digit '9', and every other character is escaped so
    // that mask letters such as 'A' or '>' stay literals. For example, "99.9" becomes "99\.9".
    for (const QChar c : m_Padrao) {
        if (PosicaoDigito(c)) {
            qt += u'9';
        } else {
            qt += u'\\';
            qt += c;
        }
    }
    // An empty pattern removes any input mask.
    setInputMask(m_Padrao.isEmpty() ? QString() : qt + u';' + m_Branco);
    DefinirValor(digitados);
    // The size hints depend on the pattern, so the layout is told to ask again.
    updateGeometry();
}

QString TMaskEdicao::TextoMaisLargo() const {
    // Digit positions become '0' and are then swapped for the widest digit; literals stay as they
    // are.
    QString modelo = m_Padrao;
    for (QChar& c : modelo)
        if (PosicaoDigito(c))
            c = u'0';
    return TLarguraCampo::DigitosMaisLargos(fontMetrics(), modelo);
}

QSize TMaskEdicao::minimumSizeHint() const {
    return TLarguraCampo::Alargar(*this, QLineEdit::minimumSizeHint(), TextoMaisLargo());
}

QSize TMaskEdicao::sizeHint() const {
    return TLarguraCampo::Alargar(*this, QLineEdit::sizeHint(), TextoMaisLargo());
}

QString TMaskEdicao::Digitados() const {
    if (m_Padrao.isEmpty())
        return text().trimmed();
    // The displayed text keeps the blanks, so its positions are those of the pattern.
    const QString texto = displayText();
    QString valor;
    // Example: pattern "99.99" with display "1 .2 " and a space as the blank gives "12".
    for (int i = 0; i < texto.size() && i < m_Padrao.size(); ++i) {
        if (PosicaoDigito(m_Padrao.at(i)) && texto.at(i) != m_Branco)
            valor += texto.at(i);
    }
    return valor;
}

QString TMaskEdicao::Valor() const {
    // With literals kept, the value is the text with its literals, trimmed.
    if (m_ManterLiterais)
        return text().trimmed();
    return Digitados();
}

void TMaskEdicao::DefinirValor(const QString& valor) {
    if (m_Padrao.isEmpty()) {
        setText(valor);
        return;
    }
    QString digitos;
    // Non-digits are dropped, so "12.345-6" gives "123456".
    for (const QChar c : valor) {
        if (c.isDigit())
            digitos += c;
    }
    setText(digitos);
    // The caret goes after the last digit laid, so typing goes on from there.
    int posicao = 0;
    int colocados = 0;
    // The loop walks pattern positions until as many digit positions as digits have been passed.
    // Pattern "99.99" with "123" stops at 4, after the '3', skipping the '.'. No digits leaves the
    // caret at 0.
    while (posicao < m_Padrao.size() && colocados < digitos.size()) {
        colocados += PosicaoDigito(m_Padrao.at(posicao)) ? 1 : 0;
        ++posicao;
    }
    setCursorPosition(posicao);
}

bool TMaskEdicao::Completo() const {
    if (m_Padrao.isEmpty())
        return false;
    int posicoes = 0;
    for (const QChar c : m_Padrao)
        posicoes += PosicaoDigito(c) ? 1 : 0;
    // Example: "99.999.999/9999-99" has 14 digit positions, so it is complete at 14 typed digits.
    return Digitados().size() >= posicoes;
}

void TMaskEdicao::keyPressEvent(QKeyEvent* evento) {
    // Only Delete on an editable masked field is handled here; every other key, and Delete without
    // a mask, goes to QLineEdit unchanged.
    if (evento->key() != Qt::Key_Delete || m_Padrao.isEmpty() || isReadOnly()) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    // The toolkit blanks the character (or the selection); the digits after it then close up.
    const int posicao = hasSelectedText() ? selectionStart() : cursorPosition();
    QLineEdit::keyPressEvent(evento);
    const QString antes = text();
    // Laying the remaining digits again closes the gap. For example, "12.345" with the caret at 1:
    // Delete blanks the '2', the digits "1345" give "13.45", and the caret returns to 1.
    DefinirValor(Digitados());
    setCursorPosition(posicao);
    // setText does not emit textEdited, so it is emitted here, only when closing up changed the
    // text, letting listeners and the full-field check react.
    if (text() != antes)
        emit textEdited(text());
}

void TMaskEdicao::mouseReleaseEvent(QMouseEvent* evento) {
    QLineEdit::mouseReleaseEvent(evento);
    // A plain left click puts the caret at the first position; a drag that selected text keeps its
    // selection.
    if (evento->button() == Qt::LeftButton && !hasSelectedText())
        setCursorPosition(0);
}

void TMaskEdicao::focusOutEvent(QFocusEvent* evento) {
    // The base handler runs first, then Saida is emitted.
    QLineEdit::focusOutEvent(evento);
    emit Saida();
}
