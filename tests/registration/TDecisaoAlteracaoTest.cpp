/*
 * Tests TDecisaoAlteracao, which resolves a pending register change shown as a level-3 node of the
 * movement tree. It asks a Yes/No/Cancel question and returns the tree node to select afterwards.
 * The fixture builds one company, one bond with a pending change whose account name is "OUTRO
 * NOME", and the tree. Each test sets the recorder's answer, runs Decidir on the change node, and
 * checks the codes shown, the stored name, the IC_CONFIRMACAO column and the nodes left in the
 * tree.
 */
#include "TDecisaoAlteracao.h"
#include "../movement/TFixturaMovimento.h"

#include <gtest/gtest.h>

namespace {
class TDecisaoAlteracaoTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.Empresa(TFixturaMovimento::kEmpresaA, "EMPRESA A");
        f.Vinculo(TFixturaMovimento::kEmpresaA, TFixturaMovimento::kAna, "ANA LIMA", 0, QDate(2024, 5, 10));
        f.AlteracaoPendente(TFixturaMovimento::kEmpresaA, TFixturaMovimento::kAna);
        f.Construir();
    }
    // The change is the only level-3 node the fixture builds. -1 means it has left the tree.
    int NoAlteracao() {
        for (const TRecArvore& r : f.Arvore().Registros())
            if (r.nivel == 3)
                return r.no;
        return -1;
    }
    QString NomeGravado() {
        return f.Banco()
            .Query("SELECT NO_EMPREGADO FROM SFGTBG03_EMPREGADO WHERE NU_PIS = ?", {TFixturaMovimento::kAna})
            ->Valor(0)
            .AsString()
            .trimmed();
    }
    // Every change row's IC_CONFIRMACAO. An empty list means the change row was deleted, and "N"
    // is its state before any decision.
    QStringList Alteracoes() {
        QStringList linhas;
        auto r = f.Banco().Query("SELECT IC_CONFIRMACAO FROM SFGTBG05_ALTERACAO_CADASTRAL");
        for (r->Primeiro(); !r->Fim(); r->Proximo())
            linhas << r->Campo("IC_CONFIRMACAO").AsString();
        return linhas;
    }
    // A fresh TDecisaoAlteracao per call, so no state survives between decisions. The returned
    // value is the node to select.
    int Decidir(int resposta) {
        f.Gravador().DefinirResposta(resposta);
        return TDecisaoAlteracao(f.Banco(), f.Arvore(), f.Utilitarios()).Decidir(NoAlteracao());
    }

    TFixturaMovimento f;
};
} // namespace

TEST_F(TDecisaoAlteracaoTest, NaoSubstituiONomeCadastradoEApagaAAlteracao) {
    // No stores the account's name over the registered one, deletes the change and its node, and
    // renames the bond node.
    const int no = Decidir(TBotaoMensagem::ResultadoNao);
    EXPECT_EQ(f.Codigos(), std::vector<std::string>{"990301"});
    const TDialogoMensagem& pergunta = f.Gravador().Dialogos().front();
    EXPECT_EQ(pergunta.botoes, TBotaoMensagem::Sim | TBotaoMensagem::Nao | TBotaoMensagem::Cancelar);
    EXPECT_EQ(pergunta.botaoPadrao, 1); // "Não"
    EXPECT_EQ(NomeGravado(), "OUTRO NOME");
    EXPECT_TRUE(Alteracoes().isEmpty());
    EXPECT_EQ(NoAlteracao(), -1);
    ASSERT_EQ(no, f.No(TFixturaMovimento::kEmpresaA, TFixturaMovimento::kAna));
    EXPECT_EQ(f.Arvore().Registros()[static_cast<size_t>(no)].texto, "OUTRO NOME");
}

// Yes keeps the registered name, marks the change "S" and also removes its node. A second message,
// 990302, follows the question.
TEST_F(TDecisaoAlteracaoTest, SimConfirmaAContaDoBancoEMantemONome) {
    const int no = Decidir(TBotaoMensagem::ResultadoSim);
    EXPECT_EQ(f.Codigos(), (std::vector<std::string>{"990301", "990302"}));
    EXPECT_EQ(NomeGravado(), "ANA LIMA");
    EXPECT_EQ(Alteracoes(), QStringList{"S"});
    EXPECT_EQ(NoAlteracao(), -1);
    EXPECT_EQ(no, f.No(TFixturaMovimento::kEmpresaA, TFixturaMovimento::kAna));
}

// Cancel changes neither the database nor the tree, and returns the parent of the change node,
// which is the bond.
TEST_F(TDecisaoAlteracaoTest, CancelarNadaMudaESelecionaOVinculo) {
    const int alteracao = NoAlteracao();
    const int no = Decidir(TBotaoMensagem::ResultadoCancelar);
    EXPECT_EQ(no, f.Arvore().Registros()[static_cast<size_t>(alteracao)].pai);
    EXPECT_EQ(NomeGravado(), "ANA LIMA");
    EXPECT_EQ(Alteracoes(), QStringList{"N"});
    EXPECT_EQ(NoAlteracao(), alteracao);
}

TEST_F(TDecisaoAlteracaoTest, NomeDoBancoQueNaoPassaNaRegraMostraOErroENadaMuda) {
    // A name ending in a digit fails the name rule, as "MARIA 2" does in the register tests.
    // Construir rebuilds the tree so the change carries the new account name.
    f.Banco().Execute("UPDATE SFGTBG10_CONTA_EMPREGADO_FGTS SET NO_EMPREGADO = 'OUTRO NOME 2' WHERE "
                      "NU_EMPREGADO_TAVRA = 7");
    f.Construir();
    Decidir(TBotaoMensagem::ResultadoNao);
    EXPECT_EQ(f.Codigos(), (std::vector<std::string>{"990301", "990093"}));
    EXPECT_EQ(f.Gravador().Dialogos().back().tipo, TTipoMensagem::Erro);
    EXPECT_EQ(NomeGravado(), "ANA LIMA");
    EXPECT_EQ(Alteracoes(), QStringList{"N"});
}

TEST(TDecisaoAlteracaoSemAlteracaoTest, NoQueNaoEAlteracaoVoltaIntacto) {
    TFixturaMovimento f;
    f.Construir();
    // Node 0 is not a change. It comes back as given, and no question is asked.
    EXPECT_EQ(TDecisaoAlteracao(f.Banco(), f.Arvore(), f.Utilitarios()).Decidir(0), 0);
    EXPECT_TRUE(f.Gravador().Dialogos().empty());
}
