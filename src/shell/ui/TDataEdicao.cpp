/*
 * A date field is built from a masked line edit and a calendar button. The value is always derived
 * from the edit's text by ValorDoTexto, and DefinirValor, Somar, the "T" key and the calendar pick
 * all write back through the text. Because of that, textChanged, re-emitted as ValorAlterado,
 * fires for typed and programmatic changes alike. An event filter on the edit handles the "+", "-"
 * and "T" keys before the mask sees them.
 */
#include "TDataEdicao.h"

#include "TLarguraCampo.h"
#include "TRelogio.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

namespace {
// The text part of the date field, never narrower than a whole date.
class TCampoData : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    QSize minimumSizeHint() const override {
        // The hint grows to the width of the widest digits in a full date, so the field never
        // truncates a date.
        return TLarguraCampo::Alargar(*this, QLineEdit::minimumSizeHint(), MaisLargo());
    }
    QSize sizeHint() const override {
        return TLarguraCampo::Alargar(*this, QLineEdit::sizeHint(), MaisLargo());
    }

private:
    QString MaisLargo() const {
        return TLarguraCampo::DigitosMaisLargos(fontMetrics(), QStringLiteral("00/00/0000"));
    }
};
} // namespace

TDataEdicao::TDataEdicao(QWidget* parent)
    : QWidget(parent), m_Edicao(new TCampoData(this)), m_Calendario(new QToolButton(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    // The mask allows digits only, with a blank as the placeholder for untyped positions.
    m_Edicao->setInputMask(QStringLiteral("99/99/9999; "));
    m_Edicao->installEventFilter(this);
    m_Calendario->setText(QStringLiteral("..."));
    // With no focus on the button, Tab goes from the date straight to the next control.
    m_Calendario->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_Edicao, 1);
    layout->addWidget(m_Calendario);
    // Focusing the composite widget focuses its text part.
    setFocusProxy(m_Edicao);
    connect(m_Calendario, &QToolButton::clicked, this, &TDataEdicao::AbrirCalendario);
    connect(m_Edicao, &QLineEdit::textChanged, this, &TDataEdicao::ValorAlterado);
    // textEdited fires only for user typing, so setting a value from code never moves the focus.
    connect(m_Edicao, &QLineEdit::textEdited, this, [this] {
        const TDateTime valor = Valor();
        // The focus only advances once the text is ten characters long, the full dd/mm/yyyy, and
        // the date is valid.
        if (m_Edicao->text().size() == 10 && valor != NullDate && valor != DataInvalida) {
            focusNextChild();
        }
    });
}

TDateTime TDataEdicao::ValorDoTexto(const QString& texto) {
    QString digitos;
    // Only digits are kept, so separators and mask blanks are ignored; the digits are read as day,
    // month, year.
    for (const QChar c : texto) {
        if (c.isDigit()) {
            digitos += c;
        }
    }
    if (digitos.isEmpty()) {
        return NullDate;
    }
    // For example, "12/3" has three digits and gives DataInvalida, while an all-blank field gives
    // NullDate.
    if (digitos.size() < 8) {
        return DataInvalida;
    }
    // Digits beyond the eighth are ignored. For example, "31/02/2024" gives QDate(2024, 2, 31),
    // which is invalid, and so DataInvalida.
    const QDate data(digitos.mid(4, 4).toInt(), digitos.mid(2, 2).toInt(), digitos.left(2).toInt());
    if (!data.isValid() || data.year() < 1000) {
        return DataInvalida;
    }
    return TDataHora::DeData(data);
}

TDateTime TDataEdicao::Valor() const {
    return ValorDoTexto(m_Edicao->text());
}

QString TDataEdicao::Texto() const {
    return m_Edicao->text();
}

void TDataEdicao::DefinirValor(TDateTime valor) {
    // Any value that is not a date, including NullDate and DataInvalida, blanks the field.
    if (!TDataHora::EhData(valor)) {
        m_Edicao->clear();
        return;
    }
    m_Edicao->setText(TDataHora::ParaData(valor).toString(QStringLiteral("dd/MM/yyyy")));
}

void TDataEdicao::Limpar() {
    m_Edicao->clear();
}

void TDataEdicao::Somar(int dias) {
    const TDateTime valor = Valor();
    // An empty or invalid field is left as it is.
    if (valor == NullDate || valor == DataInvalida) {
        return;
    }
    // Day arithmetic crosses months and years. For example, 31/01/2024 plus 1 gives 01/02/2024.
    DefinirValor(TDataHora::DeData(TDataHora::ParaData(valor).addDays(dias)));
}

bool TDataEdicao::eventFilter(QObject* objeto, QEvent* evento) {
    // A read-only field lets the keys through unchanged.
    if (objeto == m_Edicao && evento->type() == QEvent::KeyPress && !m_Edicao->isReadOnly()) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Plus) {
            Somar(1);
            // Returning true consumes the key, so the mask never receives the character.
            return true;
        }
        if (tecla->key() == Qt::Key_Minus) {
            Somar(-1);
            return true;
        }
        // Key_T matches "t" and "T" alike, since Qt gives the letter the same key code with or
        // without Shift.
        if (tecla->key() == Qt::Key_T) {
            const TRelogio& relogio = m_Relogio != nullptr ? *m_Relogio : TRelogio::Sistema();
            DefinirValor(TDataHora::DeData(relogio.Agora().date()));
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void TDataEdicao::changeEvent(QEvent* evento) {
    if (evento->type() == QEvent::EnabledChange) {
        // The button follows the enabled state of the whole widget.
        m_Calendario->setEnabled(isEnabled());
    }
    QWidget::changeEvent(evento);
}

void TDataEdicao::AbrirCalendario() {
    auto* menu = new QMenu(this);
    // The menu deletes itself, and the calendar it owns, once closed, so each opening builds a
    // fresh pair.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto* calendario = new QCalendarWidget(menu);
    const TDateTime valor = Valor();
    // An empty or invalid field leaves the calendar on its default date.
    if (TDataHora::EhData(valor)) {
        calendario->setSelectedDate(TDataHora::ParaData(valor));
    }
    auto* acao = new QWidgetAction(menu);
    acao->setDefaultWidget(calendario);
    menu->addAction(acao);
    connect(calendario, &QCalendarWidget::clicked, this, [this, menu](const QDate& escolhida) {
        DefinirValor(TDataHora::DeData(escolhida));
        menu->close();
    });
    // The popup opens just below the edit's bottom-left corner.
    menu->popup(m_Edicao->mapToGlobal(QPoint(0, m_Edicao->height())));
}
