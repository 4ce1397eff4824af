/*
 * Tests the first-run window TfrmEntrada against a test installation that has just reached Pronto.
 * The tests cover its four options, the responsible-party frame that grows and shrinks the window,
 * the confirmation asked before saving, the file choices for import and restore, and cancelling.
 * Each test swaps in its own frame factory or file choosers through the window's Definir* hooks.
 * The answers to message boxes come from the installation's Gravador, which also records every
 * dialog and code shown. The last test continues in TfrmPrincipal, which reads back what the
 * first-run window saved.
 */
#include "TfrmEntrada.h"
#include "TAmbiente.h"
#include "TBackup.h"
#include "TfrmRestaurarBackup.h"
#include "TAplicacaoTeste.h"
#include "TEdicao.h"
#include "TFramePadrao.h"
#include "TInstalacaoDesktopTeste.h"
#include "TListaSuspensa.h"
#include "TMaskEdicao.h"
#include "TUsuarioTeste.h"
#include "TfrmPrincipal.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
// The responsible party's frame as the first-run window sees it: whether its fields pass and
// whether it saves.
class TFrameResponsavelTeste : public TFramePadrao {
public:
    using TFramePadrao::TFramePadrao;
    // Counts each call and returns whatever `valido` holds, so a test can make the fields fail and
    // see whether the window went on to ask or save.
    bool ValidarCampos() override {
        ++validacoes;
        return valido;
    }
    // Counts each save attempt and returns `grava`, which lets a test make the save fail while the
    // confirmation was answered "Sim".
    bool SalvarRegistro() override {
        ++gravacoes;
        return grava;
    }
    // Both default to success, so a frame left alone lets the flow reach acceptance.
    bool valido = true;
    bool grava = true;
    // The tests read these counters to learn how many times the window called each step since the
    // frame was built.
    int validacoes = 0;
    int gravacoes = 0;
};

class TfrmEntradaTest : public ::testing::Test {
protected:
    // ASSERT_EQ in SetUp ends the test before the window is used if the installation is not ready.
    // Showing the window makes the isVisible and focus checks meaningful.
    void SetUp() override {
        ASSERT_EQ(m_Instalacao.Iniciar(), TSituacaoInicio::Pronto);
        m_Janela.show();
    }
    void TearDown() override { m_Janela.hide(); }
    // Clicks the forward button as a user would. What one press does depends on the chosen option
    // and on whether the frame is already shown.
    void Avancar() { QTest::mouseClick(m_Janela.BotaoAvancar(), Qt::LeftButton); }

    // Members are built in declaration order, so the application is obtained first and exists
    // before m_Instalacao and m_Janela are constructed.
    QApplication& m_Aplicacao = AplicacaoTeste(); // before any widget
    TInstalacaoDesktopTeste m_Instalacao;
    TfrmEntrada m_Janela;
};
} // namespace

TEST_F(TfrmEntradaTest, QuatroOpcoesComAPrimeiraEscolhida) {
    EXPECT_EQ(m_Janela.windowTitle(), QStringLiteral("ZORV Eletrônica"));
    EXPECT_FALSE(m_Janela.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(m_Janela.AreaOpcoes()->title(), QStringLiteral("Escolha uma das Opções"));
    const char* legendas[] = {"Importar Folha de Pagamento", "Cadastrar Responsável", "Restaurar Backup",
                              "Restaurar Backup versão 1.3.3"};
    // Relies on the Opcao values 0 to 3 following the same order as `legendas`.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m_Janela.BotaoOpcao(static_cast<TfrmEntrada::Opcao>(i))->text(),
                  QString::fromUtf8(legendas[i]));
    EXPECT_TRUE(m_Janela.BotaoOpcao(TfrmEntrada::ImportarFolha)->isChecked());
    EXPECT_FALSE(m_Janela.BotaoVoltar()->isVisible());
    EXPECT_EQ(m_Janela.BotaoAvancar()->text(), QStringLiteral("&Avançar"));
    EXPECT_EQ(m_Janela.BotaoCancelar()->text(), QStringLiteral("&Cancelar"));
    EXPECT_EQ(m_Janela.height(), 324);
    EXPECT_EQ(m_Janela.focusWidget(), m_Janela.BotaoAvancar());
    const QString explicacao = m_Janela.findChild<QLabel*>("lblExplicacao")->text();
    EXPECT_TRUE(
        explicacao.startsWith(QStringLiteral("Esta é a primeira vez que o sistema está sendo executado.")));
    EXPECT_TRUE(explicacao.contains(QStringLiteral("restaurar Backup da base.")));
}

TEST_F(TfrmEntradaTest, CadastrarResponsavelAumentaAJanelaEVoltarRestaura) {
    m_Janela.BotaoOpcao(TfrmEntrada::CadastrarResponsavel)->setChecked(true);
    // Starts from Consulta so the check below proves that showing the frame itself switched the
    // mode to Inclusao.
    TFramePadrao::DefinirModoEdicao(TFramePadrao::Consulta);
    Avancar();
    ASSERT_NE(m_Janela.FrameResponsavel(), nullptr);
    EXPECT_TRUE(m_Janela.FrameVisivel());
    EXPECT_EQ(m_Janela.FrameResponsavel()->objectName(), "frmCadastroResponsavel");
    EXPECT_EQ(TFramePadrao::ModoEdicao(), TFramePadrao::Inclusao);
    EXPECT_EQ(m_Janela.height(), 430);
    EXPECT_TRUE(m_Janela.BotaoVoltar()->isVisible());
    EXPECT_FALSE(m_Janela.AreaOpcoes()->isVisible());

    QTest::mouseClick(m_Janela.BotaoVoltar(), Qt::LeftButton);
    EXPECT_EQ(m_Janela.height(), 324);
    EXPECT_FALSE(m_Janela.BotaoVoltar()->isVisible());
    EXPECT_FALSE(m_Janela.FrameVisivel());
    EXPECT_TRUE(m_Janela.AreaOpcoes()->isVisible());
    // Going back and forth asks nothing: no dialog was recorded.
    EXPECT_TRUE(m_Instalacao.Gravador().Dialogos().empty());
}

TEST_F(TfrmEntradaTest, GravarResponsavelValidaPedeConfirmacao000035EGrava) {
    TFrameResponsavelTeste* frame = nullptr;
    // The window calls this factory when it first shows the responsible frame. Keeping the pointer
    // lets the test steer the frame's answers and read its counters.
    m_Janela.DefinirFabricaFrame([&](TJanelaPrincipal* janela, QWidget* pai) {
        frame = new TFrameResponsavelTeste(janela, pai);
        return frame;
    });
    m_Janela.BotaoOpcao(TfrmEntrada::CadastrarResponsavel)->setChecked(true);
    Avancar();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->validacoes, 0); // the first press only shows the frame

    // Fields that do not pass: no question, the frame stays.
    frame->valido = false;
    // Fields that fail are checked once, and the window neither asks nor saves.
    Avancar();
    EXPECT_EQ(frame->validacoes, 1);
    EXPECT_TRUE(m_Instalacao.Gravador().Dialogos().empty());
    frame->valido = true;

    // Answering "Não" to the confirmation skips the save, and the frame stays open for editing.
    m_Instalacao.Gravador().DefinirResposta(TBotaoMensagem::ResultadoNao);
    Avancar();
    EXPECT_EQ(frame->gravacoes, 0);
    // 000035 is the confirmation shown before the save: a Confirmacao dialog with Sim and Não.
    EXPECT_EQ(m_Instalacao.Codigos(), QStringList{"000035"});
    const TDialogoMensagem& pergunta = m_Instalacao.Gravador().Dialogos()[0];
    EXPECT_EQ(pergunta.tipo, TTipoMensagem::Confirmacao);
    EXPECT_EQ(pergunta.botoes, TBotaoMensagem::Sim | TBotaoMensagem::Nao);
    EXPECT_TRUE(m_Janela.isVisible()); // "Não": the frame stays
    EXPECT_TRUE(m_Janela.FrameVisivel());

    // A save that fails keeps the window open.
    m_Instalacao.Gravador().DefinirResposta(TBotaoMensagem::ResultadoSim);
    frame->grava = false;
    // A failing save is attempted once (gravacoes becomes 1), and the window does not close.
    Avancar();
    EXPECT_EQ(frame->gravacoes, 1);
    EXPECT_TRUE(m_Janela.isVisible());

    frame->grava = true;
    Avancar();
    EXPECT_EQ(frame->gravacoes, 2);
    // Only a save that succeeds closes the window as Accepted.
    EXPECT_EQ(m_Janela.result(), QDialog::Accepted);
    EXPECT_FALSE(m_Janela.isVisible());
}

TEST_F(TfrmEntradaTest, ImportacaoSemArquivoEscolhidoNadaFaz) {
    int escolhas = 0;
    // The chooser returns an empty string, which means no file was picked; the window must stay as
    // it was and re-enable its controls.
    m_Janela.DefinirEscolhaArquivoFolha([&](QWidget*) {
        ++escolhas;
        EXPECT_FALSE(m_Janela.AreaOpcoes()->isEnabled()); // disabled while choosing
        return QString();
    });
    Avancar();
    EXPECT_EQ(escolhas, 1);
    EXPECT_TRUE(m_Janela.isVisible());
    EXPECT_TRUE(m_Janela.AreaOpcoes()->isEnabled());
    EXPECT_TRUE(m_Janela.BotaoAvancar()->isEnabled());
}

// Both restore options open the restore window in their mode; the first run ends only when
// the restore left a company in the database.
TEST_F(TfrmEntradaTest, RestaurarAbreAJanelaDeRestauracaoEFechaComEmpresa) {
    // An archive of a small register, made before the database is emptied.
    m_Instalacao.RegistroPequeno();
    // The archive is written into the installation's VASK folder, with the configured backup
    // password.
    const QString arquivo = m_Instalacao.Instalacao().PastaVask() + "/registro.zip";
    TBackup backup(m_Instalacao.Banco());
    ASSERT_TRUE(backup.Gerar(arquivo, m_Instalacao.Instalacao().PastaTemp(),
                             TAmbiente::Instancia().Configuracao().SenhaBackup()));
    // Emptying the database after the archive is made means that only the restore can bring a
    // company back.
    backup.ExcluirTudo();

    QStringList modos;
    // Records the mode of each restore window opened. It returns the archive only in ModoAtual;
    // otherwise it returns an empty string, as if nothing were chosen.
    m_Janela.DefinirEscolhaArquivoBackup([&](QWidget* janela, const QString&) {
        auto* restauracao = qobject_cast<TfrmRestaurarBackup*>(janela);
        modos << (restauracao != nullptr ? QString::number(restauracao->Modo()) : QStringLiteral("?"));
        return restauracao != nullptr && restauracao->Modo() == TfrmRestaurarBackup::ModoAtual ? arquivo
                                                                                              : QString();
    });
    // The old-release option with no file chosen: nothing restored, the first run goes on.
    m_Janela.BotaoOpcao(TfrmEntrada::RestaurarBackupAntigo)->setChecked(true);
    Avancar();
    EXPECT_TRUE(m_Janela.isVisible());
    EXPECT_TRUE(m_Instalacao.Codigos().isEmpty());
    m_Janela.BotaoOpcao(TfrmEntrada::RestaurarBackup)->setChecked(true);
    Avancar();
    // The old-release option opened in mode 1 and the current option in mode 0, in that order.
    EXPECT_EQ(modos, (QStringList{"1", "0"}));
    // A restore that left a company reports 990255 and ends the first run as Accepted.
    EXPECT_EQ(m_Instalacao.Codigos(), QStringList{"990255"});
    EXPECT_FALSE(m_Janela.isVisible());
    EXPECT_EQ(m_Janela.result(), QDialog::Accepted);
}

TEST_F(TfrmEntradaTest, CancelarFechaSemEmpresa) {
    QTest::mouseClick(m_Janela.BotaoCancelar(), Qt::LeftButton);
    // Cancel closes the window with Rejected.
    EXPECT_EQ(m_Janela.result(), QDialog::Rejected);
    EXPECT_FALSE(m_Janela.isVisible());
}

// After the first-run window saved the responsible party, the main window's frame shows it for
// consultation: its "Al&terar" keeps the fields and a save alters that party; no second
// responsible row is ever written.
TEST_F(TfrmEntradaTest, DepoisDoPrimeiroCadastroOAlterarDoFrameNaoIncluiOutroResponsavel) {
    using U = TUsuarioTeste;
    m_Janela.BotaoOpcao(TfrmEntrada::CadastrarResponsavel)->setChecked(true);
    Avancar();
    TFramePadrao* frame = m_Janela.FrameResponsavel();
    ASSERT_NE(frame, nullptr);
    // Fills every field through simulated user input so that the real frame's own validation
    // passes.
    U::Escolher(frame->findChild<TListaSuspensa*>("cmbTipoInscricao"), "1");
    U::Digitar(frame->findChild<TMaskEdicao*>("edtInscricao"), "11222333000181");
    U::Digitar(frame->findChild<TEdicao*>("edtRazaoSocial"), "ESCRITORIO CONTABIL CENTRAL");
    U::Digitar(frame->findChild<TEdicao*>("edtContato"), "JOAO DA SILVA");
    U::Digitar(frame->findChild<TEdicao*>("edtDDD"), "61");
    U::Digitar(frame->findChild<TEdicao*>("edtTelefone"), "33224455");
    U::Digitar(frame->findChild<TEdicao*>("edtEmail"), "contato@contabil.com.br");
    U::Digitar(frame->findChild<TEdicao*>("edtLogradouro"), "SCS QUADRA 2 BLOCO C");
    U::Digitar(frame->findChild<TEdicao*>("edtBairro"), "ASA SUL");
    U::Digitar(frame->findChild<TMaskEdicao*>("edtCEP"), "70302000");
    U::Digitar(frame->findChild<TEdicao*>("edtCidade"), "BRASILIA");
    U::Escolher(frame->findChild<TListaSuspensa*>("cmbUF"), "DF");
    m_Instalacao.Gravador().DefinirResposta(TBotaoMensagem::ResultadoSim);
    Avancar();
    ASSERT_EQ(m_Janela.result(), QDialog::Accepted);
    // After the 000035 confirmation, the successful save reports 000078.
    EXPECT_EQ(m_Instalacao.Codigos(), (QStringList{"000035", "000078"}));

    // A new main window reads the saved party back and opens on the responsible frame for
    // consultation.
    TfrmPrincipal principal;
    principal.show();
    ASSERT_EQ(principal.FrameAtual()->objectName(), "frmCadastroResponsavel");
    TFramePadrao* consulta = principal.FrameAtual();
    QTest::mouseClick(consulta->BotaoAlterar(), Qt::LeftButton);
    ASSERT_TRUE(consulta->EmEdicao());
    EXPECT_EQ(TFramePadrao::ModoEdicao(), TFramePadrao::Alteracao);
    auto* razao = consulta->findChild<TEdicao*>("edtRazaoSocial");
    EXPECT_EQ(razao->text(), "ESCRITORIO CONTABIL CENTRAL");
    U::Digitar(razao, "ESCRITORIO CONTABIL NOVO");
    // The recorder is cleared so the codes compared below come from this save alone: its
    // confirmation and 000001.
    m_Instalacao.Gravador().Limpar();
    QTest::mouseClick(consulta->BotaoSalvar(), Qt::LeftButton);
    EXPECT_EQ(m_Instalacao.Codigos(), (QStringList{"000035", "000001"}));
    // Counts the responsible rows in states R or A. Exactly one row, holding the new name, shows
    // the save altered the party instead of adding one.
    auto raizes = m_Instalacao.Banco().Query(
        "SELECT NO_RAZAO_SOCIAL FROM SFGTBG02_EMPRESA WHERE IC_ESTADO_EMPRESA IN ('R', 'A')");
    ASSERT_EQ(raizes->Quantidade(), 1);
    EXPECT_EQ(raizes->Valor(0).AsString(), "ESCRITORIO CONTABIL NOVO");
    principal.hide();
}
