/*
 * Tests TContaSaldoTrabalhador in two ways. The first is a table of single validation rules, each
 * called through a member-function pointer on a freshly adjusted account, with the returned flag
 * and CodigoErro checked together. The second runs a database round trip. It inserts three
 * accounts for one bond, checks that an insert can update the termination balance, then sums and
 * lists the accounts with several filters and orderings. It ends by deleting them at three
 * widening scopes.
 */
#include "TContaSaldoTrabalhador.h"
#include "ENegocio.h"
#include "TBancoTeste.h"
#include "TFixturaVinculo.h"
#include "TRescisao.h"
#include "TTrabalhador.h"

#include <functional>
#include <gtest/gtest.h>

using namespace TFixturaVinculo;

namespace {

class TContaSaldoTrabalhadorTest : public ::testing::Test {
protected:
    TIbxUtils& banco() { return m_Teste.Banco(); }
    TBancoTeste m_Teste;
};

TEST_F(TContaSaldoTrabalhadorTest, ValidationRules) {
    // ajustar sets the fields a rule reads, regra is the rule to call, and codigo is the error
    // code expected, where empty means the rule passes.
    struct TCaso {
        const char* descricao;
        std::function<void(TContaSaldoTrabalhador&)> ajustar;
        bool (TContaSaldoTrabalhador::*regra)();
        const char* codigo;
    };
    using C = TContaSaldoTrabalhador;
    // Each factory returns a lambda that captures its arguments by value, so every case owns its
    // own numbers after the table is built.
    const auto conta = [](int situacao, qint64 numero, int pis, double saldo) {
        return [=](C& c) {
            c.DefinirSituacaoConta(situacao);
            c.DefinirNumeroEmpregadoBanco(numero);
            c.DefinirSituacaoPIS(pis);
            c.DefinirSaldoRescisorio(saldo);
        };
    };
    const auto competencia = [](int situacao, int ano, int mes) {
        return [=](C& c) {
            c.DefinirSituacaoConta(situacao);
            c.DefinirAnoMaiorCompetencia(ano);
            c.DefinirMesMaiorCompetencia(mes);
        };
    };
    const auto juros = [](int situacaoEmpresa, TDateTime data) {
        return [=](C& c) {
            c.DefinirSituacaoContaEmpresa(situacaoEmpresa);
            c.DefinirDataCreditoJuros(data);
        };
    };
    // Situation 3 is the one the descriptions treat as a missing account. For example, the case
    // "missing account with a number" fails with 0282, while situation 0 with the same number
    // passes.
    const std::vector<TCaso> casos = {
        {"situation 3", conta(3, 0, 0, 0), &C::ValidarSituacaoConta, ""},
        {"situation 4", conta(4, 0, 0, 0), &C::ValidarSituacaoConta, "0216"},
        {"missing account with a number", conta(3, 9, 0, 0), &C::ValidarNumeroConta, "0282"},
        {"existing account with a number", conta(0, 9, 1, 0), &C::ValidarNumeroConta, ""},
        {"balance in situation 0", conta(0, 9, 1, 10), &C::ValidarSaldo, ""},
        {"balance in situation 1", conta(1, 9, 1, 10), &C::ValidarSaldo, "0379"},
        {"PIS situation 2", conta(0, 9, 2, 0), &C::ValidarSituacaoPIS, ""},
        {"PIS situation 0 for an account", conta(0, 9, 0, 0), &C::ValidarSituacaoPIS, "0285"},
        {"PIS situation 3 for an account", conta(1, 9, 3, 0), &C::ValidarSituacaoPIS, "0285"},
        {"PIS situation for a missing account", conta(3, 0, 1, 0), &C::ValidarSituacaoPIS, "0345"},
        {"competence valid", competencia(0, 2009, 12), &C::ValidarMaiorCompetencia, ""},
        {"missing account with a month", competencia(3, 0, 5), &C::ValidarMaiorCompetencia, "0286"},
        {"missing account with a year", competencia(3, 2009, 0), &C::ValidarMaiorCompetencia, "0286"},
        {"month 13", competencia(0, 2009, 13), &C::ValidarMaiorCompetencia, "0034"},
        {"year 1966", competencia(0, 1966, 12), &C::ValidarMaiorCompetencia, "0102"},
        {"month 13 and year 1966: the year's code stays", competencia(0, 1966, 13),
         &C::ValidarMaiorCompetencia, "0102"},
        {"interest date with employer situation", juros(1, Dia(2009, 1, 1)), &C::ValidarCreditoJuros, "0346"},
        {"interest date before 1967", juros(0, Dia(1966, 12, 31)), &C::ValidarCreditoJuros, "0369"},
        {"interest date valid", juros(0, Dia(1967, 1, 1)), &C::ValidarCreditoJuros, ""},
        {"no interest date", juros(1, NullDate), &C::ValidarCreditoJuros, ""},
    };
    for (const TCaso& caso : casos) {
        // A new account per case keeps the previous rule's error code from carrying over.
        TContaSaldoTrabalhador conta_(&banco());
        caso.ajustar(conta_);
        const bool aprovado = (conta_.*caso.regra)();
        EXPECT_EQ(conta_.CodigoErro(), QString::fromLatin1(caso.codigo)) << caso.descricao;
        // A rule returns true exactly when it leaves no error code.
        EXPECT_EQ(aprovado, QString::fromLatin1(caso.codigo).isEmpty()) << caso.descricao;
    }
}

TEST_F(TContaSaldoTrabalhadorTest, InsertListSumAndDeleteAccountsOfABond) {
    InserirEmpresa(banco());
    TTrabalhador trabalhador(&banco());
    PreencherValido(trabalhador);
    // The worker and bond must exist before accounts can point at the bond's key.
    ASSERT_TRUE(trabalhador.Incluir());
    const TChaveVinculo chave = trabalhador.Vinculo().Chave();

    const auto incluir = [&](qint64 numero, int situacao, int situacaoPIS, double saldo, bool atualizar) {
        TContaSaldoTrabalhador conta(&banco());
        conta.DefinirChave(chave);
        conta.DefinirNumeroEmpregadoBanco(numero);
        conta.DefinirSituacaoConta(situacao);
        conta.DefinirSituacaoPIS(situacaoPIS);
        conta.DefinirSaldoRescisorio(saldo);
        conta.DefinirNomeEmpregado("MARIA DA SILVA");
        conta.DefinirAnoMaiorCompetencia(2010);
        conta.DefinirDataCreditoJuros(Dia(2010, 4, 10));
        return conta.Incluir(atualizar);
    };
    // Only the second insert passes atualizar = true.
    ASSERT_TRUE(incluir(20, 0, 2, 150.25, false));
    ASSERT_TRUE(incluir(10, 0, 1, 100, true));
    ASSERT_TRUE(incluir(30, 3, 0, 0, false));

    TRescisao rescisao(&banco());
    ASSERT_TRUE(rescisao.ConsultarRescisao(chave));
    // The termination balance is 100, the balance of the account inserted with atualizar set. It
    // is not the 250.25 total.
    EXPECT_EQ(rescisao.OrigemSaldoRescisorio(), "C")
        << "the insert brought the termination balance up to date";
    EXPECT_DOUBLE_EQ(rescisao.SaldoRescisorio(), 100);

    TContaSaldoTrabalhador contas(&banco());
    EXPECT_TRUE(contas.PossuiSaldo(chave));
    EXPECT_TRUE(contas.PossuiContaComSaldo(chave));
    // 150.25 + 100 + 0 gives 250.25, since the situation-3 account adds nothing.
    EXPECT_DOUBLE_EQ(contas.SomaSaldo(chave), 250.25);
    ASSERT_TRUE(contas.ListarPorVinculo(chave));
    EXPECT_EQ(contas.Quantidade(), 2) << "situation 3 left out";
    // After listing, the current row is account 10, not 20, which was inserted first.
    EXPECT_EQ(contas.NumeroEmpregadoBanco(), 10);
    EXPECT_EQ(contas.DataCreditoJuros(), Dia(2010, 4, 10));
    EXPECT_EQ(contas.Trabalhador().Nome(), "MARIA DA SILVA");
    ASSERT_TRUE(contas.ListarPorVinculo(chave, {3}));
    EXPECT_EQ(contas.Quantidade(), 1);
    // The third argument is order text. With it descending, the current row is 20.
    ASSERT_TRUE(contas.ListarPorEmpresa(1, kCNPJ, "nu_empregado_tavra desc"));
    EXPECT_EQ(contas.NumeroEmpregadoBanco(), 20);
    // Order text carrying a second statement is rejected with ENegocio instead of being run.
    EXPECT_THROW(contas.ListarPorPIS(chave.pis, "1; DELETE FROM SFGTBG10_CONTA_EMPREGADO_FGTS"), ENegocio);
    // Filters by movement states 0 and 1, the company and the account numbers 20 and 30. Only one
    // of the two numbers comes back.
    ASSERT_TRUE(contas.ListarPorEstadoMovimento({0, 1}, 1, kCNPJ, {20, 30}));
    EXPECT_EQ(contas.Quantidade(), 1);
    // No account is listed for states 2 and 3. The check accepts either a false return or an empty
    // list.
    EXPECT_FALSE(contas.ListarPorEstadoMovimento({2, 3}) && contas.Quantidade() > 0);

    ASSERT_TRUE(contas.ListarPorPIS(chave.pis));
    ASSERT_TRUE(contas.LocalizarConta(chave, 20));
    EXPECT_DOUBLE_EQ(contas.SaldoRescisorio(), 150.25);
    // LocalizarConta searches the current list. Number 99 is not in it, so it fails.
    EXPECT_FALSE(contas.LocalizarConta(chave, 99));

    // Positions on account 20 again after the failed search, so the deletions start from a known
    // row.
    ASSERT_TRUE(contas.LocalizarConta(chave, 20));
    // Every bond is marked with state 2 before the first deletion.
    banco().Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 2");
    ASSERT_TRUE(contas.Excluir(true, false, true));
    EXPECT_EQ(Contar(banco(), "SELECT COUNT(*) FROM SFGTBG10_CONTA_EMPREGADO_FGTS"), 3)
        << "a sent bond is spared";
    // The three flags of Excluir widen the scope. Here the count goes from 3 to 2, and the next
    // call, with all flags false, goes to 0.
    ASSERT_TRUE(contas.Excluir(true, true, false));
    EXPECT_EQ(Contar(banco(), "SELECT COUNT(*) FROM SFGTBG10_CONTA_EMPREGADO_FGTS"), 2)
        << "one account number";
    ASSERT_TRUE(contas.Excluir(false, false, false));
    EXPECT_EQ(Contar(banco(), "SELECT COUNT(*) FROM SFGTBG10_CONTA_EMPREGADO_FGTS"), 0)
        << "the whole company";
    EXPECT_EQ(contas.SomaSaldo(chave), 0);
}

} // namespace
