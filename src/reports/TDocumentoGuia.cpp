/*
 * Draws each guide as one page holding two copies, the company's in the top half and the bank's in
 * the bottom half, split by a dashed cut line. DesenharVia draws one copy offset by via times half
 * the sheet height, so both copies share one layout. AreaCodigoBarras and AreaLogo compute the
 * same positions the drawing uses. The bar code's wide element grows from 2 units on the company's
 * copy to 3 on the bank's.
 */
#include "TDocumentoGuia.h"

#include "TCodigoBarrasI25.h"

#include <QPainter>

namespace {

constexpr int kMargem = 80;
// 2970 / 2 = 1485 units for each copy.
constexpr int kAlturaVia = TDocumento::kAlturaA4 / 2;
constexpr int kLargura = TDocumento::kLarguraA4 - 2 * kMargem;
constexpr int kLinha = 105; // height of a row of field boxes
constexpr int kTopoCampos = 195;
// The digit line starts 195 + 5 * 105 + 110 = 830 units below the top of a copy, under the five
// rows of field boxes.
constexpr int kTopoCodigo = kTopoCampos + 5 * kLinha + 110;

// A field box: its caption small at the top, its text under it.
void Campo(QPainter& pintor, const QRect& caixa, const QString& legenda, const QString& texto,
           Qt::Alignment alinhamento = Qt::AlignLeft) {
    // Pen and brush are set for every box, so the outline is always a solid 3-unit line whatever
    // pen the painter held before.
    pintor.setPen(QPen(Qt::black, 3));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawRect(caixa);
    pintor.setFont(TDocumento::Fonte(24));
    pintor.drawText(caixa.adjusted(10, 5, -10, 0), Qt::AlignLeft | Qt::AlignTop, legenda);
    pintor.setFont(TDocumento::Fonte(32, true));
    // The text box begins 40 units down, under the caption; the alignment passed in only chooses
    // the horizontal side, and the text is always centred vertically.
    pintor.drawText(caixa.adjusted(10, 40, -10, -5), alinhamento | Qt::AlignVCenter, texto);
}

} // namespace

TDocumentoGuia::TDocumentoGuia(std::vector<TGuiaImpressa> guias, TCabecalhoImpressao cabecalho, QImage logo)
    : m_Guias(std::move(guias)), m_Cabecalho(std::move(cabecalho)), m_Logo(std::move(logo)) {}

QRectF TDocumentoGuia::AreaCodigoBarras(int via, const QString& codigoBarras) {
    // Copy 0 uses wide elements of 2 units; any other copy uses 3.
    const int largo = via == 0 ? TCodigoBarrasI25::kLargoEmpresa : TCodigoBarrasI25::kLargoBanco;
    const double largura = TCodigoBarrasI25::LarguraTotal(codigoBarras, largo) * kUnidadeBarras;
    // The top is the digit-line row plus 75, under the "Código de Barras" caption; for the bank's
    // copy that is 1485 + 830 + 75 = 2390, and the height is 50 * 4 = 200 units.
    return QRectF(kMargem + 60, via * kAlturaVia + kTopoCodigo + 75, largura,
                  TCodigoBarrasI25::kAltura * kUnidadeBarras);
}

QRect TDocumentoGuia::AreaLogo() {
    // The logo takes 240 x 80 units at the top left of the bank's copy, at (80, 1565).
    return QRect(kMargem, kAlturaVia + kMargem, 240, 80);
}

void TDocumentoGuia::DesenharVia(QPainter& pintor, const TGuiaImpressa& guia, int via) const {
    const int topo = via * kAlturaVia + kMargem;
    const int x = kMargem;
    // Title band: logo (bank's copy), title, copy, generation moment and version.
    int xTitulo = x;
    // The logo appears only on the bank's copy and only when an image was given; the title then
    // moves 260 units right to clear it.
    if (via == 1 && !m_Logo.isNull()) {
        pintor.drawImage(AreaLogo(), m_Logo);
        xTitulo += AreaLogo().width() + 20;
    }
    pintor.setPen(Qt::black);
    pintor.setFont(Fonte(44, true));
    pintor.drawText(QRect(xTitulo, topo, 1000, 60), Qt::AlignLeft | Qt::AlignVCenter, Titulo());
    // The copy's name shares the title's line, drawn against the right edge across the full width.
    pintor.drawText(QRect(x, topo, kLargura, 60), Qt::AlignRight | Qt::AlignVCenter,
                    via == 0 ? QStringLiteral("Via Empresa") : QStringLiteral("Via Banco"));
    pintor.setFont(Fonte(24));
    pintor.drawText(QRect(xTitulo, topo + 65, 1200, 35), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("Gerada em ") + m_Cabecalho.Data() + QStringLiteral(" ") +
                        m_Cabecalho.Hora() + QStringLiteral("   ") + m_Cabecalho.VersaoAplicativo());
    if (via == 1) {
        pintor.setFont(Fonte(26, true));
        pintor.drawText(QRect(x, topo + 65, kLargura, 35), Qt::AlignRight | Qt::AlignVCenter,
                        QStringLiteral("Atenção: não receber após Validade"));
    }

    const int y = via * kAlturaVia + kTopoCampos;
    // q = 1840 / 4 = 460 units; the boxes are laid on quarters and eighths of the width, for
    // example CEP from x 80 to 540.
    const int q = kLargura / 4;
    Campo(pintor, QRect(x, y, 3 * q, kLinha), QStringLiteral("01 - Razão social/Nome"), guia.razaoSocial);
    Campo(pintor, QRect(x + 3 * q, y, kLargura - 3 * q, kLinha), QStringLiteral("02 - CNPJ/CEI"),
          guia.inscricao);
    Campo(pintor, QRect(x, y + kLinha, 3 * q, kLinha),
          QStringLiteral("03 - Endereço (logradouro, nº, andar, apartamento)"), guia.endereco);
    Campo(pintor, QRect(x + 3 * q, y + kLinha, kLargura - 3 * q, kLinha),
          QStringLiteral("04 - Contato/DDD/telefone"), guia.contato);
    Campo(pintor, QRect(x, y + 2 * kLinha, q, kLinha), QStringLiteral("05 - CEP"), guia.cep);
    Campo(pintor, QRect(x + q, y + 2 * kLinha, q, kLinha), QStringLiteral("06 - Bairro/distrito"),
          guia.bairro);
    Campo(pintor, QRect(x + 2 * q, y + 2 * kLinha, q + q / 2, kLinha), QStringLiteral("07 - Município"),
          guia.municipio);
    Campo(pintor, QRect(x + 3 * q + q / 2, y + 2 * kLinha, kLargura - 3 * q - q / 2, kLinha),
          QStringLiteral("08 - UF"), guia.uf);
    Campo(pintor, QRect(x, y + 3 * kLinha, q / 2, kLinha), QStringLiteral("09 - FPAS"), guia.fpas);
    Campo(pintor, QRect(x + q / 2, y + 3 * kLinha, q / 2, kLinha), QStringLiteral("10 - Simples"),
          guia.simples);
    Campo(pintor, QRect(x + q, y + 3 * kLinha, 2 * q, kLinha), QStringLiteral("11- Identificador"),
          guia.identificador);
    Campo(pintor, QRect(x + 3 * q, y + 3 * kLinha, kLargura - 3 * q, kLinha),
          QStringLiteral("12- Total a Recolher"), guia.total, Qt::AlignRight);
    Campo(pintor, QRect(x, y + 4 * kLinha, q, kLinha), QStringLiteral("13- Data de Validade ="),
          guia.validade);
    Campo(pintor, QRect(x + q, y + 4 * kLinha, q, kLinha), QStringLiteral("14 - Qtde Trabalhadores"),
          guia.trabalhadores, Qt::AlignRight);
    // The authentication box runs from the middle of the copy to its right edge and is 195 units
    // tall, ending at 810, just above the digit line at 830.
    Campo(pintor, QRect(x + 2 * q, y + 4 * kLinha, kLargura - 2 * q, kLinha + 90),
          QStringLiteral("Autenticação mecânica"), QString());

    // The digit line and the bar code.
    const int yCodigo = via * kAlturaVia + kTopoCodigo;
    pintor.setPen(Qt::black);
    pintor.setFont(Fonte(40, true));
    pintor.drawText(QRect(x, yCodigo, kLargura, 60), Qt::AlignLeft | Qt::AlignVCenter, guia.linhaDigitavel);
    pintor.setFont(Fonte(24));
    pintor.drawText(QRect(x, yCodigo + 45, 1000, 30), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("Código de Barras"));
    // Bars are drawn only for a 44-character code, so an empty code prints the digit line and
    // caption with no bars.
    if (guia.codigoBarras.size() == 44) {
        const QRectF area = AreaCodigoBarras(via, guia.codigoBarras);
        // The origin comes from AreaCodigoBarras, so the area that method reports is exactly where
        // these bars land.
        TCodigoBarrasI25::Desenhar(pintor, area.topLeft(), kUnidadeBarras, guia.codigoBarras,
                                   via == 0 ? TCodigoBarrasI25::kLargoEmpresa
                                            : TCodigoBarrasI25::kLargoBanco);
    }
}

void TDocumentoGuia::DesenharPagina(QPainter& pintor, int pagina) const {
    if (pagina < 0 || pagina >= Paginas())
        return;
    const TGuiaImpressa& guia = m_Guias[static_cast<size_t>(pagina)];
    DesenharVia(pintor, guia, 0);
    // The cut line between the copies.
    pintor.setPen(QPen(Qt::black, 2, Qt::DashLine));
    // The dashed line lies at 1485, the border between the copies, and stops 40 units short of
    // each side of the sheet.
    pintor.drawLine(kMargem / 2, kAlturaVia, kLarguraA4 - kMargem / 2, kAlturaVia);
    DesenharVia(pintor, guia, 1);
}
