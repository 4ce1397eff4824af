/*
 * Shows a simulation's results in a dialog with two read-only tabs, one for companies and one for
 * simulated bonds. The constructor fills each grid from its vector, one row per element in the
 * vector's order, and formats inscriptions, dates and amounts as text. Sorting is switched on only
 * after the grids are filled. The dialog owns the grids; the two accessors return them for
 * reading.
 */
#include "TfrmResultadoSimulacao.h"

#include "TConversao.h"
#include "TFormatacao.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr Qt::Alignment kEsquerda = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentro = Qt::AlignCenter;
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;

// Every grid is read-only, selects a whole row at a time, allows one selected row and hides row
// numbers; one column per title.
QTableWidget* NovaGrade(QWidget* pai, const QString& nome, const QStringList& titulos) {
    auto* grade = new QTableWidget(pai);
    grade->setObjectName(nome);
    grade->setColumnCount(static_cast<int>(titulos.size()));
    grade->setHorizontalHeaderLabels(titulos);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->verticalHeader()->setVisible(false);
    return grade;
}

// Each cell gets a new item, which the grid then owns; the alignment keeps amounts right-aligned
// and dates centred.
void Celula(QTableWidget* grade, int linha, int coluna, const QString& texto, Qt::Alignment alinhamento) {
    auto* item = new QTableWidgetItem(texto);
    item->setTextAlignment(alinhamento);
    grade->setItem(linha, coluna, item);
}

} // namespace

// Type 1 goes through the CNPJ mask; any other type is zero-padded to twelve digits, so 123
// becomes "000000000123".
QString TfrmResultadoSimulacao::TextoInscricao(int tipo, qint64 inscricao) {
    if (tipo == 1)
        return TFormatacao::MascaraCNPJ(QString::number(inscricao));
    return QStringLiteral("%1").arg(inscricao, 12, 10, QLatin1Char('0'));
}

TfrmResultadoSimulacao::TfrmResultadoSimulacao(const std::vector<TLinhaEmpresaSimulacao>& empresas,
                                               const std::vector<TLinhaTrabalhadorSimulacao>& trabalhadores,
                                               QWidget* parent)
    : QDialog(parent), m_Abas(new QTabWidget(this)) {
    setObjectName(QStringLiteral("frmResultadoSimulacao"));
    setWindowTitle(QStringLiteral("Simulação de Cálculo ZORV"));
    m_Empresas = NovaGrade(this, QStringLiteral("grdEmpresa"),
                           {QStringLiteral("Inscrição"), QStringLiteral("Razão Social"),
                            QStringLiteral("Data Prevista Pgto"), QStringLiteral("Valor a Recolher")});
    m_Trabalhadores =
        NovaGrade(this, QStringLiteral("grdTrabalhador"),
                  {QStringLiteral("Inscrição"), QStringLiteral("PIS/PASEP"), QStringLiteral("Nome"),
                   QStringLiteral("Admissão"), QStringLiteral("Valor")});
    m_Abas->addTab(m_Empresas, QStringLiteral("Empresa"));
    m_Abas->addTab(m_Trabalhadores, QStringLiteral("Trabalhador"));

    // The row count is set before the loop so every setItem call targets an existing row; an empty
    // vector leaves an empty grid.
    m_Empresas->setRowCount(static_cast<int>(empresas.size()));
    int linha = 0;
    for (const TLinhaEmpresaSimulacao& empresa : empresas) {
        Celula(m_Empresas, linha, 0, TextoInscricao(empresa.tipoInscricao, empresa.inscricao), kEsquerda);
        // Company names are trimmed and upper-cased; worker names are only trimmed.
        Celula(m_Empresas, linha, 1, empresa.razaoSocial.trimmed().toUpper(), kEsquerda);
        Celula(m_Empresas, linha, 2, TConversao::TextoData(empresa.dataPagamento), kCentro);
        Celula(m_Empresas, linha, 3, TFormatacao::TextoDinheiro(empresa.total), kDireita);
        ++linha;
    }
    m_Trabalhadores->setRowCount(static_cast<int>(trabalhadores.size()));
    linha = 0;
    for (const TLinhaTrabalhadorSimulacao& trabalhador : trabalhadores) {
        Celula(m_Trabalhadores, linha, 0, TextoInscricao(trabalhador.tipoInscricao, trabalhador.inscricao),
               kEsquerda);
        Celula(m_Trabalhadores, linha, 1, TFormatacao::MascaraPIS(QString::number(trabalhador.pis)), kCentro);
        Celula(m_Trabalhadores, linha, 2, trabalhador.nome.trimmed(), kEsquerda);
        Celula(m_Trabalhadores, linha, 3, TConversao::TextoData(trabalhador.admissao), kCentro);
        Celula(m_Trabalhadores, linha, 4, TFormatacao::TextoDinheiro(trabalhador.total), kDireita);
        ++linha;
    }
    // Columns are sized to what was written, and the last one takes the remaining width.
    for (QTableWidget* grade : {m_Empresas, m_Trabalhadores}) {
        grade->resizeColumnsToContents();
        grade->horizontalHeader()->setStretchLastSection(true);
        grade->setSortingEnabled(true); // after filling: sorting while inserting scrambles the rows
    }

    auto* botoes = new QDialogButtonBox(this);
    // The single button has AcceptRole, so a click emits accepted, which closes the dialog through
    // accept.
    QPushButton* fechar = botoes->addButton(QStringLiteral("&Fechar"), QDialogButtonBox::AcceptRole);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Abas);
    layout->addWidget(botoes);
    // Initial size only; the layout lets the user resize it.
    resize(760, 420);
}
