/*
 * Drives the report preview window with two documents built here: a guide document holding two
 * identical guides, and a tabular listing of three companies. One test pages through the guide,
 * zooms it and saves it as a PDF. Another opens both documents over a small owner window and
 * checks where the preview lands. The last writes screenshots at 125 % only when ZORV_CAPTURAS is
 * set.
 */
#include "TfrmVisualizarRelatorio.h"

#include "TAplicacaoTeste.h"
#include "TCodigoBarras.h"
#include "TDocumentoGuia.h"
#include "TRenderizadorRelatorio.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const TCabecalhoImpressao kCabecalho{QStringLiteral("2.0.5 "), QStringLiteral("2.0.5  - 22/09/2010"),
                                     QDateTime(QDate(2026, 3, 12), QTime(9, 30))};

std::unique_ptr<TDocumento> Guia() {
    const QString resto = QStringLiteral("0000007168102392026031207153723134445551");
    // The bar code is the prefix "858", then the DigitoModulo11 digit computed over prefix plus
    // rest, then the 40-character rest: 3 + 1 + 40 = 44 characters, of which mid(27) keeps the
    // last 17.
    const QString codigo = QStringLiteral("858") +
                           QString::number(TCodigoBarras::DigitoModulo11(QStringLiteral("858") + resto)) +
                           resto;
    const QString linha = TCodigoBarras::LinhaDigitavel(codigo);
    // The digitable line is shown as four 12-character groups cut at positions 0, 12, 24 and 36,
    // joined by spaces.
    TGuiaImpressa guia{QStringLiteral("CONSTRUTORA GOIÁS LTDA"),
                       QStringLiteral("33.444.555/0001-72"),
                       QStringLiteral("AVENIDA GOIÁS 1000"),
                       QStringLiteral("62-32125566"),
                       QStringLiteral("74.005-010"),
                       QStringLiteral("SETOR CENTRAL"),
                       QStringLiteral("GOIÂNIA"),
                       QStringLiteral("GO"),
                       QStringLiteral("507"),
                       QStringLiteral("1"),
                       codigo.mid(27),
                       QStringLiteral("716,81"),
                       QStringLiteral("12/03/2026"),
                       QStringLiteral("1"),
                       linha.mid(0, 12) + " " + linha.mid(12, 12) + " " + linha.mid(24, 12) + " " +
                           linha.mid(36, 12),
                       codigo};
    // Two copies of the same guide give the two pages the paging test walks through.
    return std::make_unique<TDocumentoGuia>(std::vector<TGuiaImpressa>{guia, guia}, kCabecalho);
}

std::unique_ptr<TDocumento> Listagem() {
    TRelatorio relatorio;
    relatorio.titulo = QStringLiteral("RELAÇÃO DOS ARQUIVOS RESCISÓRIOS ENVIADOS ");
    relatorio.colunas = {{"TRABALHADOR", 34, false}, {"PIS/PASEP", 15, false},    {"ADMISSÃO", 12, false},
                         {"CAT", 5, false},          {"MOVIMENTAÇÃO", 17, false}, {"VALOR", 17, true}};
    const char* nomes[] = {"ANA MARIA DE SOUSA", "BRUNO CARVALHO", "CARLA DIAS", "DAVI ESTEVES",
                           "ELISA FONSECA"};
    // One group line, then for each company a group line, five detail rows and a total: 1 + 3 × 7
    // = 22 lines.
    relatorio.linhas.push_back(
        TLinhaRelatorio::Grupo("DATA ENVIO: 12/03/2026     PROTOCOLO: 12345678.90123456.78901234.56789012"));
    // Both %1 in the company line take e, so e = 2 gives 33.444.552/0001-72 and CONSTRUTORA 2
    // LTDA; a detail row with e = 1 and i = 3 gets 100.00000.01-3.
    for (int e = 0; e < 3; ++e) {
        relatorio.linhas.push_back(TLinhaRelatorio::Grupo(
            QStringLiteral("EMPRESA: 33.444.55%1/0001-72 - CONSTRUTORA %1 LTDA").arg(e)));
        for (int i = 0; i < 5; ++i)
            relatorio.linhas.push_back(
                TLinhaRelatorio::Detalhe({nomes[i], QStringLiteral("100.00000.0%1-%2").arg(e).arg(i),
                                          "01/03/2001", "01", "20/02/2026 - I1", "716,81"}));
        relatorio.linhas.push_back(TLinhaRelatorio::Total("TOTAL RECOLHIDO", "3.584,05"));
    }
    return std::make_unique<TRenderizadorRelatorio>(relatorio, kCabecalho);
}

} // namespace

TEST(TfrmVisualizarRelatorioTest, FolheiaAmpliaESalvaEmPdf) {
    AplicacaoTeste();
    TfrmVisualizarRelatorio janela(Guia());
    janela.show();
    auto* posicao = janela.findChild<QLabel*>("lblPagina");
    auto* folha = janela.findChild<QLabel*>("lblFolha");
    auto* proxima = janela.findChild<QToolButton*>("btnProxima");
    auto* anterior = janela.findChild<QToolButton*>("btnAnterior");
    ASSERT_TRUE(posicao && folha && proxima && anterior);
    EXPECT_EQ(posicao->text(), "Página 1 de 2");
    EXPECT_FALSE(anterior->isEnabled());
    QTest::mouseClick(proxima, Qt::LeftButton);
    // Pagina() counts from zero: the second page is 1 while the label says 2.
    EXPECT_EQ(janela.Pagina(), 1);
    EXPECT_EQ(posicao->text(), "Página 2 de 2");
    EXPECT_FALSE(proxima->isEnabled());
    QTest::mouseClick(anterior, Qt::LeftButton);
    EXPECT_EQ(posicao->text(), "Página 1 de 2");

    // 100 %: 210 mm at 96 dots per inch; 200 % twice as wide.
    const int largura = folha->pixmap().width();
    // 210 mm / 25.4 × 96 ≈ 793.7 pixels, hence 794 with a 2-pixel tolerance.
    EXPECT_NEAR(largura, 794, 2);
    auto* zoom = janela.findChild<QComboBox*>("cbxZoom");
    ASSERT_NE(zoom, nullptr);
    // The entry is looked up by its item data, so 200 must be one of the combo's entries; choosing
    // it has to reach both Zoom() and the page pixmap.
    zoom->setCurrentIndex(zoom->findData(200));
    EXPECT_EQ(janela.Zoom(), 200);
    EXPECT_NEAR(folha->pixmap().width(), 2 * largura, 2);

    QTemporaryDir pasta;
    EXPECT_TRUE(janela.SalvarPdf(pasta.filePath("guia.pdf")));
    QFile pdf(pasta.filePath("guia.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Only the first five bytes are checked: the signature a PDF file opens with.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

// With ZORV_CAPTURAS naming a folder, writes the preview of a guide and of a listing (the
// documentation's screenshots).
// On a small screen the preview opens inside it, over the window that asked for it, portrait
// and landscape alike.
TEST(TfrmVisualizarRelatorioTest, AbreDentroDaTelaPequena) {
    AplicacaoTeste();
    QWidget dono;
    // The preview is given this 700 × 500 window as its parent, so it must be placed within the
    // test screen's bounds despite its small owner.
    dono.setGeometry(20, 20, 700, 500);
    dono.show();
    // false builds the portrait guide, true the landscape listing.
    for (const bool paisagem : {false, true}) {
        TfrmVisualizarRelatorio janela(paisagem ? std::unique_ptr<TDocumento>(Listagem()) : Guia(), &dono);
        janela.show();
        QApplication::processEvents();
        const QRect externo = janela.frameGeometry();
        EXPECT_TRUE(kTelaPrincipalTeste.contains(externo))
            << externo.x() << "," << externo.y() << " " << externo.width() << "x" << externo.height();
    }
}

TEST(TfrmVisualizarRelatorioTest, Captura) {
    const QString pasta = qEnvironmentVariable("ZORV_CAPTURAS");
    // Without the variable the test is skipped, so ordinary runs write no files.
    if (pasta.isEmpty())
        GTEST_SKIP() << "ZORV_CAPTURAS not set";
    AplicacaoTeste();
    QDir().mkpath(pasta);
    {
        // Each window lives in its own block and is destroyed before the next one is built.
        TfrmVisualizarRelatorio janela(Guia());
        janela.resize(1000, 900);
        janela.show();
        janela.DefinirZoom(125);
        QApplication::processEvents();
        ASSERT_TRUE(janela.grab().save(pasta + "/visualizacao-guia.png"));
    }
    {
        TfrmVisualizarRelatorio janela(Listagem());
        janela.resize(1000, 900);
        janela.show();
        janela.DefinirZoom(125);
        QApplication::processEvents();
        ASSERT_TRUE(janela.grab().save(pasta + "/visualizacao-listagem.png"));
    }
}
