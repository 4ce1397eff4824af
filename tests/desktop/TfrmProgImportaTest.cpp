#include "TfrmProgImporta.h"

#include "../payroll/TGeradorFolhaTeste.h"
#include "TFixturaMovimentoDesktop.h"
#include "TTarefaArquivo.h"
#include "TTarefaEnsaiada.h"
#include "TVisualizacaoTeste.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

namespace G = TGeradorFolhaTeste;
using F = TFixturaMovimentoDesktop;

const QString kTitulo = QStringLiteral("Importação de Folha de Pagamento");

// The progress the window gives the import, paused once on the user-interface thread at the
// given line of the writing pass (step 3).
class TProgressoPausado : public TProgressoTarefa {
public:
    TProgressoPausado(TProgressoTarefa& real, int linha, std::function<void()> pausa)
        : m_Real(real), m_Linha(linha), m_Pausa(std::move(pausa)) {}
    bool Cancelado() const override { return m_Real.Cancelado(); }
    void MarcarEtapa(int etapa) override {
        m_Etapa = etapa;
        m_Real.MarcarEtapa(etapa);
    }
    void DefinirMaximo(int maximo) override { m_Real.DefinirMaximo(maximo); }
    void Avancar(bool cresce) override {
        m_Real.Avancar(cresce);
        if (m_Etapa == 3 && ++m_Linhas == m_Linha)
            TTarefaEnsaiada::Pausar(m_Pausa);
    }

private:
    TProgressoTarefa& m_Real;
    int m_Linha;
    std::function<void()> m_Pausa;
    int m_Etapa = 0;
    int m_Linhas = 0;
};

// The payroll import of the window, paused in its writing pass.
class TImportacaoPausada : public TTarefa {
public:
    TImportacaoPausada(const QString& caminho, int linha, std::function<void()> pausa)
        : m_Importacao(TTarefaArquivo::ImportacaoFolha, caminho, &TIbxUtils::Instancia(),
                       &TArvore::Instancia()),
          m_Linha(linha), m_Pausa(std::move(pausa)) {}
    bool Executar(TProgressoTarefa& progresso) override {
        TProgressoPausado pausado(progresso, m_Linha, m_Pausa);
        return m_Importacao.Executar(pausado);
    }
    QString Mensagem() const override { return m_Importacao.Mensagem(); }

private:
    TTarefaArquivo m_Importacao;
    int m_Linha;
    std::function<void()> m_Pausa;
};

class TfrmProgImportaTest : public ::testing::Test {
protected:
    TfrmProgImportaTest() { f.Indices(); }

    QString Arquivo(const std::vector<TRegistroFolhaTeste>& registros) {
        const QString caminho = QDir(f.Pasta()).filePath(QStringLiteral("ZORV.re"));
        G::Gravar(caminho, G::Linhas(registros));
        return caminho;
    }
    // A valid file of one company and `trabalhadores` workers, each with a complement record.
    QString ArquivoValido(int trabalhadores) {
        std::vector<TRegistroFolhaTeste> registros{G::Cabecalho(), G::Empresa()};
        for (int i = 0; i < trabalhadores; ++i) {
            const QString pis = G::PISValido(1200000000 + i * 7);
            registros.push_back(G::Trabalhador(pis));
            registros.push_back(G::Complemento(QStringLiteral("43"), pis, {{202601, 100000}}));
        }
        registros.push_back(G::Trailer());
        return Arquivo(registros);
    }
    // Rows the import writes into the register.
    int Cadastro() {
        return f.Contar("SFGTBG02_EMPRESA") + f.Contar("SFGTBG03_EMPREGADO") +
               f.Contar("SFGTBG04_VINCULO_EMPREGATICIO") + f.Contar("SFGTBG06_INFORMACAO_RESCISAO") +
               f.Contar("SFGTBG07_COMPLEMENTO_SALDO") + f.Contar("SFGTBG01_ABERTURA_RECOLHIMENTO");
    }
    static bool Visivel(QWidget* w) { return !w->isHidden(); }

    F f;
    TfrmProgImporta janela;
};

} // namespace

// "&Cancelar" in the middle of the writing pass: the window ignores Alt+F4 and Esc while the job
// runs, the import stops at the next line and rolls its transaction back, nothing is written and
// no outcome message is shown.
TEST_F(TfrmProgImportaTest, CancelarDuranteAImportacaoNadaGrava) {
    const QString caminho = ArquivoValido(30);
    bool pausou = false;
    TImportacaoPausada importacao(caminho, 12, [&] {
        pausou = true;
        EXPECT_TRUE(janela.isVisible());
        EXPECT_TRUE(Visivel(janela.MarcaAndamento(3)));
        EXPECT_FALSE(janela.close()); // Alt+F4
        QTest::keyClick(&janela, Qt::Key_Escape);
        EXPECT_TRUE(janela.isVisible());
        QTest::mouseClick(janela.BotaoCancelar(), Qt::LeftButton);
        EXPECT_FALSE(janela.BotaoCancelar()->isEnabled());
    });

    EXPECT_FALSE(janela.Executar(importacao, TfrmProgImporta::ImportacaoFolha, kTitulo,
                                 TTarefaArquivo::Etapas(TTarefaArquivo::ImportacaoFolha)));
    EXPECT_TRUE(pausou);
    EXPECT_TRUE(janela.Cancelado());
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(Cadastro(), 0);
    EXPECT_TRUE(f.Codigos().empty());
    EXPECT_FALSE(Visivel(janela.MarcaConcluida(3)));

    // The same file imports in full afterwards: the cancelled run left nothing behind.
    TTarefaArquivo completa(TTarefaArquivo::ImportacaoFolha, caminho, &TIbxUtils::Instancia(),
                            &TArvore::Instancia());
    EXPECT_TRUE(janela.Executar(completa, TfrmProgImporta::ImportacaoFolha, kTitulo,
                                TTarefaArquivo::Etapas(TTarefaArquivo::ImportacaoFolha)));
    EXPECT_EQ(f.Contar("SFGTBG04_VINCULO_EMPREGATICIO"), 30);
}

// The program asked to stop while a job runs (every event loop ends): the window cancels the
// job and keeps serving the calls the job hands to this thread until it has stopped.
TEST_F(TfrmProgImportaTest, AplicacaoEncerrandoCancelaATarefaEAEspera) {
    TTarefaEnsaiada tarefa;
    bool cancelada = false;
    tarefa.pausa = [] { QCoreApplication::exit(0); };
    tarefa.depois = [&](TProgressoTarefa& progresso) {
        TTarefaEnsaiada::Pausar([] {}); // needs this thread once more
        cancelada = progresso.Cancelado();
        return !cancelada;
    };
    const bool sucesso = janela.Executar(tarefa, TfrmProgImporta::ImportacaoFolha, kTitulo,
                                         TTarefaArquivo::Etapas(TTarefaArquivo::ImportacaoFolha));
    RetomarLacosDeEventos();
    EXPECT_FALSE(sucesso);
    EXPECT_TRUE(cancelada);
    EXPECT_TRUE(janela.Cancelado());
    EXPECT_TRUE(f.Codigos().empty());
}

// The marks while the job runs: a finished step shows "done", the current one "in progress",
// the later ones nothing; the bar follows the job's range and units.
TEST_F(TfrmProgImportaTest, MarcasDasEtapasDuranteAExecucao) {
    TTarefaEnsaiada tarefa;
    tarefa.antes = [](TProgressoTarefa& p) {
        p.MarcarEtapa(1);
        p.DefinirMaximo(10);
        for (int i = 0; i < 4; ++i)
            p.Avancar(false);
        p.MarcarEtapa(5);
        p.MarcarEtapa(2);
        p.Avancar(true);
        p.Avancar(false);
    };
    tarefa.pausa = [&] {
        EXPECT_EQ(janela.windowTitle(), kTitulo);
        EXPECT_EQ(janela.RotuloEtapa(2)->text(), QStringLiteral("Validando informações"));
        EXPECT_TRUE(Visivel(janela.MarcaConcluida(1)));
        EXPECT_FALSE(Visivel(janela.MarcaAndamento(1)));
        EXPECT_TRUE(Visivel(janela.MarcaAndamento(2)));
        EXPECT_FALSE(Visivel(janela.MarcaConcluida(2)));
        for (int etapa : {3, 4}) {
            EXPECT_FALSE(Visivel(janela.MarcaAndamento(etapa)));
            EXPECT_FALSE(Visivel(janela.MarcaConcluida(etapa)));
        }
        EXPECT_EQ(janela.Barra()->maximum(), 11);
        EXPECT_EQ(janela.Barra()->value(), 6);
        EXPECT_TRUE(janela.BotaoCancelar()->isEnabled());
        const QByteArray pasta = qgetenv("ZORV_CAPTURAS");
        if (!pasta.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(pasta));
            janela.grab().save(
                QDir(QString::fromLocal8Bit(pasta)).filePath(QStringLiteral("progresso-importacao.png")));
        }
    };
    tarefa.depois = [](TProgressoTarefa& p) {
        p.MarcarEtapa(6);
        return false;
    };
    tarefa.mensagem = QStringLiteral("0396");

    EXPECT_FALSE(janela.Executar(tarefa, TfrmProgImporta::ImportacaoFolha, kTitulo,
                                 TTarefaArquivo::Etapas(TTarefaArquivo::ImportacaoFolha)));
    EXPECT_FALSE(janela.Cancelado());
    EXPECT_TRUE(Visivel(janela.MarcaConcluida(2)));
    // A job that stops on a message missing from the catalogue says so, and offers no report.
    EXPECT_EQ(f.Codigos(), std::vector<std::string>{"990396"});

    // Three steps: the fourth label is hidden.
    TTarefaEnsaiada fechamento;
    fechamento.pausa = [&] {
        EXPECT_EQ(janela.windowTitle(), QStringLiteral("Geração de arquivo ZORV"));
        EXPECT_TRUE(Visivel(janela.RotuloEtapa(3)));
        EXPECT_FALSE(Visivel(janela.RotuloEtapa(4)));
        EXPECT_FALSE(Visivel(janela.MarcaConcluida(1)));
    };
    EXPECT_TRUE(janela.Executar(fechamento, TfrmProgImporta::GeracaoArquivo,
                                QStringLiteral("Geração de arquivo ZORV"),
                                {QStringLiteral("Calculando ZORV"), QStringLiteral("Acessando Telvia"),
                                 QStringLiteral("Enviando Informações")}));
}

// The outcome of an import: success ("990074", and "990075" when a balance request is bound);
// a refused file asks "990209": "Sim" opens the file's inconsistency report in the preview, "Não"
// says "990476".
TEST_F(TfrmProgImportaTest, DesfechoDaImportacao) {
    TTarefaArquivo valida(TTarefaArquivo::ImportacaoFolha, ArquivoValido(2), &TIbxUtils::Instancia(),
                          &TArvore::Instancia());
    EXPECT_TRUE(janela.Executar(valida, TfrmProgImporta::ImportacaoFolha, kTitulo,
                                TTarefaArquivo::Etapas(TTarefaArquivo::ImportacaoFolha)));
    EXPECT_EQ(f.Codigos(), std::vector<std::string>{"990074"});
    for (int etapa = 1; etapa <= 4; ++etapa) {
        EXPECT_TRUE(Visivel(janela.MarcaConcluida(etapa))) << etapa;
        EXPECT_FALSE(Visivel(janela.MarcaAndamento(etapa))) << etapa;
    }
    EXPECT_GT(TArvore::Instancia().QuantidadeRegistros(), 1); // the tree was rebuilt

    int solicitacoes = 0;
    janela.DefinirSolicitacaoSaldo([&] { ++solicitacoes; });
    f.Respostas().dialogos.clear();
    f.Respostas().respostas = {TBotaoMensagem::ResultadoSim};
    EXPECT_TRUE(janela.Executar(valida, TfrmProgImporta::ImportacaoFolha, kTitulo,
                                TTarefaArquivo::Etapas(TTarefaArquivo::ImportacaoFolha)));
    EXPECT_EQ(f.Codigos(), (std::vector<std::string>{"990074", "990075"}));
    EXPECT_EQ(solicitacoes, 1);

    TRegistroFolhaTeste desconhecido(QStringLiteral("77"));
    TTarefaArquivo recusada(TTarefaArquivo::ImportacaoFolha,
                            Arquivo({G::Cabecalho(), G::Empresa(), G::Trabalhador(G::PISValido(1234567891)),
                                     desconhecido, G::Trailer()}),
                            &TIbxUtils::Instancia(), &TArvore::Instancia());
    f.Respostas().dialogos.clear();
    f.Respostas().respostas = {TBotaoMensagem::ResultadoNao};
    EXPECT_FALSE(janela.Executar(recusada, TfrmProgImporta::ImportacaoFolha, kTitulo, {}));
    EXPECT_EQ(f.Codigos(), (std::vector<std::string>{"990209", "990476"}));

    QStringList visualizadas;
    f.AoAbrirJanelaModal("TfrmVisualizarRelatorio", [&](QWidget* modal) {
        visualizadas = LinhasVisualizadas(modal);
        modal->close();
    });
    f.Respostas().dialogos.clear();
    f.Respostas().respostas = {TBotaoMensagem::ResultadoSim};
    EXPECT_FALSE(janela.Executar(recusada, TfrmProgImporta::ImportacaoFolha, kTitulo, {}));
    EXPECT_EQ(f.Codigos(), std::vector<std::string>{"990209"});
    EXPECT_EQ(visualizadas,
              (QStringList{"# RELATÓRIO DE INCONSISTÊNCIAS DE VALIDAÇÃO DE CARGA",
                           "# Tipo de Arquivo: FOLHA DE PAGAMENTO",
                           "| REGISTRO | LINHA DO ERRO | CODIGO - DESCRICAO DO ERRO | PIS/PASEP | "
                           "TRABALHADOR | ADMISSÃO",
                           "D 77 | 4 | 0113 - Tipo de registro inválido. 77 |  |  | "}));

    // A file that was never chosen: no report to offer.
    TTarefaArquivo semArquivo(TTarefaArquivo::ImportacaoFolha, QStringLiteral("ZORV.re"),
                              &TIbxUtils::Instancia(), &TArvore::Instancia());
    f.Respostas().dialogos.clear();
    EXPECT_FALSE(janela.Executar(semArquivo, TfrmProgImporta::ImportacaoFolha, kTitulo, {}));
    EXPECT_TRUE(f.Codigos().empty());
}
