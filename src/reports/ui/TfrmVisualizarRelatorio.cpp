/*
 * Shows a TDocumento one page at a time as an image sized by the zoom, and sends it to a printer
 * or a PDF file. The dialog owns the document, and m_Pagina and m_Zoom are its shared state. Both
 * change only through IrParaPagina and DefinirZoom, which ignore values that change nothing and
 * then call Desenhar. Desenhar repaints the sheet and the page label and enables the four paging
 * buttons. Printing draws each page again at the printer's resolution, using the document's own
 * painter setup, instead of reusing the preview image.
 */
#include "TfrmVisualizarRelatorio.h"

#include "TColocacaoJanela.h"
#include "TDocumento.h"
#include "TImagemDocumento.h"
#include "TSaidaPdf.h"

#include <QComboBox>
#include <QCursor>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Pixels of the sheet's width at 100 %: 210 mm at 96 dots per inch.
constexpr double kPixelsPorDecimoMm = 96.0 / 254.0;

// Each combo item keeps its percentage as item data; the combo's signal reads it back, and
// findData in DefinirZoom maps a percentage back to an item.
const int kZooms[] = {50, 75, 100, 125, 150, 200};

QToolButton* Botao(const QString& texto, const QString& dica, QWidget* pai) {
    auto* botao = new QToolButton(pai);
    botao->setText(texto);
    botao->setToolTip(dica);
    botao->setAutoRaise(true);
    return botao;
}

} // namespace

TfrmVisualizarRelatorio::TfrmVisualizarRelatorio(std::unique_ptr<TDocumento> documento, QWidget* pai)
    : QDialog(pai), m_Documento(std::move(documento)) {
    setObjectName(QStringLiteral("frmVisualizarRelatorio"));
    setWindowTitle(QStringLiteral("Visualização - ") + m_Documento->Titulo());
    auto* layout = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout();
    m_Primeira = Botao(QStringLiteral("|<"), QStringLiteral("Primeira página"), this);
    m_Anterior = Botao(QStringLiteral("<"), QStringLiteral("Página anterior"), this);
    m_Posicao = new QLabel(this);
    m_Posicao->setObjectName(QStringLiteral("lblPagina"));
    m_Proxima = Botao(QStringLiteral(">"), QStringLiteral("Próxima página"), this);
    m_Ultima = Botao(QStringLiteral(">|"), QStringLiteral("Última página"), this);
    m_Zooms = new QComboBox(this);
    m_Zooms->setObjectName(QStringLiteral("cbxZoom"));
    for (const int zoom : kZooms)
        m_Zooms->addItem(QStringLiteral("%1%").arg(zoom), zoom);
    // Index 2 is 100, which matches the starting m_Zoom. It is set before the signal is connected,
    // so it causes no redraw.
    m_Zooms->setCurrentIndex(2);
    auto* imprimir = new QPushButton(QStringLiteral("&Imprimir..."), this);
    imprimir->setObjectName(QStringLiteral("btnImprimir"));
    auto* salvar = new QPushButton(QStringLiteral("Salvar &PDF..."), this);
    salvar->setObjectName(QStringLiteral("btnSalvarPdf"));
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("btnFechar"));
    m_Primeira->setObjectName(QStringLiteral("btnPrimeira"));
    m_Anterior->setObjectName(QStringLiteral("btnAnterior"));
    m_Proxima->setObjectName(QStringLiteral("btnProxima"));
    m_Ultima->setObjectName(QStringLiteral("btnUltima"));
    for (QWidget* controle :
         std::initializer_list<QWidget*>{m_Primeira, m_Anterior, m_Posicao, m_Proxima, m_Ultima})
        barra->addWidget(controle);
    barra->addSpacing(20);
    barra->addWidget(new QLabel(QStringLiteral("Zoom:"), this));
    barra->addWidget(m_Zooms);
    barra->addStretch();
    barra->addWidget(imprimir);
    barra->addWidget(salvar);
    barra->addWidget(fechar);
    layout->addLayout(barra);

    m_Rolagem = new QScrollArea(this);
    m_Rolagem->setAlignment(Qt::AlignCenter);
    m_Rolagem->setBackgroundRole(QPalette::Dark);
    m_Folha = new QLabel(m_Rolagem);
    m_Folha->setObjectName(QStringLiteral("lblFolha"));
    m_Rolagem->setWidget(m_Folha);
    layout->addWidget(m_Rolagem, 1);

    connect(m_Primeira, &QToolButton::clicked, this, [this] { IrParaPagina(0); });
    connect(m_Anterior, &QToolButton::clicked, this, [this] { IrParaPagina(m_Pagina - 1); });
    connect(m_Proxima, &QToolButton::clicked, this, [this] { IrParaPagina(m_Pagina + 1); });
    // With no pages this asks for page -1, which IrParaPagina rejects.
    connect(m_Ultima, &QToolButton::clicked, this, [this] { IrParaPagina(m_Documento->Paginas() - 1); });
    connect(m_Zooms, &QComboBox::currentIndexChanged, this,
            [this](int indice) { DefinirZoom(m_Zooms->itemData(indice).toInt()); });
    connect(imprimir, &QPushButton::clicked, this, &TfrmVisualizarRelatorio::AbrirImpressao);
    connect(salvar, &QPushButton::clicked, this, &TfrmVisualizarRelatorio::AbrirSalvarPdf);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    // Over the middle of the window that opened it, inside the screen (smaller on a small one).
    const QSize tamanho(m_Documento->Paisagem() ? 1180 : 900, 760);
    // Without a parent, the mouse position serves as the centre.
    const QPoint centro = pai != nullptr ? pai->window()->frameGeometry().center() : QCursor::pos();
    TColocacaoJanela::Centralizar(*this, tamanho, centro);
    // Fills the first page. The document must be non-null, since its title and page count were
    // already read above.
    Desenhar();
}

TfrmVisualizarRelatorio::~TfrmVisualizarRelatorio() = default;

void TfrmVisualizarRelatorio::IrParaPagina(int pagina) {
    // Pages out of range and the page already shown are ignored, so they cause no redraw.
    if (pagina < 0 || pagina >= m_Documento->Paginas() || pagina == m_Pagina)
        return;
    m_Pagina = pagina;
    Desenhar();
}

void TfrmVisualizarRelatorio::DefinirZoom(int percentual) {
    if (percentual <= 0 || percentual == m_Zoom)
        return;
    // m_Zoom is stored before the combo moves. setCurrentIndex fires currentIndexChanged, which
    // calls back here and returns at the equality test instead of drawing twice. A value missing
    // from kZooms is still applied, and the combo stays where it was.
    m_Zoom = percentual;
    const int indice = m_Zooms->findData(percentual);
    if (indice >= 0 && indice != m_Zooms->currentIndex())
        m_Zooms->setCurrentIndex(indice);
    Desenhar();
}

void TfrmVisualizarRelatorio::Desenhar() {
    const int paginas = m_Documento->Paginas();
    // Pixel width = sheet width × 96/254 × zoom/100. For a sheet 2100 wide at 150 %, that is 2100
    // × 0.378 × 1.5 ≈ 1190 pixels.
    const int largura = static_cast<int>(TDocumento::Folha(m_Documento->Paisagem()).width() *
                                         kPixelsPorDecimoMm * m_Zoom / 100.0);
    const QImage imagem = TImagemDocumento::Pagina(*m_Documento, m_Pagina, largura);
    m_Folha->setPixmap(QPixmap::fromImage(imagem));
    m_Folha->resize(imagem.size());
    // With no pages the label reads "Página 0 de 0" and all four paging buttons end up disabled.
    m_Posicao->setText(QStringLiteral("Página %1 de %2").arg(paginas == 0 ? 0 : m_Pagina + 1).arg(paginas));
    m_Primeira->setEnabled(m_Pagina > 0);
    m_Anterior->setEnabled(m_Pagina > 0);
    m_Proxima->setEnabled(m_Pagina + 1 < paginas);
    m_Ultima->setEnabled(m_Pagina + 1 < paginas);
}

void TfrmVisualizarRelatorio::Imprimir(QPrinter& impressora) const {
    // With full page set, the painter covers the whole sheet, margins included, which matches
    // fullRectPixels below.
    impressora.setFullPage(true);
    impressora.setPageOrientation(m_Documento->Paisagem() ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter pintor;
    // If the painter cannot begin on the printer, nothing is printed and no message is shown.
    if (!pintor.begin(&impressora))
        return;
    int primeira = 0;
    int ultima = m_Documento->Paginas() - 1;
    // The dialog numbers pages from 1. Pages 2 to 9 of a 5-page document become indices 1 to 4,
    // with the end clamped to the last page. A fromPage of 0 means no range was chosen, so every
    // page prints.
    if (impressora.printRange() == QPrinter::PageRange && impressora.fromPage() > 0) {
        primeira = impressora.fromPage() - 1;
        ultima = std::min(ultima, impressora.toPage() - 1);
    } else if (impressora.printRange() == QPrinter::CurrentPage) {
        primeira = ultima = m_Pagina;
    }
    // With no pages, ultima is -1 and the loop does not run.
    for (int pagina = primeira; pagina <= ultima; ++pagina) {
        // A new sheet starts before every page but the first, so no blank sheet leads the job.
        if (pagina > primeira)
            impressora.newPage();
        // save/restore keeps the transform that Preparar sets from piling up from one page to the
        // next.
        pintor.save();
        const QRect area = impressora.pageLayout().fullRectPixels(impressora.resolution());
        TDocumento::Preparar(pintor, area.size(), m_Documento->Paisagem());
        m_Documento->DesenharPagina(pintor, pagina);
        pintor.restore();
    }
    pintor.end();
}

void TfrmVisualizarRelatorio::AbrirImpressao() {
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(m_Documento->Titulo());
    QPrintDialog dialogo(&impressora, this);
    // Offers the page shown in the preview as a choice; Imprimir handles it through CurrentPage.
    dialogo.setOption(QAbstractPrintDialog::PrintCurrentPage);
    // At least 1, so the range stays valid even for an empty document.
    dialogo.setMinMax(1, std::max(1, m_Documento->Paginas()));
    if (dialogo.exec() == QDialog::Accepted)
        Imprimir(impressora);
}

bool TfrmVisualizarRelatorio::SalvarPdf(const QString& caminho) {
    QString erro;
    if (TSaidaPdf::Gravar(*m_Documento, caminho, erro))
        return true;
    // erro carries the text Gravar filled in; the box uses the program title as its caption.
    QMessageBox::warning(this, QStringLiteral("ZORV Eletrônica"), erro);
    return false;
}

void TfrmVisualizarRelatorio::AbrirSalvarPdf() {
    const QString caminho = QFileDialog::getSaveFileName(this, QStringLiteral("Salvar como PDF"),
                                                         m_Documento->Titulo() + QStringLiteral(".pdf"),
                                                         QStringLiteral("Documentos PDF (*.pdf)"));
    // An empty path means the file dialog was cancelled.
    if (!caminho.isEmpty())
        SalvarPdf(caminho);
}
