#pragma once

#include "TDataHora.h"

#include <QWidget>

class QLineEdit;
class QToolButton;
class TRelogio;

// The date field of the data frames: "dd/mm/yyyy" with a calendar button. Keys: "+" and "-"
// add or subtract a day, "T" sets today. The value is the empty date (NullDate) when the
// field is blank, and DataInvalida when the year is below 1000, the date cannot be read or
// fewer than eight digits were typed. A complete valid date hands the focus to the next
// control.
class TDataEdicao : public QWidget {
    Q_OBJECT

public:
    explicit TDataEdicao(QWidget* parent = nullptr);

    TDateTime Valor() const;
    void DefinirValor(TDateTime valor);
    QString Texto() const;
    void Limpar();
    QLineEdit* Edicao() const { return m_Edicao; }
    QToolButton* BotaoCalendario() const { return m_Calendario; }
    // The clock "T" reads (the system clock unless a test hands in its own; not owned).
    void DefinirRelogio(TRelogio* relogio) { m_Relogio = relogio; }

    // The value of a typed text "dd/mm/yyyy" (blanks where nothing was typed).
    static TDateTime ValorDoTexto(const QString& texto);

signals:
    void ValorAlterado();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void AbrirCalendario();
    void Somar(int dias);

    QLineEdit* m_Edicao;
    QToolButton* m_Calendario;
    TRelogio* m_Relogio = nullptr;
};
