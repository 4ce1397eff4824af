#pragma once

#include <QLineEdit>

// The masked field of the data frames. The mask is written as "pattern;keep;blank" (e.g.
// "99.999.999/9999-99;0; "): '9' a digit position, other characters literals; keep "0" means
// the value is the text without the literals. The Delete key removes the mask's blanks and
// keeps the caret; a click without a selection puts the caret at the start.
class TMaskEdicao : public QLineEdit {
    Q_OBJECT

public:
    explicit TMaskEdicao(QWidget* parent = nullptr);

    void DefinirMascara(const QString& mascara);
    const QString& Mascara() const { return m_Mascara; }
    // The typed characters without the literals and blanks of the mask (the whole text when
    // the mask keeps its literals).
    QString Valor() const;
    void DefinirValor(const QString& valor);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    QString m_Mascara;
    QString m_Padrao;
    bool m_ManterLiterais = false;
};
