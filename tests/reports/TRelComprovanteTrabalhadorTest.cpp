/*
 * Tests the worker receipts built from a collection the fixture has closed. It covers their text
 * while the guides are unpaid, the bank and settlement lines once a guide is marked settled, the
 * selection by typed line or by PIS, and a PDF with one page per worker, read back with the
 * Poppler tools.
 */
#include "TRelComprovanteTrabalhador.h"

#include "TAplicacaoGrafica.h"
#include "TCodigoBarras.h"
#include "TDocumentoComprovante.h"
#include "TFerramentasPdf.h"
#include "TGuiasGuardadasTeste.h"
#include "TImpressaoTexto.h"
#include "TSaidaPdf.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using F = TFixturaFechamento;

// A closed collection: Ana and Bruno work for A, Carla for B.
class TRelComprovanteTrabalhadorTest : public ::testing::Test {
protected:
    // Closing yields one bar code per employer. The second belongs to company B, Carla's employer,
    // and its characters from index 27 on form the receipt's identifier.
    void SetUp() override {
        codigos = TGuiasGuardadasTeste::Fechar(f);
        ASSERT_EQ(codigos.size(), 2);
    }

    F f;
    QStringList codigos;
};

// Carla's receipt before the bank settles the guide: deposits 98.76, 40.00, 0 and 455.50,
// contributions 6.17, 2.50, 0 and 113.88, no JAM and no penalty.
const QStringList kDemonstrativoCarla{
    "Demonstrativo do Trabalhador de Recolhimento FGTS Rescisório",
    "Identificador:  ",
    "Dados do Empregador",
    "Razão Social: EMPRESA B",
    "CNPJ/CEI: 44.555.666/0001-33",
    "Logradouro: AVENIDA GOIAS 1000",
    "CEP: 74.005-010",
    "Bairro: SETOR CENTRAL",
    "Cidade: GOIANIA",
    "UF: GO",
    "FPAS: 507",
    "Simples: 1",
    "CNAE: 4120400",
    "CNPJ/CEI Tomador de serviço: ",
    "Dados do Trabalhador",
    "Nome: CARLA",
    "PIS/PASEP: 10000000003",
    "Admissão: 01/03/2001",
    "Data Opcão: 01/03/2001",
    "Data Nascimento: 10/05/1980",
    "Categoria: 01",
    "CTPS: 1234567/00123",
    "Movimentação: 03/06/2005 - I1",
    "Aviso Prévio: 1",
    "Dissídio/Acordo: ",
    "Informações Financeiras",
    " | Mês Anterior a Rescisão | Mês Rescisão | Aviso Prévio Indenizado | Multa Rescisória",
    "Remuneração/Saldo | 1.234,56 | 500,00 | 0,00 | 1.138,76",
    "Depósito | 98,76 | 40,00 | 0,00 | 455,50",
    "JAM | 0,00 | 0,00 | 0,00 | 0,00",
    "Encargos | 0,00 | 0,00 | 0,00 | 0,00",
    "Contrib.Social | 6,17 | 2,50 | 0,00 | 113,88",
    "Valor Trabalhador: 594,26",
    "Valor Devido pela Empresa: 716,81",
    "Cabe ao trabalhador os valores de Depósito e JAM",
};

} // namespace

TEST_F(TRelComprovanteTrabalhadorTest, AntesDaQuitacaoEDemonstrativoSemPagamento) {
    const auto todos = TRelComprovanteTrabalhador(f.Banco()).Comprovantes();
    ASSERT_EQ(todos.size(), 3u);
    EXPECT_EQ(todos[0].nome, "ANA");
    EXPECT_EQ(todos[1].nome, "BRUNO");
    const TComprovanteImpresso& carla = todos[2];
    QStringList esperado = kDemonstrativoCarla;
    esperado[1] += codigos[1].mid(27);
    // Carla's worker value is the sum of her deposits: 98,76 + 40,00 + 0,00 + 455,50 = 594,26.
    // Adding the contributions 6,17 + 2,50 + 113,88 gives the 716,81 the company owes.
    EXPECT_EQ(carla.Texto(), esperado);
}

TEST_F(TRelComprovanteTrabalhadorTest, GuiaQuitadaDaComprovanteComBancoEDataDeQuitacao) {
    // Marks every stored guide as settled with bank 1 and agency 1234; the expected text shows
    // them as 001 and 0123-4.
    f.Banco().Execute(
        "UPDATE SFGTBG08_GUIA_TOTALIZADORA SET NU_BANCO = 1, NU_AGENCIA = 1234, DT_QUITACAO = ?",
        {TValor::Data(QDate(2005, 6, 2))});
    const QString linha = TCodigoBarras::LinhaDigitavel(codigos[1]);
    // Selected by the typed line of company B's guide, only Carla's receipt comes back. It is now
    // titled as a Comprovante and ends with the payment block.
    const auto carla = TRelComprovanteTrabalhador(f.Banco()).Comprovantes({linha});
    ASSERT_EQ(carla.size(), 1u);
    QStringList esperado = kDemonstrativoCarla;
    esperado[0] = "Comprovante do Trabalhador de Recolhimento FGTS Rescisório";
    esperado[1] += codigos[1].mid(27);
    esperado << "Informações de Pagamento da Guia"
             << "Banco/Agência: 001/0123-4"
             << "Data de Quitação: 02/06/2005";
    EXPECT_EQ(carla[0].Texto(), esperado);

    // Only the workers asked for, whatever the guide.
    const auto bruno = TRelComprovanteTrabalhador(f.Banco()).Comprovantes({}, {F::kBruno});
    ASSERT_EQ(bruno.size(), 1u);
    EXPECT_EQ(bruno[0].nome, "BRUNO");
}

TEST_F(TRelComprovanteTrabalhadorTest, PdfDosComprovantesTemUmaPaginaPorTrabalhador) {
    AplicacaoGrafica();
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("comprovantes.pdf");
    const TDocumentoComprovante documento(TRelComprovanteTrabalhador(f.Banco()).Comprovantes(),
                                          {QStringLiteral("2.0.5 "), QStringLiteral("2.0.5  - 22/09/2010"),
                                           QDateTime(QDate(2005, 6, 1), QTime(11, 0))});
    QString erro;
    ASSERT_TRUE(TSaidaPdf::Gravar(documento, caminho, erro)) << erro.toStdString();
    // ExecutarPoppler answers empty when the tool is missing or fails, so in that case these
    // checks fail rather than pass. No guide is settled here, so no page has the payment block.
    EXPECT_TRUE(ExecutarPoppler("pdfinfo", {caminho}).contains(QRegularExpression("Pages:\\s+3\\n")));
    const QString texto = ExecutarPoppler("pdftotext", {caminho, "-"});
    EXPECT_EQ(texto.count("Demonstrativo do Trabalhador de Recolhimento FGTS Rescisório"), 3);
    EXPECT_FALSE(texto.contains("Informações de Pagamento da Guia"));
    EXPECT_TRUE(texto.contains("455,50"));
}
