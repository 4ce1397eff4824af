/*
 * Draws one worker receipt per page from top to bottom with a single running y coordinate. Each
 * block advances y by its own height; Secao returns the y under its band, while Par draws a
 * caption-and-text pair without moving y. The page is upright A4 with a 120-unit margin. The grid
 * reuses the row and column captions of TComprovanteImpresso and reads its values by the same
 * indices.
 */
#include "TDocumentoComprovante.h"

#include <QPainter>

namespace {

constexpr int kMargem = 120;
// 2100 - 2 * 120 = 1860 units of usable width, so each half column of pairs is 930 units wide.
constexpr int kLargura = TDocumento::kLarguraA4 - 2 * kMargem;
constexpr int kLinha = 50;

// A section: its title on a shaded band; answers the y under it.
int Secao(QPainter& pintor, int y, const QString& titulo) {
    // The band is kLinha (50) high, and the returned y leaves 10 more units under it, so the next
    // line starts 60 below.
    pintor.fillRect(QRect(kMargem, y, kLargura, kLinha), QColor(220, 220, 220));
    pintor.setFont(TDocumento::Fonte(30, true));
    pintor.drawText(QRect(kMargem + 15, y, kLargura - 30, kLinha), Qt::AlignLeft | Qt::AlignVCenter, titulo);
    return y + kLinha + 10;
}

// Caption and text on one line of a column.
void Par(QPainter& pintor, int x, int y, int largura, const QString& legenda, const QString& texto) {
    pintor.setFont(TDocumento::Fonte(27, true));
    // The text starts after the caption's measured width plus 10, so the width must be measured
    // while the bold caption font is still set, before switching to the regular one.
    const int larguraLegenda = pintor.fontMetrics().horizontalAdvance(legenda) + 10;
    pintor.drawText(QRect(x, y, largura, kLinha), Qt::AlignLeft | Qt::AlignVCenter, legenda);
    pintor.setFont(TDocumento::Fonte(27));
    pintor.drawText(QRect(x + larguraLegenda, y, largura - larguraLegenda, kLinha),
                    Qt::AlignLeft | Qt::AlignVCenter, texto);
}

} // namespace

TDocumentoComprovante::TDocumentoComprovante(std::vector<TComprovanteImpresso> comprovantes,
                                             TCabecalhoImpressao cabecalho)
    : m_Comprovantes(std::move(comprovantes)), m_Cabecalho(std::move(cabecalho)) {}

QString TDocumentoComprovante::Titulo() const {
    // With no receipts, a default receipt supplies the title; its quitada is false, so this gives
    // the "Demonstrativo" heading.
    return m_Comprovantes.empty() ? TComprovanteImpresso().Titulo() : m_Comprovantes.front().Titulo();
}

void TDocumentoComprovante::DesenharPagina(QPainter& pintor, int pagina) const {
    // A page index outside the list leaves the painter untouched.
    if (pagina < 0 || pagina >= Paginas())
        return;
    const TComprovanteImpresso& c = m_Comprovantes[static_cast<size_t>(pagina)];
    pintor.setPen(Qt::black);
    int y = kMargem;
    pintor.setFont(Fonte(40, true));
    pintor.drawText(QRect(kMargem, y, kLargura, 60), Qt::AlignCenter, c.Titulo());
    y += 70;
    pintor.setFont(Fonte(26));
    pintor.drawText(QRect(kMargem, y, kLargura, 40), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("Gerada em ") + m_Cabecalho.Data() + QStringLiteral(" ") +
                        m_Cabecalho.Hora() + QStringLiteral("   ") + m_Cabecalho.VersaoAplicativo());
    // The identifier sits on the right half of the generation line, 5 units higher, drawn before y
    // moves past that line.
    Par(pintor, kMargem + kLargura / 2, y - 5, kLargura / 2, QStringLiteral("Identificador:  "),
        c.identificador);
    y += 60;

    const int meio = kMargem + kLargura / 2;
    const int metade = kLargura / 2;
    y = Secao(pintor, y, QStringLiteral("Dados do Empregador"));
    Par(pintor, kMargem, y, kLargura, QStringLiteral("Razão Social:"), c.razaoSocial);
    y += kLinha;
    Par(pintor, kMargem, y, metade, QStringLiteral("CNPJ/CEI:"), c.inscricao);
    Par(pintor, meio, y, metade, QStringLiteral("CNAE:"), c.cnae);
    y += kLinha;
    Par(pintor, kMargem, y, kLargura, QStringLiteral("Logradouro:"), c.logradouro);
    y += kLinha;
    Par(pintor, kMargem, y, metade, QStringLiteral("CEP: "), c.cep);
    Par(pintor, meio, y, metade, QStringLiteral("Bairro:"), c.bairro);
    y += kLinha;
    Par(pintor, kMargem, y, metade, QStringLiteral("Cidade:"), c.cidade);
    // UF, FPAS and Simples share the right half in thirds of 930 / 3 = 310 units each.
    Par(pintor, meio, y, metade / 3, QStringLiteral("UF:"), c.uf);
    Par(pintor, meio + metade / 3, y, metade / 3, QStringLiteral("FPAS: "), c.fpas);
    Par(pintor, meio + 2 * metade / 3, y, metade / 3, QStringLiteral("Simples: "), c.simples);
    y += kLinha;
    Par(pintor, kMargem, y, kLargura, QStringLiteral("CNPJ/CEI Tomador de serviço: "), c.tomador);
    y += kLinha + 20;

    y = Secao(pintor, y, QStringLiteral("Dados do Trabalhador"));
    Par(pintor, kMargem, y, metade, QStringLiteral("Nome:"), c.nome);
    Par(pintor, meio, y, metade, QStringLiteral("PIS/PASEP:"), c.pis);
    y += kLinha;
    Par(pintor, kMargem, y, metade, QStringLiteral("Admissão:"), c.admissao);
    Par(pintor, meio, y, metade, QStringLiteral("Data Opcão:"), c.opcao);
    y += kLinha;
    Par(pintor, kMargem, y, metade, QStringLiteral("Data Nascimento:"), c.nascimento);
    Par(pintor, meio, y, metade, QStringLiteral("Categoria:"), c.categoria);
    y += kLinha;
    Par(pintor, kMargem, y, metade, QStringLiteral("CTPS:"), c.ctps);
    Par(pintor, meio, y, metade, QStringLiteral("Movimentação:"), c.movimentacao);
    y += kLinha;
    Par(pintor, kMargem, y, metade, QStringLiteral("Aviso Prévio: "), c.avisoPrevio);
    Par(pintor, meio, y, metade, QStringLiteral("Dissídio/Acordo:"), c.dissidio);
    y += kLinha + 20;

    // The financial grid.
    y = Secao(pintor, y, QStringLiteral("Informações Financeiras"));
    // The caption column is 420 wide, and each of the four amount columns gets (1860 - 420) / 4 =
    // 360 units.
    const int primeira = 420;
    const int coluna = (kLargura - primeira) / TComprovanteImpresso::kColunas;
    pintor.setPen(QPen(Qt::black, 2));
    pintor.setFont(Fonte(25, true));
    const QStringList colunas = TComprovanteImpresso::TitulosColunas();
    for (int i = 0; i < TComprovanteImpresso::kColunas; ++i) {
        // The header cells are kLinha + 20 = 70 units high and word-wrapped, giving the longer
        // column titles room for a second line.
        const QRect celula(kMargem + primeira + i * coluna, y, coluna, kLinha + 20);
        pintor.drawRect(celula);
        pintor.drawText(celula.adjusted(5, 0, -5, 0), Qt::AlignCenter | Qt::TextWordWrap, colunas[i]);
    }
    y += kLinha + 20;
    const QStringList linhas = TComprovanteImpresso::TitulosLinhas();
    for (int l = 0; l < TComprovanteImpresso::kLinhas; ++l) {
        const QRect titulo(kMargem, y, primeira, kLinha);
        pintor.drawRect(titulo);
        // The font is set inside the loop because bold captions and regular amounts alternate on
        // every row.
        pintor.setFont(Fonte(26, true));
        pintor.drawText(titulo.adjusted(10, 0, -10, 0), Qt::AlignLeft | Qt::AlignVCenter, linhas[l]);
        pintor.setFont(Fonte(27));
        for (int i = 0; i < TComprovanteImpresso::kColunas; ++i) {
            const QRect celula(kMargem + primeira + i * coluna, y, coluna, kLinha);
            pintor.drawRect(celula);
            // Amounts sit against the right edge with a 15-unit inset, so the figures of a column
            // line up.
            pintor.drawText(celula.adjusted(10, 0, -15, 0), Qt::AlignRight | Qt::AlignVCenter,
                            c.valores[static_cast<size_t>(l)][static_cast<size_t>(i)]);
        }
        y += kLinha;
    }
    y += 15;
    Par(pintor, kMargem, y, metade, QStringLiteral("Valor Trabalhador: "), c.valorTrabalhador);
    Par(pintor, meio, y, metade, QStringLiteral("Valor Devido pela Empresa: "), c.valorEmpresa);
    y += kLinha;
    pintor.setFont(Fonte(25));
    pintor.drawText(QRect(kMargem, y, kLargura, kLinha), Qt::AlignLeft | Qt::AlignVCenter,
                    QStringLiteral("Cabe ao trabalhador os valores de Depósito e JAM"));
    y += kLinha + 20;

    // Only a settled receipt gets the payment band; otherwise the page ends with the note.
    if (c.quitada) {
        y = Secao(pintor, y, QStringLiteral("Informações de Pagamento da Guia"));
        Par(pintor, kMargem, y, metade, QStringLiteral("Banco/Agência:"), c.bancoAgencia);
        Par(pintor, meio, y, metade, QStringLiteral("Data de Quitação:"), c.quitacao);
    }
}
