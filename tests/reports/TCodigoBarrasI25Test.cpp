/*
 * Tests the Interleaved 2 of 5 barcode writer TCodigoBarrasI25. The tests check the element widths
 * for a digit pair between the start and end patterns, and the total width of a 44-digit guide
 * code at the two wide ratios. They also check that non-digit text and unsupported ratios are
 * refused. A final test paints the code at several ratios and scales, reads it back with
 * LerBarras, and requires the same digits and ratio.
 */
#include "TCodigoBarrasI25.h"

#include "ENegocio.h"
#include "TCodigoBarras.h"
#include "TLeitorBarrasTeste.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <string>

namespace {

// A guide's code: 858, its check digit, 716.81, 0239, 01/06/2005 and a payment identifier.
QString CodigoGuia() {
    // Forty digits; with 858 and the check digit computed over all of them and placed fourth, the
    // code has 44 digits.
    const QString resto = QStringLiteral("0000007168102392005060115253723134445551");
    return QStringLiteral("858") +
           QString::number(TCodigoBarras::DigitoModulo11(QStringLiteral("858") + resto)) + resto;
}

QImage Desenhar(const QString& digitos, int largo, double unidade) {
    // The bars start 20 pixels in and 10 pixels down, so the extra 40 and 20 leave equal blank
    // margins on every side.
    const int largura = static_cast<int>(TCodigoBarrasI25::LarguraTotal(digitos, largo) * unidade) + 40;
    QImage imagem(largura, static_cast<int>(TCodigoBarrasI25::kAltura * unidade) + 20, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    TCodigoBarrasI25::Desenhar(pintor, QPointF(20, 10), unidade, digitos, largo);
    return imagem;
}

// Every width is a single digit (1 to 3), so the concatenation can be read back one element per
// character.
std::string Texto(const std::vector<int>& larguras) {
    std::string texto;
    for (const int l : larguras)
        texto += std::to_string(l);
    return texto;
}

} // namespace

TEST(TCodigoBarrasI25Test, ElementosDeUmParEntreInicioEFim) {
    // 1 = WNNNW in the bars, 2 = NWNNW in the spaces; a wide element is the copy's ratio.
    EXPECT_EQ(Texto(TCodigoBarrasI25::Larguras("12", 2)), "1111"
                                                          "2112111122"
                                                          "211");
    EXPECT_EQ(Texto(TCodigoBarrasI25::Larguras("12", 3)), "1111"
                                                          "3113111133"
                                                          "311");
    // An odd count is written with a zero in front: 0 = NNWWN, 5 = WNWNN.
    EXPECT_EQ(Texto(TCodigoBarrasI25::Larguras("5", 2)), "1111"
                                                         "1211222111"
                                                         "211");
}

TEST(TCodigoBarrasI25Test, LarguraDosQuarentaEQuatroDigitosEmCadaVia) {
    // 316 is 4 units of start pattern, plus 22 pairs of 14 units (6 narrow + 4 wide of 2), plus 4
    // of end pattern. At ratio 3 it is 4 + 22 × 18 + 5 = 405.
    EXPECT_EQ(TCodigoBarrasI25::LarguraTotal(CodigoGuia(), TCodigoBarrasI25::kLargoEmpresa), 316);
    EXPECT_EQ(TCodigoBarrasI25::LarguraTotal(CodigoGuia(), TCodigoBarrasI25::kLargoBanco), 405);
}

TEST(TCodigoBarrasI25Test, RecusaTextoQueNaoSejaSoDigitos) {
    // Empty text and full-width digits are refused too, so only ASCII 0 to 9 count as digits.
    for (const char* texto : {"", "8589a", "858 9", "85,89", "８５"}) {
        try {
            TCodigoBarrasI25::Larguras(QString::fromUtf8(texto), 2);
            ADD_FAILURE() << texto;
        } catch (const ENegocio& e) {
            EXPECT_EQ(e.Mensagem(), "Barcode must be numeric") << texto;
        }
    }
    // Only the ratios 2 and 3 used above are accepted.
    EXPECT_THROW(TCodigoBarrasI25::Larguras("12", 4), ENegocio);
}

TEST(TCodigoBarrasI25Test, BarrasDesenhadasVoltamAosQuarentaEQuatroDigitosNasDuasRazoes) {
    const QString codigo = CodigoGuia();
    struct Caso {
        int largo;
        double unidade;
    };
    // The 2.5 scale puts element edges between pixels, which the reader must still resolve.
    for (const Caso caso : {Caso{2, 2.0}, Caso{3, 2.0}, Caso{2, 3.0}, Caso{3, 3.0}, Caso{2, 2.5}}) {
        const QImage imagem = Desenhar(codigo, caso.largo, caso.unidade);
        // Every row of the bars reads the same; the rows above and below are blank.
        for (const int y : {12, imagem.height() / 2, imagem.height() - 12}) {
            const TLeituraBarras leitura = LerBarras(imagem, y);
            EXPECT_EQ(leitura.digitos, codigo) << caso.largo << " " << caso.unidade << " " << y;
            EXPECT_NEAR(leitura.razao, caso.largo, 0.35) << caso.largo << " " << caso.unidade;
        }
        EXPECT_TRUE(LerBarras(imagem, 5).digitos.isEmpty());
        // Recomputing the check digit over the code without its fourth digit must give that digit
        // back.
        EXPECT_EQ(TCodigoBarras::DigitoModulo11(codigo.left(3) + codigo.mid(4)), codigo.mid(3, 1).toInt());
    }
}
