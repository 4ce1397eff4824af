/*
 * Fills a read-only table, selected by rows, with the inconsistencies recorded for one file kind.
 * The table is loaded once, from the constructor, through TInconsistencia filtered by the kind's
 * number. The window title follows the kind. The print button asks TAberturaRelatorio for the
 * report of the same kind with the same database.
 */
#include "TfrmListaInconsistencias.h"

#include "TAberturaRelatorio.h"
#include "TFormatacao.h"
#include "TInconsistencia.h"
#include "TTextoInconsistencia.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Any kind other than 1 and 3 gets the generic title.
QString TituloArquivo(int arquivo) {
    switch (arquivo) {
    case 1:
        return QStringLiteral("Inconsistências do Arquivo de Folha");
    case 3:
        return QStringLiteral("Inconsistências de Validação de Fechamento");
    default:
        return QStringLiteral("Inconsistências");
    }
}

// Each cell is selectable but not editable, on top of the table's NoEditTriggers. Alignment
// defaults to left, vertically centred.
QTableWidgetItem* Celula(const QString& texto, Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(texto);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(alinhamento);
    return item;
}

} // namespace

TfrmListaInconsistencias::TfrmListaInconsistencias(int arquivo, QWidget* parent, TDBUtils* banco)
    : QDialog(parent), m_Arquivo(arquivo), m_Banco(banco), m_Tabela(new QTableWidget(this)) {
    setObjectName(QStringLiteral("frmListaInconsistencias"));
    setWindowTitle(TituloArquivo(arquivo));
    m_Tabela->setObjectName(QStringLiteral("grdInconsistencias"));
    m_Tabela->setColumnCount(7);
    m_Tabela->setHorizontalHeaderLabels({QStringLiteral("Linha"), QStringLiteral("Registro"),
                                         QStringLiteral("Código"), QStringLiteral("Descrição do Erro"),
                                         QStringLiteral("Empresa"), QStringLiteral("PIS/PASEP"),
                                         QStringLiteral("Trabalhador")});
    m_Tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_Tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_Tabela->verticalHeader()->setVisible(false);
    // Column 3, the message text, takes the width left over; the other columns are sized to their
    // content once the rows are in.
    m_Tabela->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);

    auto* botoes = new QDialogButtonBox(this);
    QPushButton* fechar = botoes->addButton(QStringLiteral("&Fechar"), QDialogButtonBox::AcceptRole);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // The printed report of the same rows, in the preview.
    QPushButton* imprimir = botoes->addButton(QStringLiteral("&Imprimir..."), QDialogButtonBox::ActionRole);
    imprimir->setObjectName(QStringLiteral("btnImprimir"));
    connect(imprimir, &QPushButton::clicked, this,
            [this] { TAberturaRelatorio::Inconsistencias(m_Arquivo, this, m_Banco); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Tabela);
    layout->addWidget(botoes);
    resize(900, 420);
    // Loading runs last, once the columns and headers exist.
    Carregar(banco);
}

void TfrmListaInconsistencias::Carregar(TDBUtils* banco) {
    TInconsistencia inconsistencias(banco);
    inconsistencias.DefinirFiltroArquivo(QString::number(m_Arquivo));
    // A listing that fails leaves the table empty and shows no message.
    if (!inconsistencias.Listar())
        return;
    // Rows follow the cursor's order, one table row appended per record.
    for (; !inconsistencias.Fim(); inconsistencias.Proximo()) {
        const QString texto = TTextoInconsistencia::Texto(inconsistencias);
        const QString pis = inconsistencias.PIS().trimmed();
        const int linha = m_Tabela->rowCount();
        m_Tabela->insertRow(linha);
        m_Tabela->setItem(
            linha, 0,
            Celula(inconsistencias.Linha() > 0 ? QString::number(inconsistencias.Linha()) : QString(),
                   Qt::AlignRight | Qt::AlignVCenter));
        m_Tabela->setItem(linha, 1, Celula(inconsistencias.Registro().trimmed()));
        m_Tabela->setItem(
            linha, 2,
            Celula(QString::number(inconsistencias.Mensagem()).rightJustified(4, QLatin1Char('0'))));
        m_Tabela->setItem(linha, 3, Celula(texto));
        m_Tabela->setItem(linha, 4, Celula(inconsistencias.RazaoSocial().trimmed()));
        m_Tabela->setItem(
            linha, 5,
            Celula(pis.isEmpty() || pis == QLatin1String("0") ? QString() : TFormatacao::MascaraPIS(pis)));
        m_Tabela->setItem(linha, 6, Celula(inconsistencias.NomeEmpregado().trimmed()));
    }
    m_Tabela->resizeColumnsToContents();
}
