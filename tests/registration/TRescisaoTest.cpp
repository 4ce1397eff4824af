/*
 * Tests TRescisao's termination rules and its loading and clearing of computed amounts. Verificar
 * builds a valid worker from TFixturaVinculo, lets each case adjust the bond and its termination,
 * then runs one rule and checks the error code left behind. The rule's result must be true exactly
 * when that code is empty. Rules read the bond's category, movement code, admission and notice
 * type, so a case may change either side. The last test writes workers and checks which rows
 * LimparValoresCalculados clears.
 */
#include "TRescisao.h"
#include "TBancoTeste.h"
#include "TFixturaVinculo.h"
#include "TTrabalhador.h"
#include "TVinculo.h"

#include <functional>
#include <gtest/gtest.h>

using namespace TFixturaVinculo;

namespace {

using TAjuste = std::function<void(TVinculo&, TRescisao&)>;

// One row of a rule table: a description for failure messages, the change applied to the valid
// bond and its termination, and the expected code.
struct TCaso {
    const char* descricao;
    TAjuste ajustar;
    const char* codigo; // empty: passes
};

class TRescisaoTest : public ::testing::Test {
protected:
    // Every case starts from the valid bond (category 1, admitted 01/03/2005, terminated "I1"
    // on 31/05/2010), changes it and runs one rule.
    void Verificar(const std::function<bool(TRescisao&)>& regra, const std::vector<TCaso>& casos) {
        // A new TTrabalhador per case keeps one case's changes out of the next.
        for (const TCaso& caso : casos) {
            TTrabalhador trabalhador(&banco());
            PreencherValido(trabalhador);
            // The rule runs on the termination owned by the worker's bond, so it sees the bond
            // changes ajustar made.
            TRescisao& rescisao = trabalhador.Vinculo().Rescisao();
            caso.ajustar(trabalhador.Vinculo(), rescisao);
            const bool aprovado = regra(rescisao);
            EXPECT_EQ(rescisao.CodigoErro(), QString::fromLatin1(caso.codigo)) << caso.descricao;
            EXPECT_EQ(aprovado, QString::fromLatin1(caso.codigo).isEmpty()) << caso.descricao;
        }
    }
    // Category 1 pays 8 % with a minimum pay of 100.00 from 2001 and 2 % with 300.00 from 2004.
    void TabelaComMinimos() {
        // Replacing the category 1 rows leaves only these two periods. The fourth value is the
        // rate; the last two are the minimums returned when ConsultarAliquotaMinimo's flag is true
        // and when it is false.
        banco().Execute("DELETE FROM SFGTBT14_ALIQUOTA_CALCULO_DPSTO WHERE NU_CATEGORIA = 1");
        banco().Execute("INSERT INTO SFGTBT14_ALIQUOTA_CALCULO_DPSTO VALUES (1, 2001, 1, 8, 100, 50)");
        banco().Execute("INSERT INTO SFGTBT14_ALIQUOTA_CALCULO_DPSTO VALUES (1, 2004, 1, 2, 300, 60)");
    }
    TIbxUtils& banco() { return m_Teste.Banco(); }
    TBancoTeste m_Teste;
};

// Builds a case that sets only the dissidio date and amount. The amount defaults to 0 so a bare
// date exercises the date rules alone.
TAjuste Dissidio(TDateTime data, double valor = 0) {
    return [data, valor](TVinculo&, TRescisao& r) {
        r.DefinirDataDissidio(data);
        r.DefinirValorDissidio(valor);
    };
}

TEST_F(TRescisaoTest, DissidioDateAndAmountRules) {
    // The dissidio date must fall after the 31 May 2010 termination. The termination day itself
    // gives 0409, before admission 0047, before 1900 0472 and an invalid date 0048. A category 5
    // bond may not have one at all (0473).
    Verificar([](TRescisao& r) { return r.ValidarDataDissidio(); },
              {
                  {"after termination", Dissidio(Dia(2010, 6, 1)), ""},
                  {"before 1900", Dissidio(Dia(1899, 12, 1)), "0472"},
                  {"invalid", Dissidio(DataInvalida), "0048"},
                  {"before admission", Dissidio(Dia(2005, 2, 1)), "0047"},
                  {"on the termination day", Dissidio(Dia(2010, 5, 31)), "0409"},
                  {"director",
                   [](TVinculo& v, TRescisao& r) {
                       v.DefinirCategoria(5);
                       r.DefinirDataDissidio(Dia(2010, 6, 1));
                   },
                   "0473"},
              });
    // Builds a case with a movement code, a balance origin and a valid date after termination, so
    // only the amount checks can fail.
    const auto comOrigem = [](const QString& codigo, const QString& origem, double valor) {
        return [codigo, origem, valor](TVinculo& v, TRescisao& r) {
            v.DefinirCodigoMovimentacao(codigo);
            r.DefinirOrigemSaldoRescisorio(origem);
            r.DefinirDataDissidio(Dia(2010, 6, 1));
            r.DefinirValorDissidio(valor);
        };
    };
    // An amount needs a date, even when negative (0191), and a date needs a non-zero amount
    // (0136). Category 5 refuses an amount (0474), as does movement I3 (0444). Origin "C" refuses
    // a positive amount (0482) but accepts a negative one.
    Verificar([](TRescisao& r) { return r.ValidarValorDissidio(); },
              {
                  {"amount with date", Dissidio(Dia(2010, 6, 1), 10), ""},
                  {"nothing", Dissidio(NullDate, 0), ""},
                  {"director",
                   [](TVinculo& v, TRescisao& r) {
                       v.DefinirCategoria(5);
                       r.DefinirValorDissidio(10);
                   },
                   "0474"},
                  {"amount without date", Dissidio(NullDate, 10), "0191"},
                  {"negative amount without date", Dissidio(NullDate, -10), "0191"},
                  {"I3", comOrigem("I3", "N", 10), "0444"},
                  {"bank balance", comOrigem("I1", "C", 10), "0482"},
                  {"negative amount with bank balance", comOrigem("I1", "C", -10), ""},
                  {"date without amount", Dissidio(Dia(2010, 6, 1), 0), "0136"},
              });
    TRescisao rescisao(&banco());
    // signbit is needed because -0.0 compares equal to 0 and would pass EXPECT_EQ.
    rescisao.DefinirValorDissidio(-0.0);
    EXPECT_TRUE(rescisao.ValidarValorDissidio());
    EXPECT_FALSE(std::signbit(rescisao.ValorDissidio())) << "a zero amount is stored as exactly 0";
}

TEST_F(TRescisaoTest, RemunerationAndNoticeRules) {
    // Sets the movement code and the three amounts the pay and notice rules read.
    const auto valores = [](const QString& codigo, double anterior, double rescisao, double aviso) {
        return [=](TVinculo& v, TRescisao& r) {
            v.DefinirCodigoMovimentacao(codigo);
            r.DefinirRemuneracaoAnterior(anterior);
            r.DefinirRemuneracaoRescisao(rescisao);
            r.DefinirValorAvisoPrevio(aviso);
        };
    };
    // Only movement I3 demands some pay: without any it gives 0225, or 0455 when the flag is true
    // as in the "I3 import" case.
    Verificar([](TRescisao& r) { return r.ValidarValoresI3(false); },
              {
                  {"I3 with pay", valores("I3", 0, 1, 0), ""},
                  {"I3 without", valores("I3", 0, 0, 0), "0225"},
                  {"I1 without", valores("I1", 0, 0, 0), ""},
              });
    Verificar([](TRescisao& r) { return r.ValidarValoresI3(true); },
              {{"I3 import", valores("I3", 0, 0, 0), "0455"}});
    // Previous-month pay cannot coexist with a dissidio date (0186). Termination on 20 March 2005,
    // in the admission month, gives 0425.
    Verificar([](TRescisao& r) { return r.ValidarRemuneracaoAnterior(); },
              {
                  {"valid", valores("I1", 1000, 0, 0), ""},
                  {"with a dissidio",
                   [](TVinculo&, TRescisao& r) {
                       r.DefinirRemuneracaoAnterior(1);
                       r.DefinirDataDissidio(Dia(2010, 6, 1));
                   },
                   "0186"},
                  {"terminated in the admission month",
                   [](TVinculo& v, TRescisao&) { v.DefinirDataMovimentacao(Dia(2005, 3, 20)); }, "0425"},
              });
    // Termination-month pay together with a dissidio date gives 0187.
    Verificar([](TRescisao& r) { return r.ValidarRemuneracaoRescisao(); },
              {{"valid", valores("I1", 0, 1, 0), ""},
               {"with a dissidio",
                [](TVinculo&, TRescisao& r) {
                    r.DefinirRemuneracaoRescisao(1);
                    r.DefinirDataDissidio(Dia(2010, 6, 1));
                },
                "0187"}});
    const auto aviso = [](int tipo, const QString& codigo, double valor) {
        return [=](TVinculo& v, TRescisao& r) {
            v.DefinirAvisoPrevio(tipo);
            v.DefinirCodigoMovimentacao(codigo);
            r.DefinirValorAvisoPrevio(valor);
        };
    };
    // Notice type 2 needs an amount (0391), and types 1 and 3 must have none (0392). For movement
    // I3 with type 1, 0428 is reported instead of 0392.
    Verificar([](TRescisao& r) { return r.ValidarValorAvisoPrevio(); },
              {
                  {"indemnified with pay", aviso(2, "I1", 10), ""},
                  {"worked without pay", aviso(1, "I1", 0), ""},
                  {"indemnified without pay", aviso(2, "I1", 0), "0391"},
                  {"worked with pay", aviso(1, "I1", 10), "0392"},
                  {"absence with pay", aviso(3, "I2", 10), "0392"},
                  {"I3 with pay", aviso(1, "I3", 10), "0428"},
              });
}

TEST_F(TRescisaoTest, MinimumPayDependsOnTheRateInForce) {
    TabelaComMinimos();
    double minimo = -1;
    double aliquota = -1;
    TRescisao rescisao(&banco());
    // On 31 December 2003 the 2001 row is in force, so the true flag gives minimum 100 and rate 8.
    // On 1 January 2004 the 2004 row applies, and the false flag reads its other minimum, 60.
    ASSERT_TRUE(rescisao.ConsultarAliquotaMinimo(1, Dia(2003, 12, 31), true, minimo, aliquota));
    EXPECT_EQ(minimo, 100);
    EXPECT_EQ(aliquota, 8);
    ASSERT_TRUE(rescisao.ConsultarAliquotaMinimo(1, Dia(2004, 1, 1), false, minimo, aliquota));
    EXPECT_EQ(minimo, 60) << "the termination balance minimum";
    EXPECT_EQ(aliquota, 2);
    // Before the first period no row is in force: the call returns false and sets no code, and the
    // "no rate in force" case below passes.
    EXPECT_FALSE(rescisao.ConsultarAliquotaMinimo(1, Dia(2000, 12, 31), true, minimo, aliquota));
    EXPECT_EQ(rescisao.CodigoErro(), "");

    // Each case moves admission to 1 January 2000, so no termination falls in the admission month.
    // Notice type defaults to 2 so a notice amount is allowed.
    const auto termino = [](TDateTime data, double anterior, double doMes, double aviso,
                            int tipoAviso = 2) {
        return [=](TVinculo& v, TRescisao& r) {
            v.DefinirDataAdmissao(Dia(2000, 1, 1));
            v.DefinirDataMovimentacao(data);
            v.DefinirAvisoPrevio(tipoAviso);
            r.DefinirRemuneracaoAnterior(anterior);
            r.DefinirRemuneracaoRescisao(doMes);
            r.DefinirValorAvisoPrevio(aviso);
        };
    };
    // Previous-month pay is judged by the rate in force in the month before termination. A
    // termination on 10 January 2004 still uses the 2001 row, so 100 passes. In February 2004,
    // 299.99 fails with 0447 under rate 2, and rate 8 failures give 0448.
    Verificar([](TRescisao& r) { return r.ValidarRemuneracaoAnterior(); },
              {
                  {"previous month at the minimum", termino(Dia(2003, 6, 15), 100, 0, 0), ""},
                  {"one cent below, rate 8", termino(Dia(2003, 6, 15), 99.99, 0, 0), "0448"},
                  {"one cent below, rate 2", termino(Dia(2004, 2, 10), 299.99, 0, 0), "0447"},
                  {"previous month still under the old rate", termino(Dia(2004, 1, 10), 100, 0, 0), ""},
                  {"no rate in force", termino(Dia(2001, 1, 10), 1, 0, 0), ""},
                  {"minimum replaces 0186",
                   [&termino](TVinculo& v, TRescisao& r) {
                       // Pay below the minimum with a dissidio date also set reports 0448 in place
                       // of 0186.
                       termino(Dia(2003, 6, 15), 50, 0, 0)(v, r);
                       r.DefinirDataDissidio(Dia(2003, 7, 1));
                   },
                   "0448"},
              });
    // Termination-month pay uses the row in force at the termination date (January 2004, minimum
    // 300). Zero pay is not checked.
    Verificar([](TRescisao& r) { return r.ValidarRemuneracaoRescisao(); },
              {
                  {"at the minimum", termino(Dia(2004, 1, 10), 0, 300, 0), ""},
                  {"below, rate 2", termino(Dia(2004, 1, 10), 0, 299.99, 0), "0447"},
                  {"zero is not checked", termino(Dia(2004, 1, 10), 0, 0, 0), ""},
              });
    // The notice amount is compared with the minimum too: 99.99 under rate 8 gives 0448.
    Verificar([](TRescisao& r) { return r.ValidarValorAvisoPrevio(); },
              {
                  {"at the minimum", termino(Dia(2003, 1, 10), 0, 0, 100), ""},
                  {"below, rate 8", termino(Dia(2003, 1, 10), 0, 0, 99.99), "0448"},
              });
}

TEST_F(TRescisaoTest, AlimonyAndAmountsPresentRules) {
    const auto pensao = [](const QString& tipo, double valor) {
        return [tipo, valor](TVinculo&, TRescisao& r) {
            r.DefinirTipoPensaoAlimenticia(tipo);
            r.DefinirPensaoAlimenticia(valor);
        };
    };
    // Any case of N, P or V passes; a blank gives 0081 and any other letter 0082.
    Verificar([](TRescisao& r) { return r.ValidarTipoPensao(); }, {
                                                                      {"N", pensao("N", 0), ""},
                                                                      {"v", pensao("v", 1), ""},
                                                                      {"blank", pensao(" ", 0), "0081"},
                                                                      {"X", pensao("X", 0), "0082"},
                                                                  });
    // The strict rule checks only upper-case "P", where 0 gives 0183, and sets no upper limit. The
    // entry-form rule accepts either case and also refuses more than 100 (0378).
    Verificar([](TRescisao& r) { return r.ValidarPercentualPensao(); },
              {
                  {"P 10", pensao("P", 10), ""},
                  {"P 0", pensao("P", 0), "0183"},
                  {"p 0, strict", pensao("p", 0), ""},
                  {"P above 100", pensao("P", 150), ""},
              });
    Verificar([](TRescisao& r) { return r.ValidarPercentualPensaoEntrada(); },
              {
                  {"p 100", pensao("p", 100), ""},
                  {"P 100.01", pensao("P", 100.01), "0378"},
                  {"p 0", pensao("p", 0), "0183"},
              });
    // "V" with 0 fails the strict rule (0210) while "v" passes it; the entry-form rule refuses "v"
    // with 0 as well.
    Verificar([](TRescisao& r) { return r.ValidarValorPensao(); }, {
                                                                       {"V 10", pensao("V", 10), ""},
                                                                       {"V 0", pensao("V", 0), "0210"},
                                                                       {"v 0, strict", pensao("v", 0), ""},
                                                                   });
    Verificar([](TRescisao& r) { return r.ValidarValorPensaoEntrada(); }, {{"v 0", pensao("v", 0), "0210"}});
    // With type "N" both strict rules pass and reset the alimony amount to 0.
    for (const auto& regra : {&TRescisao::ValidarPercentualPensao, &TRescisao::ValidarValorPensao}) {
        TRescisao rescisao(&banco());
        rescisao.DefinirTipoPensaoAlimenticia("N");
        rescisao.DefinirPensaoAlimenticia(12);
        EXPECT_TRUE((rescisao.*regra)());
        EXPECT_EQ(rescisao.PensaoAlimenticia(), 0) << "no alimony keeps no amount";
    }

    // Builds a case with both pay amounts zero for a given movement code.
    const auto nada = [](const QString& codigo) {
        return [codigo](TVinculo& v, TRescisao& r) {
            v.DefinirCodigoMovimentacao(codigo);
            r.DefinirRemuneracaoAnterior(0);
            r.DefinirRemuneracaoRescisao(0);
        };
    };
    // Zero pay fails with 0225 unless a balance complement deposit is present or the movement is
    // I3.
    Verificar([](TRescisao& r) { return r.ValidarValoresInformados(); },
              {
                  {"declared pay", [](TVinculo&, TRescisao&) {}, ""},
                  {"nothing declared", nada("I1"), "0225"},
                  {"nothing but a complement",
                   [&nada](TVinculo& v, TRescisao& r) {
                       nada("I1")(v, r);
                       r.DefinirDepositoComplementoSaldo(1);
                   },
                   ""},
                  {"nothing, I3", nada("I3"), ""},
              });
}

TEST_F(TRescisaoTest, RegisterSequenceStopsAtTheFirstFailure) {
    // ValidarInformacoes stops at the first failing rule: the early dissidio date (0047) hides the
    // blank alimony type. The strict value rule is part of it, but the entry-form limit of 100 is
    // not.
    Verificar(
        [](TRescisao& r) { return r.ValidarInformacoes(); },
        {
            {"valid", [](TVinculo&, TRescisao&) {}, ""},
            {"dissidio date checked first",
             [](TVinculo&, TRescisao& r) {
                 r.DefinirDataDissidio(Dia(2005, 1, 1));
                 r.DefinirTipoPensaoAlimenticia("");
             },
             "0047"},
            {"alimony type", [](TVinculo&, TRescisao& r) { r.DefinirTipoPensaoAlimenticia(""); }, "0081"},
            {"strict value form",
             [](TVinculo&, TRescisao& r) {
                 r.DefinirTipoPensaoAlimenticia("V");
                 r.DefinirPensaoAlimenticia(0);
             },
             "0210"},
            {"entry-form percentage above 100 is not checked here",
             [](TVinculo&, TRescisao& r) {
                 r.DefinirTipoPensaoAlimenticia("P");
                 r.DefinirPensaoAlimenticia(150);
             },
             ""},
        });
}

TEST_F(TRescisaoTest, LoadAndClearComputedAmountsOfSentBonds) {
    InserirEmpresa(banco());
    std::vector<TChaveVinculo> chaves;
    int estado = 0;
    // Four workers with distinct PIS bases; the i-th bond gets movement state min(i, 3), giving 0,
    // 1, 2, 3.
    for (const qint64 base : {1111111111LL, 1222222222LL, 1333333333LL, 1444444444LL}) {
        TTrabalhador trabalhador(&banco());
        PreencherValido(trabalhador, PISValido(base));
        ASSERT_TRUE(trabalhador.Incluir());
        chaves.push_back(trabalhador.Vinculo().Chave());
        // The parameters are the state followed by the key's own parameters, in the order
        // TChaveVinculo::Condicao binds them.
        TParametros parametros = {std::min(estado++, 3)};
        const TParametros chave = chaves.back().Parametros();
        parametros.insert(parametros.end(), chave.begin(), chave.end());
        banco().Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = ? WHERE " +
                            TChaveVinculo::Condicao(),
                        parametros);
    }
    // States 0, 1, 2, 3; every record with computed amounts.
    const auto preencher = [this] {
        // Fills the same computed amounts on every termination row, so each clearing call starts
        // from four filled rows.
        banco().Execute("UPDATE SFGTBG06_INFORMACAO_RESCISAO SET VR_DEPOSITO_RESCISAO = 1, "
                        "VR_JAM_SALDO_RESCISORIO = 2, DT_DEVIDA_MULTA_RESCISORIA = DATE '2010-06-07', "
                        "VR_MULTA_CNTRO_ANTERIOR_RSCSO = 3");
    };
    // Counts rows whose four computed columns are all NULL.
    const auto limpos = [this] {
        return Contar(banco(),
                      "SELECT COUNT(*) FROM SFGTBG06_INFORMACAO_RESCISAO WHERE VR_DEPOSITO_RESCISAO IS NULL "
                      "AND VR_JAM_SALDO_RESCISORIO IS NULL AND DT_DEVIDA_MULTA_RESCISORIA IS NULL AND "
                      "VR_MULTA_CNTRO_ANTERIOR_RSCSO IS NULL");
    };
    preencher();
    TRescisao rescisao(&banco());
    // Loads the state-3 bond's record. Its computed amounts are read per parcel (termination
    // month, fine, previous month), and its bond, loaded by key, shows state 3.
    ASSERT_TRUE(rescisao.ConsultarRescisao(chaves.at(3)));
    EXPECT_EQ(rescisao.ParcelaCalculada(TRescisao::MesRescisao).deposito, 1);
    EXPECT_EQ(rescisao.ParcelaCalculada(TRescisao::MultaRescisoria).dataDevida, Dia(2010, 6, 7));
    EXPECT_EQ(rescisao.ParcelaCalculada(TRescisao::AnteriorRescisao).multaContribuicao, 3);
    EXPECT_EQ(rescisao.Vinculo().EstadoMovimento(), 3) << "the record's bond is loaded by its key";

    // The arguments follow the key's fields (tipoInscricao, categoria, admissao, pis, inscricao),
    // as the later call shows. With these values only the bonds in states 2 and 3 are cleared.
    ASSERT_TRUE(rescisao.LimparValoresCalculados(-1, 0, NullDate, -1, -1));
    EXPECT_EQ(limpos(), 2) << "only the bonds in states 2 and 3";
    // The state-1 bond keeps its computed JAM balance of 2.
    ASSERT_TRUE(rescisao.ConsultarRescisao(chaves.at(1)));
    EXPECT_EQ(rescisao.JAMSaldoRescisorio(), 2);

    preencher();
    const TChaveVinculo& c = chaves.at(2);
    // One state-2 bond's key clears only that row.
    ASSERT_TRUE(
        rescisao.LimparValoresCalculados(c.tipoInscricao, c.categoria, c.admissao, c.pis, c.inscricao));
    EXPECT_EQ(limpos(), 1) << "one bond";
    preencher();
    // Inscription kCNPJ + 1 belongs to no company, so nothing is cleared.
    ASSERT_TRUE(rescisao.LimparValoresCalculados(1, 0, NullDate, -1, kCNPJ + 1));
    EXPECT_EQ(limpos(), 0) << "another company";
}

} // namespace
