#include "TComplementosTrabalhador.h"

#include "TFixturaMovimento.h"

#include <gtest/gtest.h>

namespace {

using F = TFixturaMovimento;

class TComplementosTrabalhadorTest : public ::testing::Test {
protected:
    TComplementosTrabalhadorTest() {
        f.Empresa(F::kEmpresaA, "EMPRESA A");
        f.Vinculo(F::kEmpresaA, F::kAna, "ANA", 1, QDate(2026, 2, 20));
        f.Abertura(QDate(2026, 3, 12));
        EXPECT_TRUE(complementos.Carregar(Chave()));
    }
    static TChaveVinculo Chave() { return {1, F::kEmpresaA, F::kAna, 1, TDataHora::DeData(F::kAdmissao)}; }
    double TotalGravado() {
        return f.Banco()
            .Query("SELECT VR_DEPOSITO_CMPLO_SALDO FROM SFGTBG06_INFORMACAO_RESCISAO WHERE NU_PIS = ?",
                   {F::kAna})
            ->Valor(0)
            .AsFloat();
    }
    int Linhas() {
        return f.Banco().Query("SELECT COUNT(*) FROM SFGTBG07_COMPLEMENTO_SALDO")->Valor(0).AsInteger();
    }
    // Makes every update of the termination record fail, as a lost connection would.
    void FalharAtualizacaoDoTotal() {
        f.Banco().Execute("CREATE EXCEPTION E_FALHA_TESTE 'falha de gravacao'");
        f.Banco().Execute("CREATE TRIGGER T_FALHA_TESTE FOR SFGTBG06_INFORMACAO_RESCISAO BEFORE UPDATE AS "
                          "BEGIN EXCEPTION E_FALHA_TESTE; END");
    }

    F f;
    TComplementosTrabalhador complementos{f.Banco()};
};

} // namespace

// Each competence added or deleted moves the bond's complement total with it, and the lists and
// totals read back follow.
TEST_F(TComplementosTrabalhadorTest, IncluirEExcluirLevamOTotalDoVinculo) {
    ASSERT_TRUE(complementos.Incluir(1, 2026, 1, 1000));
    ASSERT_TRUE(complementos.Incluir(3, 2025, 12, 500));
    EXPECT_DOUBLE_EQ(TotalGravado(), 120.0);
    EXPECT_DOUBLE_EQ(complementos.TotalTipo(1), 80.0);
    EXPECT_DOUBLE_EQ(complementos.TotalTipo(3), 40.0);
    EXPECT_DOUBLE_EQ(complementos.TotalSaldo(), 120.0); // no termination balance declared
    ASSERT_EQ(complementos.Complementos(3).size(), 1u);
    EXPECT_EQ(complementos.Complementos(3).front().Competencia(), QStringLiteral("12/2025"));

    ASSERT_TRUE(complementos.Excluir(1, 2026, 1));
    EXPECT_DOUBLE_EQ(TotalGravado(), 40.0);
    EXPECT_TRUE(complementos.Complementos(1).empty());
    EXPECT_DOUBLE_EQ(complementos.TotalSaldo(), 40.0);
    EXPECT_EQ(TComplementosTrabalhador::Prefixo(2), QStringLiteral("44"));
}

// The complement and the bond's total are written together: when the total cannot be updated the
// new competence is not kept (nor a deleted one lost), and the lists stay as they were.
TEST_F(TComplementosTrabalhadorTest, FalhaNoTotalNaoDeixaOComplementoPelaMetade) {
    ASSERT_TRUE(complementos.Incluir(2, 2026, 1, 1000));
    FalharAtualizacaoDoTotal();

    EXPECT_FALSE(complementos.Incluir(1, 2026, 2, 700));
    EXPECT_EQ(complementos.CodigoErro(), QStringLiteral("0144"));
    EXPECT_EQ(Linhas(), 1);
    EXPECT_TRUE(complementos.Complementos(1).empty());

    EXPECT_FALSE(complementos.Excluir(2, 2026, 1));
    EXPECT_EQ(complementos.CodigoErro(), QStringLiteral("0144"));
    EXPECT_EQ(Linhas(), 1);
    EXPECT_EQ(complementos.Complementos(2).size(), 1u);
    EXPECT_DOUBLE_EQ(TotalGravado(), 80.0);
}
