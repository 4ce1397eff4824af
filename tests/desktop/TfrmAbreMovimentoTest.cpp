#include "TfrmAbreMovimento.h"

#include "TConclusaoFechamento.h"
#include "TDataEdicao.h"
#include "TFixturaMovimentoDesktop.h"
#include "TMarcaIndicesDemonstracao.h"
#include "TResponsavel.h"
#include "TTarefaEnsaiada.h"
#include "TVerificadorCertificado.h"
#include "TVisualizacaoTeste.h"
#include "TfrmProgImporta.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using F = TFixturaMovimentoDesktop;

class TCertificadoAceito : public TVerificadorCertificado {
public:
    QString Verificar(const TResponsavel&) override { return QString(); }
};

class TfrmAbreMovimentoTest : public ::testing::Test {
protected:
    TfrmAbreMovimentoTest() {
        f.Cadastro({{F::kAna, 1}, {F::kBruno, 0}});
        f.Indices();
    }
    // The frame shown for the root node.
    TfrmAbreMovimento& Quadro() {
        if (!m_Quadro) {
            f.Construir();
            m_Quadro = std::make_unique<TfrmAbreMovimento>(&janela);
            m_Quadro->show();
            m_Quadro->Exibir(f.Registro());
        }
        return *m_Quadro;
    }
    QPushButton* Salvar() { return Quadro().BotaoSalvar(); }
    QPushButton* Cancelar() { return Quadro().BotaoCancelar(); }
    void Digitar(const QString& data) {
        QLineEdit* edicao = Quadro().DataRecolhimento()->Edicao();
        edicao->clear();
        edicao->setCursorPosition(0);
        QTest::keyClicks(edicao, data);
    }
    // Which commands show: Nova Abertura, Simulação, Fechamento, Salvar, Cancelar.
    std::vector<bool> Visiveis() {
        return {!Quadro().BotaoNovaAbertura()->isHidden(), !Quadro().BotaoSimulacao()->isHidden(),
                !Quadro().BotaoFechamento()->isHidden(), !Salvar()->isHidden(), !Cancelar()->isHidden()};
    }
    QString DataAberta() {
        auto r = f.Banco().Query("SELECT DT_PAGAMENTO FROM SFGTBG01_ABERTURA_RECOLHIMENTO");
        return r->Vazio() ? QString() : r->Valor(0).AsDate().toString(QStringLiteral("dd/MM/yyyy"));
    }

    // What the closing task does once the bank accepted its file: Ana is sent and the opening
    // erased, in the task's own transaction.
    static bool Enviar() {
        TConclusaoFechamento::Concluir(TIbxUtils::Instancia(),
                                       {{1, F::kEmpresa, F::kAna, 1, TDataHora::DeData(F::kAdmissao)}});
        return true;
    }

    F f;
    TJanelaGravadora janela;
    std::unique_ptr<TfrmAbreMovimento> m_Quadro;
};

} // namespace

// While the index tables are the demonstration's, the frame says so.
TEST_F(TfrmAbreMovimentoTest, AvisoDeIndicesDeDemonstracao) {
    EXPECT_TRUE(Quadro().AvisoIndices()->isHidden());
    TMarcaIndicesDemonstracao(f.Banco()).Marcar(QDate(2026, 3, 1));
    Quadro().Exibir(f.Registro());
    EXPECT_FALSE(Quadro().AvisoIndices()->isHidden());
    EXPECT_TRUE(Quadro().AvisoIndices()->text().contains("DEMONSTRAÇÃO (edital 03/2026)"));
}

// "&Nova Abertura" turns the frame into editing (only Salvar and Cancelar show, the date can be
// typed, the window's navigation is off); "&Cancelar" puts the date back and undoes all of it.
TEST_F(TfrmAbreMovimentoTest, NovaAberturaECancelarAlternamOsBotoes) {
    f.Abertura(QDate(2026, 3, 12));
    TfrmAbreMovimento& quadro = Quadro();
    EXPECT_EQ(quadro.DataRecolhimento()->Texto(), QStringLiteral("12/03/2026"));
    EXPECT_FALSE(quadro.DataRecolhimento()->isEnabled());
    EXPECT_EQ(Visiveis(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_TRUE(quadro.BotaoSimulacao()->isEnabled());
    EXPECT_TRUE(quadro.BotaoFechamento()->isEnabled());
    EXPECT_TRUE(quadro.BotaoAlterar()->isHidden());
    EXPECT_TRUE(quadro.BotaoExcluir()->isHidden());

    QTest::mouseClick(quadro.BotaoNovaAbertura(), Qt::LeftButton);
    EXPECT_EQ(Visiveis(), (std::vector<bool>{false, false, false, true, true}));
    EXPECT_TRUE(quadro.DataRecolhimento()->isEnabled());
    EXPECT_TRUE(quadro.EmEdicao());
    EXPECT_EQ(janela.navegacao, std::vector<bool>{false});

    Digitar(QStringLiteral("13032026"));
    QTest::mouseClick(Cancelar(), Qt::LeftButton);
    EXPECT_EQ(quadro.DataRecolhimento()->Texto(), QStringLiteral("12/03/2026"));
    EXPECT_EQ(Visiveis(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_FALSE(quadro.DataRecolhimento()->isEnabled());
    EXPECT_EQ(janela.navegacao, (std::vector<bool>{false, true}));
    EXPECT_EQ(DataAberta(), QStringLiteral("12/03/2026"));
    EXPECT_TRUE(f.Codigos().empty());

    // Without an opening the date is empty and neither simulation nor closing can start; a
    // cancelled new opening leaves them so.
    f.Banco().Execute("DELETE FROM SFGTBG01_ABERTURA_RECOLHIMENTO");
    TAmbiente::Instancia().RecarregarDatas(f.Banco());
    quadro.Exibir(f.Registro());
    EXPECT_EQ(quadro.DataRecolhimento()->Valor(), NullDate);
    EXPECT_FALSE(quadro.BotaoSimulacao()->isEnabled());
    EXPECT_FALSE(quadro.BotaoFechamento()->isEnabled());
    QTest::mouseClick(quadro.BotaoNovaAbertura(), Qt::LeftButton);
    Digitar(QStringLiteral("12032026"));
    QTest::mouseClick(Cancelar(), Qt::LeftButton);
    EXPECT_EQ(quadro.DataRecolhimento()->Valor(), NullDate);
    EXPECT_FALSE(quadro.BotaoSimulacao()->isEnabled());
    EXPECT_FALSE(quadro.BotaoFechamento()->isEnabled());
}

// Typed dates that are refused keep the frame in editing with nothing saved; an accepted one is
// saved, ends the editing, enables simulation and closing and offers the complement frame of the
// first bond not yet sent.
TEST_F(TfrmAbreMovimentoTest, AberturaPelaTela) {
    struct Caso {
        const char* digitado;
        const char* mensagem;
    };
    const Caso recusas[] = {
        {"", "FE0062"},         {"31022026", "FE0063"}, {"01011899", "FE0063"},
        {"01062026", "FE0201"}, {"14032026", "FE0397"}, // a Saturday inside the window
    };
    TfrmAbreMovimento& quadro = Quadro();
    QTest::mouseClick(quadro.BotaoNovaAbertura(), Qt::LeftButton);
    for (const Caso& caso : recusas) {
        f.Respostas().dialogos.clear();
        Digitar(QString::fromLatin1(caso.digitado));
        QTest::mouseClick(Salvar(), Qt::LeftButton);
        EXPECT_EQ(f.Codigos(), std::vector<std::string>{caso.mensagem}) << caso.digitado;
        EXPECT_TRUE(quadro.EmEdicao()) << caso.digitado;
        EXPECT_TRUE(DataAberta().isEmpty()) << caso.digitado;
        EXPECT_EQ(Visiveis(), (std::vector<bool>{false, false, false, true, true})) << caso.digitado;
    }
    // FE0201 names the window of the pro-rata edital.
    f.Respostas().dialogos.clear();
    Digitar(QStringLiteral("01062026"));
    QTest::mouseClick(Salvar(), Qt::LeftButton);
    EXPECT_TRUE(f.Respostas().dialogos.at(0).texto.endsWith(QStringLiteral("10/03/2026 à 09/04/2026")))
        << f.Respostas().dialogos.at(0).texto.toStdString();

    f.Respostas().dialogos.clear();
    f.Respostas().respostas = {TBotaoMensagem::ResultadoSim};
    // The complement question finds the frame out of its edit mode and the window usable.
    std::vector<bool> naPergunta;
    f.Respostas().aoExibir = [&](const TDialogoMensagem&) {
        naPergunta = {quadro.EmEdicao(), !Salvar()->isHidden(), quadro.DataRecolhimento()->isEnabled(),
                      !janela.navegacao.empty() && janela.navegacao.back()};
    };
    Digitar(QStringLiteral("13032026"));
    QTest::mouseClick(Salvar(), Qt::LeftButton);
    f.Respostas().aoExibir = nullptr;
    EXPECT_EQ(naPergunta, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(DataAberta(), QStringLiteral("13/03/2026"));
    EXPECT_EQ(TAmbiente::Instancia().DataPagamento(), TDataHora::DeData(QDate(2026, 3, 13)));
    EXPECT_EQ(f.Codigos(), std::vector<std::string>{"Deseja Incluir Complemento Saldo?"});
    EXPECT_FALSE(quadro.EmEdicao());
    EXPECT_EQ(quadro.DataRecolhimento()->Texto(), QStringLiteral("13/03/2026"));
    EXPECT_EQ(Visiveis(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_TRUE(quadro.BotaoSimulacao()->isEnabled());
    EXPECT_TRUE(quadro.BotaoFechamento()->isEnabled());
    EXPECT_EQ(janela.navegacao, (std::vector<bool>{false, true}));
    EXPECT_EQ(janela.selecionados, std::vector<int>{f.Registro(F::kAna).no});

    // "Não" to the question: the opening is saved and no frame is opened.
    f.Respostas().respostas = {TBotaoMensagem::ResultadoNao};
    QTest::mouseClick(quadro.BotaoNovaAbertura(), Qt::LeftButton);
    Digitar(QStringLiteral("12032026"));
    QTest::mouseClick(Salvar(), Qt::LeftButton);
    EXPECT_EQ(DataAberta(), QStringLiteral("12/03/2026"));
    EXPECT_EQ(janela.selecionados.size(), 1u);
}

// "&Simulação" with no bond taking part: the simulation says so and no result window opens.
TEST_F(TfrmAbreMovimentoTest, SimulacaoSemParticipantes) {
    f.Banco().Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 0");
    f.Abertura(QDate(2026, 3, 12));
    QTest::mouseClick(Quadro().BotaoSimulacao(), Qt::LeftButton);
    EXPECT_EQ(f.Codigos(), std::vector<std::string>{"FE0108"});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// "Fec&hamento" runs the closing task in the progress window: a failed or cancelled task leaves
// every state as it was (a failure offers the closing inconsistencies); on success the
// participating bond is sent, the opening erased, the date cleared and simulation and closing
// disabled.
TEST_F(TfrmAbreMovimentoTest, FechamentoPelaTela) {
    enum class Desfecho { Falha, Cancela, Sucesso };
    f.Abertura(QDate(2026, 3, 12));
    TCertificadoAceito certificado;
    Desfecho desfecho = Desfecho::Falha;
    QString titulo;
    QStringList etapas;
    std::vector<bool> navegacaoDuranteATarefa;
    int tipoResponsavel = 0;
    TfrmAbreMovimento& quadro = Quadro();
    quadro.DefinirFechamento(&certificado, [&](TResponsavel& responsavel) {
        tipoResponsavel = responsavel.TipoInscricao();
        auto tarefa = std::make_unique<TTarefaEnsaiada>();
        tarefa->pausa = [&] {
            auto* progresso = qobject_cast<TfrmProgImporta*>(QApplication::activeModalWidget());
            ASSERT_NE(progresso, nullptr);
            titulo = progresso->windowTitle();
            etapas.clear();
            for (int etapa = 1; etapa <= 4; ++etapa)
                if (!progresso->RotuloEtapa(etapa)->isHidden())
                    etapas << progresso->RotuloEtapa(etapa)->text();
            navegacaoDuranteATarefa = janela.navegacao;
            EXPECT_FALSE(quadro.BotaoNovaAbertura()->isEnabled());
            EXPECT_FALSE(quadro.BotaoFechamento()->isEnabled());
            if (desfecho == Desfecho::Cancela)
                QTest::mouseClick(progresso->BotaoCancelar(), Qt::LeftButton);
        };
        tarefa->depois = [&](TProgressoTarefa& progresso) {
            if (desfecho == Desfecho::Falha)
                TIbxUtils::Instancia().Execute(
                    "INSERT INTO SFGTBG18_INCONSISTENCIA_ARQUIVO (NU_INCONSISTENCIA, NU_MENSAGEM, "
                    "NU_ARQUIVO, "
                    "CO_PIS_INCONSISTENCIA, NO_EMPREGADO) VALUES (999, 422, 3, ?, 'ANA')",
                    {F::kAna});
            return desfecho == Desfecho::Sucesso && !progresso.Cancelado() && Enviar();
        };
        return tarefa;
    });
    auto NadaMudou = [&](const char* fase) {
        EXPECT_EQ(f.Estado(F::kAna), 1) << fase;
        EXPECT_EQ(DataAberta(), QStringLiteral("12/03/2026")) << fase;
        EXPECT_EQ(quadro.DataRecolhimento()->Texto(), QStringLiteral("12/03/2026")) << fase;
        EXPECT_TRUE(quadro.BotaoFechamento()->isEnabled()) << fase;
        EXPECT_TRUE(quadro.BotaoSimulacao()->isEnabled()) << fase;
        EXPECT_TRUE(quadro.BotaoNovaAbertura()->isEnabled()) << fase;
        EXPECT_EQ(janela.navegacao, (std::vector<bool>{false, true})) << fase;
    };

    // "Sim" to the confirmation and to FE0367: the closing inconsistency report opens in the
    // preview.
    f.Respostas().respostas = {TBotaoMensagem::ResultadoSim, TBotaoMensagem::ResultadoSim};
    QStringList visualizadas;
    f.AoAbrirJanelaModal("TfrmVisualizarRelatorio", [&](QWidget* modal) {
        visualizadas = LinhasVisualizadas(modal);
        modal->close();
    });
    QTest::mouseClick(quadro.BotaoFechamento(), Qt::LeftButton);
    EXPECT_EQ(f.Codigos(), (std::vector<std::string>{"990404", "FE0367"}));
    EXPECT_EQ(
        visualizadas,
        (QStringList{"# RELATÓRIO DE INCONSISTÊNCIAS DE VALIDAÇÃO DE FECHAMENTO",
                     "| CODIGO - DESCRICAO DO ERRO | PIS/PASEP | TRABALHADOR | ADMISSÃO",
                     "D 0422 - Não foi possível calcular os valores do trabalhador. Verifique a tabela de "
                     "índices do FGTS. | 100.00000.00-1 | ANA | "}));
    EXPECT_EQ(titulo, QStringLiteral("Geração de arquivo ZORV"));
    EXPECT_EQ(etapas, (QStringList{QStringLiteral("Calculando ZORV"), QStringLiteral("Acessando Telvia"),
                                   QStringLiteral("Enviando Informações")}));
    EXPECT_EQ(tipoResponsavel, 1);
    EXPECT_EQ(navegacaoDuranteATarefa, std::vector<bool>{false});
    NadaMudou("falha");

    desfecho = Desfecho::Cancela;
    janela.navegacao.clear();
    f.Respostas().dialogos.clear();
    f.Respostas().respostas = {TBotaoMensagem::ResultadoSim};
    QTest::mouseClick(quadro.BotaoFechamento(), Qt::LeftButton);
    EXPECT_EQ(f.Codigos(), std::vector<std::string>{"990404"});
    NadaMudou("cancelamento");

    desfecho = Desfecho::Sucesso;
    janela.navegacao.clear();
    janela.atualizacoes = 0;
    f.Respostas().dialogos.clear();
    f.Respostas().respostas = {TBotaoMensagem::ResultadoSim};
    QTest::mouseClick(quadro.BotaoFechamento(), Qt::LeftButton);
    EXPECT_EQ(f.Codigos(), (std::vector<std::string>{"990404", "990245"}));
    EXPECT_EQ(f.Estado(F::kAna), 2);
    EXPECT_EQ(f.Estado(F::kBruno), 0);
    EXPECT_EQ(f.Registro(F::kAna).estado, 2);
    EXPECT_TRUE(DataAberta().isEmpty());
    EXPECT_EQ(quadro.DataRecolhimento()->Valor(), NullDate);
    EXPECT_FALSE(quadro.BotaoSimulacao()->isEnabled());
    EXPECT_FALSE(quadro.BotaoFechamento()->isEnabled());
    EXPECT_TRUE(quadro.BotaoNovaAbertura()->isEnabled());
    EXPECT_EQ(janela.navegacao, (std::vector<bool>{false, true}));
    EXPECT_GE(janela.atualizacoes, 1);

    // Nothing takes part any more.
    f.Respostas().dialogos.clear();
    quadro.Exibir(f.Registro());
    EXPECT_FALSE(quadro.BotaoFechamento()->isEnabled());
}

// The closing's outcome reaches the user as the command line shows it: a refused send names the
// task's message ("FE" + its number) before the offer of the closing inconsistencies; in test
// mode the question and the final message say that nothing goes to the bank.
TEST_F(TfrmAbreMovimentoTest, DesfechoDoFechamentoChegaAoUsuario) {
    f.Abertura(QDate(2026, 3, 12));
    TCertificadoAceito certificado;
    QString mensagem;
    bool sucesso = false;
    bool inconsistencia = false;
    TfrmAbreMovimento& quadro = Quadro();
    quadro.DefinirFechamento(&certificado, [&](TResponsavel&) {
        auto tarefa = std::make_unique<TTarefaEnsaiada>();
        tarefa->mensagem = mensagem;
        tarefa->depois = [&](TProgressoTarefa&) {
            if (inconsistencia)
                TIbxUtils::Instancia().Execute(
                    "INSERT INTO SFGTBG18_INCONSISTENCIA_ARQUIVO (NU_INCONSISTENCIA, NU_MENSAGEM, "
                    "NU_ARQUIVO, CO_PIS_INCONSISTENCIA, NO_EMPREGADO) VALUES (998, 422, 3, ?, 'ANA')",
                    {F::kAna});
            return sucesso && Enviar();
        };
        return tarefa;
    });
    struct Caso {
        const char* mensagem;
        bool inconsistencia;
        std::deque<int> respostas;
        std::vector<std::string> codigos;
    };
    const Caso recusas[] = {
        {"0159", false, {TBotaoMensagem::ResultadoSim}, {"990404", "FE0159"}}, // the channel refused
        {"0173", false, {TBotaoMensagem::ResultadoSim}, {"990404", "FE0173"}}, // file not written
        {"0144",
         true,
         {TBotaoMensagem::ResultadoSim, TBotaoMensagem::ResultadoNao},
         {"990404", "FE0144", "FE0367", "990476"}},
    };
    for (const Caso& caso : recusas) {
        mensagem = QString::fromLatin1(caso.mensagem);
        inconsistencia = caso.inconsistencia;
        f.Respostas().dialogos.clear();
        f.Respostas().respostas = caso.respostas;
        QTest::mouseClick(quadro.BotaoFechamento(), Qt::LeftButton);
        EXPECT_EQ(f.Codigos(), caso.codigos) << caso.mensagem;
        EXPECT_EQ(f.Respostas().dialogos.at(1).tipo, TTipoMensagem::Erro) << caso.mensagem;
        EXPECT_EQ(f.Estado(F::kAna), 1) << caso.mensagem;
        EXPECT_EQ(DataAberta(), QStringLiteral("12/03/2026")) << caso.mensagem;
    }

    TConfiguracao configuracao = TAmbiente::Instancia().Configuracao();
    configuracao.DefinirSelecionaArquivoTelvia(QStringLiteral("N"));
    TAmbiente::Instancia().DefinirConfiguracao(configuracao);
    mensagem.clear();
    inconsistencia = false;
    sucesso = true;
    f.Respostas().dialogos.clear();
    f.Respostas().respostas = {TBotaoMensagem::ResultadoSim};
    QTest::mouseClick(quadro.BotaoFechamento(), Qt::LeftButton);
    EXPECT_EQ(f.Codigos(), (std::vector<std::string>{"990492", "990493"}));
    EXPECT_TRUE(f.Respostas().dialogos.at(0).texto.contains(QStringLiteral("nada será enviado à TAVRA")));
    EXPECT_TRUE(f.Respostas().dialogos.at(1).texto.contains(QStringLiteral("Nenhum arquivo foi enviado")));
    EXPECT_EQ(f.Estado(F::kAna), 2);
    configuracao.DefinirSelecionaArquivoTelvia(QStringLiteral("S"));
    TAmbiente::Instancia().DefinirConfiguracao(configuracao);
}

// Empty index tables: the frame says what to do (the official import, or the demonstration
// tables of the command line); with tables the notice is gone.
TEST_F(TfrmAbreMovimentoTest, SemTabelasDeIndicesOFrameExplicaComoSeguir) {
    TfrmAbreMovimento& quadro = Quadro();
    EXPECT_TRUE(quadro.AvisoSemIndices()->isHidden());

    f.Banco().Execute("DELETE FROM SFGTBT18_INDICE_PRORATA");
    TAmbiente::Instancia().RecarregarDatas(f.Banco());
    quadro.Exibir(f.Registro());
    ASSERT_FALSE(quadro.AvisoSemIndices()->isHidden());
    const QString texto = quadro.AvisoSemIndices()->text();
    EXPECT_TRUE(texto.contains(QStringLiteral("tabelas de índices do FGTS estão vazias")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("zorv-cli indices demo --edital AAAA-MM")));
    EXPECT_TRUE(texto.contains(QStringLiteral("tabela oficial")));
    EXPECT_TRUE(texto.contains(QStringLiteral("não são valores devidos")));
}
