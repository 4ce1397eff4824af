/*
 * Exercises TCadastroTrabalhador, which validates a worker and runs its inclusion, alteration and
 * deletion through questions raised by TUtilitarios. The fixture sends every dialog to a
 * TApresentadorGravador, which records it and answers with one preset button. Each test sets that
 * answer, calls ValidarCampos, Salvar or Excluir, and then checks three things: the returned
 * TResultadoCadastro, the code at the head of the last dialog, and the rows left in the test
 * database. Salvar's second argument picks inclusion (true) or alteration (false). Its third, when
 * true, lets it ask the accounts question.
 */
#include "TCadastroTrabalhador.h"
#include "TApresentadorGravador.h"
#include "TBancoTeste.h"
#include "TFixturaVinculo.h"
#include "TRescisao.h"
#include "TUtilitarios.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace TFixturaVinculo;

class TCadastroTrabalhadorTest : public ::testing::Test {
protected:
    // Wires the recorder and the test database into m_Utilitarios before any cadastro is built
    // from it. The default answer is Yes, so a test only sets an answer when it needs No or
    // another value. The company row is inserted here because every bond saved below belongs to
    // it.
    void SetUp() override {
        m_Utilitarios.DefinirApresentador(&m_Gravador);
        m_Utilitarios.DefinirBanco(&banco());
        m_Gravador.DefinirResposta(TBotaoMensagem::ResultadoSim);
        InserirEmpresa(banco());
    }
    TIbxUtils& banco() { return m_Teste.Banco(); }
    // Takes the first six characters of the most recent dialog's text, which the tests compare
    // with message codes. Returns an empty QString when nothing has been shown yet.
    QString UltimaMensagem() const {
        return m_Gravador.Dialogos().empty() ? QString() : m_Gravador.Dialogos().back().texto.left(6);
    }
    int Vinculos() { return Contar(banco(), "SELECT COUNT(*) FROM SFGTBG04_VINCULO_EMPREGATICIO"); }

    TBancoTeste m_Teste;
    TApresentadorGravador m_Gravador;
    TUtilitarios m_Utilitarios;
};

// ValidarCampos returns the field name of the first failing check, or an empty string when all
// pass. It shows the matching message only on failure. With both the name and the weekly hours
// invalid, "nome" wins, so the name is checked before the hours.
TEST_F(TCadastroTrabalhadorTest, ChecksShowTheFirstFailureWithThePrefixAndItsField) {
    TCadastroTrabalhador cadastro(m_Utilitarios, &banco());
    TTrabalhador trabalhador(&banco());
    PreencherValido(trabalhador);
    EXPECT_EQ(cadastro.ValidarCampos(trabalhador), "");
    EXPECT_TRUE(m_Gravador.Dialogos().empty());

    trabalhador.DefinirNome(QStringLiteral("MARIA 2"));
    trabalhador.Vinculo().DefinirHorasSemanais(0);
    EXPECT_EQ(cadastro.ValidarCampos(trabalhador), "nome");
    EXPECT_EQ(UltimaMensagem(), "400093");

    trabalhador.DefinirNome(QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(cadastro.ValidarCampos(trabalhador), "horasSemanais");
    EXPECT_EQ(UltimaMensagem(), "400111");

    trabalhador.Vinculo().DefinirHorasSemanais(44);
    // A three-digit work card still passes, and validation pads it to seven digits: "123" becomes
    // "0000123".
    trabalhador.DefinirCTPS(QStringLiteral("123"));
    EXPECT_EQ(cadastro.ValidarCampos(trabalhador), "");
    EXPECT_EQ(trabalhador.CTPS(), "0000123") << "the work card is padded as the entry field does on exit";
}

// The bond is first saved as an inclusion, so the alteration below has a row to update.
TEST_F(TCadastroTrabalhadorTest, ABondLockedByAnotherUserIsReportedAsLocked) {
    TCadastroTrabalhador cadastro(m_Utilitarios, &banco());
    TTrabalhador trabalhador(&banco());
    PreencherValido(trabalhador);
    ASSERT_EQ(cadastro.Salvar(trabalhador, true), TResultadoCadastro::Gravado);

    // Another user changes the same bond and has not finished.
    auto outro = m_Teste.NovaConexao();
    // The open transaction's uncommitted UPDATE keeps the bond row held by the other connection
    // while Salvar tries to alter it.
    outro->StartTransaction();
    outro->Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET QT_HORAS_TRBS_SMNA = 40");

    trabalhador.Vinculo().DefinirHorasSemanais(30);
    // Salvar refuses rather than waiting, and returns Recusado.
    EXPECT_EQ(cadastro.Salvar(trabalhador, false), TResultadoCadastro::Recusado);
    // Rolled back before any ASSERT, so that an early return cannot leave the other transaction
    // holding the row.
    outro->Rollback();
    ASSERT_FALSE(m_Gravador.Dialogos().empty());
    const QString texto = m_Gravador.Dialogos().back().texto;
    EXPECT_TRUE(texto.startsWith("400144")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("alterados por outro usuário")) << texto.toStdString();

    // The next failure of another kind does not inherit that cause.
    m_Gravador.Limpar();
    // The fixture's own connection can update the row again now that the other transaction is
    // gone.
    banco().Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET QT_HORAS_TRBS_SMNA = 44");
    // The same code shown directly carries no mention of another user. The lock cause is attached
    // only to the failed save, not kept for later dialogs.
    m_Utilitarios.ExibirMensagem("400144", 1, 0, QString(), 0, TBotaoMensagem::OK);
    EXPECT_FALSE(m_Gravador.Dialogos().back().texto.contains("outro usuário"));
}

TEST_F(TCadastroTrabalhadorTest, InclusionAlterationAndDeletionFollowTheirQuestions) {
    TCadastroTrabalhador cadastro(m_Utilitarios, &banco());
    TTrabalhador trabalhador(&banco());
    PreencherValido(trabalhador);

    // With No to the inclusion question (code 400146), nothing is written and the result is
    // Cancelado.
    m_Gravador.DefinirResposta(TBotaoMensagem::ResultadoNao);
    EXPECT_EQ(cadastro.Salvar(trabalhador, true), TResultadoCadastro::Cancelado);
    EXPECT_EQ(UltimaMensagem(), "400146");
    EXPECT_EQ(Vinculos(), 0);

    m_Gravador.DefinirResposta(TBotaoMensagem::ResultadoSim);
    EXPECT_EQ(cadastro.Salvar(trabalhador, true), TResultadoCadastro::Gravado);
    EXPECT_EQ(UltimaMensagem(), "400078");
    EXPECT_EQ(Vinculos(), 1);

    // A second worker filled with the same valid data collides with the saved bond. Salvar refuses
    // it and shows 400208.
    TTrabalhador repetido(&banco());
    PreencherValido(repetido);
    EXPECT_EQ(cadastro.Salvar(repetido, true), TResultadoCadastro::Recusado);
    EXPECT_EQ(UltimaMensagem(), "400208");

    // A complement after the termination month turns the alteration question into 0371 (default No).
    TParametros chave = trabalhador.Vinculo().Chave().Parametros();
    // Two complements for the same bond, one for 2010/6 and one for 2010/5. Only one of them lies
    // after the termination month, and after the alteration the count drops from 2 to 1.
    banco().Execute(
        "INSERT INTO SFGTBG07_COMPLEMENTO_SALDO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, NU_CATEGORIA, "
        "DT_ADMISSAO_VINCULO, NU_COMPLEMENTO, AA_COMPETENCIA, MM_COMPETENCIA) VALUES (?, ?, ?, ?, ?, 1, "
        "2010, 6)",
        chave);
    banco().Execute(
        "INSERT INTO SFGTBG07_COMPLEMENTO_SALDO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, NU_CATEGORIA, "
        "DT_ADMISSAO_VINCULO, NU_COMPLEMENTO, AA_COMPETENCIA, MM_COMPETENCIA) VALUES (?, ?, ?, ?, ?, 2, "
        "2010, 5)",
        chave);
    trabalhador.DefinirNome(QStringLiteral("MARIA DA SILVA SOUZA"));
    // An answer of 0 still ends in Cancelado, and the recorded question keeps a default button of
    // 1.
    m_Gravador.DefinirResposta(0);
    EXPECT_EQ(cadastro.Salvar(trabalhador, false), TResultadoCadastro::Cancelado);
    EXPECT_EQ(UltimaMensagem(), "400371");
    EXPECT_EQ(m_Gravador.Dialogos().back().botaoPadrao, 1);

    m_Gravador.DefinirResposta(TBotaoMensagem::ResultadoSim);
    EXPECT_EQ(cadastro.Salvar(trabalhador, false), TResultadoCadastro::Gravado);
    EXPECT_EQ(UltimaMensagem(), "400001");
    EXPECT_EQ(Contar(banco(), "SELECT COUNT(*) FROM SFGTBG07_COMPLEMENTO_SALDO"), 1)
        << "only the complement after the termination month is deleted";
    EXPECT_EQ(Contar(banco(), "SELECT COUNT(*) FROM SFGTBG03_EMPREGADO WHERE NO_EMPREGADO = ?",
                     {"MARIA DA SILVA SOUZA"}),
              1);
    // The remaining complement does not trigger the 0371 question again, and the save with Yes
    // succeeds as before.
    EXPECT_EQ(cadastro.Salvar(trabalhador, false), TResultadoCadastro::Gravado);
    EXPECT_EQ(UltimaMensagem(), "400001") << "without complements after the termination the question is 0147";

    // The UPDATE has no WHERE clause, but only one bond exists. With the movement state at 1,
    // Excluir asks 400445, and No cancels it.
    banco().Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 1");
    m_Gravador.DefinirResposta(TBotaoMensagem::ResultadoNao);
    EXPECT_EQ(cadastro.Excluir(trabalhador), TResultadoCadastro::Cancelado);
    EXPECT_EQ(UltimaMensagem(), "400445");
    banco().Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 0");
    m_Gravador.DefinirResposta(TBotaoMensagem::ResultadoSim);
    // With the state back at 0 and Yes, the bond and its worker row are both removed, and 400068
    // is shown.
    EXPECT_EQ(cadastro.Excluir(trabalhador), TResultadoCadastro::Gravado);
    EXPECT_EQ(UltimaMensagem(), "400068");
    EXPECT_EQ(Vinculos(), 0);
    EXPECT_EQ(Contar(banco(), "SELECT COUNT(*) FROM SFGTBG03_EMPREGADO"), 0);
}

TEST_F(TCadastroTrabalhadorTest, AYesToTheAccountsQuestionStopsTheSaveAndAsksForTheChoice) {
    TCadastroTrabalhador cadastro(m_Utilitarios, &banco());
    TTrabalhador trabalhador(&banco());
    PreencherValido(trabalhador);
    ASSERT_EQ(cadastro.Salvar(trabalhador, true), TResultadoCadastro::Gravado);
    // Adds an account in situation 1 with a 100.50 balance to the saved bond, so the accounts
    // question has something to offer.
    banco().Execute(
        "INSERT INTO SFGTBG10_CONTA_EMPREGADO_FGTS (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, NU_CATEGORIA, "
        "DT_ADMISSAO_VINCULO, NU_SITUACAO_CONTA_EMPREGADO, VR_SALDO_RESCISORIO) "
        "VALUES (?, ?, ?, ?, ?, 1, 100.50)",
        trabalhador.Vinculo().Chave().Parametros());
    trabalhador.DefinirNome(QStringLiteral("MARIA DA SILVA SOUZA"));

    // The preset Yes answers 0414 and stops the save. SelecaoContasPedida tells the caller that
    // the choice of accounts is now wanted.
    EXPECT_EQ(cadastro.Salvar(trabalhador, false, true), TResultadoCadastro::Cancelado);
    EXPECT_EQ(UltimaMensagem(), "400414");
    EXPECT_TRUE(cadastro.SelecaoContasPedida());

    // The single preset answer also applies to the later question. No to 0414 leads on to 0147,
    // which also gets No and cancels.
    m_Gravador.DefinirResposta(TBotaoMensagem::ResultadoNao);
    EXPECT_EQ(cadastro.Salvar(trabalhador, false, true), TResultadoCadastro::Cancelado);
    EXPECT_EQ(UltimaMensagem(), "400147") << "No to 0414 goes on with the alteration question";
    EXPECT_FALSE(cadastro.SelecaoContasPedida());

    m_Gravador.DefinirResposta(TBotaoMensagem::ResultadoSim);
    // Cleared so that front() is the first dialog of this save alone.
    m_Gravador.Limpar();
    EXPECT_EQ(cadastro.Salvar(trabalhador, false, false), TResultadoCadastro::Gravado);
    EXPECT_TRUE(m_Gravador.Dialogos().front().texto.startsWith("400147")) << "no choice offered: no 0414";
    EXPECT_FALSE(cadastro.SelecaoContasPedida());
}

TEST_F(TCadastroTrabalhadorTest, TerminationChecksNameTheirOwnField) {
    struct Caso {
        std::function<void(TRescisao&)> estragar;
        QString campo;
        QString mensagem;
    };
    // Each case breaks one termination field of an otherwise valid worker, and names the field and
    // the message code ValidarCampos must report. Types "P" and "V" both fail on the pension
    // value, but each with its own code. "X" fails on the type itself.
    const std::vector<Caso> casos = {
        {[](TRescisao& r) { r.DefinirDataDissidio(Dia(2000, 1, 1)); }, "dataDissidio", "400047"},
        {[](TRescisao& r) { r.DefinirValorDissidio(10); }, "valorDissidio", "400191"},
        {[](TRescisao& r) { r.DefinirTipoPensaoAlimenticia("X"); }, "tipoPensao", "400082"},
        {[](TRescisao& r) { r.DefinirTipoPensaoAlimenticia("P"); }, "valorPensao", "400183"},
        {[](TRescisao& r) { r.DefinirTipoPensaoAlimenticia("V"); }, "valorPensao", "400210"},
    };
    TCadastroTrabalhador cadastro(m_Utilitarios, &banco());
    for (const Caso& caso : casos) {
        // A fresh worker per case keeps one broken field from leaking into the next. The cadastro
        // itself is shared across all cases.
        TTrabalhador trabalhador(&banco());
        PreencherValido(trabalhador);
        caso.estragar(trabalhador.Vinculo().Rescisao());
        EXPECT_EQ(cadastro.ValidarCampos(trabalhador), caso.campo) << caso.mensagem.toStdString();
        EXPECT_EQ(UltimaMensagem(), caso.mensagem);
        EXPECT_FALSE(trabalhador.Vinculo().Rescisao().ValidarInformacoes()) << caso.mensagem.toStdString();
        // The six-character message is "40" followed by TRescisao's four-character error code, for
        // example "40" + "0047" gives "400047".
        EXPECT_EQ("40" + trabalhador.Vinculo().Rescisao().CodigoErro(), caso.mensagem);
    }

    TRescisao rescisao(&banco());
    // A positive company balance sets the origin to "E" and keeps the amount. Zero resets the
    // origin to "N".
    rescisao.InformarSaldoEmpresa(150.25);
    EXPECT_EQ(rescisao.OrigemSaldoRescisorio(), "E");
    EXPECT_DOUBLE_EQ(rescisao.SaldoRescisorio(), 150.25);
    rescisao.InformarSaldoEmpresa(0);
    EXPECT_EQ(rescisao.OrigemSaldoRescisorio(), "N") << "no balance informed";
}

} // namespace
