/*
 * Builds the frame shared by the search dialogs. Subclasses add fields through CampoNumerico or
 * CampoTexto, and AdicionarCampo puts each one both in the form layout and in the list that
 * PossuiConteudo scans. Each text change re-runs AtualizarBotao, so "&Localizar" is enabled only
 * while a visible field holds non-blank text. Pressing it stores MontarChave's result and accepts.
 * "&Fechar" empties the key and rejects, so after exec a caller tells a search from a cancel by
 * whether Chave() is empty.
 */
#include "TfrmPesquisa.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

TfrmPesquisa::TfrmPesquisa(const QString& legenda, QWidget* parent)
    : QDialog(parent), m_Campos(new QFormLayout),
      m_Localizar(new QPushButton(QStringLiteral("&Localizar"), this)),
      m_Fechar(new QPushButton(QStringLiteral("&Fechar"), this)) {
    setWindowTitle(legenda);
    // Removes the title bar's "?" button; the dialog has no context help.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_Localizar->setObjectName(QStringLiteral("btnLocalizar"));
    m_Fechar->setObjectName(QStringLiteral("btnFechar"));
    m_Localizar->setDefault(true);
    // No field exists yet, so the search starts disabled until AtualizarBotao sees text.
    m_Localizar->setEnabled(false);
    // Keeps "&Fechar" from becoming the default when it takes focus, so Enter still means search.
    m_Fechar->setAutoDefault(false);
    connect(m_Localizar, &QPushButton::clicked, this, &TfrmPesquisa::Localizar);
    connect(m_Fechar, &QPushButton::clicked, this, [this] {
        m_Chave.clear();
        reject();
    });

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(m_Localizar);
    botoes->addWidget(m_Fechar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_Campos);
    layout->addLayout(botoes);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmPesquisa::Localizar() {
    // Localizar is a public slot that can be called directly, so it checks again rather than
    // relying on the button being disabled.
    if (!PossuiConteudo())
        return;
    m_Chave = MontarChave();
    accept();
}

bool TfrmPesquisa::PossuiConteudo() const {
    // Hidden fields are skipped, so text left in a field hidden by OcultarCampo never enables a
    // search; text of only spaces counts as empty.
    for (const QLineEdit* campo : m_Lista)
        if (!campo->isHidden() && !campo->text().trimmed().isEmpty())
            return true;
    return false;
}

QLineEdit* TfrmPesquisa::CampoNumerico(const QString& rotulo, int tamanho) {
    auto* campo = new QLineEdit(this);
    campo->setMaxLength(tamanho);
    // With tamanho 8 the pattern becomes \d{0,8}: a non-digit or a ninth digit is refused, while
    // the empty string stays acceptable so the field can be cleared.
    campo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(tamanho)), campo));
    AdicionarCampo(rotulo, campo);
    return campo;
}

QLineEdit* TfrmPesquisa::CampoTexto(const QString& rotulo, int tamanho) {
    auto* campo = new QLineEdit(this);
    // Zero or less keeps QLineEdit's default maximum length.
    if (tamanho > 0)
        campo->setMaxLength(tamanho);
    AdicionarCampo(rotulo, campo);
    return campo;
}

void TfrmPesquisa::AdicionarCampo(const QString& rotulo, QLineEdit* campo) {
    campo->setMinimumWidth(300);
    m_Campos->addRow(rotulo, campo);
    m_Lista.append(campo);
    connect(campo, &QLineEdit::textChanged, this, &TfrmPesquisa::AtualizarBotao);
}

void TfrmPesquisa::OcultarCampo(QLineEdit* campo) {
    // setRowVisible hides the label together with the field; the button is recomputed because that
    // field's text no longer counts.
    m_Campos->setRowVisible(campo, false);
    AtualizarBotao();
}

void TfrmPesquisa::LimparAoDigitar(QLineEdit* origem, QLineEdit* alvo) {
    // textEdited fires only on the user's edits, not on clear(), so emptying alvo never triggers
    // its own handler even when two fields are linked both ways; an edit that leaves origem empty
    // keeps alvo.
    connect(origem, &QLineEdit::textEdited, alvo, [alvo](const QString& texto) {
        if (!texto.isEmpty())
            alvo->clear();
    });
}

void TfrmPesquisa::AtualizarBotao() {
    m_Localizar->setEnabled(PossuiConteudo());
}
