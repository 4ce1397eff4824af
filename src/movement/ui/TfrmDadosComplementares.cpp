/*
 * Frame for a bond's balance complements. It has three tabs, each holding the grid and total of
 * one complement kind (1 to 3), plus the rescission balances. Exibir loads the node's bond into
 * the owned TComplementosTrabalhador, and Preencher rebuilds every widget from that object. Each
 * successful add or delete writes through the object and then refills the frame. Failures show
 * messages whose numbers carry the active tab's kind prefix, and the simulation button runs the
 * one-bond simulation with the object's key.
 */
#include "TfrmDadosComplementares.h"

#include "TAmbiente.h"
#include "TComplementosTrabalhador.h"
#include "TConversao.h"
#include "TFormatacao.h"
#include "TIbxUtils.h"
#include "TMoedaEdicao.h"
#include "TRecArvore.h"
#include "TSimulacaoJanela.h"
#include "TUtilitarios.h"
#include "TfrmAdicionarCompetencia.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The message types are converted once to the int that the message calls take.
constexpr int kErro = static_cast<int>(TTipoMensagem::Erro);
constexpr int kInformacao = static_cast<int>(TTipoMensagem::Informacao);
constexpr int kConfirmacao = static_cast<int>(TTipoMensagem::Confirmacao);

// The hidden column keeps the competence as "yyyymm", the key of the row's complement.
constexpr int kColunaChave = 3;

// Indexed by kind minus one, so entry 0 belongs to the kind 1 tab; the order must match
// TipoAtivo's tab index plus one.
const char* const kNomesGrade[3] = {"grdNRecolhida", "grdNProcessada", "grdNIndividualizada"};
const char* const kNomesTotal[3] = {"EdtTotNRecolhida", "EdtTotNProcessada", "EdtTotNIndividualizada"};
const char* const kTitulosAba[3] = {"Não Recolhidos", "Recolhidos e Não Processados",
                                    "Recolhidos e Não Individualizados"};

// An amount shown, never narrower than the largest amount.
QLineEdit* CampoValor(QWidget* pai, const QString& nome) {
    // Read-only and focusable only by click, so Tab moves past the amounts.
    auto* campo = new TMoedaEdicao(pai);
    campo->setObjectName(nome);
    campo->setReadOnly(true);
    campo->setFocusPolicy(Qt::ClickFocus);
    campo->clear();
    return campo;
}

QTableWidget* NovaGrade(QWidget* pai, const QString& nome) {
    // Four columns: competence, remuneration, deposit and the hidden key.
    auto* grade = new QTableWidget(0, 4, pai);
    grade->setObjectName(nome);
    grade->setHorizontalHeaderLabels({QStringLiteral("Competência"), QStringLiteral("Remuneração"),
                                      QStringLiteral("Depósito"), QString()});
    grade->setColumnHidden(kColunaChave, true);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->verticalHeader()->setVisible(false);
    grade->horizontalHeader()->setStretchLastSection(false);
    // A fixed-pitch font gives every digit the same width, so the column widths can be computed
    // from the width of "0".
    QFont fonte(QStringLiteral("Courier New"));
    fonte.setStyleHint(QFont::Monospace);
    grade->setFont(fonte);
    // Right-aligned in 13, 20 and 20 characters.
    const int largura = QFontMetrics(fonte).horizontalAdvance(QLatin1Char('0'));
    // Each column gets 12 pixels beyond its characters. With a 7-pixel digit, for example, the
    // first column is 7*13+12 = 103 pixels.
    grade->setColumnWidth(0, largura * 13 + 12);
    grade->setColumnWidth(1, largura * 20 + 12);
    grade->setColumnWidth(2, largura * 20 + 12);
    return grade;
}

QTableWidgetItem* Celula(const QString& texto) {
    auto* item = new QTableWidgetItem(texto);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

// The complements object is created in the initializer list, so the Preencher call at the end of
// the constructor can read it.
TfrmDadosComplementares::TfrmDadosComplementares(TJanelaPrincipal* janela, QWidget* parent)
    : TFramePadrao(janela, parent),
      m_Complementos(std::make_unique<TComplementosTrabalhador>(TIbxUtils::Instancia())),
      m_Empresa(new QLabel(this)), m_Trabalhador(new QLabel(this)), m_Abas(new QTabWidget(this)),
      m_SaldoResc(CampoValor(this, QStringLiteral("EdtSaldoResc"))),
      m_RotuloTotalDeposito(new QLabel(QStringLiteral("Total Depósito + JAM da ZORV:"), this)),
      m_TotalDepositoVASK(CampoValor(this, QStringLiteral("edtTotalDepositoVASK"))),
      m_Observacao(new QLabel(QStringLiteral("Para o fechamento o valor do saldo base para fins rescisórios "
                                             "será corrigido até a data de recolhimento e acrescido dos "
                                             "depósitos + JAM da ZORV"),
                              this)),
      m_TotSaldoResc(CampoValor(this, QStringLiteral("edtTotSaldoResc"))),
      m_BotaoNovoComplemento(new QPushButton(QStringLiteral("&Novo Complemento"), this)),
      m_BotaoSimulacao(new QPushButton(QStringLiteral("&Simulação"), this)) {
    setObjectName(QStringLiteral("frmDadosComplementares"));
    m_Empresa->setObjectName(QStringLiteral("lblEmpresa"));
    m_Trabalhador->setObjectName(QStringLiteral("lblTrabalhador"));
    m_Abas->setObjectName(QStringLiteral("pgcComplementos"));
    m_Observacao->setObjectName(QStringLiteral("lblObservacao"));
    m_Observacao->setWordWrap(true);
    m_BotaoNovoComplemento->setObjectName(QStringLiteral("btnNovoComplemento"));
    m_BotaoSimulacao->setObjectName(QStringLiteral("btnSimulacao"));

    auto* titulo = new QLabel(QStringLiteral("Complemento de Saldo do Trabalhador"), this);
    QFont fonte = titulo->font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() + 2);
    titulo->setFont(fonte);

    auto* cabecalho = new QFormLayout;
    cabecalho->addRow(QStringLiteral("Empresa:"), m_Empresa);
    cabecalho->addRow(QStringLiteral("Trabalhador:"), m_Trabalhador);

    // One page per kind, in kind order; m_Grades and the name tables share the index i = kind - 1.
    for (size_t i = 0; i < m_Grades.size(); ++i) {
        auto* pagina = new QWidget(m_Abas);
        TAba& aba = m_Grades.at(i);
        aba.grade = NovaGrade(pagina, QString::fromLatin1(kNomesGrade[i]));
        aba.total = CampoValor(pagina, QString::fromLatin1(kNomesTotal[i]));
        auto* linhaTotal = new QHBoxLayout;
        linhaTotal->addStretch(1);
        linhaTotal->addWidget(new QLabel(QStringLiteral("Total:"), pagina));
        linhaTotal->addWidget(aba.total);
        auto* layout = new QVBoxLayout(pagina);
        layout->addWidget(aba.grade, 1);
        layout->addLayout(linhaTotal);
        m_Abas->addTab(pagina, QString::fromUtf8(kTitulosAba[i]));
    }

    auto* saldos = new QGridLayout;
    saldos->addWidget(new QLabel(QStringLiteral("Saldo Base para Fins Rescisórios + JAM atualizado:"), this),
                      0, 0);
    saldos->addWidget(m_SaldoResc, 0, 1);
    saldos->addWidget(m_RotuloTotalDeposito, 1, 0);
    saldos->addWidget(m_TotalDepositoVASK, 1, 1);
    saldos->addWidget(new QLabel(QStringLiteral("Total do Saldo Base para Fins Rescisórios :"), this), 2, 0);
    saldos->addWidget(m_TotSaldoResc, 2, 1);
    saldos->setColumnStretch(0, 1);

    Conteudo()->addWidget(titulo);
    Conteudo()->addLayout(cabecalho);
    Conteudo()->addWidget(m_Abas, 1);
    Conteudo()->addLayout(saldos);
    Conteudo()->addWidget(m_Observacao);

    // Positions 1 and 4 place the two commands among the base's buttons; Alterar is hidden because
    // nothing here is edited in place.
    BarraBotoes()->insertWidget(1, m_BotaoNovoComplemento);
    BarraBotoes()->insertWidget(4, m_BotaoSimulacao);
    BotaoAlterar()->setVisible(false);
    connect(m_BotaoNovoComplemento, &QPushButton::clicked, this,
            &TfrmDadosComplementares::btnNovoComplementoClick);
    connect(m_BotaoSimulacao, &QPushButton::clicked, this, &TfrmDadosComplementares::btnSimulacaoClick);
    Preencher();
}

TfrmDadosComplementares::~TfrmDadosComplementares() = default;

// Kinds outside 1..3 give null. Callers here pass 1..3, or TipoAtivo, which with three tabs is
// always in that range.
QTableWidget* TfrmDadosComplementares::Grade(int tipo) const {
    return tipo >= 1 && tipo <= 3 ? m_Grades.at(static_cast<size_t>(tipo - 1)).grade : nullptr;
}

QLineEdit* TfrmDadosComplementares::Total(int tipo) const {
    return tipo >= 1 && tipo <= 3 ? m_Grades.at(static_cast<size_t>(tipo - 1)).total : nullptr;
}

// Tab index 0..2 maps to kind 1..3; e.g. the "Recolhidos e Não Processados" tab is kind 2.
int TfrmDadosComplementares::TipoAtivo() const {
    return m_Abas->currentIndex() + 1;
}

QString TfrmDadosComplementares::Prefixo() const {
    return TComplementosTrabalhador::Prefixo(TipoAtivo());
}

void TfrmDadosComplementares::AoMudarEdicao(bool /*emEdicao*/) {
    // The frame has no edit state of its own: its commands write at once.
    BotaoAlterar()->setVisible(false);
}

// The number is joined to the active kind's prefix, so "0144" is shown as that prefix followed by
// 0144.
void TfrmDadosComplementares::Mensagem(const QString& numero, int tipo, const QStringList& argumentos) {
    TUtilitarios::Instancia().ExibirMensagemArgs(Prefixo() + numero, tipo, 0, QString(), 0, argumentos,
                                                 TBotaoMensagem::OK);
}

// The bond key comes from the tree node. Preencher runs even when loading fails, so the frame is
// cleared before the error is shown.
void TfrmDadosComplementares::Exibir(const TRecArvore& no) {
    m_Carregado =
        m_Complementos->Carregar({no.tipoInscricao, no.inscricao, no.pis, no.categoria, no.admissao});
    Preencher();
    if (!m_Carregado)
        Mensagem(m_Complementos->CodigoErro(), kErro);
}

void TfrmDadosComplementares::Preencher() {
    m_Empresa->setText(m_Carregado ? m_Complementos->TextoEmpresa() : QString());
    m_Trabalhador->setText(m_Carregado ? m_Complementos->TextoTrabalhador() : QString());
    // Every grid is emptied first, so a reload never keeps rows from the previous bond.
    for (int tipo = 1; tipo <= 3; ++tipo) {
        QTableWidget* grade = Grade(tipo);
        grade->clearContents();
        grade->setRowCount(0);
        if (!m_Carregado) {
            Total(tipo)->clear();
            continue;
        }
        for (const TLinhaComplemento& complemento : m_Complementos->Complementos(tipo)) {
            const int linha = grade->rowCount();
            grade->insertRow(linha);
            grade->setItem(linha, 0, Celula(complemento.Competencia()));
            grade->setItem(linha, 1, Celula(TFormatacao::TextoDinheiro(complemento.remuneracao)));
            grade->setItem(linha, 2, Celula(TFormatacao::TextoDinheiro(complemento.deposito)));
            // The key is yyyymm. March 2024 becomes 2024*100+3 = 202403, which is later split back
            // with /100 and %100.
            grade->setItem(linha, kColunaChave,
                           new QTableWidgetItem(QString::number(complemento.ano * 100 + complemento.mes)));
        }
        Total(tipo)->setText(TFormatacao::TextoDinheiro(m_Complementos->TotalTipo(tipo)));
    }
    // The deposit total and its label appear only once the bond was sent; until then the note
    // about the closing correction is shown in their place.
    const bool enviado = m_Carregado && m_Complementos->Enviado();
    m_SaldoResc->setText(m_Carregado ? TFormatacao::TextoDinheiro(m_Complementos->SaldoBase()) : QString());
    m_TotalDepositoVASK->setText(enviado ? TFormatacao::TextoDinheiro(m_Complementos->TotalDepositoZorv())
                                         : QString());
    m_TotalDepositoVASK->setVisible(enviado);
    m_RotuloTotalDeposito->setVisible(enviado);
    m_Observacao->setVisible(!enviado);
    m_TotSaldoResc->setText(m_Carregado ? TFormatacao::TextoDinheiro(m_Complementos->TotalSaldo())
                                        : QString());
    // The simulation needs a loaded bond whose movement state is 1; adding and deleting need only
    // a loaded bond.
    m_BotaoSimulacao->setEnabled(m_Carregado && m_Complementos->EstadoMovimento() == 1);
    m_BotaoNovoComplemento->setEnabled(m_Carregado);
    BotaoExcluir()->setEnabled(m_Carregado);
}

void TfrmDadosComplementares::btnNovoComplementoClick() {
    if (!m_Carregado)
        return;
    // A new complement needs a valid, positive payment date; without one, an information message
    // is shown and no dialog opens.
    const TDateTime pagamento = TAmbiente::Instancia().DataPagamento();
    if (!TDataHora::EhData(pagamento) || pagamento <= 0) {
        Mensagem(QStringLiteral("0062"), kInformacao);
        return;
    }
    if (!m_Complementos->ValidarComplementoPermitido()) {
        Mensagem(m_Complementos->CodigoErro(), kErro);
        return;
    }
    const int tipo = TipoAtivo();
    TfrmAdicionarCompetencia dialogo(*m_Complementos, tipo, this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    // Incluir can still fail after the dialog's checks. Only code 0372 is shown with the
    // competence and the pro-rata edital date; any other failure shows 0144.
    if (!m_Complementos->Incluir(tipo, dialogo.Ano(), dialogo.Mes(), dialogo.Remuneracao())) {
        const QString codigo = m_Complementos->CodigoErro();
        if (codigo == QLatin1String("0372"))
            Mensagem(
                codigo, kErro,
                {dialogo.Competencia(), TConversao::TextoData(TAmbiente::Instancia().DataEditalProrata())});
        else
            Mensagem(QStringLiteral("0144"), kErro);
        // The grids stay as they were: the complements are read again only after a change.
        return;
    }
    Preencher();
    QTableWidget* grade = Grade(tipo);
    // After the refill, the new row is found by its hidden key and selected.
    const QString chave = QString::number(dialogo.Ano() * 100 + dialogo.Mes());
    for (int linha = 0; linha < grade->rowCount(); ++linha)
        if (grade->item(linha, kColunaChave)->text() == chave)
            grade->selectRow(linha);
    Mensagem(QStringLiteral("0078"), kInformacao);
}

void TfrmDadosComplementares::Excluir() {
    if (!m_Carregado)
        return;
    QTableWidget* grade = Grade(TipoAtivo());
    const int linha = grade->currentRow();
    // There is nothing to delete when the grid is empty or no row is current.
    if (grade->rowCount() == 0 || linha < 0) {
        Mensagem(QStringLiteral("0290"), kInformacao);
        return;
    }
    if (TUtilitarios::Instancia().ExibirMensagem(Prefixo() + QStringLiteral("0036"), kConfirmacao, 0,
                                                 QString(), 0, TBotaoMensagem::Sim | TBotaoMensagem::Nao) !=
        TBotaoMensagem::ResultadoSim)
        return;
    // The competence is read from the hidden key, not the shown text; 202403 gives year 2024 and
    // month 3.
    const int competencia = grade->item(linha, kColunaChave)->text().toInt();
    if (!m_Complementos->Excluir(TipoAtivo(), competencia / 100, competencia % 100)) {
        Mensagem(QStringLiteral("0144"), kErro);
        return;
    }
    Preencher();
    Mensagem(QStringLiteral("0068"), kInformacao);
}

// Only a loaded bond can be simulated, and its key limits the run to that one bond.
void TfrmDadosComplementares::btnSimulacaoClick() {
    if (m_Carregado)
        TSimulacaoJanela::Simular(this, Janela(), TEscopoSimulacao::Vinculo, m_Complementos->Chave());
}
