#include "TEdicao.h"

#include "TFiltroNome.h"
#include "TLarguraCampo.h"
#include "TRegrasEdicao.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>

namespace {
// A QLineEdit without a maximum length reports this one.
constexpr int kSemLimite = 32767;

// Only ASCII letters count; accented letters fail here.
bool LetraAscii(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool Digito(QChar c) {
    // A character counts as a digit when TRegrasEdicao::FiltrarTecla keeps it, with tab excluded.
    return !TRegrasEdicao::FiltrarTecla(c).isNull() && c != u'\t';
}
} // namespace

TEdicao::TEdicao(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, [this] { AvancarQuandoCheio(); });
}

// The key filter is applied in keyPressEvent. The name filters additionally install a validator,
// so pasted text is rewritten too.
void TEdicao::DefinirFiltro(TFiltro filtro) {
    m_Filtro = filtro;
    // The name filters rewrite the text through a validator of their own.
    if (const auto* anterior = qobject_cast<const TFiltroNome*>(validator())) {
        // Only a previous name validator is removed, and it is detached before deletion. A
        // validator of any other type is left in place.
        setValidator(nullptr);
        delete anterior;
    }
    if (filtro == TFiltro::Nome || filtro == TFiltro::NomeDigitos)
        setValidator(new TFiltroNome(filtro == TFiltro::NomeDigitos, this));
}

void TEdicao::DefinirValor(const QString& texto) {
    setText(m_CompletarZeros ? CompletarZeros(texto, maxLength()) : texto);
}

bool TEdicao::AceitaCaractere(TFiltro filtro, QChar caractere) {
    // Backspace passes every filter.
    if (caractere == QChar(u'\b'))
        return true;
    switch (filtro) {
    case TFiltro::Nenhum:
        return true;
    case TFiltro::Digitos:
        return Digito(caractere);
    case TFiltro::Letras:
        return LetraAscii(caractere) || caractere == u' ';
    case TFiltro::LetrasDigitos:
        return LetraAscii(caractere) || Digito(caractere) || caractere == u' ';
    case TFiltro::Email:
        return LetraAscii(caractere) || Digito(caractere) || caractere == u' ' || caractere == u'@' ||
               caractere == u'.' || caractere == u'-' || caractere == u'_';
    case TFiltro::Nome:
    case TFiltro::NomeDigitos:
        return !TFiltroNome::Caractere(caractere, filtro == TFiltro::NomeDigitos).isNull();
    }
    return true;
}

QString TEdicao::CompletarZeros(const QString& texto, int tamanho) {
    const QString numero = texto.trimmed();
    // The text is returned unchanged when it is blank, already as long as the limit, or when the
    // field has no limit.
    if (numero.isEmpty() || numero.size() >= tamanho || tamanho >= kSemLimite)
        return texto;
    for (const QChar c : numero) {
        if (!Digito(c))
            return texto;
    }
    // A zero, such as "000", is left as typed.
    if (numero.count(u'0') == numero.size())
        return texto;
    // For example, "  42" with a limit of 6 becomes "000042".
    return numero.rightJustified(tamanho, u'0');
}

QString TEdicao::TextoMaisLargo() const {
    const bool limitado = maxLength() < kSemLimite;
    if (m_Filtro == TFiltro::Digitos && limitado)
        return TLarguraCampo::DigitosMaisLargos(fontMetrics(), QString(maxLength(), u'0'));
    return TLarguraCampo::Letras(limitado ? maxLength() : TLarguraCampo::CaracteresVisiveis);
}

QSize TEdicao::minimumSizeHint() const {
    return TLarguraCampo::Alargar(*this, QLineEdit::minimumSizeHint(), TextoMaisLargo());
}

QSize TEdicao::sizeHint() const {
    return TLarguraCampo::Alargar(*this, QLineEdit::sizeHint(), TextoMaisLargo());
}

void TEdicao::keyPressEvent(QKeyEvent* evento) {
    const QString texto = evento->text();
    // Shortcuts (Ctrl+A, Ctrl+C...) carry a letter as text but type nothing.
    const bool atalho =
        (evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    // Only single printable characters without Ctrl, Alt or Meta are filtered, so editing keys and
    // shortcuts always pass.
    const bool imprimivel = !atalho && texto.size() == 1 && texto.at(0).isPrint();
    if (imprimivel && !AceitaCaractere(m_Filtro, texto.at(0))) {
        // The rejected key is accepted so that it does not propagate to the parent widgets.
        evento->accept();
        return;
    }
    if (imprimivel && m_Sobrescrever && !hasSelectedText() && cursorPosition() < text().size())
        setSelection(cursorPosition(), 1);
    QLineEdit::keyPressEvent(evento);
}

void TEdicao::focusOutEvent(QFocusEvent* evento) {
    if (m_CompletarZeros) {
        // The completion runs before the base handler and before Saida, so listeners see the final
        // text.
        const QString completo = CompletarZeros(text(), maxLength());
        if (completo != text())
            setText(completo);
    }
    QLineEdit::focusOutEvent(evento);
    emit Saida();
}

void TEdicao::AvancarQuandoCheio() {
    const auto tamanho = static_cast<int>(text().trimmed().size());
    // For example, with a limit of 5, "12345" with the caret at 5 moves on. Trailing blanks are
    // not counted, and a caret inside the text keeps the focus.
    if (maxLength() < kSemLimite && tamanho >= maxLength() && cursorPosition() >= tamanho)
        focusNextChild();
}
