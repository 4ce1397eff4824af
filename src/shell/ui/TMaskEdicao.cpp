#include "TMaskEdicao.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

TMaskEdicao::TMaskEdicao(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, [this] {
        const auto tamanho = static_cast<int>(text().trimmed().size());
        if (!m_Padrao.isEmpty() && tamanho >= m_Padrao.size() && cursorPosition() >= tamanho) {
            focusNextChild();
        }
    });
}

void TMaskEdicao::DefinirMascara(const QString& mascara) {
    m_Mascara = mascara;
    const QStringList partes = mascara.split(u';');
    m_Padrao = partes.value(0);
    m_ManterLiterais = partes.value(1) == QStringLiteral("1");
    const QString branco =
        partes.size() > 2 && !partes.at(2).isEmpty() ? partes.at(2).left(1) : QStringLiteral(" ");
    // Every digit position may stay empty while typing; the entity's validation decides.
    QString qt;
    for (const QChar c : m_Padrao) {
        if (c == u'9' || c == u'0') {
            qt += u'9';
        } else {
            qt += u'\\';
            qt += c;
        }
    }
    setInputMask(m_Padrao.isEmpty() ? QString() : qt + u';' + branco);
}

QString TMaskEdicao::Valor() const {
    if (m_ManterLiterais || m_Padrao.isEmpty()) {
        return text().trimmed();
    }
    QString valor;
    const QString texto = text();
    for (int i = 0; i < texto.size() && i < m_Padrao.size(); ++i) {
        const QChar padrao = m_Padrao.at(i);
        if ((padrao == u'9' || padrao == u'0') && texto.at(i) != u' ') {
            valor += texto.at(i);
        }
    }
    return valor;
}

void TMaskEdicao::DefinirValor(const QString& valor) {
    setText(valor);
}

void TMaskEdicao::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Delete && !hasSelectedText()) {
        const int posicao = cursorPosition();
        const QString valor = Valor();
        setText(valor);
        setCursorPosition(posicao);
        evento->accept();
        return;
    }
    QLineEdit::keyPressEvent(evento);
}

void TMaskEdicao::mousePressEvent(QMouseEvent* evento) {
    QLineEdit::mousePressEvent(evento);
    if (!hasSelectedText()) {
        setCursorPosition(0);
    }
}
