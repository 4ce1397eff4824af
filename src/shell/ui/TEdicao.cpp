#include "TEdicao.h"

#include <QFocusEvent>
#include <QKeyEvent>

TEdicao::TEdicao(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, [this] { AvancarQuandoCheio(); });
}

bool TEdicao::AceitaCaractere(TFiltro filtro, QChar caractere) {
    if (caractere == QChar(u'\b')) {
        return true;
    }
    switch (filtro) {
    case TFiltro::Nenhum:
        return true;
    case TFiltro::Digitos:
        return caractere >= u'0' && caractere <= u'9';
    case TFiltro::Letras:
        return caractere.isLetter() || caractere == u' ';
    case TFiltro::LetrasDigitos:
        return caractere.isLetterOrNumber() || caractere == u' ';
    case TFiltro::Email:
        return caractere.isLetterOrNumber() || caractere == u' ' || caractere == u'@' || caractere == u'.' ||
               caractere == u'-' || caractere == u'_';
    }
    return true;
}

void TEdicao::keyPressEvent(QKeyEvent* evento) {
    const QString texto = evento->text();
    const bool imprimivel = texto.size() == 1 && texto.at(0).isPrint();
    if (imprimivel && !AceitaCaractere(m_Filtro, texto.at(0))) {
        evento->accept();
        return;
    }
    if (imprimivel && m_Sobrescrever && !hasSelectedText() && cursorPosition() < text().size()) {
        setSelection(cursorPosition(), 1);
    }
    QLineEdit::keyPressEvent(evento);
}

void TEdicao::focusOutEvent(QFocusEvent* evento) {
    if (m_CompletarZeros) {
        const QString digitos = text().trimmed();
        bool numero = false;
        const qulonglong valor = digitos.toULongLong(&numero);
        if (numero && valor != 0 && digitos.size() < maxLength()) {
            setText(digitos.rightJustified(maxLength(), u'0'));
        }
    }
    QLineEdit::focusOutEvent(evento);
}

void TEdicao::AvancarQuandoCheio() {
    const auto tamanho = static_cast<int>(text().trimmed().size());
    if (maxLength() > 0 && tamanho >= maxLength() && cursorPosition() >= tamanho) {
        focusNextChild();
    }
}
