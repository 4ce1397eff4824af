#pragma once

#include <QLineEdit>

// The masked field of the data frames. The mask is written as "pattern;keep;blank" (e.g.
// "99.999.999/9999-99;0; "): '9' or '0' a digit position, other characters literals; keep "0"
// means the value is the text without the literals. The Delete key removes the character
// after the caret and the mask's blanks (the digits close up) and keeps the caret; a click
// without a selection puts the caret at the start. A field whose every position is filled,
// with the caret at its end, hands the focus to the next control.
class TMaskEdicao : public QLineEdit {
    Q_OBJECT

public:
    explicit TMaskEdicao(QWidget* parent = nullptr);

    // Changing the mask keeps the digits typed so far.
    void DefinirMascara(const QString& mascara);
    const QString& Mascara() const { return m_Mascara; }
    // The typed characters without the literals and blanks of the mask (the whole text when
    // the mask keeps its literals).
    QString Valor() const;
    // Lays the digits on the mask from the first position.
    void DefinirValor(const QString& valor);
    // Every position of the mask is filled.
    bool Completo() const;

    // The widest value the field is sized for: the mask's pattern, every digit position in the
    // widest digit (empty without a mask).
    QString TextoMaisLargo() const;
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

signals:
    // The user left the field.
    void Saida();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    static bool PosicaoDigito(QChar padrao) { return padrao == u'9' || padrao == u'0'; }
    // The characters typed in the digit positions, blanks left out, in order.
    QString Digitados() const;

    QString m_Mascara;
    QString m_Padrao;
    QChar m_Branco = u' ';
    bool m_ManterLiterais = false;
};
