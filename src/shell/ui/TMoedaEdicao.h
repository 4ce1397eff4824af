#pragma once

#include <QLineEdit>

// The money field of the data frames: digits with "," before at most two decimals ("." may
// separate thousands), never negative, never above its maximum; shown as "#,##0.00" when the
// user leaves it. The keypad's decimal key types ",".
class TMoedaEdicao : public QLineEdit {
    Q_OBJECT

public:
    // The largest amount of the register's money columns.
    static constexpr double MaximoPadrao = 9999999999999.99;

    explicit TMoedaEdicao(QWidget* parent = nullptr);

    // The amount typed (0 for an empty text).
    double Valor() const;
    // Shows the amount as "#,##0.00".
    void DefinirValor(double valor);
    // The largest amount the field takes while typing (0: MaximoPadrao). A value already above
    // it is left as it is.
    void DefinirMaximo(double maximo);
    double Maximo() const { return m_Maximo; }

    // The widest value the field is sized for: its maximum as "#,##0.00", in the widest digit.
    QString TextoMaisLargo() const;
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    // Whether a text may be in the field while typing under a maximum.
    static bool TextoAceito(const QString& texto, double maximo);

signals:
    // The user left the field (after the amount was rewritten as "#,##0.00").
    void Saida();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    double m_Maximo = MaximoPadrao;
};
