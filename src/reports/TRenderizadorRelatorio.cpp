/*
 * Draws a TRelatorio on pages. The constructor paginates the lines once against the room left
 * below the header and fixes the column edges. DesenharPagina then draws the header and the slice
 * of lines that starts at that page's entry in m_Inicios. Pagination, AlturaCabecalho and the
 * drawing share the same Alturas and header arithmetic, so the lines chosen for a page fit between
 * its header and bottom margin.
 */
#include "TRenderizadorRelatorio.h"

#include <QPainter>

namespace {

constexpr int kLinhaCabecalho = 45;
constexpr int kFonteTitulo = 40;
constexpr int kFonteTexto = 28;

QString TresDigitos(int numero) {
    return QStringLiteral("%1").arg(numero, 3, 10, QChar(u'0'));
}

} // namespace

TRenderizadorRelatorio::TRenderizadorRelatorio(TRelatorio relatorio, TCabecalhoImpressao cabecalho)
    : m_Relatorio(std::move(relatorio)), m_Cabecalho(std::move(cabecalho)) {
    const QSize folha = Folha(m_Relatorio.paisagem);
    // The room for lines is the sheet height less the top and bottom margins and the height of the
    // header that DesenharCabecalho draws.
    m_Inicios = TPaginacaoRelatorio::Paginar(m_Relatorio.linhas, Alturas(),
                                             folha.height() - 2 * kMargem - AlturaCabecalho());
    int soma = 0;
    for (const TColunaRelatorio& coluna : m_Relatorio.colunas)
        soma += coluna.largura;
    const int largura = folha.width() - 2 * kMargem;
    int acumulado = 0;
    m_Colunas.push_back(kMargem);
    // Each edge comes from the cumulative width instead of summing rounded widths, so rounding
    // does not pile up and the last edge falls exactly on the right margin. Example: 2000 units of
    // usable width and widths 6, 18, 17, 59 (sum 100) give edges 100, 220, 580, 920, 2100. A zero
    // sum puts every edge at the margin instead of dividing by zero.
    for (const TColunaRelatorio& coluna : m_Relatorio.colunas) {
        acumulado += coluna.largura;
        m_Colunas.push_back(kMargem + (soma == 0 ? 0 : largura * acumulado / soma));
    }
}

TPaginacaoRelatorio::TAlturas TRenderizadorRelatorio::Alturas() {
    return {55, 40, 50, 40};
}

// Must match the advances of DesenharCabecalho. It counts four fixed lines (company and date,
// title and hour, page, version), one per header line and one for a subtitle, plus 20 for the rule
// and one line plus 30 for the column titles. Example: two header lines, no subtitle, with columns
// give 6 × 45 + 20 + 75 = 365.
int TRenderizadorRelatorio::AlturaCabecalho() const {
    const int linhas =
        4 + static_cast<int>(m_Relatorio.cabecalho.size()) + (m_Relatorio.subtitulo.isEmpty() ? 0 : 1);
    return linhas * kLinhaCabecalho + 20 + (m_Relatorio.colunas.empty() ? 0 : kLinhaCabecalho + 30);
}

int TRenderizadorRelatorio::DesenharCabecalho(QPainter& pintor, int pagina) const {
    const QSize folha = Folha(m_Relatorio.paisagem);
    const int direita = folha.width() - kMargem;
    const int largura = direita - kMargem;
    int y = kMargem;
    // Left and right texts are drawn in bold text size across the full width. The centre text sits
    // in a band inset by 400 on each side, in the larger title font when negrito is set. Empty
    // texts are skipped, and each call moves y down one header line.
    auto linha = [&](const QString& esquerda, const QString& centro, const QString& lado, bool negrito) {
        pintor.setFont(Fonte(kFonteTexto, true));
        if (!esquerda.isEmpty())
            pintor.drawText(QRect(kMargem, y, largura, kLinhaCabecalho), Qt::AlignLeft | Qt::AlignVCenter,
                            esquerda);
        if (!lado.isEmpty())
            pintor.drawText(QRect(kMargem, y, largura, kLinhaCabecalho), Qt::AlignRight | Qt::AlignVCenter,
                            lado);
        pintor.setFont(Fonte(negrito ? kFonteTitulo : kFonteTexto, negrito));
        if (!centro.isEmpty())
            pintor.drawText(QRect(kMargem + 400, y, largura - 800, kLinhaCabecalho), Qt::AlignCenter, centro);
        y += kLinhaCabecalho;
    };
    linha(m_Cabecalho.Empresa(), QString(), QStringLiteral("DATA: ") + m_Cabecalho.Data(), false);
    linha(QString(), m_Relatorio.titulo, QStringLiteral("HORA: ") + m_Cabecalho.Hora(), true);
    if (!m_Relatorio.subtitulo.isEmpty())
        linha(QString(), m_Relatorio.subtitulo, QString(), true);
    // Pages are numbered from 1 and padded to three digits, as in "PAG: 002/010".
    linha(QString(), QString(),
          QStringLiteral("PAG: ") + TresDigitos(pagina + 1) + QStringLiteral("/") + TresDigitos(Paginas()),
          false);
    pintor.setFont(Fonte(kFonteTexto));
    pintor.drawText(QRect(kMargem, y, largura, kLinhaCabecalho), Qt::AlignLeft | Qt::AlignVCenter,
                    m_Cabecalho.VersaoAplicativo());
    y += kLinhaCabecalho;
    for (const QString& texto : m_Relatorio.cabecalho) {
        pintor.setFont(Fonte(kFonteTexto, true));
        pintor.drawText(QRect(kMargem, y, largura, kLinhaCabecalho), Qt::AlignLeft | Qt::AlignVCenter, texto);
        y += kLinhaCabecalho;
    }
    pintor.setPen(QPen(Qt::black, 4));
    pintor.drawLine(kMargem, y + 10, direita, y + 10);
    y += 20;
    if (!m_Relatorio.colunas.empty()) {
        pintor.setFont(Fonte(kFonteTexto - 2, true));
        for (size_t i = 0; i < m_Relatorio.colunas.size(); ++i) {
            const TColunaRelatorio& coluna = m_Relatorio.colunas[i];
            pintor.drawText(QRect(m_Colunas[i] + 5, y, m_Colunas[i + 1] - m_Colunas[i] - 10, kLinhaCabecalho),
                            (coluna.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                            coluna.titulo);
        }
        y += kLinhaCabecalho;
        pintor.drawLine(kMargem, y + 10, direita, y + 10);
        y += 30;
    }
    pintor.setPen(QPen(Qt::black));
    return y;
}

void TRenderizadorRelatorio::DesenharLinha(QPainter& pintor, const TLinhaRelatorio& linha, int y) const {
    // Without columns the only edge is the margin itself, so bands then run to the sheet's right
    // margin.
    const int direita =
        m_Colunas.back() > kMargem ? m_Colunas.back() : Folha(m_Relatorio.paisagem).width() - kMargem;
    const int altura = Alturas().Da(linha);
    const QRect faixa(kMargem, y, direita - kMargem, altura);
    switch (linha.tipo) {
    case TLinhaRelatorio::TTipo::Grupo:
        pintor.fillRect(faixa.adjusted(0, 5, 0, -5), QColor(225, 225, 225));
        pintor.setFont(Fonte(kFonteTexto, true));
        pintor.drawText(faixa.adjusted(10, 0, -10, 0), Qt::AlignLeft | Qt::AlignVCenter,
                        linha.textos.value(0));
        break;
    case TLinhaRelatorio::TTipo::Detalhe:
        pintor.setFont(Fonte(kFonteTexto - 2));
        // m_Colunas holds one more edge than there are columns, so this bound drops any texts
        // beyond the last column.
        for (qsizetype i = 0; i < linha.textos.size() && i + 1 < static_cast<qsizetype>(m_Colunas.size());
             ++i) {
            const bool aDireita = m_Relatorio.colunas[static_cast<size_t>(i)].direita;
            pintor.drawText(
                QRect(m_Colunas[static_cast<size_t>(i)] + 5, y,
                      m_Colunas[static_cast<size_t>(i) + 1] - m_Colunas[static_cast<size_t>(i)] - 10, altura),
                (aDireita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, linha.textos[i]);
        }
        break;
    case TLinhaRelatorio::TTipo::Total:
        pintor.setFont(Fonte(kFonteTexto, true));
        pintor.drawLine(kMargem, y + 5, direita, y + 5);
        pintor.drawText(faixa.adjusted(10, 5, -10, 0), Qt::AlignLeft | Qt::AlignVCenter,
                        linha.textos.value(0));
        pintor.drawText(faixa.adjusted(10, 5, -5, 0), Qt::AlignRight | Qt::AlignVCenter,
                        linha.textos.value(1));
        break;
    case TLinhaRelatorio::TTipo::Nota:
        pintor.setFont(Fonte(kFonteTexto - 2));
        pintor.drawText(faixa.adjusted(10, 0, -10, 0), Qt::AlignLeft | Qt::AlignVCenter,
                        linha.textos.value(0));
        break;
    }
}

void TRenderizadorRelatorio::DesenharPagina(QPainter& pintor, int pagina) const {
    // Pages outside 0..Paginas()-1 draw nothing. A page's lines run from its start index to the
    // next page's, or to the end for the last page, and y advances by the same heights the
    // pagination used.
    if (pagina < 0 || pagina >= Paginas())
        return;
    int y = DesenharCabecalho(pintor, pagina);
    const size_t inicio = static_cast<size_t>(m_Inicios[static_cast<size_t>(pagina)]);
    const size_t fim = static_cast<size_t>(pagina) + 1 < m_Inicios.size()
                           ? static_cast<size_t>(m_Inicios[static_cast<size_t>(pagina) + 1])
                           : m_Relatorio.linhas.size();
    for (size_t i = inicio; i < fim; ++i) {
        DesenharLinha(pintor, m_Relatorio.linhas[i], y);
        y += Alturas().Da(m_Relatorio.linhas[i]);
    }
}
