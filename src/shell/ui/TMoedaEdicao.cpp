/*
 * A right-aligned line edit for amounts. A validator checks each text against TextoAceito with the
 * field's current maximum, focus loss rewrites the text as money through TFormatacao, and the size
 * hints come from the maximum's formatted text in the widest digit. The keypad's decimal key is
 * turned into a comma.
 */
#include "TMoedaEdicao.h"

#include "TConversao.h"
#include "TFormatacao.h"
#include "TLarguraCampo.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QValidator>

namespace {

// Lets through the texts of an amount being typed under the field's maximum.
class TValidadorMoeda : public QValidator {
public:
    // The validator keeps the field and reads its maximum on every check, so DefinirMaximo takes
    // effect without a new validator.
    explicit TValidadorMoeda(const TMoedaEdicao* campo) : QValidator(nullptr), m_Campo(campo) {}

    State validate(QString& texto, int& /*posicao*/) const override {
        // Only Acceptable or Invalid is answered, so every text produced while typing must itself
        // pass.
        return TMoedaEdicao::TextoAceito(texto, m_Campo->Maximo()) ? Acceptable : Invalid;
    }

private:
    const TMoedaEdicao* m_Campo;
};

} // namespace

TMoedaEdicao::TMoedaEdicao(QWidget* parent) : QLineEdit(parent) {
    auto* validador = new TValidadorMoeda(this);
    validador->setParent(this);
    setValidator(validador);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DefinirValor(0);
}

bool TMoedaEdicao::TextoAceito(const QString& texto, double maximo) {
    // The pattern allows digits and dots, then an optional comma with at most two decimals. An
    // empty text passes; "1.234,5" passes, while "-1" and "1,234" fail.
    static const QRegularExpression forma(QStringLiteral("^[0-9.]*(,[0-9]{0,2})?$"));
    if (!forma.match(texto).hasMatch())
        return false;
    // A maximum of 0 or less falls back to MaximoPadrao.
    return TConversao::TextoParaDecimal(texto) <= (maximo > 0 ? maximo : MaximoPadrao);
}

double TMoedaEdicao::Valor() const {
    return TConversao::TextoParaDecimal(text());
}

void TMoedaEdicao::DefinirValor(double valor) {
    setText(TFormatacao::TextoDinheiro(valor));
}

void TMoedaEdicao::DefinirMaximo(double maximo) {
    // The width is derived from the maximum, so the layout is asked to recompute it.
    m_Maximo = maximo > 0 ? maximo : MaximoPadrao;
    updateGeometry();
}

QString TMoedaEdicao::TextoMaisLargo() const {
    return TLarguraCampo::DigitosMaisLargos(fontMetrics(), TFormatacao::TextoDinheiro(m_Maximo));
}

QSize TMoedaEdicao::minimumSizeHint() const {
    return TLarguraCampo::Alargar(*this, QLineEdit::minimumSizeHint(), TextoMaisLargo());
}

QSize TMoedaEdicao::sizeHint() const {
    return TLarguraCampo::Alargar(*this, QLineEdit::sizeHint(), TextoMaisLargo());
}

void TMoedaEdicao::keyPressEvent(QKeyEvent* evento) {
    // A keypad '.' is replaced by a synthetic ',' key event, and whether that event was accepted
    // is copied back to the original.
    if (evento->text() == QStringLiteral(".") && (evento->modifiers() & Qt::KeypadModifier) != 0) {
        QKeyEvent virgula(evento->type(), Qt::Key_Comma, evento->modifiers(), QStringLiteral(","));
        QLineEdit::keyPressEvent(&virgula);
        evento->setAccepted(virgula.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(evento);
}

void TMoedaEdicao::focusOutEvent(QFocusEvent* evento) {
    // The text is reformatted before the base handler and Saida, so listeners see the formatted
    // amount; a read-only field keeps its text.
    if (!isReadOnly())
        DefinirValor(Valor());
    QLineEdit::focusOutEvent(evento);
    emit Saida();
}
