/*
 * Runs a search window for companies and workers. The user picks a search key (Nome, CNPJ, CEI,
 * PIS/PASEP), a target (Empresa or Trabalhador) and a text, and Localizar runs TPesquisaLocalizar
 * on the shared connection. The grid is then filled with one row per result. A double-click, or
 * Enter on the grid, copies the current row's record into m_Escolhida and accepts the dialog. The
 * radio arrays are indexed by TPesquisaLocalizar's enum values, and Localizar casts an array index
 * back to Chave, so the button order must follow those enums.
 */
#include "TfrmLocalizar.h"

#include "TApresentadorMensagem.h"
#include "TConversao.h"
#include "TFormatacao.h"
#include "TIbxUtils.h"
#include "TUtilitarios.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
using P = TPesquisaLocalizar;

// Inscription type 1 gets the CNPJ mask; any other type shows the bare number.
QString Inscricao(int tipo, qint64 numero) {
    return tipo == 1 ? TFormatacao::MascaraCNPJ(QString::number(numero)) : QString::number(numero);
}

QTableWidgetItem* Celula(const QString& texto) {
    auto* item = new QTableWidgetItem(texto);
    // Without ItemIsEditable the cells are read-only, but they can still be selected for the
    // row-based choice.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}
} // namespace

TfrmLocalizar::TfrmLocalizar(QWidget* parent)
    : QDialog(parent), m_Conteudo(new QLineEdit(this)), m_Grade(new QTableWidget(this)) {
    setObjectName(QStringLiteral("frmLocalizar"));
    setWindowTitle(QStringLiteral("Localizar Empresa/Trabalhador"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* chave = new QGroupBox(QStringLiteral(" Chave de Pesquisa "), this);
    auto* layoutChave = new QHBoxLayout(chave);
    const QString nomesChave[4] = {QStringLiteral("Nome"), QStringLiteral("CNPJ"), QStringLiteral("CEI"),
                                   QStringLiteral("PIS/PASEP")};
    for (int i = 0; i < 4; ++i) {
        m_Chaves[i] = new QRadioButton(nomesChave[i], chave);
        m_Chaves[i]->setObjectName(QStringLiteral("rdbChave%1").arg(i));
        layoutChave->addWidget(m_Chaves[i]);
    }
    m_Chaves[P::Nome]->setChecked(true);

    auto* alvo = new QGroupBox(QStringLiteral("Procurar Por:"), this);
    auto* layoutAlvo = new QHBoxLayout(alvo);
    const QString nomesAlvo[2] = {QStringLiteral("Empresa"), QStringLiteral("Trabalhador")};
    for (int i = 0; i < 2; ++i) {
        m_Alvos[i] = new QRadioButton(nomesAlvo[i], alvo);
        m_Alvos[i]->setObjectName(QStringLiteral("rdbAlvo%1").arg(i));
        // Both target buttons are connected, so the key options are recomputed whichever one
        // changes.
        connect(m_Alvos[i], &QRadioButton::toggled, this, &TfrmLocalizar::AoMudarAlvo);
        layoutAlvo->addWidget(m_Alvos[i]);
    }
    // Checking Empresa here fires AoMudarAlvo, which disables PIS/PASEP before the window is first
    // shown.
    m_Alvos[P::Empresa]->setChecked(true);

    m_Conteudo->setObjectName(QStringLiteral("edtConteudo"));
    m_Conteudo->setMaxLength(115);
    auto* localizar = new QPushButton(QStringLiteral("&Localizar"), this);
    localizar->setObjectName(QStringLiteral("btnLocalizar"));
    localizar->setDefault(true);
    connect(localizar, &QPushButton::clicked, this, &TfrmLocalizar::Localizar);
    auto* linhaConteudo = new QHBoxLayout;
    linhaConteudo->addWidget(new QLabel(QStringLiteral("Conteúdo:"), this));
    linhaConteudo->addWidget(m_Conteudo, 1);
    linhaConteudo->addWidget(localizar);

    m_Grade->setObjectName(QStringLiteral("grdResultado"));
    m_Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_Grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_Grade->verticalHeader()->setVisible(false);
    m_Grade->horizontalHeader()->setStretchLastSection(true);
    connect(m_Grade, &QTableWidget::cellDoubleClicked, this, &TfrmLocalizar::Escolher);
    // The event filter lets Enter on the grid choose the row instead of reaching the default
    // Localizar button.
    m_Grade->installEventFilter(this);

    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    // The button is not auto-default, so Enter elsewhere in the dialog keeps going to Localizar.
    fechar->setAutoDefault(false);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);

    auto* opcoes = new QHBoxLayout;
    opcoes->addWidget(chave, 1);
    opcoes->addWidget(alvo);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(opcoes);
    layout->addLayout(linhaConteudo);
    layout->addWidget(m_Grade, 1);
    layout->addWidget(fechar, 0, Qt::AlignRight);
    resize(640, 420);
    m_Conteudo->setFocus();
}

void TfrmLocalizar::AoMudarAlvo() {
    const bool empresa = m_Alvos[P::Empresa]->isChecked();
    m_Chaves[P::CNPJ]->setEnabled(empresa);
    m_Chaves[P::CEI]->setEnabled(empresa);
    m_Chaves[P::PIS]->setEnabled(!empresa);
    // A checked key that has just been disabled, such as CNPJ after switching to Trabalhador,
    // falls back to Nome.
    for (QRadioButton* chave : m_Chaves)
        if (chave->isChecked() && !chave->isEnabled())
            m_Chaves[P::Nome]->setChecked(true);
}

void TfrmLocalizar::Localizar() {
    TUtilitarios& utilitarios = TUtilitarios::Instancia();
    if (m_Conteudo->text().trimmed().isEmpty()) {
        utilitarios.ExibirMensagem(QStringLiteral("990405"), 2, 0, QString(), 0, TBotaoMensagem::OK);
        return;
    }
    P::Chave chave = P::Nome;
    // The last checked button wins; if none is checked, Nome is kept.
    for (int i = 0; i < 4; ++i)
        if (m_Chaves[i]->isChecked())
            chave = static_cast<P::Chave>(i);
    const P::Alvo alvo = m_Alvos[P::Empresa]->isChecked() ? P::Empresa : P::Trabalhador;

    P pesquisa(&TIbxUtils::Instancia());
    // On failure the grid and m_Linhas keep the previous results, and the code is shown with the
    // "99" prefix.
    if (!pesquisa.Pesquisar(alvo, chave, m_Conteudo->text())) {
        utilitarios.ExibirMensagem(QStringLiteral("99") + pesquisa.CodigoErro(), 1, 0, QString(), 0,
                                   TBotaoMensagem::OK);
        return;
    }
    // m_Linhas and the grid rows share indexes, which Escolher relies on to map the current row
    // back to its record.
    m_Linhas = pesquisa.Linhas();
    // clear() removes the items and header labels but not the row and column counts, which are set
    // again below.
    m_Grade->clear();
    const QStringList titulos = alvo == P::Empresa
                                    ? QStringList{QStringLiteral("Razão Social"), QStringLiteral("Inscrição")}
                                    : QStringList{QStringLiteral("Nome"), QStringLiteral("PIS/PASEP"),
                                                  QStringLiteral("Data Admissão"), QStringLiteral("Empresa")};
    m_Grade->setColumnCount(static_cast<int>(titulos.size()));
    m_Grade->setHorizontalHeaderLabels(titulos);
    m_Grade->setRowCount(static_cast<int>(m_Linhas.size()));
    for (int linha = 0; linha < static_cast<int>(m_Linhas.size()); ++linha) {
        const P::TLinha& dados = m_Linhas[static_cast<size_t>(linha)];
        if (alvo == P::Empresa) {
            m_Grade->setItem(linha, 0, Celula(dados.razaoSocial));
            m_Grade->setItem(linha, 1, Celula(Inscricao(dados.tipoInscricao, dados.inscricao)));
        } else {
            m_Grade->setItem(linha, 0, Celula(dados.nome));
            m_Grade->setItem(linha, 1, Celula(TFormatacao::MascaraPIS(QString::number(dados.pis))));
            m_Grade->setItem(linha, 2, Celula(TConversao::TextoData(dados.admissao)));
            m_Grade->setItem(linha, 3, Celula(Inscricao(dados.tipoInscricao, dados.inscricao)));
        }
    }
    m_Grade->resizeColumnsToContents();
    // Set again after resizing to contents so the last column still fills the spare width.
    m_Grade->horizontalHeader()->setStretchLastSection(true);
    // An empty result has already emptied the grid before the not-found message appears.
    if (m_Linhas.empty()) {
        utilitarios.ExibirMensagem(QStringLiteral("990092"), 2, 0, QString(), 0, TBotaoMensagem::OK);
        return;
    }
    m_Grade->setCurrentCell(0, 0);
    m_Grade->setFocus();
}

void TfrmLocalizar::Escolher() {
    const int linha = m_Grade->currentRow();
    // No current row, or a row outside m_Linhas, leaves the dialog open with nothing chosen.
    if (linha < 0 || linha >= static_cast<int>(m_Linhas.size()))
        return;
    m_Escolhida = m_Linhas[static_cast<size_t>(linha)];
    accept();
}

bool TfrmLocalizar::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == m_Grade && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            Escolher();
            // The key is consumed so that it does not also trigger the default button.
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
