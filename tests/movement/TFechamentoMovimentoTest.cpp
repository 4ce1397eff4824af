/*
 * Tests the closing of a collection movement on a register of two companies and three bonds, with
 * TFechamentoMovimento driven through stub collaborators. TCertificadoFixo returns a chosen code
 * from the certificate check and keeps the registration it was asked about. TGeradorFixo counts
 * file generations and writes the database side effect of success or failure.
 * TRespostasEmSequencia scripts the confirmation answers. Each test builds the tree, clears the
 * recorded dialogs and calls Fechar, then checks the result, the recorded message codes, the
 * stored bond states, the tree images and whether the opening row is still there.
 */
#include "TFechamentoMovimento.h"

#include "TConclusaoTeste.h"
#include "TFixturaMovimento.h"
#include "TGeradorArquivo.h"
#include "TImagemArvore.h"
#include "TMarcaIndicesDemonstracao.h"
#include "TResponsavel.h"
#include "TVerificadorCertificado.h"

#include <gtest/gtest.h>

namespace {

using F = TFixturaMovimento;

class TCertificadoFixo : public TVerificadorCertificado {
public:
    QString codigo;
    // An empty code, the default, lets the check pass, and a non-empty code makes the closing
    // refuse. The registration is stored so a test can tell whether the check was reached at all.
    QString Verificar(const TResponsavel& responsavel) override {
        inscricao = responsavel.Inscricao();
        return codigo;
    }
    QString inscricao;
};

// Records the calls; a success concludes the collection and a failure leaves a closing
// inconsistency, as the real task would.
class TGeradorFixo : public TGeradorArquivo {
public:
    explicit TGeradorFixo(TDBUtils& banco) : m_Banco(banco) {}
    TResultadoGeracao resultado = TResultadoGeracao::Sucesso;
    int chamadas = 0;
    // Every call is counted, so a test can show how far a closing got. Only Falha and Sucesso
    // touch the database; Cancelada returns with no side effect.
    TResultadoGeracao Gerar(TResponsavel&) override {
        ++chamadas;
        // The row goes into file 3, the same file number that TFixturaMovimento::Inconsistencias
        // reads back.
        if (resultado == TResultadoGeracao::Falha)
            m_Banco.Execute("INSERT INTO SFGTBG18_INCONSISTENCIA_ARQUIVO (NU_INCONSISTENCIA, NU_MENSAGEM, "
                            "NU_ARQUIVO) VALUES (999, 372, 3)");
        if (resultado == TResultadoGeracao::Sucesso)
            ConcluirParticipantes(m_Banco);
        return resultado;
    }

private:
    TDBUtils& m_Banco;
};

// Answers the questions in turn with the given results, then with their default buttons.
class TRespostasEmSequencia : public TApresentadorGravador {
public:
    std::vector<int> respostas;
    int Exibir(const TDialogoMensagem& dialogo) override {
        // The base call runs for every dialog, so each dialog is still recorded and its default
        // button is known. Only confirmations use up a scripted answer, and once the list is empty
        // the default comes back.
        const int padrao = TApresentadorGravador::Exibir(dialogo);
        if (dialogo.tipo != TTipoMensagem::Confirmacao || respostas.empty())
            return padrao;
        const int resposta = respostas.front();
        // Taking answers from the front keeps them in the order the confirmations are asked.
        respostas.erase(respostas.begin());
        return resposta;
    }
};

// Ana and Carla take part; Bruno does not.
class TFechamentoMovimentoTest : public ::testing::Test {
protected:
    // Ana and Carla have state 1 on different companies, and Bruno has state 0 on company A. The
    // opening reloads the environment's dates, which NadaMudou later compares against.
    TFechamentoMovimentoTest() {
        f.Empresa(F::kEmpresaA, "EMPRESA A");
        f.Empresa(F::kEmpresaB, "EMPRESA B");
        f.Vinculo(F::kEmpresaA, F::kAna, "ANA", 1, QDate(2026, 2, 20));
        f.Vinculo(F::kEmpresaA, F::kBruno, "BRUNO", 0, QDate(2026, 2, 20));
        f.Vinculo(F::kEmpresaB, F::kCarla, "CARLA", 1, QDate(2026, 2, 20));
        f.Abertura(QDate(2026, 3, 12));
    }
    // The tree is rebuilt and the recorder cleared before each closing, so Codigos reports only
    // this closing's dialogs. fechamento holds references to the fixture's tree and utilities, so
    // it sees the rebuilt tree.
    TResultadoFechamento Fechar() {
        f.Construir();
        f.Gravador().Limpar();
        return fechamento.Fechar();
    }
    // Nothing changed: the bonds keep their states and the opening stays.
    void NadaMudou() {
        EXPECT_EQ(f.EstadoGravado(F::kEmpresaA, F::kAna), 1);
        EXPECT_EQ(f.EstadoGravado(F::kEmpresaA, F::kBruno), 0);
        EXPECT_EQ(f.EstadoGravado(F::kEmpresaB, F::kCarla), 1);
        EXPECT_EQ(f.Registro(F::kEmpresaA, F::kAna).estado, 1);
        EXPECT_EQ(f.Registro(F::kEmpresaB, F::kCarla).imagem, TImagemArvore::VinculoParticipando);
        EXPECT_EQ(f.Ambiente().DataPagamento(), TDataHora::DeData(QDate(2026, 3, 12)));
        EXPECT_FALSE(f.Banco().Query("SELECT 1 FROM SFGTBG01_ABERTURA_RECOLHIMENTO")->Vazio());
    }

    TFixturaMovimento f;
    TCertificadoFixo certificado;
    TGeradorFixo gerador{f.Banco()};
    // Members are initialised in declaration order, so f has to come before gerador and
    // fechamento, which take references into it.
    TFechamentoMovimento fechamento{f.Banco(),       f.Arvore(),  f.Ambiente(),
                                    f.Utilitarios(), certificado, gerador};
};

} // namespace

TEST_F(TFechamentoMovimentoTest, SucessoEnviaOsParticipantesEApagaAAbertura) {
    EXPECT_EQ(Fechar(), TResultadoFechamento::Concluido);
    // The certificate is checked against the responsible party's registration, not against a
    // company's.
    EXPECT_EQ(certificado.inscricao.toLongLong(), F::kResponsavel);
    EXPECT_EQ(gerador.chamadas, 1);
    EXPECT_EQ(f.Codigos(), (std::vector<std::string>{"990404", "990245"}));
    for (const auto& [empresa, pis] :
         {std::pair{F::kEmpresaA, F::kAna}, std::pair{F::kEmpresaB, F::kCarla}}) {
        EXPECT_EQ(f.EstadoGravado(empresa, pis), 2);
        EXPECT_EQ(f.Registro(empresa, pis).estado, 2);
        EXPECT_EQ(f.Registro(empresa, pis).imagem, TImagemArvore::VinculoEnviado);
    }
    EXPECT_EQ(f.EstadoGravado(F::kEmpresaA, F::kBruno), 0);
    // Company B, whose every bond was sent, shows as sent. Company A keeps the plain image because
    // Bruno was left out.
    EXPECT_EQ(f.Registro(F::kEmpresaB).imagem, TImagemArvore::EmpresaEnviada);
    EXPECT_EQ(f.Registro(F::kEmpresaA).imagem, TImagemArvore::Empresa);
    EXPECT_TRUE(f.Banco().Query("SELECT 1 FROM SFGTBG01_ABERTURA_RECOLHIMENTO")->Vazio());
    // After a success the opening row is gone and the environment's payment date no longer holds a
    // date.
    EXPECT_FALSE(TDataHora::EhData(f.Ambiente().DataPagamento()));
}

TEST_F(TFechamentoMovimentoTest, FalhaDaGeracaoNadaMuda) {
    gerador.resultado = TResultadoGeracao::Falha;
    EXPECT_EQ(Fechar(), TResultadoFechamento::FalhaGeracao);
    NadaMudou();
    EXPECT_EQ(f.Codigos(), (std::vector<std::string>{"990404", "FE0367"}));
    EXPECT_TRUE(fechamento.MostrarRelatorio());

    // Second round: the confirmations take the scripted answers in order instead of their
    // defaults. Generation fails again, and the report flag then follows this round's dialogs.
    TRespostasEmSequencia respostas;
    respostas.respostas = {TBotaoMensagem::ResultadoSim, TBotaoMensagem::ResultadoNao};
    f.Utilitarios().DefinirApresentador(&respostas);
    EXPECT_EQ(Fechar(), TResultadoFechamento::FalhaGeracao);
    // The presenter goes back to the recorder before the local respostas goes out of scope, so the
    // utilities never keep a pointer to it.
    f.Utilitarios().DefinirApresentador(&f.Gravador());
    NadaMudou();
    ASSERT_EQ(respostas.Dialogos().size(), 3u);
    EXPECT_TRUE(respostas.Dialogos()[2].texto.startsWith("990476"));
    EXPECT_FALSE(fechamento.MostrarRelatorio());

    gerador.resultado = TResultadoGeracao::Cancelada;
    EXPECT_EQ(Fechar(), TResultadoFechamento::GeracaoCancelada);
    NadaMudou();
    // All three closings reached generation, whatever its result was.
    EXPECT_EQ(gerador.chamadas, 3);
}

// Demonstration index tables: a closing that would transmit is refused before anything else,
// saying how to load the official tables; the test mode closes.
TEST_F(TFechamentoMovimentoTest, IndicesDeDemonstracaoSoEmModoDeTeste) {
    // Marks the index tables as demonstration tables for that edital month; the closing checks
    // this mark.
    TMarcaIndicesDemonstracao(f.Banco()).Marcar(QDate(2026, 3, 1));
    // The environment is a process-wide singleton, so its configuration is saved here and restored
    // after the loop.
    const TConfiguracao original = f.Ambiente().Configuracao();
    struct TCaso {
        const char* configuracao;
        TResultadoFechamento esperado;
    };
    const TCaso casos[] = {{"SELECIONA_ARQUIVO_TELVIA=S", TResultadoFechamento::Recusado},
                           {"SELECIONA_ARQUIVO_TELVIA=N", TResultadoFechamento::Concluido}};
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.configuracao);
        f.Ambiente().DefinirConfiguracao(TConfiguracao::DeLinhas({QString::fromLatin1(caso.configuracao)}));
        EXPECT_EQ(Fechar(), caso.esperado);
        if (caso.esperado == TResultadoFechamento::Recusado) {
            ASSERT_EQ(f.Gravador().Dialogos().size(), 1u);
            EXPECT_TRUE(f.Gravador().Dialogos()[0].texto.contains("Importar > Índices do FGTS"));
            EXPECT_EQ(gerador.chamadas, 0);
            EXPECT_TRUE(certificado.inscricao.isEmpty()) << "refused before the certificate";
            NadaMudou();
        }
    }
    f.Ambiente().DefinirConfiguracao(original);
    // Only the case that concluded reached generation.
    EXPECT_EQ(gerador.chamadas, 1);
}

TEST_F(TFechamentoMovimentoTest, NaoNaConfirmacaoNadaMuda) {
    // A No to the confirmation stops before generation.
    f.Gravador().DefinirResposta(TBotaoMensagem::ResultadoNao);
    EXPECT_EQ(Fechar(), TResultadoFechamento::NaoConfirmado);
    EXPECT_EQ(gerador.chamadas, 0);
    NadaMudou();
}

// Refusals before the confirmation: the certificate, no bond taking part, a failing bond.
TEST_F(TFechamentoMovimentoTest, Recusas) {
    // Each code returned by the certificate check shows up as a single dialog whose code is "FE"
    // followed by that code.
    for (const char* codigo : {"0261", "0380"}) {
        certificado.codigo = QString::fromLatin1(codigo);
        EXPECT_EQ(Fechar(), TResultadoFechamento::Recusado);
        EXPECT_EQ(f.Codigos(), std::vector<std::string>{"FE" + std::string(codigo)});
    }
    // With the code cleared, the following steps get past the certificate check.
    certificado.codigo.clear();

    // This dismissal date falls after the opening's payment date, so Carla's bond fails the checks
    // made before the confirmation.
    f.Alterar("SFGTBG04_VINCULO_EMPREGATICIO", "DT_MOVIMENTACAO_VINCULO = '2026-05-01'", {}, F::kEmpresaB,
              F::kCarla);
    EXPECT_EQ(Fechar(), TResultadoFechamento::Recusado);
    EXPECT_EQ(f.Codigos(), std::vector<std::string>{"FE0368"});
    // Both the node list and the inconsistency rows point only at Carla's bond, the rows pairing
    // message 223 with her PIS.
    EXPECT_EQ(fechamento.NosInconsistentes(), QList<int>{f.No(F::kEmpresaB, F::kCarla)});
    EXPECT_EQ(f.Inconsistencias(), (std::vector<std::pair<int, qint64>>{{223, F::kCarla}}));
    EXPECT_EQ(gerador.chamadas, 0);
    NadaMudou();
    EXPECT_TRUE(f.Registro(F::kEmpresaB, F::kCarla).inconsistente) << "the tree marks the failing bond";
    EXPECT_FALSE(f.Registro(F::kEmpresaA, F::kAna).inconsistente);

    // Carla fixed: the next check, on the same tree, clears her mark.
    f.Alterar("SFGTBG04_VINCULO_EMPREGATICIO", "DT_MOVIMENTACAO_VINCULO = '2026-02-20'", {}, F::kEmpresaB,
              F::kCarla);
    f.Gravador().DefinirResposta(TBotaoMensagem::ResultadoNao);
    // Fechar on the fechamento is called directly, without rebuilding the tree, so clearing the
    // mark has to come from the check itself.
    EXPECT_EQ(fechamento.Fechar(), TResultadoFechamento::NaoConfirmado);
    EXPECT_TRUE(fechamento.NosInconsistentes().isEmpty());
    EXPECT_FALSE(f.Registro(F::kEmpresaB, F::kCarla).inconsistente);
    // Without this, the No answer would stay set for the last closing.
    f.Gravador().DefinirResposta(0);

    // With every bond set to state 0 none takes part, and the closing is refused with its own
    // single code.
    f.Banco().Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 0");
    EXPECT_EQ(Fechar(), TResultadoFechamento::Recusado);
    EXPECT_EQ(f.Codigos(), std::vector<std::string>{"FE0108"});
}
