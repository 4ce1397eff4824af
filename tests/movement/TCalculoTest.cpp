/*
 * Checks TCalculo against a real test database filled by the TFixturaCalculo helpers: the due date
 * of each of the four parts, the amounts paid on time, the contribution flags, late amounts
 * through the pro-rata, guide and simplified index tables, the failures with codes 372 and 475,
 * the JAM on the bank balance and the rounding of amounts. Each test follows the same steps: Abrir
 * sets the payment date, Vinculo writes a bond and loads it into a TVinculo, then Calcular fills
 * the parts. CalcularGravar also writes them into the termination record, and the tests read them
 * back there.
 */
#include "TCalculo.h"
#include "TBancoTeste.h"
#include "TFixturaCalculo.h"
#include "TRescisao.h"
#include "TVinculo.h"

#include <gtest/gtest.h>
#include <vector>

using namespace TFixturaCalculo;

namespace {

// Converts to QDate, so a part with no due date compares equal to QDate() in the expectations.
QDate D(TDateTime data) {
    return TDataHora::ParaData(data);
}

constexpr TCalculo::Parcela kParcelas[4] = {TCalculo::AnteriorRescisao, TCalculo::MesRescisao,
                                            TCalculo::AvisoPrevio, TCalculo::MultaRescisoria};

// The late collection of 12/07/2010 (edition 01/07/2010) for a termination on 20/05/2010:
// part 1 (April) due on 07/05 through the pro-rata index, parts 2 to 4 due on 21/05 through
// the guide indices.
void InserirIndicesAtraso2010(TDBUtils& banco, bool guia, bool prorata, bool jamMaio) {
    // Payment on 12/07/2010 comes after every due date of a termination on 20/05/2010, so all
    // parts are late.
    Abrir(banco, QDate(2010, 7, 12));
    InserirSimplificado(banco, QDate(2010, 7, 1), QDate(2010, 4, 1), 0.012345, 1.05);
    if (jamMaio)
        InserirSimplificado(banco, QDate(2010, 7, 1), QDate(2010, 5, 1), 0.01);
    if (prorata)
        InserirProrata(banco, QDate(2010, 7, 1), QDate(2010, 7, 12), 0.085, 0.5, 0.5);
    if (guia)
        InserirGuia(banco, QDate(2010, 7, 1), QDate(2010, 5, 21), QDate(2010, 7, 12), 0.0875, 0.52);
}

// Counts the recorded 372 inconsistencies with file number 3 only.
int Inconsistencias372Em(TDBUtils& banco) {
    return Contar(banco, QStringLiteral("SELECT COUNT(*) FROM SFGTBG18_INCONSISTENCIA_ARQUIVO "
                                        "WHERE NU_MENSAGEM = 372 AND NU_ARQUIVO = 3"));
}

class TCalculoTest : public ::testing::Test {
protected:
    void SetUp() override {
        InserirEmpresa(banco());
        InserirDiasUteis(banco(), QDate(2003, 1, 1), QDate(2003, 3, 31));
        InserirDiasUteis(banco(), QDate(2005, 5, 1), QDate(2005, 7, 31));
        // 07/09/2010 is left out of the working days, which makes the "7th a holiday" due date
        // case fall back to the 6th.
        InserirDiasUteis(banco(), QDate(2010, 4, 1), QDate(2010, 12, 31), {QDate(2010, 9, 7)});
    }

    // Writes the bond (each with its own PIS) and loads it as the closing would.
    TVinculo& Vinculo(TDadosVinculo dados) {
        dados.pis = m_ProximoPIS++;
        InserirVinculo(banco(), dados);
        // Held in a vector of unique_ptr, so the returned reference stays valid when later bonds
        // grow the vector.
        m_Vinculos.push_back(std::make_unique<TVinculo>(&banco()));
        TVinculo& vinculo = *m_Vinculos.back();
        // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that
        // returns a reference.
        EXPECT_TRUE(vinculo.ConsultarVinculo(
            {1, kCNPJ, dados.pis, dados.categoria, TDataHora::DeData(dados.admissao)}));
        return vinculo;
    }

    void IndicesAtraso2010(bool guia = true, bool prorata = true, bool jamMaio = true) {
        InserirIndicesAtraso2010(banco(), guia, prorata, jamMaio);
    }

    int Inconsistencias372() { return Inconsistencias372Em(banco()); }

    TIbxUtils& banco() { return m_Teste.Banco(); }
    TBancoTeste m_Teste;
    qint64 m_ProximoPIS = 10000000001LL;
    std::vector<std::unique_ptr<TVinculo>> m_Vinculos;
};

// Each case asserts the four due dates for one combination of termination day, notice type and
// dissidio date.
TEST_F(TCalculoTest, DueDatesByNoticeTypeAndDissidio) {
    struct TCaso {
        const char* descricao;
        QDate rescisao;
        int aviso;
        QDate dissidio;
        QDate esperadas[4];
    };
    const TCaso casos[] = {
        {"6th, notice 1: the next working day passes the 7th, so the one before",
         QDate(2010, 8, 6),
         1,
         {},
         {QDate(2010, 8, 6), QDate(2010, 8, 9), QDate(2010, 8, 9), QDate(2010, 8, 9)}},
        {"6th, notice 0: the next working day is the 7th",
         QDate(2010, 7, 6),
         0,
         {},
         {QDate(2010, 7, 7), QDate(2010, 7, 7), QDate(2010, 7, 7), QDate(2010, 7, 7)}},
        {"6th, notice 2: ten days later in the same month",
         QDate(2010, 8, 6),
         2,
         {},
         {QDate(2010, 8, 6), QDate(2010, 8, 16), QDate(2010, 8, 16), QDate(2010, 8, 16)}},
        {"7th (a Saturday), notice 1",
         QDate(2010, 8, 7),
         1,
         {},
         {QDate(2010, 8, 6), QDate(2010, 8, 9), QDate(2010, 8, 9), QDate(2010, 8, 9)}},
        {"7th, notice 3: ten days later shifted back",
         QDate(2010, 7, 7),
         3,
         {},
         {QDate(2010, 7, 7), QDate(2010, 7, 16), QDate(2010, 7, 16), QDate(2010, 7, 16)}},
        {"25th, notice 1",
         QDate(2010, 6, 25),
         1,
         {},
         {QDate(2010, 6, 7), QDate(2010, 6, 28), QDate(2010, 6, 28), QDate(2010, 6, 28)}},
        {"25th, notice 2",
         QDate(2010, 6, 25),
         2,
         {},
         {QDate(2010, 6, 7), QDate(2010, 7, 5), QDate(2010, 7, 5), QDate(2010, 7, 5)}},
        {"25th, notice 3, the 7th a holiday",
         QDate(2010, 9, 25),
         3,
         {},
         {QDate(2010, 9, 6), QDate(2010, 10, 5), QDate(2010, 10, 5), QDate(2010, 10, 5)}},
        {"30th, notice 2: the 7th of the next month comes before the fine",
         QDate(2010, 8, 30),
         2,
         {},
         {QDate(2010, 8, 6), QDate(2010, 9, 6), QDate(2010, 9, 6), QDate(2010, 9, 9)}},
        {"dissidio after the termination: the 7th after the dissidio month",
         QDate(2010, 6, 25),
         1,
         QDate(2010, 7, 15),
         {QDate(2010, 8, 6), QDate(2010, 8, 6), QDate(2010, 8, 6), QDate(2010, 8, 6)}},
        {"notice 4 sets no due date", QDate(2010, 6, 25), 4, {}, {QDate(), QDate(), QDate(), QDate()}},
    };
    // Payment on 01/04/2010 comes before every termination below, so only the due dates matter
    // here.
    Abrir(banco(), QDate(2010, 4, 1));
    TCalculo calculo(&banco());
    for (const TCaso& caso : casos) {
        TDadosVinculo dados;
        dados.rescisao = caso.rescisao;
        dados.aviso = caso.aviso;
        // A notice amount gives part 3 a base and so a due date, unlike the tests where it has
        // none.
        dados.avisoPrevio = 300;
        dados.dissidio = caso.dissidio;
        // The dissidio amount is set only when a dissidio date is given.
        dados.valorDissidio = caso.dissidio.isValid() ? 3000 : 0;
        TVinculo& vinculo = Vinculo(dados);
        // One TCalculo serves every case, which also checks that a run does not depend on the
        // previous one.
        calculo.Calcular(vinculo);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(D(calculo.ParcelaCalculada(kParcelas[i]).dataDevida), caso.esperadas[i])
                << caso.descricao << " part " << i + 1;
    }
}

TEST_F(TCalculoTest, AmountsPaidOnTime) {
    struct TCaso {
        const char* descricao;
        int categoria;
        const char* movimento;
        QDate rescisao;
        QDate pagamento;
        double anterior, mesRescisao, saldo;
        double depositos[4];
        double contribuicoes[4];
        double baseMulta;
        // The trailing fields have defaults, so most cases leave them out.
        QDate dissidio = {};
        double valorDissidio = 0;
        double complementos = 0;
    };
    // Worked for the first case: 1234.56 x 8 % = 98.76 and x 0.5 % = 6.17; 500 gives 40.00 and
    // 2.50. The fine base 1138.76 = 1000 + 98.76 + 40.00 gives 455.50 at 40 % and 113.88 at 10 %.
    // In the complements case the base is 1000 + 100.50 + 80 + 40 = 1220.50, giving 488.20 and
    // 122.05.
    const TCaso casos[] = {
        {"8 % with contribution (2005), 40 % + 10 % fine",
         1,
         "I1",
         QDate(2005, 6, 3),
         QDate(2005, 6, 1),
         1234.56,
         500,
         1000,
         {98.76, 40.00, 0, 455.50},
         {6.17, 2.50, 0, 113.88},
         1138.76},
        {"category 4: 2 % up to January 2003, 8 % from February",
         4,
         "I1",
         QDate(2003, 2, 20),
         QDate(2003, 2, 3),
         1000,
         1000,
         0,
         {20.00, 80.00, 0, 40.00},
         {5.00, 5.00, 0, 10.00},
         100},
        {"category 7: always 2 %",
         7,
         "I1",
         QDate(2010, 6, 25),
         QDate(2010, 6, 1),
         1000,
         500,
         0,
         {20.00, 10.00, 0, 12.00},
         {0, 0, 0, 3.00},
         30},
        {"I2: 20 % fine, no contribution",
         1,
         "I2",
         QDate(2010, 6, 25),
         QDate(2010, 6, 1),
         1000,
         500,
         1000,
         {80.00, 40.00, 0, 224.00},
         {0, 0, 0, 0},
         1120},
        {"I1 from 2002: 40 % fine plus 10 % contribution",
         1,
         "I1",
         QDate(2010, 6, 25),
         QDate(2010, 6, 1),
         1000,
         500,
         1000,
         {80.00, 40.00, 0, 448.00},
         {0, 0, 0, 112.00},
         1120},
        {"category 5: no fine",
         5,
         "I1",
         QDate(2010, 6, 25),
         QDate(2010, 6, 1),
         1000,
         500,
         1000,
         {80.00, 40.00, 0, 0},
         {0, 0, 0, 0},
         0},
        {"I3: no fine",
         1,
         "I3",
         QDate(2010, 6, 25),
         QDate(2010, 6, 1),
         1000,
         500,
         1000,
         {80.00, 40.00, 0, 0},
         {0, 0, 0, 0},
         0},
        {"other movement: no fine",
         1,
         "J",
         QDate(2010, 6, 25),
         QDate(2010, 6, 1),
         1000,
         500,
         1000,
         {80.00, 40.00, 0, 0},
         {0, 0, 0, 0},
         0},
        {"dissidio after the termination: the dissidio amount is the fine base",
         1,
         "I1",
         QDate(2010, 6, 25),
         QDate(2010, 6, 1),
         0,
         0,
         1000,
         {0, 0, 0, 1200.00},
         {0, 0, 0, 300.00},
         3000,
         QDate(2010, 7, 15),
         3000},
        {"complements add to the balance",
         1,
         "I1",
         QDate(2010, 6, 25),
         QDate(2010, 6, 1),
         1000,
         500,
         1000,
         {80.00, 40.00, 0, 488.20},
         {0, 0, 0, 122.05},
         1220.50,
         {},
         0,
         100.50},
    };
    for (const TCaso& caso : casos) {
        // The payment date is set before each termination date, so every part is on time and
        // carries no JAM or fine.
        Abrir(banco(), caso.pagamento);
        TCalculo calculo(&banco());
        TDadosVinculo dados;
        dados.categoria = caso.categoria;
        dados.movimento = QString::fromLatin1(caso.movimento);
        dados.rescisao = caso.rescisao;
        dados.anterior = caso.anterior;
        dados.mesRescisao = caso.mesRescisao;
        dados.saldo = caso.saldo;
        dados.dissidio = caso.dissidio;
        dados.valorDissidio = caso.valorDissidio;
        dados.complementos = caso.complementos;
        ASSERT_TRUE(calculo.Calcular(Vinculo(dados))) << caso.descricao;
        EXPECT_EQ(calculo.CodigoErro(), 0) << caso.descricao;
        double total = 0;
        for (int i = 0; i < 4; ++i) {
            const TParcelaCalculo& parcela = calculo.ParcelaCalculada(kParcelas[i]);
            EXPECT_TRUE(parcela.ok) << caso.descricao;
            EXPECT_EQ(parcela.emDia, u'S') << caso.descricao;
            EXPECT_DOUBLE_EQ(parcela.deposito, caso.depositos[i]) << caso.descricao << " part " << i + 1;
            EXPECT_DOUBLE_EQ(parcela.contribuicao, caso.contribuicoes[i])
                << caso.descricao << " part " << i + 1;
            EXPECT_EQ(parcela.jam + parcela.multa + parcela.multaContribuicao, 0) << caso.descricao;
            total += caso.depositos[i] + caso.contribuicoes[i];
        }
        EXPECT_DOUBLE_EQ(calculo.BaseMulta(), caso.baseMulta) << caso.descricao;
        // A tolerance, because the total is a sum of doubles.
        EXPECT_NEAR(calculo.Total(), total, 1e-9) << caso.descricao;
        // A part without a base has no due date: the notice here, the fine when its base is 0.
        EXPECT_EQ(calculo.ParcelaCalculada(TCalculo::AvisoPrevio).dataDevida, NullDate);
        EXPECT_EQ(calculo.ParcelaCalculada(TCalculo::MultaRescisoria).dataDevida == NullDate,
                  caso.baseMulta == 0)
            << caso.descricao;
    }
}

TEST_F(TCalculoTest, ContributionFlagsFollowCompanyAndCompetence) {
    struct TCaso {
        const char* descricao;
        int fpas, simples, categoria;
        QDate rescisao;
        const char* esperado; // parts 1 to 4
    };
    const TCaso casos[] = {
        {"2005, FPAS 507, SIMPLES 1", 507, 1, 1, QDate(2005, 6, 3), "SSSS"},
        {"FPAS 868", 868, 1, 1, QDate(2005, 6, 3), "NNNN"},
        {"category 6", 507, 1, 6, QDate(2005, 6, 3), "NNNN"},
        {"SIMPLES 5", 507, 5, 1, QDate(2005, 6, 3), "NNNN"},
        {"SIMPLES 2 outside FPAS 604: only the fine", 507, 2, 1, QDate(2005, 6, 3), "NNNS"},
        {"FPAS 604 with a CNPJ and SIMPLES 2", 604, 2, 1, QDate(2005, 6, 3), "NNNS"},
        {"FPAS 604 with a CNPJ and SIMPLES 3", 604, 3, 1, QDate(2005, 6, 3), "SSSS"},
        {"December 2006 and January 2007 competences", 507, 1, 1, QDate(2007, 1, 25), "SNNS"},
        {"December 2001 competence", 507, 1, 1, QDate(2002, 1, 25), "NSSS"},
    };
    InserirDiasUteis(banco(), QDate(2001, 12, 1), QDate(2002, 2, 28));
    InserirDiasUteis(banco(), QDate(2006, 12, 1), QDate(2007, 2, 28));
    // Each case uses its own company number, so the company's FPAS and SIMPLES apply only to that
    // case's bond.
    qint64 inscricao = 90000000000001LL;
    for (const TCaso& caso : casos) {
        InserirEmpresa(banco(), caso.fpas, caso.simples, 1, inscricao);
        TDadosVinculo dados;
        dados.categoria = caso.categoria;
        dados.rescisao = caso.rescisao;
        dados.pis = m_ProximoPIS++;
        InserirVinculo(banco(), dados);
        // The bond and its termination row are moved to that case's company; without this they
        // would stay with the default company.
        banco().Execute(
            QStringLiteral("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET NU_INSCRICAO = ? WHERE NU_PIS = ?"),
            {inscricao, dados.pis});
        banco().Execute(
            QStringLiteral("UPDATE SFGTBG06_INFORMACAO_RESCISAO SET NU_INSCRICAO = ? WHERE NU_PIS = ?"),
            {inscricao, dados.pis});
        TVinculo vinculo(&banco());
        ASSERT_TRUE(vinculo.ConsultarVinculo(
            {1, inscricao, dados.pis, dados.categoria, TDataHora::DeData(dados.admissao)}));
        // Payment 30 days before the termination, so the flags are read from an on-time
        // calculation.
        Abrir(banco(), caso.rescisao.addDays(-30));
        TCalculo calculo(&banco());
        calculo.Calcular(vinculo);
        QString flags;
        for (const TCalculo::Parcela parcela : kParcelas)
            flags += calculo.ParcelaCalculada(parcela).contribuicaoDevida;
        EXPECT_EQ(flags, QLatin1String(caso.esperado)) << caso.descricao;
        ++inscricao;
    }
}

TEST_F(TCalculoTest, LatePaymentThroughProrataAndGuideIndices) {
    IndicesAtraso2010();
    TCalculo calculo(&banco());
    TVinculo& vinculo = Vinculo(TDadosVinculo{});
    // CalcularGravar returns the total: 89.25 for part 1 + 43.75 for part 2 + 1103.11 for part 4
    // (848.55 + 8.48 + 212.13 + 8.48 + 25.47) = 1236.11.
    const double total = calculo.CalcularGravar(vinculo);
    ASSERT_EQ(calculo.CodigoErro(), 0);
    EXPECT_DOUBLE_EQ(total, 1236.11);

    struct TEsperado {
        QDate devida;
        double deposito, jam, contribuicao, multaContribuicao, multa;
    };
    const TEsperado esperados[4] = {
        // pro-rata: trunc9(0.085 x 1.05) = 0.08925; 1000 x 0.08925 = 89.25 in all.
        {QDate(2010, 5, 7), 80.00, 0.98, 0, 0, 8.27},
        // guide index 0.0875: 500 x 0.0875 = 43.75 in all.
        {QDate(2010, 5, 21), 40.00, 0.40, 0, 0, 3.35},
        {QDate(), 0, 0, 0, 0, 0},
        // fine index 0.52 on 2000 + 80.98 + 40.40, with the 10 % contribution.
        {QDate(2010, 5, 21), 848.55, 8.48, 212.13, 8.48, 25.47},
    };
    for (int i = 0; i < 4; ++i) {
        const TParcelaCalculo& p = calculo.ParcelaCalculada(kParcelas[i]);
        const TEsperado& e = esperados[i];
        EXPECT_EQ(p.emDia, u'N');
        EXPECT_EQ(D(p.dataDevida), e.devida) << "part " << i + 1;
        EXPECT_DOUBLE_EQ(p.deposito, e.deposito) << "part " << i + 1;
        EXPECT_DOUBLE_EQ(p.jam, e.jam) << "part " << i + 1;
        EXPECT_DOUBLE_EQ(p.contribuicao, e.contribuicao) << "part " << i + 1;
        EXPECT_DOUBLE_EQ(p.multaContribuicao, e.multaContribuicao) << "part " << i + 1;
        EXPECT_DOUBLE_EQ(p.multa, e.multa) << "part " << i + 1;

        // Saved into the termination record, which the bond sees reloaded.
        const TParcelaRescisao& gravada =
            vinculo.Rescisao().ParcelaCalculada(static_cast<TRescisao::Parcela>(i));
        EXPECT_EQ(D(gravada.dataDevida), e.devida);
        EXPECT_DOUBLE_EQ(gravada.deposito, e.deposito);
        EXPECT_DOUBLE_EQ(gravada.multa, e.multa);
        EXPECT_DOUBLE_EQ(gravada.multaContribuicao, e.multaContribuicao);
    }
    // 2121.38 = 2000 + 80.98 + 40.40, where the last two are parts 1 and 2 with their JAM.
    EXPECT_DOUBLE_EQ(calculo.BaseMulta(), 2121.38);
    // With every index row present, no inconsistency is recorded.
    EXPECT_EQ(Inconsistencias372(), 0);
}

TEST_F(TCalculoTest, LateWithContributionSplitsTheFineByRate) {
    Abrir(banco(), QDate(2005, 7, 12));
    InserirSimplificado(banco(), QDate(2005, 7, 1), QDate(2005, 4, 1), 0.012345, 1.05);
    InserirSimplificado(banco(), QDate(2005, 7, 1), QDate(2005, 5, 1), 0.01);
    InserirProrata(banco(), QDate(2005, 7, 1), QDate(2005, 7, 12), 0.085, 0.5, 0.5);
    InserirGuia(banco(), QDate(2005, 7, 1), QDate(2005, 5, 23), QDate(2005, 7, 12), 0.0875, 0.52);
    TCalculo calculo(&banco());
    TDadosVinculo dados;
    dados.rescisao = QDate(2005, 5, 20);
    ASSERT_TRUE(calculo.Calcular(Vinculo(dados)));
    // Part 1: 1000 x 0.08925 x 1.0625 = 94.82 = 80 + 0.98 + 5.00 + 0.57 + 8.27.
    const TParcelaCalculo& p1 = calculo.ParcelaCalculada(TCalculo::AnteriorRescisao);
    EXPECT_DOUBLE_EQ(p1.contribuicao, 5.00);
    EXPECT_DOUBLE_EQ(p1.jam, 0.98);
    EXPECT_DOUBLE_EQ(p1.multaContribuicao, 0.57);
    EXPECT_DOUBLE_EQ(p1.multa, 8.27);
    // Part 2: 500 x 0.0875 x 1.0625 = 46.48 = 40 + 0.40 + 2.50 + 0.23 + 3.35.
    const TParcelaCalculo& p2 = calculo.ParcelaCalculada(TCalculo::MesRescisao);
    EXPECT_DOUBLE_EQ(p2.contribuicao, 2.50);
    EXPECT_DOUBLE_EQ(p2.multaContribuicao, 0.23);
    EXPECT_DOUBLE_EQ(p2.multa, 3.35);
}

// Each case builds its own database, so a missing row in one case cannot be filled by another.
TEST(TCalculoFalhaTest, MissingIndicesAndNegativeAmountsFailTheBond) {
    struct TCaso {
        const char* descricao;
        bool guia, prorata, jamMaio;
        QDate opcao;
        double anterior;
        int parteFalha; // 0-based; the parts before it are ok, it and the later ones are not
        int codigo;
        int inconsistencias;
    };
    const TCaso casos[] = {
        {"no pro-rata row", true, false, true, QDate(2001, 3, 1), 1000, 0, 372, 0},
        {"no guide row before the regular due date", false, true, true, QDate(2001, 3, 1), 1000, 1, 372, 0},
        {"no JAM row", true, true, false, QDate(2001, 3, 1), 1000, 1, 372, 1},
        {"option before 1967: no JAM column", true, true, true, QDate(1966, 5, 1), 1000, 0, 372, 0},
        {"negative base", true, true, true, QDate(2001, 3, 1), -1000, 0, 475, 0},
    };
    for (const TCaso& caso : casos) {
        TBancoTeste teste;
        TDBUtils& banco = teste.Banco();
        InserirEmpresa(banco);
        InserirDiasUteis(banco, QDate(2010, 4, 1), QDate(2010, 7, 31));
        InserirIndicesAtraso2010(banco, caso.guia, caso.prorata, caso.jamMaio);
        TDadosVinculo dados;
        dados.opcao = caso.opcao;
        dados.anterior = caso.anterior;
        InserirVinculo(banco, dados);
        TVinculo vinculo(&banco);
        ASSERT_TRUE(vinculo.ConsultarVinculo({1, kCNPJ, dados.pis, 1, TDataHora::DeData(dados.admissao)}));
        TCalculo calculo(&banco);
        // CalcularGravar returns -1 when the calculation fails.
        EXPECT_EQ(calculo.CalcularGravar(vinculo), -1) << caso.descricao;
        EXPECT_EQ(calculo.CodigoErro(), caso.codigo) << caso.descricao;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(calculo.ParcelaCalculada(kParcelas[i]).ok, i < caso.parteFalha) << caso.descricao << i;
        // Only the missing JAM row leaves an inconsistency record; the other failures record none.
        EXPECT_EQ(Inconsistencias372Em(banco), caso.inconsistencias) << caso.descricao;
        // Nothing was written.
        EXPECT_EQ(Contar(banco, QStringLiteral("SELECT COUNT(*) FROM SFGTBG06_INFORMACAO_RESCISAO "
                                               "WHERE VR_DEPOSITO_ANTERIOR_RESCISAO IS NOT NULL")),
                  0);
    }
}

// A competence whose JAM row is missing is recorded once per calculation, however many
// lookups need it: here the bank balance (credited in June, so May's JAM) and the late
// termination month (May) both look it up.
TEST_F(TCalculoTest, MissingJamOfOneCompetenceIsRecordedOnce) {
    IndicesAtraso2010(true, true, false);
    TDadosVinculo dados;
    dados.saldo = 1000;
    dados.origemSaldo = QStringLiteral("C");
    TVinculo& vinculo = Vinculo(dados);
    // The account is credited on 10/06/2010, so the balance needs May's JAM, the row this test
    // leaves out.
    banco().Execute(
        QStringLiteral("INSERT INTO SFGTBG10_CONTA_EMPREGADO_FGTS (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, "
                       "NU_PIS, NU_CATEGORIA, DT_ADMISSAO_VINCULO, NU_EMPREGADO_TAVRA, "
                       "NU_SITUACAO_CONTA_EMPREGADO, DT_CREDITO_JUROS) VALUES (1, ?, ?, 1, ?, 1, 1, ?)"),
        {kCNPJ, vinculo.PIS(), TValor::Data(dados.admissao), TValor::Data(QDate(2010, 6, 10))});
    TCalculo calculo(&banco());
    EXPECT_FALSE(calculo.Calcular(vinculo));
    EXPECT_EQ(calculo.CodigoErro(), 372);
    EXPECT_EQ(Inconsistencias372(), 1);
    // A second run of the same object records it again (once).
    EXPECT_FALSE(calculo.Calcular(vinculo));
    // The count grows to 2, one more record per run of the same object.
    EXPECT_EQ(Inconsistencias372(), 2);
}

TEST_F(TCalculoTest, EveryRunStartsFromClearedParts) {
    IndicesAtraso2010();
    TCalculo calculo(&banco());
    ASSERT_TRUE(calculo.Calcular(Vinculo(TDadosVinculo{})));
    TDadosVinculo semIndice;
    semIndice.opcao = QDate(1966, 5, 1);
    // This bond has no JAM column, so it fails at part 1. The asserts after it show that nothing
    // from the earlier successful run is left in the parts.
    EXPECT_FALSE(calculo.Calcular(Vinculo(semIndice)));
    EXPECT_EQ(calculo.CodigoErro(), 372);
    for (const TCalculo::Parcela parcela : kParcelas)
        EXPECT_FALSE(calculo.ParcelaCalculada(parcela).ok);
    EXPECT_EQ(calculo.ParcelaCalculada(TCalculo::MultaRescisoria).deposito, 0);
}

TEST_F(TCalculoTest, BankBalanceEarnsJamFromTheFirstAccountsInterestDate) {
    // Paid on time on 01/06/2010: index edition 01/05/2010.
    Abrir(banco(), QDate(2010, 6, 1));
    TDadosVinculo dados;
    dados.rescisao = QDate(2010, 6, 25);
    dados.saldo = 1000;
    dados.origemSaldo = QStringLiteral("C");
    TVinculo& vinculo = Vinculo(dados);
    // Account 9 is credited in January and account 5 in March; the March date gives the competence
    // used.
    for (const auto& [numero, credito] : {std::pair{9, QDate(2010, 1, 10)}, std::pair{5, QDate(2010, 3, 10)}})
        banco().Execute(
            QStringLiteral("INSERT INTO SFGTBG10_CONTA_EMPREGADO_FGTS (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, "
                           "NU_PIS, NU_CATEGORIA, DT_ADMISSAO_VINCULO, NU_EMPREGADO_TAVRA, "
                           "NU_SITUACAO_CONTA_EMPREGADO, DT_CREDITO_JUROS) VALUES (1, ?, ?, 1, ?, ?, 1, ?)"),
            {kCNPJ, vinculo.PIS(), TValor::Data(dados.admissao), numero, TValor::Data(credito)});

    // Account 5 credited in March: the JAM competence is February.
    InserirSimplificado(banco(), QDate(2010, 5, 1), QDate(2010, 2, 1), 0.02);
    {
        TCalculo calculo(&banco());
        ASSERT_TRUE(calculo.Calcular(vinculo));
        // 1000 x 0.02 = 20.00.
        EXPECT_DOUBLE_EQ(calculo.JAMSaldo(), 20.00);
        EXPECT_DOUBLE_EQ(calculo.ParcelaCalculada(TCalculo::MultaRescisoria).jamSaldo, 20.00);
        // 1020 + 80 + 40 = 1140, and 40 % of 1140 = 456.00.
        EXPECT_DOUBLE_EQ(calculo.BaseMulta(), 1020 + 80 + 40);
        EXPECT_DOUBLE_EQ(calculo.ParcelaCalculada(TCalculo::MultaRescisoria).deposito, 456.00);
        EXPECT_DOUBLE_EQ(calculo.CalcularGravar(vinculo), calculo.Total());
        EXPECT_DOUBLE_EQ(vinculo.Rescisao().JAMSaldoRescisorio(), 20.00);
    }
    // Without the index row the balance goes uncorrected and the missing row is recorded.
    banco().Execute(QStringLiteral("DELETE FROM SFGTBT17_INDICE_SIMPLIFICADO"));
    // With the row deleted the calculation still succeeds: the balance is simply not corrected,
    // and the missing row is recorded once.
    TCalculo calculo(&banco());
    EXPECT_TRUE(calculo.Calcular(vinculo));
    EXPECT_EQ(calculo.JAMSaldo(), 0);
    EXPECT_DOUBLE_EQ(calculo.BaseMulta(), 1000 + 80 + 40);
    EXPECT_EQ(Inconsistencias372(), 1);
}

TEST_F(TCalculoTest, AmountHeldJustBelowTheCentComesOutRight) {
    // 3.625 x 0.08 is held as 0.28999999999999998: cutting the binary value would give 0.28.
    ASSERT_LT(3.625 * 0.08 * 100, 29.0);
    Abrir(banco(), QDate(2010, 6, 1));
    TDadosVinculo dados;
    dados.rescisao = QDate(2010, 6, 25);
    dados.anterior = 3.625;
    dados.mesRescisao = 0;
    dados.saldo = 0;
    TVinculo& vinculo = Vinculo(dados);
    TCalculo calculo(&banco());
    EXPECT_GT(calculo.CalcularGravar(vinculo), 0);
    // Both the computed part and the written row must hold 0.29, not 0.28.
    EXPECT_DOUBLE_EQ(calculo.ParcelaCalculada(TCalculo::AnteriorRescisao).deposito, 0.29);
    EXPECT_EQ(Contar(banco(), QStringLiteral("SELECT COUNT(*) FROM SFGTBG06_INFORMACAO_RESCISAO "
                                             "WHERE VR_DEPOSITO_ANTERIOR_RESCISAO = 0.29")),
              1);
}

} // namespace
