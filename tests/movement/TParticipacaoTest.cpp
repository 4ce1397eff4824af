/*
 * Tests for TParticipacao, which marks and unmarks bonds, companies or the whole tree as taking
 * part in the movement, gives the warnings asked before marking, and removes closings. Each test
 * changes the fixture database, then calls Participacao() to rebuild the tree and runs a command
 * on a tree node. It then checks the stored state, the tree record's state and image, the company
 * image, and the codes, boxes and dialogs captured by the fixture's recorder. Answers to the
 * questions are preset with DefinirResposta before the command that asks them.
 */
#include "TParticipacao.h"

#include "TFixturaMovimento.h"
#include "TImagemArvore.h"

#include <gtest/gtest.h>

namespace {

using F = TFixturaMovimento;

// Company A with Ana (eligible) and Bruno (no termination amounts); company B with Carla.
class TParticipacaoTest : public ::testing::Test {
protected:
    TParticipacaoTest() {
        f.Empresa(F::kEmpresaA, "EMPRESA A");
        f.Empresa(F::kEmpresaB, "EMPRESA B");
        f.Vinculo(F::kEmpresaA, F::kAna, "ANA", 0, QDate(2026, 2, 20));
        f.Vinculo(F::kEmpresaA, F::kBruno, "BRUNO", 0, QDate(2026, 2, 20));
        // A zero termination remuneration is what makes Bruno fail eligibility later, giving
        // FE0225 when he is marked alone and inconsistency 225 when his company is marked.
        f.Alterar("SFGTBG06_INFORMACAO_RESCISAO", "VR_REMUNERACAO_RESCISAO = 0", {}, F::kEmpresaA, F::kBruno);
        f.Vinculo(F::kEmpresaB, F::kCarla, "CARLA", 0, QDate(2026, 2, 20));
        // The opening date lets the commands run; SemAberturaOuItemEnviadoNadaMuda clears it with
        // a null QDate to get FE0062.
        f.Abertura(QDate(2026, 3, 12));
    }
    TParticipacao& Participacao() {
        // Rebuilds the tree from the current database, so database edits must come before this
        // call for the tree to show them.
        f.Construir();
        return participacao;
    }
    // State in the database, state and image of the record, image of the company.
    std::tuple<int, int, int, int> Situacao(qint64 empresa, qint64 pis) {
        // Tree values are read right after a command without a rebuild, so they show what the
        // command itself updated in the tree.
        const TRecArvore& r = f.Registro(empresa, pis);
        return {f.EstadoGravado(empresa, pis), r.estado, r.imagem, f.Registro(empresa).imagem};
    }

    TFixturaMovimento f;
    // Declared after f because members are built in declaration order, and these fixture accessors
    // must already exist.
    TParticipacao participacao{f.Banco(), f.Arvore(), f.Ambiente(), f.Utilitarios()};
};

constexpr int kParticipando = TImagemArvore::VinculoParticipando;
constexpr int kEmpresaParticipando = TImagemArvore::EmpresaParticipando;
constexpr int kVinculo = TImagemArvore::Vinculo;
constexpr int kEmpresa = TImagemArvore::Empresa;

} // namespace

TEST_F(TParticipacaoTest, MarcarEDesmarcarVinculo) {
    TParticipacao& p = Participacao();
    p.MarcarParticipacao(f.No(F::kEmpresaA, F::kAna));
    EXPECT_EQ(Situacao(F::kEmpresaA, F::kAna), std::make_tuple(1, 1, kParticipando, kEmpresaParticipando));
    EXPECT_TRUE(f.Codigos().empty());
    // A successful mark also moves the tree's current index to the marked node.
    EXPECT_EQ(f.Arvore().IndiceAtual(), f.No(F::kEmpresaA, F::kAna));

    // Mode 1: the failure is shown at once and the bond stays out.
    p.MarcarParticipacao(f.No(F::kEmpresaA, F::kBruno));
    EXPECT_EQ(f.Codigos(), std::vector<std::string>{"FE0225"});
    // The company image stays participating because Ana still takes part.
    EXPECT_EQ(Situacao(F::kEmpresaA, F::kBruno), std::make_tuple(0, 0, kVinculo, kEmpresaParticipando));

    p.DesmarcarParticipacao(f.No(F::kEmpresaA, F::kAna));
    // With Ana out and Bruno never in, no bond of company A takes part, so the company image falls
    // back to kEmpresa.
    EXPECT_EQ(Situacao(F::kEmpresaA, F::kAna), std::make_tuple(0, 0, kVinculo, kEmpresa));
}

TEST_F(TParticipacaoTest, SemAberturaOuItemEnviadoNadaMuda) {
    f.Abertura(QDate());
    TParticipacao& p = Participacao();
    p.MarcarParticipacao(f.No(F::kEmpresaA, F::kAna));
    EXPECT_EQ(f.Codigos(), std::vector<std::string>{"FE0062"});
    // Without an opening only FE0062 is reported, and Ana's stored state stays 0.
    EXPECT_EQ(f.EstadoGravado(F::kEmpresaA, F::kAna), 0);

    // Every bond of company B sent: its image (24) refuses marking and unmarking.
    f.Abertura(QDate(2026, 3, 12));
    f.Banco().Execute(
        "UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 2 WHERE NU_INSCRICAO = ?",
        {F::kEmpresaB});
    // The tree is rebuilt so it sees state 2, and the recorder is cleared so that only the refusal
    // boxes are counted.
    f.Construir();
    f.Gravador().Limpar();
    ASSERT_EQ(f.Registro(F::kEmpresaB).imagem, TImagemArvore::EmpresaEnviada);
    for (const int no : {f.No(F::kEmpresaB), f.No(F::kEmpresaB, F::kCarla)}) {
        participacao.MarcarParticipacao(no);
        participacao.DesmarcarParticipacao(no);
    }
    // Two nodes times two commands: one refusal box per call.
    ASSERT_EQ(f.Gravador().Caixas().size(), 4u);
    EXPECT_EQ(f.Gravador().Caixas()[0].texto, "O item selecionado não pode ser modificado.");
    EXPECT_EQ(f.Gravador().Caixas()[0].legenda, "ZORV Eletrônica");
    EXPECT_EQ(f.EstadoGravado(F::kEmpresaB, F::kCarla), 2);
}

// Marking and unmarking run only where the main window offers them; elsewhere the box refuses
// them before any question (Bruno's account would ask FE0418) and nothing changes.
TEST_F(TParticipacaoTest, RecusaAntesDeQualquerPergunta) {
    // An account in situation 3 for Bruno; Avisos shows this account gives warning 0418.
    f.Conta(F::kEmpresaA, F::kBruno, 3, 0, 0, QDate(2026, 3, 10));
    struct TCaso {
        const char* descricao;
        int estado; // of both bonds of company A
        bool marcar;
        int nivel; // 0 the root, 1 company A, 2 Bruno
    };
    const TCaso casos[] = {
        {"unmark a bond not taking part", 0, false, 2},
        {"unmark a company not taking part", 0, false, 1},
        {"unmark the root with nobody taking part", 0, false, 0},
        {"mark a bond taking part", 1, true, 2},
        {"mark a company with no bond in state 0", 1, true, 1},
        {"mark a sent bond", 2, true, 2},
        {"unmark a sent bond", 2, false, 2},
        {"mark a processed bond", 3, true, 2},
        {"unmark a processed bond", 3, false, 2},
        {"unmark a company of processed bonds", 3, false, 1},
    };
    // Each case rewrites both bonds of company A, rebuilds the tree and clears the recorder, so
    // exactly one box is expected per case.
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        f.Banco().Execute(
            "UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = ? WHERE NU_INSCRICAO = ?",
            {caso.estado, F::kEmpresaA});
        TParticipacao& p = Participacao();
        f.Gravador().Limpar();
        // Node 0 is the root, as MarcarParticipacao(0) also shows in MarcarEmpresaComFalha.
        const int no = caso.nivel == 0   ? 0
                       : caso.nivel == 1 ? f.No(F::kEmpresaA)
                                         : f.No(F::kEmpresaA, F::kBruno);
        EXPECT_FALSE(caso.marcar ? p.MarcarParticipacao(no) : p.DesmarcarParticipacao(no));
        ASSERT_EQ(f.Gravador().Caixas().size(), 1u);
        EXPECT_EQ(f.Gravador().Caixas()[0].texto, "O item selecionado não pode ser modificado.");
        EXPECT_TRUE(f.Gravador().Dialogos().empty()) << "no question before the refusal";
        // Both stored states and Bruno's tree state must still equal the state the case started
        // from.
        EXPECT_EQ(f.EstadoGravado(F::kEmpresaA, F::kBruno), caso.estado);
        EXPECT_EQ(f.EstadoGravado(F::kEmpresaA, F::kAna), caso.estado);
        EXPECT_EQ(f.Registro(F::kEmpresaA, F::kBruno).estado, caso.estado);
    }
    // Where it is offered, the command runs: Bruno taking part is unmarked.
    f.Banco().Execute(
        "UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 1 WHERE NU_INSCRICAO = ?",
        {F::kEmpresaA});
    TParticipacao& p = Participacao();
    // The command reports true when it runs.
    EXPECT_TRUE(p.DesmarcarParticipacao(f.No(F::kEmpresaA, F::kBruno)));
    EXPECT_EQ(f.EstadoGravado(F::kEmpresaA, F::kBruno), 0);
}

// A company: the bonds that pass take part, the others become closing inconsistencies and
// FE0224 offers the report ("Não": FE0400).
TEST_F(TParticipacaoTest, MarcarEmpresaComFalha) {
    TParticipacao& p = Participacao();
    // An older inconsistency row (message 62, file 3) is absent from the list after marking, which
    // holds only Bruno's 225.
    f.Banco().Execute(
        "INSERT INTO SFGTBG18_INCONSISTENCIA_ARQUIVO (NU_INCONSISTENCIA, NU_MENSAGEM, NU_ARQUIVO) "
        "VALUES (999, 62, 3)");
    // Answering "Não" to FE0224 declines the report: FE0400 follows and AbrirRelatorio returns
    // false.
    f.Gravador().DefinirResposta(TBotaoMensagem::ResultadoNao);
    p.MarcarParticipacao(f.No(F::kEmpresaA));
    EXPECT_EQ(Situacao(F::kEmpresaA, F::kAna), std::make_tuple(1, 1, kParticipando, kEmpresaParticipando));
    EXPECT_EQ(f.EstadoGravado(F::kEmpresaA, F::kBruno), 0);
    EXPECT_EQ(f.Inconsistencias(), (std::vector<std::pair<int, qint64>>{{225, F::kBruno}}));
    EXPECT_EQ(f.Codigos(), (std::vector<std::string>{"FE0224", "FE0400"}));
    EXPECT_FALSE(p.AbrirRelatorio());

    f.Gravador().Limpar();
    f.Gravador().DefinirResposta(TBotaoMensagem::ResultadoSim);
    // Marking the root reaches company B too; with "Sim" only FE0224 is shown and the report
    // opens.
    p.MarcarParticipacao(0);
    EXPECT_EQ(f.EstadoGravado(F::kEmpresaB, F::kCarla), 1);
    EXPECT_EQ(f.Codigos(), std::vector<std::string>{"FE0224"});
    EXPECT_TRUE(p.AbrirRelatorio());

    // Unmarking the root returns every participant to 0 and both company images to kEmpresa.
    p.DesmarcarParticipacao(0);
    for (const qint64 pis : {F::kAna, F::kCarla})
        EXPECT_EQ(f.EstadoGravado(pis == F::kAna ? F::kEmpresaA : F::kEmpresaB, pis), 0);
    EXPECT_EQ(f.Registro(F::kEmpresaA).imagem, kEmpresa);
    EXPECT_EQ(f.Registro(F::kEmpresaB).imagem, kEmpresa);
}

// The warnings asked before marking; "Não" leaves out the bonds whose account needs a
// confirmation.
TEST_F(TParticipacaoTest, Avisos) {
    f.Conta(F::kEmpresaA, F::kBruno, 3, 0, 0, QDate(2026, 3, 10));
    TParticipacao& p = Participacao();
    // The root asks 0416, company A 0417, and Bruno 0418 because of his account; company B and Ana
    // need no warning.
    EXPECT_EQ(p.Aviso(0), "0416");
    EXPECT_EQ(p.Aviso(f.No(F::kEmpresaA)), "0417");
    EXPECT_EQ(p.Aviso(f.No(F::kEmpresaB)), "");
    EXPECT_EQ(p.Aviso(f.No(F::kEmpresaA, F::kBruno)), "0418");
    EXPECT_EQ(p.Aviso(f.No(F::kEmpresaA, F::kAna)), "");

    // "Não" to FE0418 leaves Bruno out before any eligibility check, so FE0225 is not shown and
    // his state stays 0.
    f.Gravador().DefinirResposta(TBotaoMensagem::ResultadoNao);
    p.MarcarParticipacao(f.No(F::kEmpresaA, F::kBruno));
    EXPECT_EQ(f.Codigos(), std::vector<std::string>{"FE0418"});
    EXPECT_EQ(f.EstadoGravado(F::kEmpresaA, F::kBruno), 0);

    // A balance from the bank that differs from the termination record's.
    f.Conta(F::kEmpresaB, F::kCarla, 0, 2, 250.00, QDate(2026, 3, 10));
    // A termination balance of 200 against the bank's 250 gives 0435; making them equal at 250
    // clears the warning.
    f.Alterar("SFGTBG06_INFORMACAO_RESCISAO", "VR_SALDO_RESCISORIO = 200", {}, F::kEmpresaB, F::kCarla);
    EXPECT_EQ(p.Aviso(f.No(F::kEmpresaB, F::kCarla)), "0435");
    f.Alterar("SFGTBG06_INFORMACAO_RESCISAO", "VR_SALDO_RESCISORIO = 250", {}, F::kEmpresaB, F::kCarla);
    EXPECT_EQ(p.Aviso(f.No(F::kEmpresaB, F::kCarla)), "");

    f.Banco().Execute("UPDATE SFGTBG10_CONTA_EMPREGADO_FGTS SET NU_SITUACAO_CONTA_EMPRESA = 3");
    // The tree is rebuilt so the account change reaches it before company B is asked again, now
    // giving 0415.
    f.Construir();
    EXPECT_EQ(p.Aviso(f.No(F::kEmpresaB)), "0415");
}

// Removing a closing: bonds in state 2 or 3 go back to 0 with their computed amounts and
// registration changes cleared, after a confirmation; "Não" changes nothing.
TEST_F(TParticipacaoTest, RetirarFechamento) {
    f.Banco().Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 2 WHERE NU_PIS = ?",
                      {F::kAna});
    f.Banco().Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 3 WHERE NU_PIS = ?",
                      {F::kCarla});
    f.Banco().Execute("UPDATE SFGTBG06_INFORMACAO_RESCISAO SET VR_DEPOSITO_RESCISAO = 12.34");
    // Ana is in state 2 and Carla in state 3, every termination row has a 12.34 deposit, and Ana
    // has a pending registration change.
    f.AlteracaoPendente(F::kEmpresaA, F::kAna);
    TParticipacao& p = Participacao();

    f.Gravador().DefinirResposta(TBotaoMensagem::ResultadoNao);
    // "Não" makes the removal return false and leaves Ana in state 2.
    EXPECT_FALSE(p.RetirarFechamento(f.No(F::kEmpresaA, F::kAna)));
    EXPECT_EQ(f.EstadoGravado(F::kEmpresaA, F::kAna), 2);

    f.Gravador().DefinirResposta(TBotaoMensagem::ResultadoSim);
    ASSERT_TRUE(p.RetirarFechamento(f.No(F::kEmpresaA, F::kAna)));
    // "Sim" returns Ana to 0, nulls only her deposit while Carla's 12.34 stays, and empties the
    // registration changes.
    EXPECT_EQ(Situacao(F::kEmpresaA, F::kAna), std::make_tuple(0, 0, kVinculo, kEmpresa));
    const auto deposito = [&](qint64 pis) {
        return f.Banco()
            .Query("SELECT VR_DEPOSITO_RESCISAO FROM SFGTBG06_INFORMACAO_RESCISAO WHERE NU_PIS = ?", {pis})
            ->Valor(0);
    };
    EXPECT_TRUE(deposito(F::kAna).IsNull());
    EXPECT_EQ(deposito(F::kCarla).AsFloat(), 12.34);
    EXPECT_TRUE(f.Banco().Query("SELECT 1 FROM SFGTBG05_ALTERACAO_CADASTRAL")->Vazio());

    // Removing on company B's node clears Carla's closing too, while Bruno, never closed, stays at
    // 0.
    ASSERT_TRUE(p.RetirarFechamento(f.No(F::kEmpresaB)));
    EXPECT_EQ(Situacao(F::kEmpresaB, F::kCarla), std::make_tuple(0, 0, kVinculo, kEmpresa));
    EXPECT_TRUE(deposito(F::kCarla).IsNull());
    EXPECT_EQ(f.EstadoGravado(F::kEmpresaA, F::kBruno), 0);
}
