/*
 * Tests TAlteracaoCadastral against a test database. SetUp stores a company and a valid worker,
 * then adds two bank account rows for that worker's bond (numbers 7 and 8), each with one pending
 * name change, so every test starts with two changes. The tests then rewrite, resolve or delete
 * changes and count the rows that remain.
 */
#include "TAlteracaoCadastral.h"
#include "TBancoTeste.h"
#include "TFixturaVinculo.h"
#include "TTrabalhador.h"
#include "TVinculo.h"

#include <gtest/gtest.h>

using namespace TFixturaVinculo;

namespace {

class TAlteracaoCadastralTest : public ::testing::Test {
protected:
    void SetUp() override {
        InserirEmpresa(banco());
        TTrabalhador trabalhador(&banco());
        PreencherValido(trabalhador);
        ASSERT_TRUE(trabalhador.Incluir());
        m_Chave = trabalhador.Vinculo().Chave();
        for (const auto& [numero, nome] : {std::pair{7LL, "MARIA SILVA"}, std::pair{8LL, "MARIA S"}}) {
            // The key's parameters come first, followed by the account number and the name,
            // matching the column order of the seven placeholders.
            TParametros parametros = m_Chave.Parametros();
            parametros.insert(parametros.end(), {numero, QString::fromLatin1(nome)});
            banco().Execute(
                "INSERT INTO SFGTBG10_CONTA_EMPREGADO_FGTS (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
                "NU_CATEGORIA, DT_ADMISSAO_VINCULO, NU_EMPREGADO_TAVRA, NO_EMPREGADO) "
                "VALUES (?, ?, ?, ?, ?, ?, ?)",
                parametros);
            Gravar(QString::number(numero), nome);
        }
    }
    // A pending name change for the bank account, written as the balance file load does.
    void Gravar(const QString& numero, const QString& nome) {
        TAlteracaoCadastral alteracao(&banco());
        alteracao.DefinirTipoInscricao("1");
        alteracao.DefinirInscricao(QString::number(kCNPJ));
        alteracao.DefinirPIS(kPIS);
        alteracao.DefinirCategoria("1");
        alteracao.DefinirDataAdmissao(m_Chave.admissao);
        alteracao.DefinirTipoAlteracao("406");
        alteracao.DefinirConteudoAnterior(nome);
        alteracao.DefinirConfirmacao("N");
        alteracao.DefinirNumeroEmpresaBanco("55");
        alteracao.DefinirNumeroEmpregadoBanco(numero);
        // Updating an existing change keeps one row per account when Gravar is called again. A
        // failed ASSERT_TRUE here leaves only this helper, not the whole test.
        ASSERT_TRUE(alteracao.AlteracaoExiste() ? alteracao.Alterar() : alteracao.Incluir());
    }
    int Alteracoes(const QString& condicao = "1 = 1") {
        // condicao is pasted into the SQL text exactly as given.
        return Contar(banco(), "SELECT COUNT(*) FROM SFGTBG05_ALTERACAO_CADASTRAL WHERE " + condicao);
    }
    TIbxUtils& banco() { return m_Teste.Banco(); }
    TBancoTeste m_Teste;
    TChaveVinculo m_Chave;
};

TEST_F(TAlteracaoCadastralTest, WritingTheSameChangeAgainUpdatesIt) {
    // Account 7's change is rewritten rather than added, so the count stays at two.
    Gravar("7", "MARIA SILVA NOVA");
    EXPECT_EQ(Alteracoes(), 2);
    EXPECT_EQ(Alteracoes("DE_CONTEUDO_ANTERIOR = 'MARIA SILVA NOVA'"), 1);
    TAlteracaoCadastral alteracao(&banco());
    // Lowercase "maria da silva" is expected to match the worker's PIS, while "MARIA SILVA" is
    // not.
    EXPECT_TRUE(alteracao.NomeConfere("maria da silva", kPIS.toLongLong()));
    EXPECT_FALSE(alteracao.NomeConfere("MARIA SILVA", kPIS.toLongLong()));
}

TEST_F(TAlteracaoCadastralTest, AnswerYesConfirmsTheAccountOfTheNameAndDropsTheOthers) {
    TAlteracaoCadastral alteracao(&banco());
    // With "S" and the name "MARIA S", only account 8's change remains, marked as confirmed.
    ASSERT_TRUE(alteracao.ResolverAlteracao(1, 1, "S", "MARIA S", m_Chave.admissao, m_Chave.pis, kCNPJ));
    EXPECT_EQ(Alteracoes(), 1);
    EXPECT_EQ(Alteracoes("IC_CONFIRMACAO = 'S' AND NU_EMPREGADO_TAVRA_ALT_CDSTL = 8"), 1);
}

TEST_F(TAlteracaoCadastralTest, AnswerNoReplacesTheNameOnlyWhenItPassesTheNameRule) {
    TAlteracaoCadastral alteracao(&banco());
    // "MARIA 2" fails the name rule, gives error "0093" and leaves both changes in place.
    EXPECT_FALSE(alteracao.ResolverAlteracao(1, 1, "N", "MARIA 2", m_Chave.admissao, m_Chave.pis, kCNPJ));
    EXPECT_EQ(alteracao.CodigoErro(), "0093");
    EXPECT_EQ(Alteracoes(), 2) << "nothing changed";

    // With "N" and a name that passes the rule, both pending changes are removed and the employee
    // row then carries the name.
    ASSERT_TRUE(alteracao.ResolverAlteracao(1, 1, "N", "MARIA SILVA ", m_Chave.admissao, m_Chave.pis, kCNPJ));
    EXPECT_EQ(Alteracoes(), 0);
    EXPECT_EQ(Contar(banco(), "SELECT COUNT(*) FROM SFGTBG03_EMPREGADO WHERE NO_EMPREGADO = 'MARIA SILVA'"),
              1);
}

TEST_F(TAlteracaoCadastralTest, DeleteNarrowsByTheGivenKeyParts) {
    TAlteracaoCadastral alteracao(&banco());
    alteracao.DefinirTipoInscricao("1");
    alteracao.DefinirInscricao(QString::number(kCNPJ));
    alteracao.DefinirPIS("1");
    // The delete narrows by the key parts that are set. A PIS with no changes removes nothing, and
    // an empty PIS widens the delete to the whole company.
    ASSERT_TRUE(alteracao.Excluir(false));
    EXPECT_EQ(Alteracoes(), 2) << "another PIS";
    alteracao.DefinirPIS("");
    ASSERT_TRUE(alteracao.Excluir(false));
    EXPECT_EQ(Alteracoes(), 0) << "the whole company";
    Gravar("7", "X");
    ASSERT_TRUE(alteracao.Excluir(true));
    EXPECT_EQ(Alteracoes(), 0);
}

} // namespace
