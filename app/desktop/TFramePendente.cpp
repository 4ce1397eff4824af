/*
 * A placeholder frame: a bold title at 1.3 times the default size sits above a word-wrapped label
 * that Exibir fills with the selected node's text. A stretch keeps both at the top of the base
 * frame's content layout.
 */
#include "TFramePendente.h"

#include "TRecArvore.h"

#include <QLabel>
#include <QVBoxLayout>

TFramePendente::TFramePendente(const QString& titulo, TJanelaPrincipal* janela, QWidget* parent)
    : TFramePadrao(janela, parent), m_No(new QLabel(this)) {
    auto* legenda = new QLabel(titulo, this);
    legenda->setObjectName(QStringLiteral("lblTitulo"));
    QFont fonte = legenda->font();
    fonte.setBold(true);
    fonte.setPointSizeF(fonte.pointSizeF() * 1.3);
    legenda->setFont(fonte);
    m_No->setObjectName(QStringLiteral("lblNo"));
    m_No->setWordWrap(true);
    Conteudo()->addWidget(legenda);
    Conteudo()->addWidget(m_No);
    Conteudo()->addStretch(1);
}

void TFramePendente::Exibir(const TRecArvore& no) {
    m_No->setText(no.texto);
}
