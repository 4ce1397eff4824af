/*
 * Drives the main window the way a user would, through its public accessors. Each test first seeds
 * the test installation: a small register, only a responsible party, or extra rows inserted by
 * SQL. It then opens a fresh TfrmPrincipal, selects nodes through a tab and its tree, and triggers
 * actions by name. Finally it checks the frame shown, which actions are enabled, and what the
 * message recorder captured. Callbacks that answer modal windows are registered with AoAbrirModal,
 * and message answers are preset with DefinirResposta, before the action runs. The checks after
 * the trigger then read what those answers captured.
 */
#include "TfrmPrincipal.h"
#include "TAberturaRelatorio.h"
#include "TAplicacaoTeste.h"
#include "TCanalTransmissao.h"
#include "TEspelhoArvore.h"
#include "TFramePadrao.h"
#include "TIconesArvore.h"
#include "TImagemArvore.h"
#include "TInstalacaoDesktopTeste.h"
#include "TMarcaIndicesDemonstracao.h"
#include "TModalTeste.h"
#include "TVisualizacaoTeste.h"
#include "TfrmAjuda.h"
#include "TfrmBackup.h"
#include "TfrmRestaurarBackup.h"
#include "TfrmLocalizar.h"
#include "TfrmOrdemRelatorioTrabalhador.h"
#include "TfrmSobre.h"

#include <QAction>
#include <QDirIterator>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

#include <map>
#include <memory>

namespace {
using R = TRegrasComandos;

// Fixture shared by every test. m_Instalacao is started in SetUp and seeded by each test body, and
// the window is built over it only when the body calls Abrir.
class TfrmPrincipalTest : public ::testing::Test {
protected:
    // AplicacaoTeste runs before the installation starts. A fatal assertion in SetUp skips the
    // test body, so no test runs against an installation that did not reach Pronto.
    void SetUp() override {
        AplicacaoTeste();
        ASSERT_EQ(m_Instalacao.Iniciar(), TSituacaoInicio::Pronto);
    }
    // Destroys the window at the end of each test, while the installation it was built over still
    // exists.
    void TearDown() override { m_Janela.reset(); }

    // Seeding must come before this call, because the window is built over the database as it
    // stands. A second call constructs the new window first, and the old one is destroyed only
    // when the unique_ptr is reassigned.
    TfrmPrincipal& Abrir() {
        m_Janela = std::make_unique<TfrmPrincipal>();
        return *m_Janela;
    }
    // Selects a node the way the user does: the tab, then the item of its tree.
    void Clicar(int aba, int no) {
        // Each tab has its own tree, so the tab is set before looking up the item in that tab's
        // tree.
        m_Janela->Abas()->setCurrentIndex(aba);
        QTreeWidget* arvore = m_Janela->Arvore(aba);
        // Item maps a node number of the tree controller to its mirrored item. A fatal assertion
        // in this void helper returns only from the helper, so the caller keeps running after a
        // missing node.
        QTreeWidgetItem* item = TEspelhoArvore::Item(*arvore, no);
        ASSERT_NE(item, nullptr) << no;
        arvore->setCurrentItem(item);
    }
    // Gives an empty QString when no frame is shown, as with an empty tree, so a comparison with a
    // frame name fails instead of dereferencing null.
    QString FrameMostrado() const {
        return m_Janela->FrameAtual() != nullptr ? m_Janela->FrameAtual()->objectName() : QString();
    }
    // Reads the enabled state of the named action as the rules left it for the current tab and
    // selection.
    bool Habilitada(const char* nome) const { return m_Janela->Acao(QString::fromLatin1(nome))->isEnabled(); }

    // Gives the database, the message recorder, the codes shown and the node numbers of the seeded
    // companies and bonds.
    TInstalacaoDesktopTeste m_Instalacao;
    // Empty until Abrir is called. A test can reopen the window after changing the configuration,
    // replacing the one held here.
    std::unique_ptr<TfrmPrincipal> m_Janela;
};

// A channel that answers a chosen receive result with the responsible party's certificate.
class TCanalRecepcao : public TCanalTransmissao {
public:
    // Value ReceberVASK returns. The test sets it before each trigger of ReceberArquivos.
    int resultado = 0;
    // The other channel calls return fixed values, so only the receive result varies between
    // cases.
    int EnviarVASK(const QString&, QString&, QString&, const QString&, const QString&) override { return 1; }
    int ReceberVASK(const QString&) override { return resultado; }
    int ConsultarVASK(QStringList&, const QByteArray&, qint16, const QString&) override { return 999; }
    int ObterArqMsgVASK(qint32, QByteArray&, const QString&) override { return 1; }
    int ExcluirVASK(qint32, const QString&) override { return 0; }
    // Fills the certificate text with a fixed document number and returns 0.
    int ObterInfoCertVASK(QString& texto) override {
        texto = QStringLiteral("0111222333000181");
        return 0;
    }
};
} // namespace

// Checks the title and tab captions, then that both tab trees mirror every record of the tree
// controller: text, image role, parent node and icon.
TEST_F(TfrmPrincipalTest, JanelaComLegendaAbasEArvoreEspelhada) {
    m_Instalacao.RegistroPequeno();
    TfrmPrincipal& janela = Abrir();
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("ZORV Eletrônica"));
    EXPECT_EQ(janela.Abas()->tabText(0), QStringLiteral("&Cadastro"));
    EXPECT_EQ(janela.Abas()->tabText(1), QStringLiteral("&Movimento"));

    const auto& registros = TArvore::Instancia().Registros();
    // The small register gives nine records, and the loop below checks each of them on both tabs.
    ASSERT_EQ(registros.size(), 9u); // root, 2 companies, 5 bonds, 1 change
    for (int aba = 0; aba < 2; ++aba) {
        for (const TRecArvore& registro : registros) {
            const QTreeWidgetItem* item = TEspelhoArvore::Item(*janela.Arvore(aba), registro.no);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->text(0), registro.texto);
            EXPECT_EQ(item->data(0, TEspelhoArvore::PapelImagem).toInt(), registro.imagem);
            EXPECT_EQ(TEspelhoArvore::No(item->parent()), registro.pai);
            // The inconsistency mark is expected only on level-2 records flagged inconsistent.
            // Every other record must carry the plain icon of its image.
            const bool marca = registro.nivel == 2 && registro.inconsistente;
            // cacheKey is compared rather than pixels, so the tree must carry the same icon data
            // that TIconesArvore::Icone returns.
            EXPECT_EQ(item->icon(0).cacheKey(), TIconesArvore::Icone(registro.imagem, marca).cacheKey())
                << registro.texto.toStdString();
        }
    }
    // The images the participation rules test, as the tree controller gave them.
    EXPECT_EQ(registros[static_cast<size_t>(TInstalacaoDesktopTeste::No(TInstalacaoDesktopTeste::kEmpresaA))]
                  .imagem,
              TImagemArvore::EmpresaParticipando);
    // No(company, pis) gives the node of the bond with that PIS under that company.
    EXPECT_EQ(registros[static_cast<size_t>(
                            TInstalacaoDesktopTeste::No(TInstalacaoDesktopTeste::kEmpresaB, 10000000004))]
                  .imagem,
              TImagemArvore::VinculoProcessado);
    EXPECT_EQ(registros[static_cast<size_t>(TInstalacaoDesktopTeste::NoAlteracao())].imagem,
              TImagemArvore::Alteracao);
    // The first node is selected and shows the responsible party's frame.
    EXPECT_EQ(janela.NoSelecionado(), 0);
    // With node 0 selected on the first tab, the frame shown is the responsible party's.
    EXPECT_EQ(FrameMostrado(), "frmCadastroResponsavel");
}

// Covers the root, a company and a bond on each tab. The company frame is the same on both tabs,
// while the root and the bond each get a different frame per tab.
TEST_F(TfrmPrincipalTest, CadaNoMostraOFrameDaSuaAbaENivel) {
    m_Instalacao.RegistroPequeno();
    Abrir();
    const int empresa = TInstalacaoDesktopTeste::No(TInstalacaoDesktopTeste::kEmpresaA);
    const int vinculo = TInstalacaoDesktopTeste::No(TInstalacaoDesktopTeste::kEmpresaA, 10000000001);
    struct Caso {
        int aba;
        int no;
        const char* frame;
    };
    const Caso casos[] = {
        {R::Cadastro, 0, "frmCadastroResponsavel"},       {R::Cadastro, empresa, "frmCadastroEmpresa"},
        {R::Cadastro, vinculo, "frmCadastroTrabalhador"}, {R::Movimento, 0, "frmAbreMovimento"},
        {R::Movimento, empresa, "frmCadastroEmpresa"},    {R::Movimento, vinculo, "frmDadosComplementares"},
    };
    for (const Caso& caso : casos) {
        // Each case reselects through Clicar, so the tab and the item both change before the frame
        // is checked.
        Clicar(caso.aba, caso.no);
        EXPECT_EQ(m_Janela->NoSelecionado(), caso.no);
        EXPECT_EQ(FrameMostrado(), QString::fromLatin1(caso.frame)) << caso.aba << " " << caso.no;
    }
    // Changing the tab keeps the node and shows the other tab's frame for it.
    Clicar(R::Cadastro, vinculo);
    // Only the tab changes here. The selection must carry over to the other tab's tree, and that
    // tree's current item is checked below.
    m_Janela->Abas()->setCurrentIndex(R::Movimento);
    EXPECT_EQ(m_Janela->NoSelecionado(), vinculo);
    EXPECT_EQ(FrameMostrado(), "frmDadosComplementares");
    EXPECT_EQ(m_Janela->Arvore(R::Movimento)->currentItem(),
              TEspelhoArvore::Item(*m_Janela->Arvore(R::Movimento), vinculo));
}

// Checks three shortcut keys. It then checks the enabled state of four actions for the root, an
// unsent bond and a sent bond on each tab.
TEST_F(TfrmPrincipalTest, AlterarEExcluirSeguemAsRegrasEmCadaSelecao) {
    m_Instalacao.RegistroPequeno();
    Abrir();
    EXPECT_EQ(m_Janela->Acao("Alterar")->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(m_Janela->Acao("Excluir")->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_EQ(m_Janela->Acao("Ajuda")->shortcut(), QKeySequence(Qt::Key_F1));
    struct Caso {
        int aba;
        int no;
        bool alterar;
        bool excluir;
        bool marcar;
        bool retirar;
    };
    // Bond of company B treated as sent: alter is off on Cadastro while delete stays on, and on
    // Movimento only withdraw is on.
    const int enviado = TInstalacaoDesktopTeste::No(TInstalacaoDesktopTeste::kEmpresaB, 10000000003);
    const int livre = TInstalacaoDesktopTeste::No(TInstalacaoDesktopTeste::kEmpresaA, 10000000001);
    // In these cases Cadastro never enables mark or withdraw, and Movimento never enables alter or
    // delete. The root allows alter but not delete, and on Movimento it allows both mark and
    // withdraw.
    const Caso casos[] = {
        {R::Cadastro, 0, true, false, false, false},       {R::Cadastro, livre, true, true, false, false},
        {R::Cadastro, enviado, false, true, false, false}, {R::Movimento, 0, false, false, true, true},
        {R::Movimento, livre, false, false, true, false},  {R::Movimento, enviado, false, false, false, true},
    };
    for (const Caso& caso : casos) {
        Clicar(caso.aba, caso.no);
        EXPECT_EQ(Habilitada("Alterar"), caso.alterar) << caso.aba << " " << caso.no;
        EXPECT_EQ(Habilitada("Excluir"), caso.excluir) << caso.aba << " " << caso.no;
        EXPECT_EQ(Habilitada("MarcarParticipacao"), caso.marcar) << caso.aba << " " << caso.no;
        EXPECT_EQ(Habilitada("RetirarFechamento"), caso.retirar) << caso.aba << " " << caso.no;
    }
}

// Alter puts the company frame into edit and sets the shared mode to Alteracao. It also disables
// the tabs, Sair and Alterar until the edit ends.
TEST_F(TfrmPrincipalTest, AlterarPoeOFrameEmEdicaoEBloqueiaANavegacaoAteCancelar) {
    m_Instalacao.RegistroPequeno();
    Abrir();
    Clicar(R::Cadastro, TInstalacaoDesktopTeste::No(TInstalacaoDesktopTeste::kEmpresaA));
    m_Janela->Acao("Alterar")->trigger();
    TFramePadrao* frame = m_Janela->FrameAtual();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->EmEdicao());
    // ModoEdicao is static on TFramePadrao, so it holds the mode of the last edit started by any
    // frame.
    EXPECT_EQ(TFramePadrao::ModoEdicao(), TFramePadrao::Alteracao);
    EXPECT_FALSE(m_Janela->Abas()->isEnabled());
    EXPECT_FALSE(Habilitada("Sair"));
    EXPECT_FALSE(Habilitada("Alterar"));

    // Cancelling through the frame's own button must lift all three locks.
    QTest::mouseClick(frame->BotaoCancelar(), Qt::LeftButton);
    EXPECT_FALSE(frame->EmEdicao());
    EXPECT_TRUE(m_Janela->Abas()->isEnabled());
    EXPECT_TRUE(Habilitada("Sair"));
    EXPECT_TRUE(Habilitada("Alterar"));
}

TEST_F(TfrmPrincipalTest, NovaEmpresaSoNaRaizDoCadastro) {
    m_Instalacao.RegistroPequeno();
    Abrir();
    Clicar(R::Movimento, 0);
    // The method is called directly, bypassing the action, so this checks that NovaEmpresa itself
    // does nothing while its action is disabled.
    m_Janela->NovaEmpresa(); // not enabled here: nothing happens
    EXPECT_EQ(FrameMostrado(), "frmAbreMovimento");
    Clicar(R::Cadastro, 0);
    // On the register root the action opens the company frame in insertion mode.
    m_Janela->Acao("NovaEmpresa")->trigger();
    EXPECT_EQ(FrameMostrado(), "frmCadastroEmpresa");
    EXPECT_EQ(TFramePadrao::ModoEdicao(), TFramePadrao::Inclusao);
    EXPECT_TRUE(m_Janela->FrameAtual()->EmEdicao());
    // Cancelling the insertion brings back the frame of the root that was selected before.
    m_Janela->FrameAtual()->Cancelar();
    EXPECT_EQ(FrameMostrado(), "frmCadastroResponsavel");
}

TEST_F(TfrmPrincipalTest, NoDeAlteracaoNoCadastroPedeADecisao) {
    m_Instalacao.RegistroPequeno();
    Abrir();
    // On the collection tab a change node is only shown.
    Clicar(R::Movimento, TInstalacaoDesktopTeste::NoAlteracao());
    // Selecting the change node on Movimento must not record any dialog.
    EXPECT_TRUE(m_Instalacao.Gravador().Dialogos().empty());

    // The answer is preset because the question is asked while the selection is handled, before
    // the test could answer it.
    m_Instalacao.Gravador().DefinirResposta(TBotaoMensagem::ResultadoNao);
    Clicar(R::Cadastro, TInstalacaoDesktopTeste::NoAlteracao());
    // The selection only queues the decision, so processEvents is needed before any check can see
    // it.
    QApplication::processEvents(); // the decision follows the selection
    // Exactly one catalogued message was shown, code 990301, and it was answered with Não.
    EXPECT_EQ(m_Instalacao.Codigos(), QStringList{"990301"});
    // The bank's name replaced the registered one; the change node is gone and its bond is shown.
    EXPECT_EQ(TInstalacaoDesktopTeste::NoAlteracao(), -1);
    EXPECT_EQ(m_Janela->NoSelecionado(),
              TInstalacaoDesktopTeste::No(TInstalacaoDesktopTeste::kEmpresaB, 10000000005));
    EXPECT_EQ(m_Janela->Arvore(R::Cadastro)->currentItem()->text(0), "EVA MENDES SILVA");
    EXPECT_EQ(FrameMostrado(), "frmCadastroTrabalhador");
    // The root keeps its two companies: only the change node left the tree.
    EXPECT_EQ(m_Janela->Arvore(R::Cadastro)->topLevelItem(0)->childCount(), 2);
}

TEST_F(TfrmPrincipalTest, MarcarSemMovimentoAbertoMostraFE0062) {
    m_Instalacao.RegistroPequeno();
    Abrir();
    // No collection is opened in this test, so marking an enabled bond gives FE0062 instead of
    // marking it.
    Clicar(R::Movimento, TInstalacaoDesktopTeste::No(TInstalacaoDesktopTeste::kEmpresaA, 10000000001));
    ASSERT_TRUE(Habilitada("MarcarParticipacao"));
    m_Janela->Acao("MarcarParticipacao")->trigger();
    EXPECT_EQ(m_Instalacao.Codigos(), QStringList{"FE0062"});

    // A sent company cannot be marked: the system message box says so.
    m_Instalacao.Gravador().Limpar();
    m_Janela->Abas()->setCurrentIndex(R::Movimento);
    // SelecionarNo picks the sent bond without Clicar, after the tab is set. MarcarParticipacao is
    // then called directly, although the action is disabled for this node on Movimento.
    m_Janela->SelecionarNo(TInstalacaoDesktopTeste::No(TInstalacaoDesktopTeste::kEmpresaB, 10000000003));
    m_Janela->MarcarParticipacao();
    // The refusal is recorded as a plain box in Caixas, with its text checked below.
    ASSERT_EQ(m_Instalacao.Gravador().Caixas().size(), 1u);
    EXPECT_EQ(m_Instalacao.Gravador().Caixas()[0].texto, "O item selecionado não pode ser modificado.");
}

// Marking a company whose bonds fail the check asks FE0224; "Sim" opens the closing
// inconsistency report in the preview.
TEST_F(TfrmPrincipalTest, MarcarEmpresaComFalhaAbreORelatorioDeInconsistencias) {
    m_Instalacao.RegistroPequeno();
    // An opening row for the responsible party with a payment date opens a collection, which the
    // FE0062 test lacks. RecarregarDatas makes the environment read that row before the window
    // opens.
    m_Instalacao.Banco().Execute("INSERT INTO SFGTBG01_ABERTURA_RECOLHIMENTO (NU_TIPO_INSO_EMPRA, "
                                 "NU_INSCRICAO, DT_PAGAMENTO) VALUES (1, ?, ?)",
                                 {TInstalacaoDesktopTeste::kResponsavel, TValor::Data(QDate(2026, 3, 12))});
    TAmbiente::Instancia().RecarregarDatas(m_Instalacao.Banco());
    Abrir();
    Clicar(R::Movimento, TInstalacaoDesktopTeste::No(TInstalacaoDesktopTeste::kEmpresaA));
    ASSERT_TRUE(Habilitada("MarcarParticipacao"));
    // Sim is preset before the trigger, because the question is asked inside it.
    m_Instalacao.Gravador().DefinirResposta(TBotaoMensagem::ResultadoSim);
    QStringList visualizadas;
    // The preview opens modally. The callback copies its lines and closes it so that trigger can
    // return.
    AoAbrirModal([&](QWidget* modal) {
        visualizadas = LinhasVisualizadas(modal);
        modal->close();
    });
    m_Janela->Acao("MarcarParticipacao")->trigger();
    // Only the last code is checked to be FE0224; any earlier codes are not compared.
    ASSERT_FALSE(m_Instalacao.Codigos().isEmpty());
    EXPECT_EQ(m_Instalacao.Codigos().last(), "FE0224");
    // Neither bond has termination amounts.
    const QString semValores = "D 0225 - Não há valores informados para o cálculo da rescisão (remunerações, "
                               "aviso prévio, saldo rescisório, dissídio ou complemento de saldo). | ";
    EXPECT_EQ(visualizadas, (QStringList{"# RELATÓRIO DE INCONSISTÊNCIAS DE VALIDAÇÃO DE FECHAMENTO",
                                         "| CODIGO - DESCRICAO DO ERRO | PIS/PASEP | TRABALHADOR | ADMISSÃO",
                                         "G RESPONSÁVEL: 11.222.333/0001-81 - CONTABIL RESPONSAVEL LTDA",
                                         "G EMPRESA: 33.444.555/0001-72 - PADARIA PAO QUENTE LTDA",
                                         semValores + "100.00000.00-1 | ANA LIMA | 02/03/2015",
                                         semValores + "100.00000.00-2 | BRUNO ALVES | 02/03/2015"}))
        << visualizadas.join('\n').toStdString();
}

// "Trabalhador" asks the listing's order first (name chosen when the window opens): the preview
// lists each company's workers in the order picked; "Cancelar" opens nothing. "Alteração
// Cadastral" with no confirmed change says RE0086.
TEST_F(TfrmPrincipalTest, RelatoriosDeTrabalhadoresNaOrdemEscolhidaEDeAlteracoes) {
    using TOrdem = TRelTrabalhadores::TOrdem;
    m_Instalacao.RegistroPequeno();
    // The worker of the first bond is renamed to a name that sorts last. This makes PIS order and
    // name order differ within company A.
    m_Instalacao.Banco().Execute("UPDATE SFGTBG03_EMPREGADO SET NO_EMPREGADO = 'ZULMIRA' WHERE NU_PIS = ?",
                                 {qint64(10000000001)});
    Abrir();
    struct Caso {
        TOrdem ordem;
        QStringList nomes;
    };
    // PIS order keeps the renamed worker first, and name order moves it after the other worker of
    // company A. Company B's three workers are in the same order either way, so only the first two
    // names swap.
    const Caso casos[] = {
        {TOrdem::PIS, {"ZULMIRA", "BRUNO ALVES", "CARLA SOUZA", "DAVI ROCHA", "EVA MENDES"}},
        {TOrdem::Nome, {"BRUNO ALVES", "ZULMIRA", "CARLA SOUZA", "DAVI ROCHA", "EVA MENDES"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(TRelTrabalhadores::NomeOrdem(caso.ordem).toStdString());
        QStringList visualizadas;
        // The outer callback answers the order window. It registers the inner callback before
        // pressing Visualizar, because the preview opens modally from that click.
        AoAbrirModal([&](QWidget* modal) {
            auto* escolha = qobject_cast<TfrmOrdemRelatorioTrabalhador*>(modal);
            ASSERT_NE(escolha, nullptr);
            // Name is the order selected when the window opens, whatever the previous case picked.
            EXPECT_TRUE(escolha->Opcao(TOrdem::Nome)->isChecked());
            QTest::mouseClick(escolha->Opcao(caso.ordem), Qt::LeftButton);
            AoAbrirModal([&](QWidget* visualizacao) {
                visualizadas = LinhasVisualizadas(visualizacao);
                visualizacao->close();
            });
            QTest::mouseClick(escolha->BotaoVisualizar(), Qt::LeftButton);
        });
        m_Janela->Acao("RelatorioTrabalhador")->trigger();
        QStringList nomes;
        // Only detail rows start with "D ". Splitting one on " | " and taking field 1 gives the
        // worker's name.
        for (const QString& linha : visualizadas)
            if (linha.startsWith("D "))
                nomes << linha.split(" | ").value(1);
        EXPECT_EQ(nomes, caso.nomes) << visualizadas.join('\n').toStdString();
    }

    bool cancelou = false;
    // No inner callback is registered, because Cancelar opens nothing. A null activeModalWidget
    // afterwards shows that no window stayed open.
    AoAbrirModal([&](QWidget* modal) {
        auto* escolha = qobject_cast<TfrmOrdemRelatorioTrabalhador*>(modal);
        ASSERT_NE(escolha, nullptr);
        QTest::mouseClick(escolha->BotaoCancelar(), Qt::LeftButton);
        cancelou = true;
    });
    m_Janela->Acao("RelatorioTrabalhador")->trigger();
    EXPECT_TRUE(cancelou);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The only change of the register is still to be confirmed.
    m_Instalacao.Gravador().Limpar();
    // The register's only change is still unconfirmed, so the change report gives RE0086 instead
    // of a preview.
    m_Janela->Acao("RelatorioAlteracaoCadastral")->trigger();
    EXPECT_EQ(m_Instalacao.Codigos(), QStringList{"RE0086"});
}

// The request listings open from the windows like the others: with nothing sent, the plain box
// "Não há dados para gerar o relatório" titled "ZORV Eletrônica" (no catalogued message); with a
// balance request, the preview.
TEST_F(TfrmPrincipalTest, ListagensDeSolicitacaoMostramACaixaSemDadosOuAVisualizacao) {
    m_Instalacao.RegistroPequeno();
    TfrmPrincipal& janela = Abrir();
    // With nothing sent, each listing shows exactly one plain box, records no catalogued dialog
    // and leaves no modal open.
    for (const char* nome : {"reenvios", "solicitacoes-saldo"}) {
        SCOPED_TRACE(nome);
        m_Instalacao.Gravador().Limpar();
        TAberturaRelatorio::Listagem(QString::fromLatin1(nome), &janela);
        ASSERT_EQ(m_Instalacao.Gravador().Caixas().size(), 1u);
        EXPECT_EQ(m_Instalacao.Gravador().Caixas()[0].texto, "Não há dados para gerar o relatório");
        EXPECT_EQ(m_Instalacao.Gravador().Caixas()[0].legenda, "ZORV Eletrônica");
        EXPECT_TRUE(m_Instalacao.Gravador().Dialogos().empty());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    // The three inserts form one sent file: the protocol, the company's send record and one
    // worker's send record. All three share the same protocol code and send time.
    const QDateTime envio(QDate(2026, 3, 10), QTime(11, 0));
    m_Instalacao.Banco().Execute(
        "INSERT INTO SFGTBG13_PROTOCOLO (NU_IDENTIFICADOR_ARQUIVO, CO_PROTOCOLO, "
        "DT_ENVIO_PROTOCOLO, IC_ARQUIVO_VALIDO, NU_ARQUIVO) VALUES ('1', ?, ?, 'S', 7)",
        {"12345678123456781234567812345678", TValor::DataHora(envio)});
    m_Instalacao.Banco().Execute(
        "INSERT INTO SFGTBG15_ENVIO_EMPRESA (CO_PROTOCOLO, DT_ENVIO_PROTOCOLO, NU_TIPO_INSCRICAO_ENVIO, "
        "NU_INSCRICAO_ENVIO, NU_ENVIO_EMPRESA) VALUES (?, ?, 1, ?, 1)",
        {"12345678123456781234567812345678", TValor::DataHora(envio), TInstalacaoDesktopTeste::kEmpresaA});
    m_Instalacao.Banco().Execute(
        "INSERT INTO SFGTBG16_ENVIO_EMPREGADO (CO_PROTOCOLO, DT_ENVIO_PROTOCOLO, NU_TIPO_INSCRICAO_ENVIO, "
        "NU_INSCRICAO_ENVIO, NU_PIS_ENVIO, NU_CATEGORIA_ENVIO, DT_ADMISSAO_ENVIO, NU_ENVIO_EMPRESA) "
        "VALUES (?, ?, 1, ?, ?, 1, ?, 1)",
        {"12345678123456781234567812345678", TValor::DataHora(envio), TInstalacaoDesktopTeste::kEmpresaA,
         qint64(10000000001), TValor::Data(TInstalacaoDesktopTeste::kAdmissao)});
    m_Instalacao.Gravador().Limpar();
    QStringList visualizadas;
    AoAbrirModal([&](QWidget* modal) {
        visualizadas = LinhasVisualizadas(modal);
        modal->close();
    });
    // The balance-request listing now has data, so it opens the preview instead of the box.
    TAberturaRelatorio::Listagem(QStringLiteral("solicitacoes-saldo"), &janela);
    EXPECT_TRUE(m_Instalacao.Gravador().Caixas().empty());
    // The 32-character protocol is shown as four groups of eight joined by dots: 12345678 repeated
    // four times becomes 12345678.12345678.12345678.12345678.
    EXPECT_EQ(visualizadas, (QStringList{"# RELAÇÃO DOS ARQUIVOS DE SOLICITAÇÃO DE SALDO RESCISÓRIO ENVIADOS",
                                         "| TRABALHADOR | PIS/PASEP | ADMISSÃO | CAT",
                                         "G PROTOCOLO: 12345678.12345678.12345678.12345678",
                                         "G EMPRESA: 33.444.555/0001-72 - PADARIA PAO QUENTE LTDA",
                                         "D ANA LIMA | 100.00000.00-1 | 02/03/2015 | 01"}))
        << visualizadas.join('\n').toStdString();
}

// The title tells when the index tables are the demonstration's.
TEST_F(TfrmPrincipalTest, LegendaComIndicesDeDemonstracao) {
    m_Instalacao.RegistroPequeno();
    // The tables are marked before Abrir, so the window built afterwards sees the mark.
    TMarcaIndicesDemonstracao(m_Instalacao.Banco()).Marcar(QDate(2026, 3, 1));
    TfrmPrincipal& janela = Abrir();
    EXPECT_TRUE(janela.windowTitle().startsWith("ZORV Eletrônica - Tabelas de índices de DEMONSTRAÇÃO"))
        << janela.windowTitle().toStdString();
}

TEST_F(TfrmPrincipalTest, ReceberArquivosMostraOResultadoDoCanalOuNada) {
    m_Instalacao.RegistroPequeno();
    // The channel lives on the stack and is handed to the utilities singleton by address, so it
    // must stay alive through every trigger below.
    TCanalRecepcao canal;
    TUtilitarios::Instancia().DefinirCanal(&canal);
    Abrir();
    struct Caso {
        int resultado;
        QStringList codigos;
    };
    // Results mapped to the single code expected: 0 gives RA0006, 11 gives RA0200, and both 7 and
    // 12 give RA0162.
    const Caso casos[] = {{0, {"RA0006"}}, {11, {"RA0200"}}, {7, {"RA0162"}}, {12, {"RA0162"}}};
    for (const Caso& caso : casos) {
        m_Instalacao.Gravador().Limpar();
        canal.resultado = caso.resultado;
        m_Janela->Acao("ReceberArquivos")->trigger();
        EXPECT_EQ(m_Instalacao.Codigos(), caso.codigos) << caso.resultado;
        // After each receive the window is unlocked again: the tabs and the action itself are
        // enabled.
        EXPECT_TRUE(m_Janela->Abas()->isEnabled());
        EXPECT_TRUE(Habilitada("ReceberArquivos"));
    }
}

TEST_F(TfrmPrincipalTest, ComandosDeJanelasFuturasAvisam) {
    m_Instalacao.RegistroPequeno();
    Abrir();
    // Each of these commands shows one information dialog instead of a window. The dialog names
    // the command and mentions a next version.
    for (const char* nome : {"Guias", "SolicitarReenvio", "RelatorioOcorrenciaChave", "CarregarSaldoRescisorio"}) {
        m_Instalacao.Gravador().Limpar();
        QAction* acao = m_Janela->Acao(QString::fromLatin1(nome));
        acao->trigger();
        ASSERT_EQ(m_Instalacao.Gravador().Dialogos().size(), 1u) << nome;
        const TDialogoMensagem& aviso = m_Instalacao.Gravador().Dialogos()[0];
        EXPECT_EQ(aviso.tipo, TTipoMensagem::Informacao);
        // The text must contain the caption exactly as LegendaSemMnemonico gives it for this
        // action.
        EXPECT_TRUE(aviso.texto.contains(TComandosPrincipal::LegendaSemMnemonico(acao)))
            << aviso.texto.toStdString();
        EXPECT_TRUE(aviso.texto.contains(QStringLiteral("próxima versão")));
    }
    // This command is hidden rather than announced.
    EXPECT_FALSE(m_Janela->Acao("ArquivoReenvioRejeitado")->isVisible());
}

TEST_F(TfrmPrincipalTest, ComandosDeBackupAbremSuasJanelas) {
    m_Instalacao.RegistroPequeno();
    Abrir();
    struct Caso {
        const char* acao;
        const char* legenda;
        int modo; // -1: the backup window
    };
    // Both restore entries share a title and differ only in the mode the restore window reports.
    const Caso casos[] = {{"FazerBackup", "Backup do Sistema", -1},
                          {"RestaurarBackup", "Restaurar Backup", TfrmRestaurarBackup::ModoAtual},
                          {"RestaurarBackupAntigo", "Restaurar Backup", TfrmRestaurarBackup::ModoAntigo}};
    for (const Caso& caso : casos) {
        m_Instalacao.Gravador().Limpar();
        QString legenda;
        // No window sets -2, so a modal of another type leaves modo at -2 and fails the check.
        int modo = -2;
        AoAbrirModal([&](QWidget* janela) {
            legenda = janela->windowTitle();
            if (qobject_cast<TfrmBackup*>(janela) != nullptr)
                modo = -1;
            else if (auto* restauracao = qobject_cast<TfrmRestaurarBackup*>(janela))
                modo = restauracao->Modo();
            // Escape dismisses each window. The empty codes check afterwards confirms no message
            // was reported.
            QTest::keyClick(janela, Qt::Key_Escape);
        });
        m_Janela->Acao(QString::fromLatin1(caso.acao))->trigger();
        EXPECT_EQ(legenda, QString::fromUtf8(caso.legenda)) << caso.acao;
        EXPECT_EQ(modo, caso.modo) << caso.acao;
        EXPECT_TRUE(m_Instalacao.Codigos().isEmpty()) << caso.acao;
    }
}

TEST_F(TfrmPrincipalTest, LocalizarSelecionaOVinculoEscolhido) {
    m_Instalacao.RegistroPequeno();
    Abrir();
    AoAbrirModal([](QWidget* janela) {
        auto* localizar = qobject_cast<TfrmLocalizar*>(janela);
        ASSERT_NE(localizar, nullptr);
        EXPECT_EQ(localizar->windowTitle(), "Localizar Empresa/Trabalhador");
        localizar->Alvo(TPesquisaLocalizar::Trabalhador)->setChecked(true);
        EXPECT_FALSE(localizar->Chave(TPesquisaLocalizar::CNPJ)->isEnabled());
        // The lowercase text finds the uppercase name, so this search ignores case.
        QTest::keyClicks(localizar->Conteudo(), "davi");
        QTest::mouseClick(localizar->findChild<QPushButton*>("btnLocalizar"), Qt::LeftButton);
        ASSERT_EQ(localizar->Grade()->rowCount(), 1);
        EXPECT_EQ(localizar->Grade()->item(0, 0)->text(), "DAVI ROCHA");
        EXPECT_EQ(localizar->Grade()->item(0, 1)->text(), "100.00000.00-4");
        // Return on the grid chooses the row. Once the modal closes, the main window selects that
        // bond's node.
        QTest::keyClick(localizar->Grade(), Qt::Key_Return);
    });
    m_Janela->Acao("Localizar")->trigger();
    EXPECT_EQ(m_Janela->NoSelecionado(),
              TInstalacaoDesktopTeste::No(TInstalacaoDesktopTeste::kEmpresaB, 10000000004));
}

// The CNPJ typed as the window shows it, or its 8-digit root, finds the company; choosing it
// selects its node. A PIS is found masked too.
TEST_F(TfrmPrincipalTest, LocalizarPorCNPJComMascaraOuPelaRaiz) {
    m_Instalacao.RegistroPequeno();
    Abrir();
    QStringList encontrados;
    AoAbrirModal([&](QWidget* janela) {
        auto* localizar = qobject_cast<TfrmLocalizar*>(janela);
        ASSERT_NE(localizar, nullptr);
        auto* botao = localizar->findChild<QPushButton*>("btnLocalizar");
        // The key is chosen by clicking its radio button, found by object name, rather than
        // through an accessor.
        QTest::mouseClick(localizar->findChild<QRadioButton*>("rdbChave1"), Qt::LeftButton); // CNPJ
        ASSERT_TRUE(localizar->Chave(TPesquisaLocalizar::CNPJ)->isChecked());
        // Three spellings: the masked CNPJ, the masked root and the bare root. Each must find the
        // company whose root matches, shown masked in column 1.
        for (const char* digitado : {"33.444.555/0001-72", "44.555.666", "44555666"}) {
            localizar->Conteudo()->clear();
            QTest::keyClicks(localizar->Conteudo(), digitado);
            QTest::mouseClick(botao, Qt::LeftButton);
            // Each row found is recorded as the typed text plus column 1. A spelling that finds
            // nothing adds no entry, and one that finds two rows adds two.
            for (int linha = 0; linha < localizar->Grade()->rowCount(); ++linha)
                encontrados << QString::fromLatin1(digitado) + " " +
                                   localizar->Grade()->item(linha, 1)->text();
        }
        localizar->Conteudo()->clear();
        // The masked root of company A gives one row, and Return then selects that company.
        QTest::keyClicks(localizar->Conteudo(), "33.444.555");
        QTest::mouseClick(botao, Qt::LeftButton);
        ASSERT_EQ(localizar->Grade()->rowCount(), 1);
        QTest::keyClick(localizar->Grade(), Qt::Key_Return);
    });
    m_Janela->Acao("Localizar")->trigger();
    EXPECT_EQ(encontrados, (QStringList{"33.444.555/0001-72 33.444.555/0001-72",
                                        "44.555.666 44.555.666/0001-33", "44555666 44.555.666/0001-33"}));
    // No code was recorded, so none of the searches reported an empty result.
    EXPECT_TRUE(m_Instalacao.Codigos().isEmpty()) << m_Instalacao.Codigos().join(' ').toStdString();
    EXPECT_EQ(m_Janela->NoSelecionado(), TInstalacaoDesktopTeste::No(TInstalacaoDesktopTeste::kEmpresaA));

    AoAbrirModal([](QWidget* janela) {
        auto* localizar = qobject_cast<TfrmLocalizar*>(janela);
        ASSERT_NE(localizar, nullptr);
        QTest::mouseClick(localizar->findChild<QRadioButton*>("rdbAlvo1"), Qt::LeftButton);  // Trabalhador
        QTest::mouseClick(localizar->findChild<QRadioButton*>("rdbChave3"), Qt::LeftButton); // PIS
        // The PIS is typed with its mask and still found.
        QTest::keyClicks(localizar->Conteudo(), "100.00000.00-3");
        QTest::mouseClick(localizar->findChild<QPushButton*>("btnLocalizar"), Qt::LeftButton);
        ASSERT_EQ(localizar->Grade()->rowCount(), 1);
        EXPECT_EQ(localizar->Grade()->item(0, 0)->text(), "CARLA SOUZA");
        QTest::keyClick(localizar->Grade(), Qt::Key_Return);
    });
    m_Janela->Acao("Localizar")->trigger();
    EXPECT_EQ(m_Janela->NoSelecionado(),
              TInstalacaoDesktopTeste::No(TInstalacaoDesktopTeste::kEmpresaB, 10000000003));
}

TEST_F(TfrmPrincipalTest, LocalizarSemConteudoOuSemResultadoInforma) {
    m_Instalacao.RegistroPequeno();
    Abrir();
    AoAbrirModal([](QWidget* janela) {
        auto* localizar = qobject_cast<TfrmLocalizar*>(janela);
        ASSERT_NE(localizar, nullptr);
        // Searching with an empty field records 990405, and searching for text that matches
        // nothing records 990092. reject then closes without a choice, so the selection stays as
        // it was.
        localizar->Localizar();
        QTest::keyClicks(localizar->Conteudo(), "ninguem");
        localizar->Localizar();
        localizar->reject();
    });
    const int antes = m_Janela->NoSelecionado();
    m_Janela->Acao("Localizar")->trigger();
    EXPECT_EQ(m_Instalacao.Codigos(), (QStringList{"990405", "990092"}));
    EXPECT_EQ(m_Janela->NoSelecionado(), antes);
}

TEST_F(TfrmPrincipalTest, SairEsvaziaAPastaTemporariaEDesconecta) {
    m_Instalacao.RegistroPequeno();
    // One file is created at the top of the temporary folder and another inside a sub-folder,
    // before the window opens.
    const QString temp = m_Instalacao.Instalacao().PastaTemp();
    // open creates an empty file, and the temporary QFile closes it when it is destroyed at the
    // end of the statement.
    QFile(temp + "/resto.txt").open(QIODevice::WriteOnly);
    QDir(temp).mkdir("sub");
    QFile(temp + "/sub/fica.txt").open(QIODevice::WriteOnly);
    Abrir();
    m_Janela->Acao("Sair")->trigger();
    // Sair ends the window with the Accepted result.
    EXPECT_EQ(m_Janela->result(), QDialog::Accepted);
    EXPECT_FALSE(QFile::exists(temp + "/resto.txt"));
    EXPECT_TRUE(QFile::exists(temp + "/sub/fica.txt")); // files only, not sub-folders
    // Connection 0 no longer exists after exit.
    EXPECT_EQ(TDBUtils::AccessInstance(0), nullptr);
    EXPECT_EQ(m_Janela->FrameAtual(), nullptr);
}

TEST_F(TfrmPrincipalTest, SemResponsavelAJanelaAbreComArvoreVazia) {
    // Only a company is registered, with no responsible party, so the tree gets no root.
    m_Instalacao.Empresa(TInstalacaoDesktopTeste::kEmpresaA, "SEM RESPONSAVEL");
    Abrir();
    EXPECT_EQ(m_Janela->Arvore(R::Cadastro)->topLevelItemCount(), 0);
    // -1 means no node is selected.
    EXPECT_EQ(m_Janela->NoSelecionado(), -1);
    EXPECT_EQ(m_Janela->FrameAtual(), nullptr);
    // Localizar and ImportarFolha stay enabled with an empty tree, while Alterar does not.
    EXPECT_TRUE(Habilitada("Localizar"));
    EXPECT_FALSE(Habilitada("Alterar"));
    EXPECT_TRUE(Habilitada("ImportarFolha"));
}

TEST_F(TfrmPrincipalTest, SobreMostraVersaoEVigencia) {
    m_Instalacao.Responsavel();
    // One pro-rata index row gives the validity period that Sobre shows.
    m_Instalacao.Banco().Execute(
        "INSERT INTO SFGTBT18_INDICE_PRORATA (DT_EDITAL_PRORATA, DT_RECOLHIMENTO_PRORATA, "
        "IN_ATRASO_2_MESES, IN_ATRASO_1_MES, IN_ATRASO_MES) VALUES (?, ?, 0, 0, 0)",
        {TValor::Data(QDate(2026, 3, 1)), TValor::Data(QDate(2026, 3, 16))});
    Abrir();
    m_Janela->Acao("Sobre")->trigger();
    // The about window is found among the main window's children after the trigger returns, and
    // its texts are read there.
    auto* sobre = m_Janela->findChild<TfrmSobre*>();
    ASSERT_NE(sobre, nullptr);
    EXPECT_EQ(sobre->TextoVersao(), QStringLiteral("Versão 2.0.5 - 22/09/2010"));
    EXPECT_EQ(sobre->TextoVigencia(),
              QStringLiteral("Tabela de Índices do FGTS - Vigência: 10/03/2026 à 09/04/2026"));
    sobre->close();
}

// Without index tables the validity is named as missing, never left blank.
TEST_F(TfrmPrincipalTest, SobreSemTabelasDeIndicesDizQueNaoForamCarregadas) {
    m_Instalacao.Responsavel();
    Abrir();
    // No index row is inserted, so the validity text must name the tables as not loaded.
    m_Janela->Acao("Sobre")->trigger();
    auto* sobre = m_Janela->findChild<TfrmSobre*>();
    ASSERT_NE(sobre, nullptr);
    EXPECT_EQ(sobre->TextoVigencia(),
              QStringLiteral("Tabela de Índices do FGTS - Vigência: tabelas de índices não carregadas"));
    sobre->close();
}

TEST_F(TfrmPrincipalTest, AjudaAbreOManualSemBloquearAJanela) {
    m_Instalacao.Responsavel();
    Abrir();
    // The manual opens without blocking: trigger returns and the window is found already visible.
    m_Janela->Acao("Ajuda")->trigger();
    auto* ajuda = m_Janela->findChild<TfrmAjuda*>();
    ASSERT_NE(ajuda, nullptr);
    EXPECT_TRUE(ajuda->isVisible());
    const QString texto = ajuda->Navegador()->toPlainText();
    EXPECT_TRUE(texto.contains(QStringLiteral("Marcar Participação"))) << texto.left(200).toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Importar Folha")));
    // The tree's pictures the manual explains are the ones the tree draws.
    const QVariant imagem =
        ajuda->Navegador()->loadResource(QTextDocument::ImageResource, QUrl("../telas/icones/25.png"));
    EXPECT_EQ(qvariant_cast<QImage>(imagem),
              TIconesArvore::Icone(TImagemArvore::VinculoProcessado).pixmap(24, 24).toImage());
    // Asked again, the same window comes forward.
    m_Janela->Acao("Ajuda")->trigger();
    // A second trigger brings the existing window forward instead of creating another.
    EXPECT_EQ(m_Janela->findChildren<TfrmAjuda*>().size(), 1);
    ajuda->close();
}

// With ZORV_CAPTURAS naming a folder, writes the picture of the main window over a small
// register, a worker's node selected on "&Cadastro" with its registration frame (the
// documentation's screenshot).
TEST_F(TfrmPrincipalTest, CapturaDaJanelaPrincipal) {
    const QString pasta = qEnvironmentVariable("ZORV_CAPTURAS");
    // Without a folder named in the variable, the test is skipped before anything is seeded.
    if (pasta.isEmpty())
        GTEST_SKIP() << "ZORV_CAPTURAS not set";
    m_Instalacao.RegistroPequeno();
    TIbxUtils& banco = m_Instalacao.Banco();
    // These updates and the insert fill company A's address and contact fields, one worker's
    // personal data, and that worker's bond and termination data. This way the frame in the
    // picture shows filled fields.
    banco.Execute(
        "UPDATE SFGTBG02_EMPRESA SET DE_LOGRADOURO = 'AVENIDA GOIÁS 1000', NO_BAIRRO = 'SETOR CENTRAL', "
        "NO_LOCALIDADE = 'GOIÂNIA', NU_CEP = 74005010, SG_UF = 'GO', NU_DDD = 62, "
        "NU_TELEFONE = 32125566, NU_IBGE = 1091101, NU_SIMPLES = 1 WHERE NU_INSCRICAO = ?",
        {TInstalacaoDesktopTeste::kEmpresaA});
    // The worker whose node is selected for the picture.
    const qint64 bruno = 10000000002;
    banco.Execute(
        "UPDATE SFGTBG03_EMPREGADO SET NU_GRAU_INSTRUCAO = 7, NU_CTPS = 1234567, NU_SERIE_CTPS = 123, "
        "IC_SEXO = 1, DT_NASCIMENTO = ?, NU_INSCRICAO_CPF = 52998224725 WHERE NU_PIS = ?",
        {TValor::Data(QDate(1985, 5, 10)), bruno});
    banco.Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET CO_CBO = '000101', CO_SAQUE = '01', "
                  "IC_REPOSICAO_VAGAS = 'N', QT_HORAS_TRBS_SMNA = 44, DT_MOVIMENTACAO_VINCULO = ?, "
                  "DT_INICIO_AVISO_PRVO = ?, NU_BANCO_CONTA = 104, NU_AGENCIA_CONTA = '1234', "
                  "NU_CONTA_BANCARIA = '123456789' WHERE NU_PIS = ?",
                  {TValor::Data(QDate(2026, 2, 20)), TValor::Data(QDate(2026, 1, 21)), bruno});
    banco.Execute(
        "INSERT INTO SFGTBG06_INFORMACAO_RESCISAO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
        "NU_CATEGORIA, DT_ADMISSAO_VINCULO, VR_REMUNERACAO_ANTERIOR_RSCSO, VR_REMUNERACAO_RESCISAO, "
        "IC_TIPO_PNSO_ALMNA, IC_ORIGEM_SALDO_RESCISORIO, VR_SALDO_RESCISORIO) "
        "VALUES (1, ?, ?, 1, ?, 2100.55, 1500, 'N', 'E', 5432.10)",
        {TInstalacaoDesktopTeste::kEmpresaA, bruno, TValor::Data(TInstalacaoDesktopTeste::kAdmissao)});
    Abrir();
    // A fixed size keeps the layout of the picture the same on every run.
    m_Janela->resize(1280, 720);
    m_Janela->show();
    Clicar(R::Cadastro, TInstalacaoDesktopTeste::No(TInstalacaoDesktopTeste::kEmpresaA, bruno));
    // Every node is expanded so the picture shows the whole tree.
    m_Janela->Arvore(R::Cadastro)->expandAll();
    ASSERT_EQ(FrameMostrado(), "frmCadastroTrabalhador");
    // Pending layout and paint events are processed before grab reads the window.
    QApplication::processEvents();
    QDir().mkpath(pasta);
    ASSERT_TRUE(m_Janela->grab().save(pasta + "/janela-principal.png"));
    // The tree's pictures, for the user manual.
    QDir().mkpath(pasta + "/icones");
    // Each listed image is saved with its number as the file name. The bond icon with the
    // inconsistency mark is saved separately as 3i.
    for (int imagem : {0, 1, 3, 9, 11, 16, 23, 24, 25})
        ASSERT_TRUE(TIconesArvore::Icone(imagem).pixmap(24, 24).save(
            pasta + QStringLiteral("/icones/%1.png").arg(imagem)));
    ASSERT_TRUE(
        TIconesArvore::Icone(TImagemArvore::Vinculo, true).pixmap(24, 24).save(pasta + "/icones/3i.png"));
    m_Janela->hide();
}

// Esc never closes the main window. In an edit it cancels the edit: at once when nothing was
// typed, after the question "990491" otherwise ("Não" keeps the edit and what was typed).
TEST_F(TfrmPrincipalTest, EscNuncaFechaAJanelaENaEdicaoCancelaPerguntandoSeHouveDigitacao) {
    m_Instalacao.RegistroPequeno();
    Abrir();
    m_Janela->show();
    // The window is shown and made active so key clicks reach its widgets as they would in use.
    QApplication::setActiveWindow(m_Janela.get());
    // Escape on the tree, with no edit open, must leave the window visible.
    QTest::keyClick(m_Janela->Arvore(R::Cadastro), Qt::Key_Escape);
    ASSERT_TRUE(m_Janela->isVisible());

    Clicar(R::Cadastro, TInstalacaoDesktopTeste::No(TInstalacaoDesktopTeste::kEmpresaA));
    TFramePadrao* frame = m_Janela->FrameAtual();
    auto* razao = frame->findChild<QLineEdit*>("edtRazaoSocial");
    ASSERT_NE(razao, nullptr);
    m_Janela->Acao("Alterar")->trigger();
    ASSERT_TRUE(frame->EmEdicao());
    // Nothing has been typed yet, so Escape cancels at once and records no dialog.
    QTest::keyClick(razao, Qt::Key_Escape);
    EXPECT_FALSE(frame->EmEdicao());
    EXPECT_TRUE(m_Instalacao.Gravador().Dialogos().empty());
    EXPECT_TRUE(m_Janela->Abas()->isEnabled());

    m_Janela->Acao("Alterar")->trigger();
    // End then typing appends " X", so the field differs from the stored value.
    QTest::keyClick(razao, Qt::Key_End);
    QTest::keyClicks(razao, " X");
    // The preset answer is taken by the question Escape raises because text was typed.
    m_Instalacao.Gravador().DefinirResposta(TBotaoMensagem::ResultadoNao);
    QTest::keyClick(razao, Qt::Key_Escape);
    EXPECT_EQ(m_Instalacao.Codigos(), QStringList{"990491"});
    // botaoPadrao holds the index of the recorded dialog's default button.
    EXPECT_EQ(m_Instalacao.Gravador().Dialogos()[0].botaoPadrao, 1) << "\"Não\" is the default";
    EXPECT_TRUE(frame->EmEdicao());
    EXPECT_EQ(razao->text(), "PADARIA PAO QUENTE LTDA X");

    m_Instalacao.Gravador().DefinirResposta(TBotaoMensagem::ResultadoSim);
    // With Sim the edit ends and the field shows the stored value again.
    QTest::keyClick(razao, Qt::Key_Escape);
    EXPECT_FALSE(frame->EmEdicao());
    EXPECT_EQ(razao->text(), "PADARIA PAO QUENTE LTDA");
    EXPECT_TRUE(m_Janela->isVisible());
    // The row is read straight from the database to confirm the typed text never reached it.
    EXPECT_EQ(m_Instalacao.Banco()
                  .Query("SELECT NO_RAZAO_SOCIAL FROM SFGTBG02_EMPRESA WHERE NU_INSCRICAO = ?",
                         {TInstalacaoDesktopTeste::kEmpresaA})
                  ->Valor(0)
                  .AsString(),
              "PADARIA PAO QUENTE LTDA");
    m_Janela->hide();
}

// A frame's own buttons are the window's commands: enabled exactly when the command is, on both
// tabs, and a disabled one does nothing when pressed.
TEST_F(TfrmPrincipalTest, BotoesDosFramesSeguemAsRegrasDosComandos) {
    m_Instalacao.RegistroPequeno();
    Abrir();
    m_Janela->show();
    const int empresa = TInstalacaoDesktopTeste::No(TInstalacaoDesktopTeste::kEmpresaA);
    const int livre = TInstalacaoDesktopTeste::No(TInstalacaoDesktopTeste::kEmpresaA, 10000000001);
    const int enviado = TInstalacaoDesktopTeste::No(TInstalacaoDesktopTeste::kEmpresaB, 10000000003);
    struct Caso {
        int aba;
        int no;
        const char* frame;
        std::vector<std::pair<const char*, bool>> botoes; // button, enabled
    };
    // Expected state of each frame button per case. On Movimento every company button is off, and
    // on a sent bond alter is off while delete stays on.
    const Caso casos[] = {
        {R::Cadastro, 0, "frmCadastroResponsavel", {{"btnAlterar", true}, {"btnNovaEmpresa", true}}},
        {R::Cadastro,
         empresa,
         "frmCadastroEmpresa",
         {{"btnAlterar", true}, {"btnExcluir", true}, {"btnNovoTrabalhador", true}}},
        {R::Cadastro, livre, "frmCadastroTrabalhador", {{"btnAlterar", true}, {"btnExcluir", true}}},
        {R::Cadastro, enviado, "frmCadastroTrabalhador", {{"btnAlterar", false}, {"btnExcluir", true}}},
        {R::Movimento,
         empresa,
         "frmCadastroEmpresa",
         {{"btnAlterar", false}, {"btnExcluir", false}, {"btnNovoTrabalhador", false}}},
    };
    // Maps each button's object name to the action it mirrors, so each button is checked against
    // both the table and the live action.
    const std::map<std::string, const char*> comandos = {{"btnAlterar", "Alterar"},
                                                         {"btnExcluir", "Excluir"},
                                                         {"btnNovaEmpresa", "NovaEmpresa"},
                                                         {"btnNovoTrabalhador", "NovoTrabalhador"}};
    for (const Caso& caso : casos) {
        Clicar(caso.aba, caso.no);
        ASSERT_EQ(FrameMostrado(), QString::fromLatin1(caso.frame));
        for (const auto& [nome, habilitado] : caso.botoes) {
            auto* botao = m_Janela->FrameAtual()->findChild<QPushButton*>(QLatin1String(nome));
            ASSERT_NE(botao, nullptr) << nome;
            EXPECT_EQ(botao->isEnabled(), habilitado) << caso.frame << " " << caso.no << " " << nome;
            // at throws for a button name missing from the map, which fails the test.
            EXPECT_EQ(botao->isEnabled(), Habilitada(comandos.at(nome))) << caso.no << " " << nome;
        }
    }

    // Pressed while disabled (its mnemonic, a click): nothing happens.
    Clicar(R::Cadastro, enviado);
    TFramePadrao* trabalhador = m_Janela->FrameAtual();
    // The disabled button is pressed both by a mouse click and by click(), and neither may start
    // an edit.
    QTest::mouseClick(trabalhador->BotaoAlterar(), Qt::LeftButton);
    trabalhador->BotaoAlterar()->click();
    EXPECT_FALSE(trabalhador->EmEdicao());
    Clicar(R::Movimento, empresa);
    // New-worker on Movimento is disabled too: the company frame stays and no edit starts.
    QTest::mouseClick(m_Janela->FrameAtual()->findChild<QPushButton*>("btnNovoTrabalhador"), Qt::LeftButton);
    EXPECT_EQ(FrameMostrado(), "frmCadastroEmpresa");
    EXPECT_FALSE(m_Janela->FrameAtual()->EmEdicao());

    // Enabled, the frame's "Al&terar" is the window's alter command: mode 1 and the edit state.
    Clicar(R::Cadastro, livre);
    // The shared mode is forced to Inclusao first, so the check below proves the click itself set
    // Alteracao.
    TFramePadrao::DefinirModoEdicao(TFramePadrao::Inclusao);
    QTest::mouseClick(m_Janela->FrameAtual()->BotaoAlterar(), Qt::LeftButton);
    EXPECT_TRUE(m_Janela->FrameAtual()->EmEdicao());
    EXPECT_EQ(TFramePadrao::ModoEdicao(), TFramePadrao::Alteracao);
    // An alteration must keep the fields as loaded, unlike an insertion.
    EXPECT_EQ(m_Janela->FrameAtual()->findChild<QLineEdit*>("edtNome")->text(), "ANA LIMA")
        << "an alteration keeps the fields";
    m_Janela->FrameAtual()->Cancelar();
    m_Janela->hide();
}

// While the channel is in test mode the window says so under its tool bar.
TEST_F(TfrmPrincipalTest, AvisoDeModoDeTesteSoComOCanalEmTeste) {
    m_Instalacao.Responsavel();
    Abrir();
    // The notice label exists even while hidden, so the accessor never returns null here.
    ASSERT_NE(m_Janela->AvisoModoTeste(), nullptr);
    EXPECT_TRUE(m_Janela->AvisoModoTeste()->isHidden());

    // The configuration is copied, changed and set back on the environment. Setting this option to
    // N is what the next window shows as test mode.
    TConfiguracao configuracao = TAmbiente::Instancia().Configuracao();
    configuracao.DefinirSelecionaArquivoTelvia(QStringLiteral("N"));
    TAmbiente::Instancia().DefinirConfiguracao(configuracao);
    // The window is reopened after the change, and the new window shows the notice.
    Abrir();
    EXPECT_FALSE(m_Janela->AvisoModoTeste()->isHidden());
    EXPECT_TRUE(m_Janela->AvisoModoTeste()->text().contains(QStringLiteral("Modo de teste")));
    EXPECT_TRUE(m_Janela->AvisoModoTeste()->text().contains(QStringLiteral("TAVRA")));
}

// With ZORV_CAPTURAS naming a folder, writes the picture of the main window in test mode, its
// notice under the tool bar (the documentation's screenshot).
TEST_F(TfrmPrincipalTest, CapturaDoAvisoDeModoDeTeste) {
    const QString pasta = qEnvironmentVariable("ZORV_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "ZORV_CAPTURAS not set";
    m_Instalacao.RegistroPequeno();
    // The same configuration change as the previous test, made before Abrir.
    TConfiguracao configuracao = TAmbiente::Instancia().Configuracao();
    configuracao.DefinirSelecionaArquivoTelvia(QStringLiteral("N"));
    TAmbiente::Instancia().DefinirConfiguracao(configuracao);
    Abrir();
    m_Janela->resize(1040, 680);
    m_Janela->show();
    // The Movimento root is selected for the picture.
    Clicar(R::Movimento, 0);
    ASSERT_FALSE(m_Janela->AvisoModoTeste()->isHidden());
    // Pending layout and paint events are processed before grab reads the window.
    QApplication::processEvents();
    QDir().mkpath(pasta);
    ASSERT_TRUE(m_Janela->grab().save(pasta + "/aviso-modo-teste.png"));
    m_Janela->hide();
}
