/*
 * Tests the demonstration index generator: the mark it leaves on the tables, what it writes into
 * the four tables for an edital month, the late-collection fine model, the rejection of invalid
 * editals, and a full late-fine calculation over the generated tables. Each test uses its own
 * TBancoTeste, fills through TIndicesDemonstracao::Preencher and reads back with COUNT queries and
 * value checks. The summary returned by Resumo is checked against the table row counts.
 */
#include "TIndicesDemonstracao.h"

#include "ENegocio.h"
#include "TBancoTeste.h"
#include "TCalculo.h"
#include "TCalendarioBancario.h"
#include "TMarcaIndicesDemonstracao.h"
#include "TVinculo.h"

#include <gtest/gtest.h>

namespace {
// Reads the first column of the first row as an integer, which suits COUNT(*) queries.
int Contar(TDBUtils& banco, const QString& sql, const TParametros& parametros = {}) {
    return banco.Query(sql, parametros)->Valor(0).AsInteger();
}
} // namespace

// The fill marks the tables as synthetic (its edital month); the official import's clearing
// takes the mark away. A database made before the mark's table existed reads as unmarked and
// gets the table at its next fill.
TEST(TIndicesDemonstracaoTest, MarcaAsTabelasComoSinteticas) {
    TBancoTeste teste;
    TDBUtils& banco = teste.Banco();
    TMarcaIndicesDemonstracao marca(banco);
    // A fresh database reads as unmarked. After the mark's table is dropped it still reads as
    // unmarked, and clearing it does not throw.
    EXPECT_FALSE(marca.Marcada());
    banco.Execute("DROP TABLE ZORV_INDICES_DEMONSTRACAO");
    EXPECT_FALSE(marca.Marcada());
    EXPECT_NO_THROW(marca.Limpar());

    TIndicesDemonstracao indices(banco);
    // A date on the 17th gives an edital on the 1st of that month.
    ASSERT_TRUE(indices.Preencher(QDate(2026, 3, 17)));
    ASSERT_TRUE(marca.Marcada());
    EXPECT_EQ(marca.Edital(), QDate(2026, 3, 1));
    ASSERT_TRUE(indices.Preencher(QDate(2026, 4, 2)));
    // A second fill replaces the mark rather than adding to it: one row, now with the new month.
    EXPECT_EQ(Contar(banco, "SELECT COUNT(*) FROM ZORV_INDICES_DEMONSTRACAO"), 1);
    ASSERT_TRUE(marca.Marcada());
    EXPECT_EQ(marca.Edital(), QDate(2026, 4, 1));

    marca.Limpar();
    EXPECT_FALSE(marca.Marcada());
}

TEST(TIndicesDemonstracaoTest, PreencheAsQuatroTabelasDoEdital) {
    TBancoTeste teste;
    TDBUtils& banco = teste.Banco();
    // A lone working day from 1950 has to be gone after the fill (checked below), and the opening
    // has to be erased.
    banco.Execute("INSERT INTO SFGTBT15_DIA_UTIL (DT_UTIL) VALUES (?)", {TValor::Data(QDate(1950, 1, 2))});
    banco.Execute(
        "INSERT INTO SFGTBG01_ABERTURA_RECOLHIMENTO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, DT_PAGAMENTO) "
        "VALUES (1, 11222333000181, ?)",
        {TValor::Data(QDate(2025, 1, 10))});

    TIndicesDemonstracao indices(banco);
    ASSERT_TRUE(indices.Preencher(QDate(2026, 3, 17)));
    const TResumoIndicesDemonstracao& resumo = indices.Resumo();

    EXPECT_EQ(resumo.edital, QDate(2026, 3, 1));
    EXPECT_EQ(resumo.primeiroDiaUtil, QDate(1967, 1, 2));
    EXPECT_EQ(resumo.ultimoDiaUtil, QDate(2028, 3, 31));
    EXPECT_EQ(Contar(banco, "SELECT COUNT(*) FROM SFGTBT15_DIA_UTIL"), resumo.diasUteis);
    EXPECT_EQ(Contar(banco, "SELECT COUNT(*) FROM SFGTBT15_DIA_UTIL WHERE DT_UTIL < '1967-01-01'"), 0);
    // These four weekdays are left out as holidays, while the day after the second one stays a
    // working day.
    for (const QDate& feriado :
         {QDate(2026, 2, 16), QDate(2026, 2, 17), QDate(2026, 4, 3), QDate(2026, 6, 4)})
        EXPECT_EQ(Contar(banco, "SELECT COUNT(*) FROM SFGTBT15_DIA_UTIL WHERE DT_UTIL = ?",
                         {TValor::Data(feriado)}),
                  0)
            << feriado.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(Contar(banco, "SELECT COUNT(*) FROM SFGTBT15_DIA_UTIL WHERE DT_UTIL = '2026-02-18'"), 1);

    // The collection dates: the working days from 10/03 to 09/04, Good Friday left out.
    auto datas = banco.Query("SELECT DT_RECOLHIMENTO_PRORATA FROM SFGTBT18_INDICE_PRORATA "
                             "WHERE DT_EDITAL_PRORATA = '2026-03-01' ORDER BY DT_RECOLHIMENTO_PRORATA");
    QList<QDate> recolhimentos;
    for (datas->Primeiro(); !datas->Fim(); datas->Proximo())
        recolhimentos << datas->Valor(0).AsDate();
    QList<QDate> esperados;
    // The expected list is rebuilt with the same weekday rule, with only Good Friday removed.
    for (QDate dia(2026, 3, 10); dia <= QDate(2026, 4, 9); dia = dia.addDays(1))
        if (dia.dayOfWeek() < 6 && dia != QDate(2026, 4, 3))
            esperados << dia;
    EXPECT_EQ(recolhimentos, esperados);
    EXPECT_EQ(resumo.primeiroRecolhimento, QDate(2026, 3, 10));
    EXPECT_EQ(resumo.ultimoRecolhimento, QDate(2026, 4, 9));

    // JAM and simplified factors for every competence from 01/1967 to the edital month.
    EXPECT_EQ(Contar(banco,
                     "SELECT COUNT(*) FROM SFGTBT17_INDICE_SIMPLIFICADO WHERE DT_EDITAL_SIMPLIFICADO = "
                     "'2026-03-01'"),
              (2026 - 1967) * 12 + 3);
    auto jam =
        banco.Query("SELECT IN_JAM_OPCAO_67, IN_JAM_OPCAO_MAIOR_0971, IN_SMPLO_1_OPCAO_MAIOR_0971 "
                    "FROM SFGTBT17_INDICE_SIMPLIFICADO WHERE DT_COMPETENCIA_SIMPLIFICADO = '2025-03-01'");
    // Monthly rates of 0.5% and 0.25% compounded twelve times give about 0.0617 and 0.0304. The
    // simplified column is 1 plus the JAM rate, about 1.0304.
    EXPECT_NEAR(jam->Valor(0).AsFloat(), std::pow(1.005, 12) - 1, 1e-9);
    EXPECT_NEAR(jam->Valor(1).AsFloat(), std::pow(1.0025, 12) - 1, 1e-9);
    EXPECT_NEAR(jam->Valor(2).AsFloat(), std::pow(1.0025, 12), 1e-9);

    // A guide row for every due date before each collection date, growing with lateness.
    EXPECT_EQ(Contar(banco, "SELECT COUNT(*) FROM SFGTBT16_INDICE_GUIA_RESCISORIA WHERE DT_VENCIMENTO >= "
                            "DT_RCLTO_INDICE_RESCISORIA OR DT_EDITAL_GUIA <> '2026-03-01'"),
              0);
    EXPECT_EQ(Contar(banco, "SELECT COUNT(*) FROM SFGTBT16_INDICE_GUIA_RESCISORIA"), resumo.linhasGuia);
    auto guia =
        banco.Query("SELECT VR_INDICE, VR_INDICE_MULTA_RESCISORIA FROM SFGTBT16_INDICE_GUIA_RESCISORIA "
                    "WHERE DT_RCLTO_INDICE_RESCISORIA = '2026-03-20' AND DT_VENCIMENTO IN "
                    "('2026-03-19', '2026-02-06', '2024-03-01') ORDER BY DT_VENCIMENTO DESC");
    ASSERT_EQ(guia->Quantidade(), 3);
    guia->Primeiro();
    // One day late, competence 02/2026 (one month of interest).
    EXPECT_NEAR(guia->Valor(0).AsFloat(), 0.08 * 1.005 * 1.0233, 1e-9);
    double anterior = guia->Valor(0).AsFloat();
    for (guia->Proximo(); !guia->Fim(); guia->Proximo()) {
        EXPECT_GT(guia->Valor(0).AsFloat(), anterior);
        // On every row the fine's index keeps the ratio 0.5/0.08 = 6.25 to the guide index.
        EXPECT_NEAR(guia->Valor(1).AsFloat() / guia->Valor(0).AsFloat(), 0.5 / 0.08, 1e-6);
        anterior = guia->Valor(0).AsFloat();
    }

    // Replacing the tables erases the opening, whose date belonged to the old ones.
    EXPECT_EQ(Contar(banco, "SELECT COUNT(*) FROM SFGTBG01_ABERTURA_RECOLHIMENTO"), 0);

    // A second fill replaces everything.
    ASSERT_TRUE(indices.Preencher(QDate(2026, 4, 1)));
    // After the second fill there are no pro-rata rows under the old edital and no working day
    // appears twice.
    EXPECT_EQ(
        Contar(banco, "SELECT COUNT(*) FROM SFGTBT18_INDICE_PRORATA WHERE DT_EDITAL_PRORATA <> '2026-04-01'"),
        0);
    EXPECT_EQ(Contar(banco, "SELECT COUNT(*) FROM SFGTBT15_DIA_UTIL"), indices.Resumo().diasUteis);
    EXPECT_EQ(Contar(banco, "SELECT COUNT(*) FROM (SELECT DT_UTIL FROM SFGTBT15_DIA_UTIL GROUP BY DT_UTIL "
                            "HAVING COUNT(*) > 1)"),
              0);
}

TEST(TIndicesDemonstracaoTest, ModeloDeMulta) {
    // The model gives 0.02 at zero, 0.053 at ten and 0.20 at a thousand.
    EXPECT_DOUBLE_EQ(TIndicesDemonstracao::MultaAtraso(0), 0.02);
    EXPECT_NEAR(TIndicesDemonstracao::MultaAtraso(10), 0.053, 1e-12);
    EXPECT_DOUBLE_EQ(TIndicesDemonstracao::MultaAtraso(1000), 0.20);
}

TEST(TIndicesDemonstracaoTest, EditalInvalidoEUmErroDeUso) {
    TBancoTeste teste;
    TIndicesDemonstracao indices(teste.Banco());
    // Both an invalid date and a date before 1967 throw ENegocio instead of returning false.
    EXPECT_THROW(indices.Preencher(QDate()), ENegocio);
    EXPECT_THROW(indices.Preencher(QDate(1966, 12, 1)), ENegocio);
}

// The demonstration tables carry a late collection through the calculation: every index path
// (pro-rata of the edital month, of the month before and older with the simplified index; the
// guide index and the fine's guide index) gives positive late fines, with no missing index and
// no negative amount.
TEST(TIndicesDemonstracaoTest, CalculoDePontaAPonta) {
    TBancoTeste teste;
    TDBUtils& banco = teste.Banco();
    // Edital March 2026; the opening on 20 March makes every bond's collection late.
    ASSERT_TRUE(TIndicesDemonstracao(banco).Preencher(QDate(2026, 3, 1)));
    banco.Execute("INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_SIMPLES, NU_INSS, "
                  "NO_RAZAO_SOCIAL, IC_ESTADO_EMPRESA) VALUES (1, 33444555000172, 1, 507, 'EMPRESA', 'E')");
    banco.Execute(
        "INSERT INTO SFGTBG01_ABERTURA_RECOLHIMENTO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, DT_PAGAMENTO) "
        "VALUES (1, 33444555000172, '2026-03-20')");
    // Each case gives a dismissal date, a notice flag, an option date and the expected error code,
    // where 0 means success.
    const struct {
        QDate demissao;
        int aviso;
        QDate opcao;
        int erro;
    } casos[] = {
        {{2026, 2, 20}, 1, {2015, 3, 2}, 0},
        {{2026, 3, 5}, 2, {2015, 3, 2}, 0},
        {{2025, 11, 14}, 1, {1968, 5, 2}, 0},
        {{2024, 7, 10}, 3, {1971, 9, 1}, 0},
        // Before the guide rows of the model: a missing index.
        {{2023, 6, 15}, 1, {2015, 3, 2}, 372},
    };
    qint64 pis = 10000000001;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.demissao.toString(Qt::ISODate).toStdString());
        // Every bond is admitted in January 1968, so its history reaches back to the oldest
        // competences.
        const TValor admissao = TValor::Data(QDate(1968, 1, 2));
        banco.Execute(
            "INSERT INTO SFGTBG04_VINCULO_EMPREGATICIO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
            "NU_CATEGORIA, DT_ADMISSAO_VINCULO, DT_OPCAO, DT_MOVIMENTACAO_VINCULO, CO_MOVIMENTACAO, "
            "IC_AVISO_PREVIO, IC_ESTADO_MOVIMENTO) VALUES (1, 33444555000172, ?, 1, ?, ?, ?, 'I1', ?, 1)",
            {pis, admissao, TValor::Data(caso.opcao), TValor::Data(caso.demissao), caso.aviso});
        banco.Execute(
            "INSERT INTO SFGTBG06_INFORMACAO_RESCISAO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
            "NU_CATEGORIA, DT_ADMISSAO_VINCULO, VR_REMUNERACAO_ANTERIOR_RSCSO, VR_REMUNERACAO_RESCISAO, "
            "VR_AVISO_PREVIO, VR_SALDO_RESCISORIO, IC_ORIGEM_SALDO_RESCISORIO, IC_TIPO_PNSO_ALMNA) "
            "VALUES (1, 33444555000172, ?, 1, ?, 3000, 1500, 3000, 20000, 'E', 'N')",
            {pis, admissao});
        TVinculo vinculo(&banco);
        ASSERT_TRUE(
            vinculo.ConsultarVinculo({1, 33444555000172, pis, 1, TDataHora::DeData(QDate(1968, 1, 2))}));
        TCalculo calculo(&banco);
        // Calcular succeeds exactly when the case expects no error.
        EXPECT_EQ(calculo.Calcular(vinculo), caso.erro == 0);
        EXPECT_EQ(calculo.CodigoErro(), caso.erro);
        if (caso.erro == 0) {
            // All four parts must be computed and late, with a positive fine and a positive
            // deposit.
            for (int parte = 0; parte < 4; ++parte) {
                const TParcelaCalculo& p = calculo.ParcelaCalculada(static_cast<TCalculo::Parcela>(parte));
                EXPECT_TRUE(p.ok) << parte;
                EXPECT_EQ(p.emDia, u'N') << parte;
                EXPECT_GT(p.multa, 0) << parte;
                EXPECT_GT(p.deposito, 0) << parte;
            }
        }
        // Each case gets a new PIS, so the bonds inserted in earlier cases don't collide.
        ++pis;
    }
}
