/*
 * Renders a two-company listing to PDF, both upright and landscape. Each file is inspected with
 * the Poppler command-line tools pdfinfo, pdftotext and pdffonts, called through ExecutarPoppler.
 * These check the page count, the A4 size and orientation, the header text on every page, and that
 * every font is embedded. A second test moves the second company's group line through each
 * position near the end of the first page. It then checks that the breaks reported by Inicios
 * never leave a group line as a page's last line. Each test calls AplicacaoGrafica before any
 * rendering.
 */
#include "TRenderizadorRelatorio.h"

#include "TAplicacaoGrafica.h"
#include "TFerramentasPdf.h"
#include "TImpressaoTexto.h"
#include "TSaidaPdf.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Fixed version texts and timestamp, so the DATA, HORA and version lines searched for in the PDF
// text are known in advance.
const TCabecalhoImpressao kCabecalho{QStringLiteral("2.0.5 "), QStringLiteral("2.0.5  - 22/09/2010"),
                                     QDateTime(QDate(2026, 12, 13), QTime(9, 45, 7))};

// Two companies of many workers each, with a total per company: three upright pages.
TRelatorio Listagem(bool paisagem) {
    TRelatorio relatorio;
    relatorio.titulo = QStringLiteral("RELAÇÃO DE TESTE");
    relatorio.paisagem = paisagem;
    relatorio.cabecalho << QStringLiteral("RESPONSÁVEL: 11.222.333/0001-81 - ESCRITÓRIO");
    relatorio.colunas = {{QStringLiteral("TRABALHADOR"), 4, false}, {QStringLiteral("VALOR"), 1, true}};
    // Each company adds one group line, 70 detail lines and one total line, 72 lines in all. The
    // two companies make 144 lines.
    for (int empresa = 1; empresa <= 2; ++empresa) {
        relatorio.linhas.push_back(TLinhaRelatorio::Grupo(QStringLiteral("EMPRESA: %1").arg(empresa)));
        for (int i = 1; i <= 70; ++i)
            relatorio.linhas.push_back(
                TLinhaRelatorio::Detalhe({QStringLiteral("TRABALHADOR %1.%2").arg(empresa).arg(i), "1,00"}));
        relatorio.linhas.push_back(TLinhaRelatorio::Total(QStringLiteral("TOTAL RECOLHIDO"), "70,00"));
    }
    return relatorio;
}

} // namespace

TEST(TRenderizadorRelatorioTest, PdfEmA4ComTextoSelecionavelEFontesEmbutidas) {
    AplicacaoGrafica();
    QTemporaryDir pasta;
    for (const bool paisagem : {false, true}) {
        // The page layout is computed once here; both Gravar and Paginas use this same object.
        const TRenderizadorRelatorio documento(Listagem(paisagem), kCabecalho);
        const QString caminho = pasta.filePath(paisagem ? "deitado.pdf" : "em-pe.pdf");
        QString erro;
        ASSERT_TRUE(TSaidaPdf::Gravar(documento, caminho, erro)) << erro.toStdString();
        const int paginas = documento.Paginas();
        // The landscape page holds fewer lines, so the same 144 lines need four pages instead of
        // three.
        EXPECT_EQ(paginas, paisagem ? 4 : 3);

        const QString info = ExecutarPoppler("pdfinfo", {caminho});
        ASSERT_FALSE(info.isEmpty()) << "pdfinfo";
        // The page count pdfinfo reads from the file must equal the count the renderer reports.
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(paginas))));
        // Captures width and height in points; the page is landscape exactly when the width is the
        // larger.
        const QRegularExpressionMatch folha =
            QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts \\(A4\\)"))
                .match(info);
        ASSERT_TRUE(folha.hasMatch()) << info.toStdString();
        EXPECT_EQ(folha.captured(1).toDouble() > folha.captured(2).toDouble(), paisagem)
            << info.toStdString();
        EXPECT_TRUE(info.contains("RELAÇÃO DE TESTE"));

        // Every comparison below uses simplified text, so differences in the spacing that
        // "-layout" keeps do not matter.
        const QString texto = ExecutarPoppler("pdftotext", {"-layout", caminho, "-"});
        for (const QString& esperado :
             {QStringLiteral("ZORV ELETRÔNICA 2.0.5"), QStringLiteral("DATA: 13/12/2026"),
              QStringLiteral("HORA: 09:45:07"),
              QStringLiteral("PAG: 001/%1").arg(paginas, 3, 10, QChar(u'0')),
              QStringLiteral("PAG: %1/%1").arg(paginas, 3, 10, QChar(u'0')),
              QStringLiteral("Versão do Aplicativo: 2.0.5 - 22/09/2010"), QStringLiteral("RELAÇÃO DE TESTE"),
              QStringLiteral("RESPONSÁVEL: 11.222.333/0001-81"), QStringLiteral("TRABALHADOR 2.70"),
              QStringLiteral("TOTAL RECOLHIDO")})
            EXPECT_TRUE(texto.simplified().contains(esperado.simplified())) << esperado.toStdString();
        // The date line appears once per page, which shows the header is repeated on every page.
        EXPECT_EQ(texto.count(QStringLiteral("DATA: 13/12/2026")), paginas);

        // The first two lines of the pdffonts output are headings; the font rows follow them.
        const QStringList fontes = ExecutarPoppler("pdffonts", {caminho}).split('\n', Qt::SkipEmptyParts);
        ASSERT_GT(fontes.size(), 2);
        for (const QString& linha : fontes.mid(2)) {
            const QStringList campos = linha.split(' ', Qt::SkipEmptyParts);
            ASSERT_GE(campos.size(), 5);
            // The embedded column is counted from the end of the row, so spaces inside the earlier
            // columns cannot shift it.
            EXPECT_EQ(campos[campos.size() - 5], "yes") << linha.toStdString();
        }
    }
}

TEST(TRenderizadorRelatorioTest, GrupoNuncaTerminaUmaPagina) {
    AplicacaoGrafica();
    // Move the second company down line by line: whatever the fill of the first page, no page
    // ends with a company's header.
    for (int antes = 55; antes <= 70; ++antes) {
        TRelatorio relatorio = Listagem(false);
        // Removes 70 - antes detail lines of the first company, just after its group line at index
        // 0. With antes = 55, 15 lines go and 55 remain.
        relatorio.linhas.erase(relatorio.linhas.begin() + 1, relatorio.linhas.begin() + 1 + (70 - antes));
        const TRenderizadorRelatorio documento(relatorio, kCabecalho);
        // Inicios gives the index of each page's first line, so the line at inicio - 1 is the
        // previous page's last line.
        for (const int inicio : documento.Inicios()) {
            if (inicio > 0) {
                EXPECT_NE(relatorio.linhas[static_cast<size_t>(inicio - 1)].tipo,
                          TLinhaRelatorio::TTipo::Grupo)
                    << antes;
            }
        }
    }
}
