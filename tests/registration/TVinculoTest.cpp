/*
 * Tests TVinculo's field validation rules and its queries on stored bonds, run against the test
 * database that TBancoTeste holds. SetUp registers three companies. Most tests pass case tables to
 * Verificar. For each case it builds a fresh valid worker with PreencherValido, applies the case's
 * change, runs one rule, and requires both the returned bool and CodigoErro to match the expected
 * message code, where an empty code means the case passes. Some tests first store the worker with
 * Incluir and then edit tables with raw SQL to reach states the setters cannot set.
 * TValidarCadastroTest adds a responsible company and helpers that store workers by PIS and read
 * back the two state columns of SFGTBG04.
 */
#include "TVinculo.h"
#include "TBancoTeste.h"
#include "TDadosCadastro.h"
#include "TEmpresa.h"
#include "TFixturaVinculo.h"
#include "TRescisao.h"
#include "TTrabalhador.h"

#include <functional>
#include <gtest/gtest.h>

using namespace TFixturaVinculo;

namespace {

// A household (FPAS 868) and a company (FPAS 507) registered by CEI.
const qint64 kCEIDomestico = TDadosCadastro::CEIValido(100000000010LL);
// The second registration starts from the first plus one, so the household and the ordinary
// company get different CEIs.
const qint64 kCEIComum = TDadosCadastro::CEIValido(kCEIDomestico + 1);

using TAjuste = std::function<void(TTrabalhador&, TVinculo&)>;
using TRegra = std::function<bool(TVinculo&)>;

// One row of a case table: a label printed on failure, the change applied to the valid bond, and
// the expected message code.
struct TCaso {
    const char* descricao;
    TAjuste ajustar;
    const char* codigo; // empty: passes
};

class TVinculoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The first company takes InserirEmpresa's defaults. The two companies registered by CEI
        // (type 2) give Domestico and the FPAS cases an 868 and a 507 inscription to point at.
        InserirEmpresa(banco(), 507);
        InserirEmpresa(banco(), 868, kCEIDomestico, 2);
        InserirEmpresa(banco(), 507, kCEIComum, 2);
    }

    // Every case starts from the valid bond, changes it and expects one message number.
    void Verificar(const TRegra& regra, const std::vector<TCaso>& casos) {
        for (const TCaso& caso : casos) {
            // A new worker per case keeps one case's changes from leaking into the next.
            TTrabalhador trabalhador(&banco());
            PreencherValido(trabalhador);
            TVinculo& vinculo = trabalhador.Vinculo();
            caso.ajustar(trabalhador, vinculo);
            const bool aprovado = regra(vinculo);
            // The description is streamed into each expectation so a failure names the case that
            // broke.
            EXPECT_EQ(vinculo.CodigoErro(), QString::fromLatin1(caso.codigo)) << caso.descricao;
            // The rule's result must agree with the code: true exactly when the expected code is
            // empty.
            EXPECT_EQ(aprovado, QString::fromLatin1(caso.codigo).isEmpty()) << caso.descricao;
        }
    }

    TIbxUtils& banco() { return m_Teste.Banco(); }
    // The database fixture the tests share. banco() hands out a reference to its TIbxUtils.
    TBancoTeste m_Teste;
};

// A domestic employee (category 6) of a household registered by CEI with FPAS 868.
void Domestico(TTrabalhador&, TVinculo& v) {
    // These five settings form the combination the category and CBO rules accept for a domestic
    // bond, as the "domestic household" and "domestic 005121" cases show.
    v.DefinirCategoria(6);
    v.DefinirTipoInscricao(2);
    v.DefinirInscricao(kCEIDomestico);
    v.DefinirCodigoMovimentacao("I4");
    v.DefinirCBO("005121");
}

TEST_F(TVinculoTest, CategoryRule) {
    // With true only the category value itself is checked (cases 255, 0 and an unregistered 2).
    // With false the cross-field rules on inscription, FPAS, movement code and balance origin
    // apply as well.
    const auto completa = [](TVinculo& v) { return v.ValidarCategoria(false); };
    const auto tabela = [](TVinculo& v) { return v.ValidarCategoria(true); };
    const auto categoria = [](int c) { return [c](TTrabalhador&, TVinculo& v) { v.DefinirCategoria(c); }; };
    // 255 is treated as no choice (0014) and is reported apart from an explicit zero (0015).
    Verificar(tabela, {{"valid", categoria(1), ""},
                       {"none chosen", categoria(255), "0014"},
                       {"zero", categoria(0), "0015"},
                       {"not registered", categoria(2), "0336"}});
    Verificar(completa, {
                            {"valid", categoria(1), ""},
                            {"not registered", categoria(2), "0336"},
                            {"domestic household", Domestico, ""},
                            {"domestic with a CNPJ",
                             [](TTrabalhador& t, TVinculo& v) {
                                 Domestico(t, v);
                                 // The domestic combination is kept and only the inscription type
                                 // changes to 1, which yields 0412.
                                 v.DefinirTipoInscricao(1);
                             },
                             "0412"},
                            {"I4 outside domestic, any case",
                             [](TTrabalhador&, TVinculo& v) { v.DefinirCodigoMovimentacao("i4"); }, "0406"},
                            {"0406 replaces 0336",
                             [](TTrabalhador&, TVinculo& v) {
                                 // Category 2 alone would give 0336, but with I4 the rule reports
                                 // 0406, so the I4 check's code wins over the registration code.
                                 v.DefinirCategoria(2);
                                 v.DefinirCodigoMovimentacao("I4");
                             },
                             "0406"},
                            {"director with a bank balance",
                             [](TTrabalhador&, TVinculo& v) {
                                 v.DefinirCategoria(5);
                                 // A category 5 bond with balance origin "C" is refused with 0481.
                                 v.Rescisao().DefinirOrigemSaldoRescisorio("C");
                             },
                             "0481"},
                            {"domestic without FPAS 868",
                             [](TTrabalhador& t, TVinculo& v) {
                                 Domestico(t, v);
                                 // Pointing the domestic bond at the 507 company's CEI leaves it
                                 // without FPAS 868, giving 0424.
                                 v.DefinirInscricao(kCEIComum);
                             },
                             "0424"},
                            {"FPAS 868 outside domestic",
                             [](TTrabalhador&, TVinculo& v) {
                                 // The reverse: a category 1 bond on the 868 household gives 0431.
                                 v.DefinirTipoInscricao(2);
                                 v.DefinirInscricao(kCEIDomestico);
                             },
                             "0431"},
                            {"domestic dismissed with I1",
                             [](TTrabalhador& t, TVinculo& v) {
                                 Domestico(t, v);
                                 // A domestic bond with I1 instead of I4 gives 0433.
                                 v.DefinirCodigoMovimentacao("I1");
                             },
                             "0433"},
                        });
}

TEST_F(TVinculoTest, OccupationAndMovementCodeRules) {
    const auto cbo = [](int c, const QString& codigo) {
        return [c, codigo](TTrabalhador&, TVinculo& v) {
            v.DefinirCategoria(c);
            v.DefinirCBO(codigo);
        };
    };
    // Category 6 accepts only 005121 (0016 otherwise), while 005121 outside category 6 gives 0390.
    // The empty check (0017) and the registration check (0337) apply to every category.
    Verificar([](TVinculo& v) { return v.ValidarCBO(); },
              {
                  {"valid", cbo(1, "000101"), ""},
                  {"domestic 005121", cbo(6, "005121"), ""},
                  {"domestic other", cbo(6, "000101"), "0016"},
                  {"005121 outside domestic", cbo(1, "005121"), "0390"},
                  {"empty", cbo(1, ""), "0017"},
                  {"not registered", cbo(1, "999999"), "0337"},
              });
    // The factory also sets the termination balance, because I3 is judged together with it.
    const auto movimento = [](const QString& codigo, double saldo) {
        return [codigo, saldo](TTrabalhador&, TVinculo& v) {
            v.DefinirCodigoMovimentacao(codigo);
            v.Rescisao().DefinirSaldoRescisorio(saldo);
        };
    };
    // With I3 any positive balance fails (0.01 gives 0483), while a zero balance passes.
    Verificar([](TVinculo& v) { return v.ValidarCodigoMovimentacao(); },
              {
                  {"valid", movimento("I1", 10), ""},
                  {"empty", movimento("", 0), "0027"},
                  {"I3 with a balance", movimento("I3", 0.01), "0483"},
                  {"I3 without a balance", movimento("I3", 0), ""},
                  {"not registered", movimento("X9", 0), "0338"},
              });
}

TEST_F(TVinculoTest, AdmissionDateRule) {
    const auto admissao = [](int c, TDateTime data) {
        return [c, data](TTrabalhador&, TVinculo& v) {
            v.DefinirCategoria(c);
            v.DefinirDataAdmissao(data);
        };
    };
    // With false no birth date is compared. The cases pin the limits: a date in 1899 fails with
    // 0043, and category 4 and category 7 admissions pass on 22/01/1998 and 20/12/2000 but fail a
    // day earlier.
    Verificar([](TVinculo& v) { return v.ValidarDataAdmissao(false); },
              {
                  {"valid", admissao(1, Dia(2005, 3, 1)), ""},
                  {"too early", admissao(1, Dia(1899, 12, 31)), "0043"},
                  {"missing", admissao(1, NullDate), "0039"},
                  {"invalid", admissao(1, DataInvalida), "0046"},
                  {"category 4 before 22/01/1998", admissao(4, Dia(1998, 1, 21)), "0041"},
                  {"category 4 on 22/01/1998", admissao(4, Dia(1998, 1, 22)), ""},
                  {"category 7 before 20/12/2000", admissao(7, Dia(2000, 12, 19)), "0040"},
                  {"category 7 on 20/12/2000", admissao(7, Dia(2000, 12, 20)), ""},
              });
    // With true the admission is also compared with the birth date: an equal date fails with 0044,
    // and a null birth date skips the comparison.
    const auto completa = [](TVinculo& v) { return v.ValidarDataAdmissao(true); };
    Verificar(completa,
              {
                  {"born on the admission day",
                   [](TTrabalhador& t, TVinculo&) { t.DefinirDataNascimento(Dia(2005, 3, 1)); }, "0044"},
                  {"no birth date: not compared",
                   [](TTrabalhador& t, TVinculo&) { t.DefinirDataNascimento(NullDate); }, ""},
              });

    TTrabalhador trabalhador(&banco());
    PreencherValido(trabalhador);
    // With this extra pair of dates given, the rule fails with 0443, the same code the stored-bond
    // case below expects.
    EXPECT_FALSE(trabalhador.Vinculo().ValidarDataAdmissao(true, {Dia(2006, 1, 1), Dia(1979, 12, 31)}));
    EXPECT_EQ(trabalhador.Vinculo().CodigoErro(), "0443") << "a payroll file bond admitted before birth";

    // A stored bond of the same PIS admitted before the stored birth date.
    ASSERT_TRUE(trabalhador.Incluir());
    // The UPDATE has no WHERE, so every stored birth date becomes 02/03/2005, one day after the
    // 01/03/2005 admission PreencherValido sets (see the inconsistency row checked later).
    banco().Execute("UPDATE SFGTBG03_EMPREGADO SET DT_NASCIMENTO = ?", {TValor::Data(Dia(2005, 3, 2))});
    EXPECT_FALSE(trabalhador.Vinculo().ValidarDataAdmissao(true));
    EXPECT_EQ(trabalhador.Vinculo().CodigoErro(), "0443");
}

TEST_F(TVinculoTest, OptionDateRule) {
    const auto opcao = [](int c, TDateTime admissao, TDateTime data) {
        return [c, admissao, data](TTrabalhador&, TVinculo& v) {
            v.DefinirCategoria(c);
            v.DefinirDataAdmissao(admissao);
            v.DefinirDataOpcao(data);
        };
    };
    // This matches the valid bond's admission date, so the "valid" case opts on the admission day
    // itself.
    const TDateTime adm = Dia(2005, 3, 1);
    // Cut-offs worked by these cases: an option one day before admission fails with 0059, and one
    // day after a recent admission fails with 0056 unless the category is 6. For a 1985 admission,
    // an option on 05/10/1988 passes and 06/10/1988 fails with 0058. Categories 4, 6 and 7 each
    // have their own start date and code.
    Verificar(
        [](TVinculo& v) { return v.ValidarDataOpcao(); },
        {
            {"valid", opcao(1, adm, adm), ""},
            {"invalid", opcao(1, adm, DataInvalida), "0060"},
            {"too early", opcao(1, adm, Dia(1899, 1, 1)), "0382"},
            {"missing", opcao(1, adm, NullDate), "0057"},
            {"before admission", opcao(1, adm, Dia(2005, 2, 28)), "0059"},
            {"category 1 before 1967", opcao(1, Dia(1960, 1, 1), Dia(1966, 12, 31)), "0061"},
            {"category 5 before 02/06/1981", opcao(5, Dia(1980, 1, 1), Dia(1981, 6, 1)), "0394"},
            {"old admission, option after 05/10/1988", opcao(1, Dia(1985, 1, 1), Dia(1988, 10, 6)), "0058"},
            {"old admission, option on 05/10/1988", opcao(1, Dia(1985, 1, 1), Dia(1988, 10, 5)), ""},
            {"category 4 before 22/01/1998", opcao(4, Dia(1998, 1, 1), Dia(1998, 1, 21)), "0180"},
            {"category 6 before 01/03/2000", opcao(6, Dia(2000, 1, 1), Dia(2000, 2, 29)), "0182"},
            {"category 7 before 20/12/2000", opcao(7, Dia(2000, 1, 1), Dia(2000, 12, 19)), "0181"},
            {"option differs from a recent admission", opcao(1, adm, Dia(2005, 3, 2)), "0056"},
            {"domestic may opt later", opcao(6, adm, Dia(2005, 4, 1)), ""},
        });
}

TEST_F(TVinculoTest, TerminationDateRule) {
    // The option defaults to the valid admission date, so only the termination date varies unless
    // a case overrides it.
    const auto movimento = [](TDateTime data, TDateTime opcao = Dia(2005, 3, 1)) {
        return [data, opcao](TTrabalhador&, TVinculo& v) {
            v.DefinirDataMovimentacao(data);
            v.DefinirDataOpcao(opcao);
        };
    };
    const auto regra = [](TVinculo& v) { return v.ValidarDataMovimentacao(); };
    // In "before admission" the option is cleared, because 01/03/2005 would also lie after a
    // 01/02/2005 termination and bring in the option check.
    Verificar(regra, {
                         {"valid", movimento(Dia(2010, 5, 31)), ""},
                         {"invalid", movimento(DataInvalida), "0051"},
                         {"too early", movimento(Dia(1899, 6, 1)), "0383"},
                         {"missing", movimento(NullDate), "0050"},
                         {"option after it", movimento(Dia(2010, 5, 31), Dia(2010, 6, 1)), "0426"},
                         {"before admission", movimento(Dia(2005, 2, 1), NullDate), "0175"},
                         {"before 16/02/1998",
                          [](TTrabalhador&, TVinculo& v) {
                              // The admission is moved to 1990 with no option, so only the
                              // 16/02/1998 limit can fail, giving 0393.
                              v.DefinirDataAdmissao(Dia(1990, 1, 1));
                              v.DefinirDataOpcao(NullDate);
                              v.DefinirDataMovimentacao(Dia(1998, 2, 15));
                          },
                          "0393"},
                     });
    // A balance complement of a competence after the termination month.
    TTrabalhador trabalhador(&banco());
    PreencherValido(trabalhador);
    ASSERT_TRUE(trabalhador.Incluir());
    // The bond key supplies five parameters (inscription type, inscription, PIS, category,
    // admission). Year 2010 and month 5 are appended to fill the seven placeholders, with
    // NU_COMPLEMENTO fixed at 1.
    TParametros parametros = trabalhador.Vinculo().Chave().Parametros();
    parametros.insert(parametros.end(), {2010, 5});
    banco().Execute(
        "INSERT INTO SFGTBG07_COMPLEMENTO_SALDO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, NU_CATEGORIA, "
        "DT_ADMISSAO_VINCULO, NU_COMPLEMENTO, AA_COMPETENCIA, MM_COMPETENCIA) "
        "VALUES (?, ?, ?, ?, ?, 1, ?, ?)",
        parametros);
    // The valid bond ends in May 2010, and the notice cases below treat 01/06/2010 as after
    // termination, so a May complement is accepted.
    EXPECT_TRUE(trabalhador.Vinculo().ValidarDataMovimentacao()) << "the termination month itself";
    // Moving the complement to June puts it after the termination month, which gives 0441.
    banco().Execute("UPDATE SFGTBG07_COMPLEMENTO_SALDO SET MM_COMPETENCIA = 6");
    EXPECT_FALSE(trabalhador.Vinculo().ValidarDataMovimentacao());
    EXPECT_EQ(trabalhador.Vinculo().CodigoErro(), "0441");
}

TEST_F(TVinculoTest, NoticeHoursReplacementAndWithdrawalRules) {
    const auto aviso = [](int tipo, const QString& codigo, TDateTime inicio = NullDate) {
        return [tipo, codigo, inicio](TTrabalhador&, TVinculo& v) {
            v.DefinirAvisoPrevio(tipo);
            v.DefinirCodigoMovimentacao(codigo);
            v.DefinirDataInicioAvisoPrevio(inicio);
        };
    };
    // Only types 1 and 2 are accepted: 0 and 4 both give 0080. Type 2 combined with I3 gives 0423.
    Verificar([](TVinculo& v) { return v.ValidarAvisoPrevio(); },
              {
                  {"worked", aviso(1, "I1"), ""},
                  {"indemnified", aviso(2, "I1"), ""},
                  {"indemnified with I3", aviso(2, "I3"), "0423"},
                  {"zero", aviso(0, "I1"), "0080"},
                  {"four", aviso(4, "I1"), "0080"},
              });
    // The notice start is optional. When given, it must be a real date not in 1899, must not go
    // with indemnified notice (0145), and must lie between admission and termination, with 0399 on
    // either side.
    Verificar([](TVinculo& v) { return v.ValidarInicioAvisoPrevio(); },
              {
                  {"none", aviso(1, "I1"), ""},
                  {"within the bond", aviso(1, "I1", Dia(2010, 5, 1)), ""},
                  {"invalid", aviso(1, "I1", DataInvalida), "0331"},
                  {"given with indemnified notice", aviso(2, "I1", Dia(2010, 5, 1)), "0145"},
                  {"too early", aviso(1, "I1", Dia(1899, 1, 1)), "0384"},
                  {"before admission", aviso(1, "I1", Dia(2005, 2, 28)), "0399"},
                  {"after termination", aviso(1, "I1", Dia(2010, 6, 1)), "0399"},
              });
    // The valid bond already holds 44 weekly hours, so the empty change passes.
    Verificar([](TVinculo& v) { return v.ValidarHorasSemanais(); },
              {{"44", [](TTrabalhador&, TVinculo&) {}, ""},
               {"zero", [](TTrabalhador&, TVinculo& v) { v.DefinirHorasSemanais(0); }, "0111"}});
    const auto reposicao = [](const QString& valor) {
        return [valor](TTrabalhador&, TVinculo& v) { v.DefinirReposicaoVagas(valor); };
    };
    // Lower-case "s" and upper-case "N" both pass, and a single space counts as empty (0114).
    Verificar([](TVinculo& v) { return v.ValidarReposicaoVagas(); }, {
                                                                         {"s", reposicao("s"), ""},
                                                                         {"N", reposicao("N"), ""},
                                                                         {"empty", reposicao(" "), "0114"},
                                                                         {"X", reposicao("X"), "0115"},
                                                                     });
    const auto saque = [](const QString& codigo, const QString& movimento, int categoria) {
        return [codigo, movimento, categoria](TTrabalhador&, TVinculo& v) {
            v.DefinirCodigoSaque(codigo);
            v.DefinirCodigoMovimentacao(movimento);
            v.DefinirCategoria(categoria);
        };
    };
    // Code 01 with I4 fails for category 1 but passes for category 6, so the withdrawal check
    // looks at code, movement and category together (0480).
    Verificar([](TVinculo& v) { return v.ValidarCodigoSaque(); },
              {
                  {"valid", saque("01", "I1", 1), ""},
                  {"empty", saque("", "I1", 1), "0029"},
                  {"not registered", saque("99", "I1", 1), "0030"},
                  {"wrong movement", saque("04", "I1", 1), "0480"},
                  {"wrong category", saque("01", "I4", 1), "0480"},
                  {"domestic I4", saque("01", "I4", 6), ""},
              });
}

TEST_F(TVinculoTest, ServiceTakerAndBankDataRules) {
    const auto tomador = [](int tipo, qint64 inscricao) {
        return [tipo, inscricao](TTrabalhador&, TVinculo& v) {
            v.DefinirTipoInscricaoTomador(tipo);
            v.DefinirInscricaoTomador(inscricao);
        };
    };
    // Type 0 must come with a zero number, and type 3 is refused; both give 0148.
    Verificar([](TVinculo& v) { return v.ValidarTipoTomador(); },
              {
                  {"none", tomador(0, 0), ""},
                  {"CEI", tomador(2, 5), ""},
                  {"three", tomador(3, 0), "0148"},
                  {"none with a number", tomador(0, 5), "0148"},
              });
    // Adding one to a valid CNPJ or CEI breaks its check digit, which gives 0069 and 0054
    // respectively.
    Verificar([](TVinculo& v) { return v.ValidarInscricaoTomador(); },
              {
                  {"none", tomador(0, 0), ""},
                  {"valid CNPJ", tomador(1, kCNPJ), ""},
                  {"invalid CNPJ", tomador(1, kCNPJ + 1), "0069"},
                  {"valid CEI", tomador(2, kCEIDomestico), ""},
                  {"invalid CEI", tomador(2, kCEIDomestico + 1), "0054"},
              });
    const auto dados = [](const QString& banco, const QString& agencia, const QString& conta) {
        return [banco, agencia, conta](TTrabalhador&, TVinculo& v) {
            v.DefinirBancoConta(banco);
            v.DefinirAgencia(agencia);
            v.DefinirConta(conta);
        };
    };
    // All three bank fields empty passes. Otherwise the bank must be three digits, numeric and
    // non-zero (0032), and it is required once the agency or account is filled (0031).
    Verificar([](TVinculo& v) { return v.ValidarBanco(); },
              {
                  {"all empty", dados("", "", ""), ""},
                  {"complete", dados("001", "1234", "55"), ""},
                  {"two digits", dados("01", "1234", "55"), "0032"},
                  {"zero", dados("000", "1234", "55"), "0032"},
                  {"letters", dados("0A1", "1234", "55"), "0032"},
                  {"missing with agency", dados("", "1234", ""), "0031"},
                  {"missing with account", dados("", "", "55"), "0031"},
              });
    // The agency is refused when it has letters or is all zeros (0023), and is required once the
    // bank or account is filled (0022).
    Verificar([](TVinculo& v) { return v.ValidarAgencia(); },
              {
                  {"all empty", dados("", "", ""), ""},
                  {"letters", dados("001", "12A", "55"), "0023"},
                  {"zero", dados("001", "0000", "55"), "0023"},
                  {"missing with bank", dados("001", "", ""), "0022"},
                  {"missing with account", dados("", "", "55"), "0022"},
              });
    // The account accepts a "55-X" form. When the account is given without a bank or agency, the
    // rule reports those fields' codes (0032, 0023) rather than its own 0150.
    Verificar([](TVinculo& v) { return v.ValidarConta(); },
              {
                  {"all empty", dados("", "", ""), ""},
                  {"complete", dados("001", "1234", "55-X"), ""},
                  {"zero", dados("001", "1234", "000"), "0150"},
                  {"without bank", dados("", "1234", "55"), "0032"},
                  {"without agency", dados("001", "", "55"), "0023"},
                  {"missing with bank", dados("001", "", ""), "0150"},
                  {"missing with agency", dados("", "1234", ""), "0150"},
              });
}

TEST_F(TVinculoTest, DescriptionsAndStoredValues) {
    TVinculo vinculo(&banco());
    // Types 0 and 4 have no description and give an empty string.
    const QStringList esperadas = {"", "1 - Trabalhado", "2 - Indenizado", "3 - Ausência/Dispensa", ""};
    for (int tipo = 0; tipo <= 4; ++tipo) {
        vinculo.DefinirAvisoPrevio(tipo);
        EXPECT_EQ(vinculo.DescricaoAvisoPrevio(), esperadas.at(tipo));
    }
    TTrabalhador trabalhador(&banco());
    PreencherValido(trabalhador);
    trabalhador.Vinculo().Rescisao().DefinirValorDissidio(321.5);
    ASSERT_TRUE(trabalhador.Incluir());
    const TChaveVinculo chave = trabalhador.Vinculo().Chave();
    // A TVinculo with nothing loaded reads the stored values through the key alone: the valid bond
    // was stored with I1 and the 321.5 set above.
    EXPECT_EQ(vinculo.CodigoMovimentacaoGravado(chave), "I1");
    EXPECT_DOUBLE_EQ(vinculo.ValorDissidioGravado(chave), 321.5);
    TChaveVinculo outra = chave;
    // Only the category changes, so no stored bond matches; the readers return an empty code and
    // zero, and ConsultarVinculo returns false.
    outra.categoria = 3;
    EXPECT_EQ(vinculo.CodigoMovimentacaoGravado(outra), "");
    EXPECT_EQ(vinculo.ValorDissidioGravado(outra), 0);
    // A successful lookup also loads the bond's company, worker and termination data, which the
    // next three expectations read.
    EXPECT_TRUE(vinculo.ConsultarVinculo(chave));
    EXPECT_EQ(vinculo.Empresa().RazaoSocial(), "EMPRESA TESTE");
    EXPECT_EQ(vinculo.Trabalhador().Nome(), "MARIA DA SILVA");
    EXPECT_DOUBLE_EQ(vinculo.Rescisao().ValorDissidio(), 321.5);
    EXPECT_FALSE(vinculo.ConsultarVinculo(outra));
}

class TValidarCadastroTest : public TVinculoTest {
protected:
    void SetUp() override {
        TVinculoTest::SetUp();
        // This company in state 'R' is the one whose registration is written as
        // NU_INSCRICAO_RSPNL_INCNA in the inconsistency rows.
        banco().Execute("INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, "
                        "IC_ESTADO_EMPRESA) VALUES (1, 12345678000195, 'RESPONSAVEL', 'R')");
    }
    void Incluir(const QString& pis, const std::function<void(TTrabalhador&)>& ajustar) {
        TTrabalhador trabalhador(&banco());
        PreencherValido(trabalhador, pis);
        ajustar(trabalhador);
        ASSERT_TRUE(trabalhador.Incluir());
    }
    // Joins the validation flag and the movement state of the bond with this PIS, for example "N1"
    // or "S0".
    QString Estado(const QString& pis) {
        const auto linha = banco().Query("SELECT IC_VALIDACAO_VINCULO, IC_ESTADO_MOVIMENTO FROM "
                                         "SFGTBG04_VINCULO_EMPREGATICIO WHERE NU_PIS = ?",
                                         {pis.toLongLong()});
        return linha->Valor(0).AsString() + linha->Valor(1).AsString();
    }
};

TEST_F(TValidarCadastroTest, MarksBondsDropsInconsistentOnesAndRecordsThem) {
    Incluir(kPIS, [](TTrabalhador&) {});
    // An empty CBO makes the second bond fail with 0017, and pension type "P" makes the third fail
    // with 0183.
    Incluir(kPIS2, [](TTrabalhador& t) { t.Vinculo().DefinirCBO(""); });
    const QString terceiro = PISValido(2111111112);
    Incluir(terceiro, [](TTrabalhador& t) { t.Vinculo().Rescisao().DefinirTipoPensaoAlimenticia("P"); });
    // Every stored bond is put in movement state 1 so the listing below picks all three.
    banco().Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 1");

    TVinculo vinculo(&banco());
    // With true and zero filters all bonds in the movement are listed. The later call with false
    // narrows the list to one company and PIS.
    ASSERT_TRUE(vinculo.ListarVinculosNoMovimento(true, 0, 0, 0, 0, NullDate));
    ASSERT_EQ(vinculo.Quantidade(), 3);
    TResultadoValidacao resultado;
    ASSERT_TRUE(vinculo.ValidarCadastro(true, nullptr, resultado));
    EXPECT_TRUE(resultado.encontrado);
    // The bonds run in PIS order, so the result holds the code of the last failing bond, 0183, not
    // the first one.
    EXPECT_EQ(resultado.mensagem, "0183") << "the last bond's failure (PIS order)";
    // The passing bond is flagged N and stays in movement state 1. The failing bonds are flagged S
    // and their movement state is reset to 0.
    EXPECT_EQ(Estado(kPIS), "N1");
    EXPECT_EQ(Estado(kPIS2), "S0");
    EXPECT_EQ(Estado(terceiro), "S0");

    const auto linhas =
        banco().Query("SELECT NU_MENSAGEM, NU_ARQUIVO, CO_PIS_INCONSISTENCIA, NU_INSCRICAO_EMPRESA, "
                      "NU_INSCRICAO_RSPNL_INCNA, DT_ADMISSAO_INCONSISTENCIA, NO_RAZAO_SOCIAL "
                      "FROM SFGTBG18_INCONSISTENCIA_ARQUIVO ORDER BY CO_PIS_INCONSISTENCIA");
    // One row per failing bond. The message code is stored as an integer, so 0017 reads back as
    // 17.
    ASSERT_EQ(linhas->Quantidade(), 2);
    linhas->Primeiro();
    EXPECT_EQ(linhas->Campo("NU_MENSAGEM").AsInteger(), 17);
    EXPECT_EQ(linhas->Campo("NU_ARQUIVO").AsInteger(), 3);
    EXPECT_EQ(linhas->Campo("CO_PIS_INCONSISTENCIA").AsInt64(), kPIS2.toLongLong());
    EXPECT_EQ(linhas->Campo("NU_INSCRICAO_EMPRESA").AsInt64(), kCNPJ);
    EXPECT_EQ(linhas->Campo("NU_INSCRICAO_RSPNL_INCNA").AsInt64(), 12345678000195LL);
    EXPECT_EQ(linhas->Campo("DT_ADMISSAO_INCONSISTENCIA").AsDateTime(), Dia(2005, 3, 1));
    EXPECT_EQ(linhas->Campo("NO_RAZAO_SOCIAL").AsString(), "EMPRESA TESTE");
    linhas->Proximo();
    EXPECT_EQ(linhas->Campo("NU_MENSAGEM").AsInteger(), 183);

    // Mended bonds are marked back; nothing is recorded without the flag.
    banco().Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 1, CO_CBO = '000101'");
    banco().Execute("UPDATE SFGTBG06_INFORMACAO_RESCISAO SET IC_TIPO_PNSO_ALMNA = 'N'");
    ASSERT_TRUE(vinculo.ListarVinculosNoMovimento(false, 1, kCNPJ, kPIS2.toLongLong(), 0, NullDate));
    ASSERT_EQ(vinculo.Quantidade(), 1);
    TResultadoValidacao segundo;
    // With the recording flag false no inconsistency row is written. The mended bond is found
    // valid and its state returns to N1.
    ASSERT_TRUE(vinculo.ValidarCadastro(false, nullptr, segundo));
    EXPECT_FALSE(segundo.encontrado);
    EXPECT_EQ(segundo.mensagem, "");
    EXPECT_EQ(Estado(kPIS2), "N1");
}

TEST_F(TValidarCadastroTest, DirectorBondWithoutWorkCardPasses) {
    // A category 5 bond with an option date on the admission day and an empty work card and series
    // still validates cleanly.
    Incluir(kPIS, [](TTrabalhador& t) {
        t.Vinculo().DefinirCategoria(5);
        t.Vinculo().DefinirDataOpcao(Dia(2005, 3, 1));
        t.DefinirCTPS("");
        t.DefinirSerieCTPS("");
    });
    banco().Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 1");
    TVinculo vinculo(&banco());
    ASSERT_TRUE(vinculo.ListarVinculosNoMovimento(true, 0, 0, 0, 0, NullDate));
    TResultadoValidacao resultado;
    ASSERT_TRUE(vinculo.ValidarCadastro(true, nullptr, resultado));
    EXPECT_EQ(resultado.mensagem, "");
    EXPECT_EQ(Estado(kPIS), "N1");
}

TEST_F(TValidarCadastroTest, GravarValidacaoForAllBonds) {
    Incluir(kPIS, [](TTrabalhador&) {});
    Incluir(kPIS2, [](TTrabalhador&) {});
    banco().Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 1 WHERE NU_PIS = ?",
                    {kPIS.toLongLong()});
    TVinculo vinculo(&banco());
    // Only kPIS is in the movement, yet (true, true) sets both bonds to S0. The later (true,
    // false) call sets kPIS's flag to N while its state stays 0.
    ASSERT_TRUE(vinculo.GravarValidacao(true, true));
    EXPECT_EQ(Estado(kPIS), "S0");
    EXPECT_EQ(Estado(kPIS2), "S0");
    ASSERT_TRUE(vinculo.GravarValidacao(true, false));
    EXPECT_EQ(Estado(kPIS), "N0");
}

} // namespace
