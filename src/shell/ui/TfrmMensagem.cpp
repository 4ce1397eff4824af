/*
 * A modal message dialog built from a TDialogoMensagem. It shows an icon chosen by type, plain
 * wrapped text and one button for each ordinal the dialog has, in ordinal order. The default
 * button gets the focus, and the dialog is centered on the primary screen. A press maps the
 * ordinal to a result: result 0 calls the help callback and keeps the dialog open, and any other
 * result closes it.
 */
#include "TfrmMensagem.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// The four known types map to standard message icons. Personalizada falls out of the switch with
// `possui` false, so the returned pixmap is ignored.
QStyle::StandardPixmap Icone(TTipoMensagem tipo, bool& possui) {
    possui = true;
    switch (tipo) {
    case TTipoMensagem::Aviso:
        return QStyle::SP_MessageBoxWarning;
    case TTipoMensagem::Erro:
        return QStyle::SP_MessageBoxCritical;
    case TTipoMensagem::Informacao:
        return QStyle::SP_MessageBoxInformation;
    case TTipoMensagem::Confirmacao:
        return QStyle::SP_MessageBoxQuestion;
    case TTipoMensagem::Personalizada:
        break;
    }
    possui = false;
    return QStyle::SP_MessageBoxInformation;
}
} // namespace

TfrmMensagem::TfrmMensagem(const TDialogoMensagem& dialogo, QWidget* parent)
    : QDialog(parent), m_Dialogo(dialogo) {
    setObjectName(QStringLiteral("frmMensagem"));
    setWindowTitle(dialogo.Legenda());
    // The context-help button is removed from the title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setModal(true);

    auto* corpo = new QHBoxLayout;
    bool possuiIcone = false;
    const QStyle::StandardPixmap icone = Icone(dialogo.tipo, possuiIcone);
    if (possuiIcone) {
        auto* figura = new QLabel(this);
        figura->setObjectName(QStringLiteral("imgIcone"));
        const int lado = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        figura->setPixmap(style()->standardIcon(icone, nullptr, this).pixmap(lado, lado));
        figura->setAlignment(Qt::AlignTop);
        corpo->addWidget(figura);
    }
    m_Texto = new QLabel(dialogo.texto, this);
    m_Texto->setObjectName(QStringLiteral("lblTexto"));
    m_Texto->setWordWrap(true);
    // Plain text keeps the message from being read as rich text.
    m_Texto->setTextFormat(Qt::PlainText);
    // Word wrap between 320 and 520 px keeps long messages narrow and short ones from looking
    // cramped.
    m_Texto->setMinimumWidth(320);
    m_Texto->setMaximumWidth(520);
    corpo->addWidget(m_Texto, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (int ordinal = 0; ordinal < TBotaoMensagem::QuantidadeBotoes; ++ordinal) {
        if (!dialogo.PossuiBotao(ordinal))
            continue;
        auto* botao = new QPushButton(TBotaoMensagem::Legenda(ordinal), this);
        botao->setObjectName(QStringLiteral("btn%1").arg(ordinal));
        // With auto-default off, moving the focus between buttons does not change which one Enter
        // presses.
        botao->setAutoDefault(false);
        // The lambda captures the ordinal, so each button reports its own press.
        connect(botao, &QPushButton::clicked, this, [this, ordinal] { Pressionar(ordinal); });
        botoes->addWidget(botao);
        m_Botoes[ordinal] = botao;
    }
    botoes->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(corpo);
    layout->addLayout(botoes);
    // The dialog takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Botao answers null for an ordinal outside the range, and then no button is made default.
    if (QPushButton* padrao = Botao(dialogo.OrdinalPadrao())) {
        padrao->setDefault(true);
        padrao->setFocus();
    }

    // The size is settled before centering, so frameGeometry has the final extent; without a
    // primary screen the dialog stays where it was placed.
    adjustSize();
    if (const QScreen* tela = QApplication::primaryScreen()) {
        QRect area = frameGeometry();
        area.moveCenter(tela->availableGeometry().center());
        move(area.topLeft());
    }
}

QPushButton* TfrmMensagem::Botao(int ordinal) const {
    // Ordinals outside 0..QuantidadeBotoes-1 answer null instead of indexing past the array.
    if (ordinal < 0 || ordinal >= TBotaoMensagem::QuantidadeBotoes)
        return nullptr;
    return m_Botoes[ordinal];
}

QString TfrmMensagem::Texto() const {
    return m_Texto->text();
}

void TfrmMensagem::Pressionar(int ordinal) {
    const int resultado = TBotaoMensagem::Resultado(ordinal);
    // A result of 0 calls the help callback, when one is set, with the dialog's help context, and
    // leaves the dialog open.
    if (resultado == 0) {
        if (m_Ajuda)
            m_Ajuda(m_Dialogo.contextoAjuda);
        return;
    }
    // Any other result ends exec with that value.
    done(resultado);
}
