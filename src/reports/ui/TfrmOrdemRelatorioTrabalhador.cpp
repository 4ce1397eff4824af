/*
 * Builds the dialog that asks the order of the workers listing. It makes one radio button for each
 * entry of kOpcoes inside a group box, with Nome checked at start, and Ordem reads back the
 * checked one. Opcao and m_Opcoes find a button by the integer value of its TOrdem, so the table
 * and the array must agree on those values.
 */
#include "TfrmOrdemRelatorioTrabalhador.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using TOrdem = TRelTrabalhadores::TOrdem;

struct TOpcaoOrdem {
    TOrdem ordem;
    const char* legenda;
};

// The table's order is both the order the buttons appear in and the order Ordem tests them. Each
// TOrdem here must cast to 0–3, since m_Opcoes holds four slots.
constexpr TOpcaoOrdem kOpcoes[] = {{TOrdem::PIS, "&PIS/PASEP"},
                                   {TOrdem::Nome, "&Nome"},
                                   {TOrdem::Admissao, "Data de &Admissão"},
                                   {TOrdem::Categoria, "Ca&tegoria"}};

} // namespace

TfrmOrdemRelatorioTrabalhador::TfrmOrdemRelatorioTrabalhador(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("frmOrdemRelatorioTrabalhador"));
    setWindowTitle(QStringLiteral("Relatório de Trabalhadores"));
    auto* grupo = new QGroupBox(QStringLiteral("Ordenar por"), this);
    auto* opcoes = new QVBoxLayout(grupo);
    // Radio buttons sharing the group box exclude one another, so at most one is checked at a
    // time.
    for (const TOpcaoOrdem& opcao : kOpcoes) {
        auto* botao = new QRadioButton(QString::fromUtf8(opcao.legenda), grupo);
        botao->setObjectName(QStringLiteral("rbOrdem") + TRelTrabalhadores::NomeOrdem(opcao.ordem));
        opcoes->addWidget(botao);
        m_Opcoes[static_cast<int>(opcao.ordem)] = botao;
    }
    Opcao(TOrdem::Nome)->setChecked(true);

    auto* botoes = new QDialogButtonBox(this);
    m_Visualizar = botoes->addButton(QStringLiteral("&Visualizar"), QDialogButtonBox::AcceptRole);
    m_Visualizar->setObjectName(QStringLiteral("btnVisualizar"));
    // As the default button, it is pressed by Enter.
    m_Visualizar->setDefault(true);
    m_Cancelar = botoes->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    m_Cancelar->setObjectName(QStringLiteral("btnCancelar"));
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grupo);
    layout->addWidget(botoes);
}

QRadioButton* TfrmOrdemRelatorioTrabalhador::Opcao(TOrdem ordem) const {
    return m_Opcoes[static_cast<int>(ordem)];
}

TRelTrabalhadores::TOrdem TfrmOrdemRelatorioTrabalhador::Ordem() const {
    for (const TOpcaoOrdem& opcao : kOpcoes)
        if (Opcao(opcao.ordem)->isChecked())
            return opcao.ordem;
    // Reached only when no button is checked; Nome is the same choice the window starts with.
    return TOrdem::Nome;
}
