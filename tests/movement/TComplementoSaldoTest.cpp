/*
 * Checks TComplementoSaldo against a test database holding one bond opted and admitted in January
 * 1967 and terminated in June 2010. It covers the deposit computed per competence and the bond's
 * recorded total as complements are stored, listed, altered, deleted and recomputed. It also
 * checks the error codes the validations leave. Each case fills the same object through Preencher
 * before calling it.
 */
#include "TComplementoSaldo.h"
#include "TAmbiente.h"
#include "TBancoTeste.h"
#include "TFixturaCalculo.h"

#include <gtest/gtest.h>

using namespace TFixturaCalculo;

namespace {

class TComplementoSaldoTest : public ::testing::Test {
protected:
    void SetUp() override {
        InserirEmpresa(banco());
        m_Dados.rescisao = QDate(2010, 6, 25);
        m_Dados.opcao = QDate(1967, 1, 1);
        m_Dados.admissao = QDate(1967, 1, 1);
        // The June 2010 termination makes July 2010 the first refused competence (0411 below), and
        // the 1967 option and admission let competences back to 1967 pass.
        InserirVinculo(banco(), m_Dados);
        // Category 1: 8 % from 1967; a later 2 % row inserted first, so only the load order can
        // put it last.
        banco().Execute(QStringLiteral("DELETE FROM SFGTBT14_ALIQUOTA_CALCULO_DPSTO"));
        banco().Execute(QStringLiteral(
            "INSERT INTO SFGTBT14_ALIQUOTA_CALCULO_DPSTO (NU_CATEGORIA, "
            "AA_COMPETENCIA_ALIQUOTA, MM_COMPETENCIA_ALIQUOTA, PC_ALIQUOTA) VALUES (1, 2009, 1, 2)"));
        banco().Execute(QStringLiteral(
            "INSERT INTO SFGTBT14_ALIQUOTA_CALCULO_DPSTO (NU_CATEGORIA, "
            "AA_COMPETENCIA_ALIQUOTA, MM_COMPETENCIA_ALIQUOTA, PC_ALIQUOTA) VALUES (1, 1967, 1, 8)"));
        // Reloaded after the rate rows are replaced and before any TComplementoSaldo is built.
        TAmbiente::Instancia().RecarregarDatas(banco());
    }

    // Rebuilt from the fixture's CNPJ, PIS and admission date; after editing the bond's rows the
    // tests call DefinirChave again before validating.
    TChaveVinculo Chave() const { return {1, kCNPJ, m_Dados.pis, 1, TDataHora::DeData(m_Dados.admissao)}; }

    void Preencher(TComplementoSaldo& c, int tipo, int ano, int mes, double remuneracao) {
        c.DefinirChave(Chave());
        c.DefinirTipoComplemento(tipo);
        c.DefinirAnoCompetencia(ano);
        c.DefinirMesCompetencia(mes);
        c.DefinirRemuneracao(remuneracao);
    }

    // Reads the complement total stored in the bond's termination row, found by PIS.
    double TotalGravado() {
        return banco()
            .Query(QStringLiteral(
                       "SELECT VR_DEPOSITO_CMPLO_SALDO FROM SFGTBG06_INFORMACAO_RESCISAO WHERE NU_PIS = ?"),
                   {m_Dados.pis})
            ->Valor(0)
            .AsFloat();
    }

    TIbxUtils& banco() { return m_Teste.Banco(); }
    TBancoTeste m_Teste;
    TDadosVinculo m_Dados;
};

TEST_F(TComplementoSaldoTest, CurrencyStepsAndLatestRate) {
    struct TCaso {
        const char* descricao;
        int ano, mes;
        double remuneracao, deposito;
    };
    // At 8 %, 1e9 in July 1994 gives 80000000.00. In June 1994 it is first divided by 2750, and
    // 363636.36 × 8 % = 29090.909 is expected as 29090.90. In 1985, 1e14 loses three factors of
    // 1000 and one of 2750, and 36.36 × 8 % gives 2.90. In 2009, 1000 × 2 % = 20.00.
    const TCaso casos[] = {
        {"July 1994: no change", 1994, 7, 1e9, 80000000.00},
        {"June 1994: once by 2750", 1994, 6, 1e9, 29090.90},
        {"March 1986: twice by 1000, once by 2750", 1986, 3, 1e11, 2.90},
        {"February 1986: three times by 1000, once by 2750", 1986, 2, 1e14, 2.90},
        {"1985: three times by 1000, once by 2750", 1985, 6, 1e14, 2.90},
        {"2009: the 2 % row in force", 2009, 5, 1000, 20.00},
        {"2008: the 8 % row in force", 2008, 12, 3.625, 0.29},
    };
    TComplementoSaldo complemento(&banco());
    for (const TCaso& caso : casos) {
        Preencher(complemento, 1, caso.ano, caso.mes, caso.remuneracao);
        EXPECT_DOUBLE_EQ(complemento.CalcularDeposito(), caso.deposito) << caso.descricao;
    }
}

TEST_F(TComplementoSaldoTest, JamUpToTheProrataEdition) {
    // Edition 01/07/2010: competences up to June 2010 earn JAM, on the deposit before any change.
    InserirProrata(banco(), QDate(2010, 7, 1), QDate(2010, 7, 12), 0.085, 0.5, 0.5);
    // The 5 % index covers only May 2010, so June has none.
    InserirSimplificado(banco(), QDate(2010, 7, 1), QDate(2010, 5, 1), 0.05);
    TAmbiente::Instancia().RecarregarDatas(banco());
    TComplementoSaldo complemento(&banco());
    Preencher(complemento, 1, 2010, 5, 1000);
    EXPECT_DOUBLE_EQ(complemento.CalcularDeposito(), 21.00); // 20.00 + 5 % of 20.00
    Preencher(complemento, 1, 2010, 7, 1000);
    EXPECT_DOUBLE_EQ(complemento.CalcularDeposito(), 20.00); // after the edition
    // A missing index adds nothing and is recorded.
    Preencher(complemento, 1, 2010, 6, 1000);
    EXPECT_DOUBLE_EQ(complemento.CalcularDeposito(), 20.00);
    // Exactly one row, from the June case: May found its index and July is past the edition.
    EXPECT_EQ(Contar(banco(), QStringLiteral("SELECT COUNT(*) FROM SFGTBG18_INCONSISTENCIA_ARQUIVO "
                                             "WHERE NU_MENSAGEM = 372 AND NU_ARQUIVO = 3")),
              1);
}

TEST_F(TComplementoSaldoTest, StoresOneCompetencePerKindAndKeepsTheTotal) {
    TComplementoSaldo complemento(&banco());
    // At the 2009 rate of 2 %, each kind for May 2009 at 1000 deposits 20.00.
    for (int tipo = 1; tipo <= 3; ++tipo) {
        Preencher(complemento, tipo, 2009, 5, 1000);
        ASSERT_TRUE(complemento.Incluir()) << complemento.CodigoErro().toStdString();
    }
    Preencher(complemento, 1, 2009, 6, 500);
    ASSERT_TRUE(complemento.Incluir());
    // Same kind and competence as the first insert, so it is refused with 0144 and no row is
    // added.
    Preencher(complemento, 1, 2009, 5, 1000);
    EXPECT_FALSE(complemento.Incluir());
    EXPECT_EQ(complemento.CodigoErro(), QLatin1String("0144"));
    // Three kinds at 20.00 plus June's 500 × 2 % = 10.00 give 70.00.
    ASSERT_TRUE(complemento.AtualizarTotal());
    EXPECT_DOUBLE_EQ(TotalGravado(), 70.00);

    EXPECT_TRUE(complemento.ListarComplementosTipo(Chave(), 1));
    EXPECT_EQ(complemento.Quantidade(), 2);
    // After listing, the current row is May, the earlier of kind 1's two competences.
    EXPECT_EQ(complemento.MesCompetencia(), 5);

    Preencher(complemento, 1, 2009, 6, 500);
    ASSERT_TRUE(complemento.Excluir(false, true));
    EXPECT_DOUBLE_EQ(TotalGravado(), 60.00);
    Preencher(complemento, 2, 2009, 5, 2000);
    ASSERT_TRUE(complemento.Alterar());
    // Kind 2 raised to 2000 now deposits 40.00, so 20 + 40 + 20 = 80.00.
    ASSERT_TRUE(complemento.AtualizarTotais(-1, -1, -1, 0, NullDate));
    EXPECT_DOUBLE_EQ(TotalGravado(), 80.00);

    // Recompute after the rates changed: 8 % for every 2009 competence.
    banco().Execute(
        QStringLiteral("DELETE FROM SFGTBT14_ALIQUOTA_CALCULO_DPSTO WHERE AA_COMPETENCIA_ALIQUOTA = 2009"));
    TComplementoSaldo recalculo(&banco());
    // With the 2009 rows gone, the 1967 row at 8 % applies: kinds 1 and 3 at 1000 give 80.00 each,
    // and kind 2 at 2000 gives 160.00.
    ASSERT_TRUE(recalculo.RecalcularTodos(-1, -1, -1));
    EXPECT_DOUBLE_EQ(TotalGravado(), 80.00 + 160.00 + 80.00);

    EXPECT_TRUE(recalculo.ListarComplementos(Chave()));
    EXPECT_EQ(recalculo.Quantidade(), 3);
    EXPECT_TRUE(recalculo.PossuiComplementos(Chave()));
    recalculo.DefinirChave(Chave());
    // Removes every complement of the key just set, not only one competence.
    ASSERT_TRUE(recalculo.Excluir(true, true));
    EXPECT_FALSE(recalculo.PossuiComplementos(Chave()));
    // The bond without complements still lists itself, with kind 0.
    EXPECT_TRUE(recalculo.ListarComplementos(Chave()));
    EXPECT_EQ(recalculo.TipoComplemento(), 0);
}

TEST_F(TComplementoSaldoTest, Validations) {
    TComplementoSaldo complemento(&banco());
    struct TCaso {
        const char* descricao;
        int ano, mes;
        double remuneracao;
        bool vazio;
        const char* competencia;
        const char* remuneracaoCodigo;
    };
    // Each code is read right after its own call, and ValidarRemuneracao replaces whatever
    // ValidarCompetencia left, so an empty code means that check passed. 0034 marks a month over
    // 12 or a short year, 0102 a year before 1967, and 0411 a month after the termination. 0355
    // marks pay with an empty competence, 0356 a competence without pay.
    const TCaso casos[] = {
        {"valid", 2009, 5, 100, false, "", ""},
        {"empty allowed", 0, 0, 0, true, "", ""},
        {"empty with pay", 0, 0, 100, true, "", "0355"},
        {"month 13", 2009, 13, 100, false, "0034", ""},
        {"short year", 209, 5, 100, false, "0034", ""},
        {"1966", 1966, 12, 100, false, "0102", ""},
        {"after the termination month", 2010, 7, 100, false, "0411", ""},
        {"competence without pay", 2009, 5, 0, false, "", "0356"},
    };
    for (const TCaso& caso : casos) {
        Preencher(complemento, 1, caso.ano, caso.mes, caso.remuneracao);
        complemento.ValidarCompetencia(caso.vazio);
        EXPECT_EQ(complemento.CodigoErro(), QLatin1String(caso.competencia)) << caso.descricao;
        complemento.ValidarRemuneracao();
        EXPECT_EQ(complemento.CodigoErro(), QLatin1String(caso.remuneracaoCodigo)) << caso.descricao;
    }
    banco().Execute(QStringLiteral("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET DT_OPCAO = ?"),
                    {TValor::Data(QDate(2009, 6, 1))});
    // May 2009 now comes before the June 2009 option date, giving 0395.
    Preencher(complemento, 1, 2009, 5, 100);
    EXPECT_FALSE(complemento.ValidarCompetencia(false));
    EXPECT_EQ(complemento.CodigoErro(), QLatin1String("0395"));

    EXPECT_TRUE(complemento.ValidarComplementoPermitido());
    // A dissídio date on the termination row makes the complement refused with 0277.
    banco().Execute(QStringLiteral("UPDATE SFGTBG06_INFORMACAO_RESCISAO SET DT_DISSIDIO = ?"),
                    {TValor::Data(QDate(2010, 7, 1))});
    complemento.DefinirChave(Chave());
    EXPECT_FALSE(complemento.ValidarComplementoPermitido());
    EXPECT_EQ(complemento.CodigoErro(), QLatin1String("0277"));
    banco().Execute(QStringLiteral("UPDATE SFGTBG06_INFORMACAO_RESCISAO SET DT_DISSIDIO = NULL"));
    // Movement code I3 on the bond also refuses the complement.
    banco().Execute(QStringLiteral("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET CO_MOVIMENTACAO = 'I3'"));
    complemento.DefinirChave(Chave());
    EXPECT_FALSE(complemento.ValidarComplementoPermitido());
}

} // namespace
