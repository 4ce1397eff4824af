/*
 * Tests the employer guides built from the guides the closing stored. It checks the text fields of
 * each guide, the two printed copies whose bar codes are read back from rendered pixels with
 * LerBarras, the PDF checked through the Poppler tools at 300 dots per inch, and the bank logo,
 * drawn only when its file holds a picture. Pages and bar codes are compared with the codes Fechar
 * returns, one per employer, taken in the same order as the guides.
 */
#include "TRelGuiaEmpresa.h"

#include "TAplicacaoGrafica.h"
#include "TCatalogoRelatorios.h"
#include "TCodigoBarras.h"
#include "TCodigoBarrasI25.h"
#include "TDocumentoGuia.h"
#include "TFerramentasPdf.h"
#include "TGuiasGuardadasTeste.h"
#include "TImagemDocumento.h"
#include "TImpressaoTexto.h"
#include "TLeitorBarrasTeste.h"
#include "TSaidaPdf.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using F = TFixturaFechamento;

// The header given to every document drawn here; its moment is also what the catalogue receives in
// the logo test.
const TCabecalhoImpressao kCabecalho{QStringLiteral("2.0.5 "), QStringLiteral("2.0.5  - 22/09/2010"),
                                     QDateTime(QDate(2005, 6, 1), QTime(10, 30, 0))};

// A closed collection: Ana and Bruno work for A, Carla for B; one guide per employer.
class TRelGuiaEmpresaTest : public ::testing::Test {
protected:
    void SetUp() override {
        codigosEnviados = TGuiasGuardadasTeste::Fechar(f);
        ASSERT_EQ(codigosEnviados.size(), 2);
    }

    F f;
    QStringList codigosEnviados;
};

} // namespace

TEST_F(TRelGuiaEmpresaTest, CamposVemDaGuiaGuardadaPeloFechamento) {
    // Guides come in employer order: company A first with two workers, company B second with one.
    const auto guias = TRelGuiaEmpresa(f.Banco()).Guias();
    ASSERT_EQ(guias.size(), 2u);
    // Carla's employer: one worker line of 716.81.
    const TGuiaImpressa& b = guias[1];
    const QString codigo = codigosEnviados[1];
    // The expected typed line is printed as four space-separated blocks of 12 characters, and the
    // identifier is the code from index 27 on.
    const QString linha = TCodigoBarras::LinhaDigitavel(codigo);
    const QStringList esperado{
        "01 - Razão social/Nome: EMPRESA B",
        "02 - CNPJ/CEI: 44.555.666/0001-33",
        "03 - Endereço (logradouro, nº, andar, apartamento): AVENIDA GOIAS 1000",
        "04 - Contato/DDD/telefone: 62-32125566",
        "05 - CEP: 74.005-010",
        "06 - Bairro/distrito: SETOR CENTRAL",
        "07 - Município: GOIANIA",
        "08 - UF: GO",
        "09 - FPAS: 507",
        "10 - Simples: 1",
        "11- Identificador: " + codigo.mid(27),
        "12- Total a Recolher: 716,81",
        "13- Data de Validade = 01/06/2005",
        "14 - Qtde Trabalhadores: 1",
        "Linha digitável: " + linha.mid(0, 12) + " " + linha.mid(12, 12) + " " + linha.mid(24, 12) + " " +
            linha.mid(36, 12),
        "Código de Barras: " + codigo,
    };
    EXPECT_EQ(b.Texto(), esperado);
    EXPECT_EQ(guias[0].razaoSocial, "EMPRESA A");
    EXPECT_EQ(guias[0].total, "1.433,62");
    EXPECT_EQ(guias[0].trabalhadores, "2");
    // The value printed is the value the bar code carries (positions 5-15, in cents).
    for (size_t i = 0; i < guias.size(); ++i) {
        // Removing the thousands dot and the decimal comma turns the total into cents: 1.433,62
        // becomes 143362, which must equal the 11 characters from index 4 of the bar code.
        const QString total = QString(guias[i].total).remove('.').remove(',');
        EXPECT_EQ(guias[i].codigoBarras.mid(4, 11).toLongLong(), total.toLongLong());
    }
    // Only the guides asked for.
    const auto uma = TRelGuiaEmpresa(f.Banco()).Guias({linha});
    ASSERT_EQ(uma.size(), 1u);
    EXPECT_EQ(uma[0].razaoSocial, "EMPRESA B");
}

TEST_F(TRelGuiaEmpresaTest, BarrasDasDuasViasVoltamAoCodigoEnviadoPeloFechamento) {
    AplicacaoGrafica();
    const TDocumentoGuia documento(TRelGuiaEmpresa(f.Banco()).Guias(), kCabecalho);
    // One page per guide; each page holds the company's copy (via 0) and the bank's copy (via 1).
    ASSERT_EQ(documento.Paginas(), 2);
    for (int pagina = 0; pagina < 2; ++pagina) {
        // One pixel per tenth of a millimetre: 4 pixels per bar code unit.
        const QImage imagem = TImagemDocumento::Pagina(documento, pagina, TDocumento::kLarguraA4);
        const QString& codigo = codigosEnviados[pagina];
        for (int via = 0; via < 2; ++via) {
            // The row read runs 20 pixels past each side of the code area, so no edge bar is cut
            // off. Via 0's wide bars measure about twice the narrow ones and via 1's about three
            // times, within 0.2.
            const QRectF area = TDocumentoGuia::AreaCodigoBarras(via, codigo);
            const TLeituraBarras leitura =
                LerBarras(imagem, static_cast<int>(area.center().y()), static_cast<int>(area.left()) - 20,
                          static_cast<int>(area.right()) + 20);
            EXPECT_EQ(leitura.digitos, codigo) << pagina << " " << via;
            EXPECT_NEAR(leitura.razao, via == 0 ? 2 : 3, 0.2) << pagina << " " << via;
        }
    }
}

TEST_F(TRelGuiaEmpresaTest, PdfTemUmaPaginaPorGuiaComBarrasNaAreaDoCodigo) {
    AplicacaoGrafica();
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("guias.pdf");
    const TDocumentoGuia documento(TRelGuiaEmpresa(f.Banco()).Guias(), kCabecalho);
    QString erro;
    ASSERT_TRUE(TSaidaPdf::Gravar(documento, caminho, erro)) << erro.toStdString();
    // Each page repeats both copy headings and the validity warning, so with two pages each count
    // is 2.
    EXPECT_TRUE(ExecutarPoppler("pdfinfo", {caminho}).contains(QRegularExpression("Pages:\\s+2\\n")));
    const QString texto = ExecutarPoppler("pdftotext", {caminho, "-"});
    EXPECT_EQ(texto.count("Via Empresa"), 2);
    EXPECT_EQ(texto.count("Via Banco"), 2);
    EXPECT_EQ(texto.count("Atenção: não receber após Validade"), 2);
    EXPECT_TRUE(texto.contains("EMPRESA B"));

    // 300 dots per inch: 1 tenth of a millimetre is 300 / 254 pixels.
    ASSERT_TRUE(ExecutouPoppler("pdftoppm", {"-r", "300", "-png", caminho, pasta.filePath("pagina")}));
    const QStringList imagens = QDir(pasta.path()).entryList({"pagina*.png"}, QDir::Files, QDir::Name);
    ASSERT_EQ(imagens.size(), 2);
    // Areas are in tenths of a millimetre, and 300 dpi gives 300 / 254 ≈ 1.18 pixels per tenth, so
    // an edge at 1000 lands near pixel 1181.
    const double escala = 300.0 / 254.0;
    for (int pagina = 0; pagina < 2; ++pagina) {
        const QImage imagem(pasta.filePath(imagens[pagina]));
        ASSERT_FALSE(imagem.isNull());
        for (int via = 0; via < 2; ++via) {
            const QRectF area = TDocumentoGuia::AreaCodigoBarras(via, codigosEnviados[pagina]);
            const int y = static_cast<int>(area.center().y() * escala);
            const TLeituraBarras leitura = LerBarras(imagem, y, static_cast<int>(area.left() * escala) - 20,
                                                     static_cast<int>(area.right() * escala) + 20);
            // A second row, 0.8 mm below the bars and read across the area alone, must yield no
            // digits.
            EXPECT_EQ(leitura.digitos, codigosEnviados[pagina]) << pagina << " " << via;
            // Under the bars the region is blank paper.
            EXPECT_TRUE(LerBarras(imagem, static_cast<int>((area.bottom() + 8) * escala),
                                  static_cast<int>(area.left() * escala),
                                  static_cast<int>(area.right() * escala))
                            .digitos.isEmpty());
        }
    }
}

// The bank's copy shows the logo read from "VASK/_img/FGTS.bmp" under the program folder; with
// no such file, or a file that is not a picture, the guide is drawn all the same, without it.
TEST_F(TRelGuiaEmpresaTest, LogoDoBancoNaViaDoBancoQuandoOArquivoExiste) {
    // Each case builds its own program folder, so a file from one case never reaches the next. The
    // logo is a plain 120×40 red bitmap, so it can be found by colour.
    AplicacaoGrafica();
    enum class TLogo { Nenhum, Imagem, Invalido };
    struct Caso {
        const char* descricao;
        TLogo logo;
    };
    const Caso casos[] = {
        {"no file", TLogo::Nenhum}, {"a bitmap", TLogo::Imagem}, {"not a picture", TLogo::Invalido}};
    const QColor kVermelho(200, 0, 0);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        QTemporaryDir programa;
        ASSERT_TRUE(QDir(programa.path()).mkpath("VASK/_img"));
        const QString arquivo = programa.filePath("VASK/_img/FGTS.bmp");
        if (caso.logo == TLogo::Imagem) {
            QImage logo(120, 40, QImage::Format_RGB32);
            logo.fill(kVermelho);
            ASSERT_TRUE(logo.save(arquivo, "BMP"));
        } else if (caso.logo == TLogo::Invalido) {
            QFile texto(arquivo);
            ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
            texto.write("not a bitmap");
        }
        const auto resultado =
            TCatalogoRelatorios(f.Banco(), programa.path(), kCabecalho.momento).Montar("guias", {});
        ASSERT_NE(resultado.documento, nullptr);
        // One pixel per tenth of a millimetre.
        const QImage imagem = TImagemDocumento::Pagina(*resultado.documento, 0, TDocumento::kLarguraA4);
        const QRect area = TDocumentoGuia::AreaLogo();
        // The area is inset by 2 pixels on each side so the count does not depend on how the
        // picture's edges are drawn. Inside it every pixel is red when there is a picture and none
        // is red otherwise. The company's copy lies half an A4 height above, and the same point
        // there must not be red.
        const QRect dentro = area.adjusted(2, 2, -2, -2);
        int vermelhos = 0;
        for (int y = dentro.top(); y <= dentro.bottom(); ++y)
            for (int x = dentro.left(); x <= dentro.right(); ++x)
                vermelhos += imagem.pixelColor(x, y) == kVermelho ? 1 : 0;
        EXPECT_EQ(vermelhos, caso.logo == TLogo::Imagem ? dentro.width() * dentro.height() : 0);
        // The company's copy has no logo.
        EXPECT_NE(imagem.pixelColor(area.center() - QPoint(0, TDocumento::kAlturaA4 / 2)), kVermelho);
        // The rest of the bank's copy is drawn: its bar code reads back.
        const QRectF barras = TDocumentoGuia::AreaCodigoBarras(1, codigosEnviados[0]);
        // On page 0 the bank's copy is via 1 with the first stored code. Its bars read back in
        // every case, so a missing or unreadable logo does not stop the rest of the copy being
        // drawn.
        EXPECT_EQ(LerBarras(imagem, static_cast<int>(barras.center().y()),
                            static_cast<int>(barras.left()) - 20, static_cast<int>(barras.right()) + 20)
                      .digitos,
                  codigosEnviados[0]);
    }
}
