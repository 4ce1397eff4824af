/*
 * Provides a base for record frames with Alterar, Excluir, Salvar and Cancelar buttons under a
 * content layout. The edit mode lives in one process-wide variable shared by every frame.
 * EntrarEdicao and SairEdicao swap the visible buttons, call the AoMudarEdicao hook and toggle the
 * main window's navigation. EntrarEdicao also snapshots the fields so that Modificado can detect
 * changes. Subclasses override the empty hooks (Exibir, SalvarRegistro, ValidarCampos, Excluir,
 * AoMudarEdicao).
 */
#include "TFramePadrao.h"

#include "TApresentadorMensagem.h"
#include "TJanelaPrincipal.h"
#include "TUtilitarios.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The mode is shared by every frame, not kept per instance.
int g_ModoEdicao = TFramePadrao::Consulta;
}

int TFramePadrao::ModoEdicao() {
    return g_ModoEdicao;
}

void TFramePadrao::DefinirModoEdicao(int modo) {
    g_ModoEdicao = modo;
}

TFramePadrao::TFramePadrao(TJanelaPrincipal* janela, QWidget* parent)
    : QFrame(parent), m_Janela(janela), m_Conteudo(new QVBoxLayout), m_BarraBotoes(new QHBoxLayout),
      m_BotaoAlterar(new QPushButton(QStringLiteral("Al&terar"), this)),
      m_BotaoExcluir(new QPushButton(QStringLiteral("Excl&uir"), this)),
      m_BotaoSalvar(new QPushButton(QStringLiteral("&Salvar"), this)),
      m_BotaoCancelar(new QPushButton(QStringLiteral("&Cancelar"), this)) {
    m_BotaoAlterar->setObjectName(QStringLiteral("btnAlterar"));
    m_BotaoExcluir->setObjectName(QStringLiteral("btnExcluir"));
    m_BotaoSalvar->setObjectName(QStringLiteral("btnSalvar"));
    m_BotaoCancelar->setObjectName(QStringLiteral("btnCancelar"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_Conteudo, 1);
    m_BarraBotoes->addStretch(1);
    m_BarraBotoes->addWidget(m_BotaoAlterar);
    m_BarraBotoes->addWidget(m_BotaoExcluir);
    m_BarraBotoes->addWidget(m_BotaoSalvar);
    m_BarraBotoes->addWidget(m_BotaoCancelar);
    layout->addLayout(m_BarraBotoes);

    // Frames start in consultation, where only Alterar and Excluir show.
    m_BotaoSalvar->setVisible(false);
    m_BotaoCancelar->setVisible(false);
    connect(m_BotaoAlterar, &QPushButton::clicked, this, &TFramePadrao::Alterar);
    connect(m_BotaoExcluir, &QPushButton::clicked, this, &TFramePadrao::Excluir);
    connect(m_BotaoSalvar, &QPushButton::clicked, this, &TFramePadrao::Salvar);
    connect(m_BotaoCancelar, &QPushButton::clicked, this, &TFramePadrao::Cancelar);
}

// Does nothing until a subclass overrides it.
void TFramePadrao::Exibir(const TRecArvore& /*no*/) {}

void TFramePadrao::NovoRegistro() {
    // The mode is set first so that LimparCampos and the hook already see Inclusao.
    DefinirModoEdicao(Inclusao);
    LimparCampos();
    EntrarEdicao();
}

bool TFramePadrao::ValidarCampos() {
    return true;
}

bool TFramePadrao::SalvarRegistro() {
    return true;
}

void TFramePadrao::Excluir() {}

void TFramePadrao::Alterar() {
    // While including, Alterar keeps the mode and starts over with empty fields instead.
    if (ModoEdicao() != Inclusao) {
        DefinirModoEdicao(Alteracao);
    } else {
        LimparCampos();
    }
    EntrarEdicao();
}

void TFramePadrao::IniciarAlteracao() {
    // Setting Alteracao first keeps Alterar from clearing the fields when the previous mode was
    // Inclusao.
    DefinirModoEdicao(Alteracao);
    Alterar();
}

void TFramePadrao::DesistirEdicao() {
    if (!m_EmEdicao)
        return;
    // The user is asked only when a field changed, and the edit is dropped only on Sim.
    if (Modificado() && TUtilitarios::Instancia().ExibirMensagem(QStringLiteral("990491"), 3, 0, QString(), 1,
                                                                 TBotaoMensagem::Sim | TBotaoMensagem::Nao) !=
                            TBotaoMensagem::ResultadoSim)
        return;
    // The frame's own cancel (a frame may connect its button to its own handler).
    m_BotaoCancelar->click();
}

bool TFramePadrao::Modificado() const {
    // Outside edit mode nothing counts as modified.
    return m_EmEdicao && EstadoCampos() != m_EstadoInicial;
}

// The order is line edits, then combo indices, then the states of checkable buttons. The
// comparison is positional, so the set of child widgets must not change during an edit.
QStringList TFramePadrao::EstadoCampos() const {
    QStringList estado;
    for (const auto* edicao : findChildren<QLineEdit*>())
        estado << edicao->text();
    for (const auto* lista : findChildren<QComboBox*>())
        estado << QString::number(lista->currentIndex());
    for (const auto* botao : findChildren<QAbstractButton*>())
        if (botao->isCheckable())
            estado << QString::number(botao->isChecked());
    return estado;
}

void TFramePadrao::Salvar() {
    // A failed save keeps the frame in edit mode.
    if (!SalvarRegistro()) {
        return;
    }
    DefinirModoEdicao(Consulta);
    SairEdicao();
}

void TFramePadrao::Cancelar() {
    DefinirModoEdicao(Consulta);
    SairEdicao();
    if (m_Janela != nullptr) {
        // The selected node is shown again so that the fields lose the abandoned edits.
        m_Janela->ExibirNoSelecionado();
    }
}

void TFramePadrao::EntrarEdicao() {
    m_EmEdicao = true;
    if (m_Janela != nullptr) {
        m_Janela->HabilitarNavegacao(false);
    }
    m_BotaoAlterar->setVisible(false);
    m_BotaoExcluir->setVisible(false);
    m_BotaoSalvar->setVisible(true);
    m_BotaoCancelar->setVisible(true);
    AoMudarEdicao(true);
    // The snapshot is taken after the hook, so fields the hook fills do not count as changes.
    m_EstadoInicial = EstadoCampos();
}

void TFramePadrao::SairEdicao() {
    m_EmEdicao = false;
    m_BotaoSalvar->setVisible(false);
    m_BotaoCancelar->setVisible(false);
    m_BotaoAlterar->setVisible(true);
    m_BotaoExcluir->setVisible(true);
    AoMudarEdicao(false);
    if (m_Janela != nullptr) {
        m_Janela->HabilitarNavegacao(true);
    }
}

void TFramePadrao::AoMudarEdicao(bool /*emEdicao*/) {}

void TFramePadrao::LimparCampos() {
    for (auto* edicao : findChildren<QLineEdit*>()) {
        if (edicao->parent() != nullptr &&
            qobject_cast<QAbstractSpinBox*>(edicao->parentWidget()) != nullptr) {
            // Each line edit inside a spin box is skipped here; the box is reset through its value
            // below.
            continue; // the text of a spin box belongs to the box
        }
        edicao->clear();
    }
    for (auto* lista : findChildren<QComboBox*>()) {
        // An index of -1 leaves the combo with no selection.
        lista->setCurrentIndex(-1);
    }
    for (auto* valor : findChildren<QDoubleSpinBox*>()) {
        valor->setValue(0.0);
    }
    for (auto* valor : findChildren<QSpinBox*>()) {
        // The value is set to 0, which the spin box clamps to its range when 0 lies outside it.
        valor->setValue(0);
    }
}
