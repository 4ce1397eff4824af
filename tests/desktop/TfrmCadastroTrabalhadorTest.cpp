/*
 * Drives the worker (bond) frame through the desktop fixture's database, tree and recording
 * window; SetUp builds and shows the frame on the window, and TearDown destroys it before the
 * fixture. Lista and Data find the named combo and the inner line edit of a date widget.
 * NovoNaEmpresa selects the company node and opens an inclusion. PreencherValido then fills every
 * field that the save checks. The tests read the effects of each step through the saved rows, the
 * tree's nodes, the window's counters and the recorded dialogs. Captura only runs when
 * ZORV_CAPTURAS is set.
 */
#include "TFixturaCadastroDesktop.h"

#include "TDataEdicao.h"
#include "TEdicao.h"
#include "TListaSuspensa.h"
#include "TMaskEdicao.h"
#include "TMoedaEdicao.h"
#include "TfrmCadastroTrabalhador.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The worker frame on a company of the register: the category and alimony rules, the checks
// with their focus, and the inclusion that adds the bond's node to the tree.
class TfrmCadastroTrabalhadorTest : public TFixturaCadastroDesktop {
protected:
    void SetUp() override {
        TFixturaCadastroDesktop::SetUp();
        // The recording window is the frame's window; its atualizacoes and exibicoes are checked
        // after saves, deletions and cancels.
        m_Frame = std::make_unique<TfrmCadastroTrabalhador>(&m_Janela);
        Mostrar(*m_Frame);
    }
    void TearDown() override {
        // The frame goes before the fixture's database and window are torn down.
        m_Frame.reset();
        TFixturaCadastroDesktop::TearDown();
    }

    template <typename T> T* Campo(const char* nome) {
        T* campo = m_Frame->findChild<T*>(QLatin1String(nome));
        // EXPECT_NE because a fatal assertion cannot return a value here; the name goes into the
        // failure text.
        EXPECT_NE(campo, nullptr) << nome;
        return campo;
    }
    TListaSuspensa* Lista(const char* nome) { return Campo<TListaSuspensa>(nome); }
    // Digitar types raw digits into this line edit, and the widget shows them as a date:
    // "01052010" reads back as "01/05/2010".
    QLineEdit* Data(const char* nome) { return Campo<TDataEdicao>(nome)->Edicao(); }

    // The inclusion of a worker in the company of the tree's company node.
    void NovoNaEmpresa() {
        // Places the tree on the level-1 node of kEmpresa so the inclusion belongs to that
        // company; the saved bond later appears as node 2 with pai 1.
        ASSERT_TRUE(Arvore().LocalizarEmpresa(1, kEmpresa));
        m_Frame->NovoRegistro();
        ASSERT_TRUE(m_Frame->EmEdicao());
    }

    // A category-1 employee dismissed without cause, typed field by field.
    void PreencherValido() {
        // This PIS is the one the saved-row query and the node's pis value are compared with
        // later.
        Digitar(Campo<TMaskEdicao>("edtPIS"), "12345678919");
        Digitar(Campo<TEdicao>("edtNome"), "MARIA DA SILVA");
        Escolher(Lista("cmbCategoria"), "01");
        Escolher(Lista("cmbSexo"), "2");
        Escolher(Lista("cmbGrauInstrucao"), "05");
        Digitar(Lista("cmbCBO"), "000101");
        // Stored as 12345 and shown back padded to seven digits, "0012345".
        Digitar(Campo<TEdicao>("edtCTPS"), "12345");
        Digitar(Campo<TEdicao>("edtSerieCTPS"), "123");
        Digitar(Data("dtpNascimento"), "01011980");
        Digitar(Data("dtpAdmissao"), "01032005");
        Digitar(Data("dtpMovimentacao"), "31052010");
        Escolher(Lista("cmbCodigoMovimentacao"), "I1");
        Escolher(Lista("cmbAvisoPrevio"), "1");
        Digitar(Campo<TEdicao>("edtHorasSemanais"), "44");
        // Combos with no code prefix are chosen by their visible text.
        Escolher(Lista("cmbReposicaoVagas"), "Não");
        Escolher(Lista("cmbCodigoSaque"), "01");
        // Currency is typed with a comma as the decimal separator.
        Digitar(Campo<TMoedaEdicao>("edtRemuneracaoAnterior"), "1500,00");
        Digitar(Campo<TMoedaEdicao>("edtRemuneracaoRescisao"), "750,50");
        Escolher(Lista("cmbTipoPensao"), "Não existe");
    }

    std::unique_ptr<TfrmCadastroTrabalhador> m_Frame;
};

TEST_F(TfrmCadastroTrabalhadorTest, ListsComeFromTheReferenceTables) {
    TListaSuspensa* categoria = Lista("cmbCategoria");
    // One item per row of the reference table, with nothing preselected (index -1).
    EXPECT_EQ(categoria->count(), Contar("SELECT COUNT(*) FROM SFGTBT04_CATEGORIA_EMPREGADO"));
    EXPECT_EQ(categoria->itemText(0), "01 - Empregado");
    EXPECT_EQ(categoria->currentIndex(), -1);
    TListaSuspensa* cbo = Lista("cmbCBO");
    // One less than the table's rows, because the domestic code 005121 is kept out of the list.
    EXPECT_EQ(cbo->count(), Contar("SELECT COUNT(*) FROM SFGTBT05_OCUPACAO_NIVEL_4") - 1);
    EXPECT_EQ(cbo->findText("005121"), -1) << "the domestic CBO is fixed by the category, not chosen";
    // These items have no blank before the dash, unlike the movement and schooling items below.
    EXPECT_TRUE(Lista("cmbCodigoSaque")->itemText(0).startsWith("01- "));
    EXPECT_TRUE(Lista("cmbCodigoMovimentacao")->itemText(0).startsWith("I1 - "));
    EXPECT_TRUE(Lista("cmbGrauInstrucao")->itemText(0).startsWith("01 - "));
}

TEST_F(TfrmCadastroTrabalhadorTest, DomesticCategoryFixesTheCBOAndAnotherCategoryEmptiesIt) {
    NovoNaEmpresa();
    TListaSuspensa* cbo = Lista("cmbCBO");
    TListaSuspensa* movimentacao = Lista("cmbCodigoMovimentacao");
    QLineEdit* opcao = Data("dtpOpcao");

    // The movement code is chosen before the domestic category so the test can see it kept under
    // 06 and cleared when the category changes.
    Escolher(movimentacao, "I4");
    Escolher(Lista("cmbCategoria"), "06");
    EXPECT_EQ(cbo->currentText(), "005121");
    EXPECT_FALSE(cbo->isEnabled());
    EXPECT_TRUE(opcao->isEnabled());
    EXPECT_EQ(movimentacao->Codigo(), "I4");

    // The admission is typed before the category change so that the closed option date can be
    // compared with it.
    Digitar(Data("dtpAdmissao"), "01032005");
    Escolher(Lista("cmbCategoria"), "01");
    EXPECT_EQ(cbo->currentText(), "");
    EXPECT_TRUE(cbo->isEnabled());
    EXPECT_EQ(movimentacao->Codigo(), "") << "the domestic movement code goes with the category";
    EXPECT_TRUE(movimentacao->isEnabled());
    EXPECT_FALSE(opcao->isEnabled());
    EXPECT_EQ(opcao->text(), "01/03/2005") << "a closed option date is the admission";
}

TEST_F(TfrmCadastroTrabalhadorTest, DirectorCategoryEmptiesTheWorkCardAndAnotherGivesItBack) {
    NovoNaEmpresa();
    auto* ctps = Campo<TEdicao>("edtCTPS");
    auto* serie = Campo<TEdicao>("edtSerieCTPS");
    // Seven digits are kept as typed; the series "123" becomes "00123" only on leaving the field.
    Digitar(ctps, "1234567");
    Digitar(serie, "123");
    Sair(serie);
    EXPECT_EQ(serie->text(), "00123") << "digits completed with zeros on exit";

    Escolher(Lista("cmbCategoria"), "05");
    EXPECT_EQ(ctps->text(), "");
    EXPECT_EQ(serie->text(), "");
    EXPECT_FALSE(ctps->isEnabled());
    EXPECT_FALSE(serie->isEnabled());

    // Category 01 gives back both texts typed before the director category, so the frame remembers
    // them while the fields are closed.
    Escolher(Lista("cmbCategoria"), "01");
    EXPECT_EQ(ctps->text(), "1234567");
    EXPECT_EQ(serie->text(), "00123");
    EXPECT_TRUE(ctps->isEnabled());
}

TEST_F(TfrmCadastroTrabalhadorTest, AlimonyIndicatorLabelsLimitsAndResetsTheValue) {
    NovoNaEmpresa();
    auto* valor = Campo<TMoedaEdicao>("edtValorPensao");
    auto* rotulo = Campo<QLabel>("lblValorPensao");
    Escolher(Lista("cmbTipoPensao"), "Valor");
    EXPECT_TRUE(valor->isEnabled());
    Digitar(valor, "350,00");
    Escolher(Lista("cmbTipoPensao"), "Percentual");
    EXPECT_EQ(rotulo->text(), "Percentual:");
    // 350,00 does not fit as a percentage, so the switch resets it to 0,00.
    EXPECT_EQ(valor->text(), "0,00") << "a value above 100 is no percentage";
    Digitar(valor, "123456");
    // Worked example: of "123456" only the first four digits are taken, giving "1234".
    EXPECT_EQ(valor->text(), "1234") << "a percentage stops at 10000";
    Digitar(valor, "30");
    // 30 fits both kinds, so it survives the switch back to a value.
    Escolher(Lista("cmbTipoPensao"), "Valor");
    EXPECT_EQ(rotulo->text(), "Valor:");
    EXPECT_DOUBLE_EQ(valor->Valor(), 30);
    Escolher(Lista("cmbTipoPensao"), "Não existe");
    EXPECT_FALSE(valor->isEnabled());
    EXPECT_DOUBLE_EQ(valor->Valor(), 0);
}

// "2 - Indenizado" has no notice start date: choosing it empties and closes the field, so the
// save is not refused with 400145; another notice type opens it again.
TEST_F(TfrmCadastroTrabalhadorTest, IndemnifiedNoticeEmptiesAndClosesItsStartDate) {
    NovoNaEmpresa();
    PreencherValido();
    QLineEdit* inicio = Data("dtpInicioAvisoPrevio");
    EXPECT_TRUE(inicio->isEnabled());
    Digitar(inicio, "01052010");
    EXPECT_EQ(Campo<TDataEdicao>("dtpInicioAvisoPrevio")->Texto(), "01/05/2010");
    // Valor is NullDate after the choice, so the date typed above is dropped and not just hidden.
    Escolher(Lista("cmbAvisoPrevio"), "2");
    EXPECT_EQ(Campo<TDataEdicao>("dtpInicioAvisoPrevio")->Valor(), NullDate);
    EXPECT_FALSE(inicio->isEnabled());

    Escolher(Lista("cmbAvisoPrevio"), "1");
    EXPECT_TRUE(inicio->isEnabled());
    Escolher(Lista("cmbAvisoPrevio"), "2");
    // The notice value is filled so that the indemnified bond can be saved.
    Digitar(Campo<TMoedaEdicao>("edtValorAvisoPrevio"), "900,00");
    m_Frame->BotaoSalvar()->click();
    EXPECT_EQ(UltimaMensagem(), "400078");
    // Exactly one stored bond has indicator 2 with a null start date.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE IC_AVISO_PREVIO = 2 AND "
                     "DT_INICIO_AVISO_PRVO IS NULL"),
              1);

    // Shown again and altered, the indemnified notice keeps the field closed.
    m_Frame->Exibir(Arvore().Registros()[2]);
    m_Frame->BotaoAlterar()->click();
    // The frame is reloaded in alteration, yet the field stays closed because the loaded notice
    // type is still 2.
    EXPECT_FALSE(inicio->isEnabled());
    m_Frame->BotaoCancelar()->click();
}

// The work card's number and series, the bank, agency and account show one form, the one
// leaving the field gives them (leading zeros), while editing and after saving alike.
TEST_F(TfrmCadastroTrabalhadorTest, NumbersShowWithTheirLeadingZerosBeforeAndAfterSaving) {
    NovoNaEmpresa();
    PreencherValido();
    // Padding on exit, worked: series "12" becomes "00012" (five digits), agency "12" becomes
    // "0012" (four), account "123456789" becomes "0000123456789" (thirteen).
    Digitar(Campo<TEdicao>("edtSerieCTPS"), "12");
    Sair(Campo<TEdicao>("edtSerieCTPS"));
    Digitar(Campo<TEdicao>("edtBanco"), "104");
    Digitar(Campo<TEdicao>("edtAgencia"), "12");
    Sair(Campo<TEdicao>("edtAgencia"));
    Digitar(Campo<TEdicao>("edtConta"), "123456789");
    Sair(Campo<TEdicao>("edtConta"));
    EXPECT_EQ(Campo<TEdicao>("edtSerieCTPS")->text(), "00012");
    EXPECT_EQ(Campo<TEdicao>("edtAgencia")->text(), "0012");
    m_Frame->BotaoSalvar()->click();
    // ASSERT, so the reload below always reads a saved bond.
    ASSERT_EQ(UltimaMensagem(), "400078");

    // Node 2 is the new bond: 0 is the root and 1 the company.
    m_Frame->Exibir(Arvore().Registros()[2]);
    EXPECT_EQ(Campo<TEdicao>("edtCTPS")->text(), "0012345");
    EXPECT_EQ(Campo<TEdicao>("edtSerieCTPS")->text(), "00012");
    EXPECT_EQ(Campo<TEdicao>("edtAgencia")->text(), "0012");
    EXPECT_EQ(Campo<TEdicao>("edtConta")->text(), "0000123456789");
    m_Frame->BotaoAlterar()->click();
    EXPECT_EQ(Campo<TEdicao>("edtSerieCTPS")->text(), "00012");
    m_Frame->BotaoCancelar()->click();
}

// The name takes what the register's name rule stores: lower case is upper-cased and accents
// are dropped as the user types; digits and signs never reach the field.
TEST_F(TfrmCadastroTrabalhadorTest, NameIsFilteredAsTyped) {
    NovoNaEmpresa();
    auto* nome = Campo<TEdicao>("edtNome");
    Digitar(nome, QString::fromUtf8("maría joão d'ávila 3º"));
    // Worked example: "í", "ã" and "á" lose their accents, and the apostrophe, "3" and "º" are
    // dropped; the blank before "3" stays at the end.
    EXPECT_EQ(nome->text(), "MARIA JOAO DAVILA ");
    // insert stands in for a paste at the cursor: the hyphen goes and "Ç" becomes "C", and the
    // trailing blank plus the pasted one make two blanks.
    nome->insert(QString::fromUtf8(" Conceição-Ç"));
    EXPECT_EQ(nome->text(), "MARIA JOAO DAVILA  CONCEICAOC") << "pasted text is filtered too";
}

TEST_F(TfrmCadastroTrabalhadorTest, AFailedCheckShowsThePrefixedMessageAndFocusesItsField) {
    NovoNaEmpresa();
    PreencherValido();
    // A percentage alimony with its value left at zero is refused with 400183 on tab 1, and the
    // edit stays open.
    Escolher(Lista("cmbTipoPensao"), "Percentual");
    m_Frame->BotaoSalvar()->click();
    EXPECT_EQ(UltimaMensagem(), "400183");
    EXPECT_EQ(m_Frame->Abas()->currentIndex(), 1) << "the field's tab is shown";
    EXPECT_TRUE(Campo<TMoedaEdicao>("edtValorPensao")->hasFocus());
    EXPECT_TRUE(m_Frame->EmEdicao());

    Escolher(Lista("cmbTipoPensao"), "Não existe");
    // The name with two blanks in a row is refused with 400093; after two refusals no bond row
    // exists.
    Digitar(Campo<TEdicao>("edtNome"), "MARIA  SILVA");
    m_Frame->BotaoSalvar()->click();
    EXPECT_EQ(UltimaMensagem(), "400093");
    EXPECT_EQ(m_Frame->Abas()->currentIndex(), 0);
    EXPECT_TRUE(Campo<TEdicao>("edtNome")->hasFocus());
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG04_VINCULO_EMPREGATICIO"), 0);
}

TEST_F(TfrmCadastroTrabalhadorTest, SavingANewWorkerAddsItsNodeUnderTheCompany) {
    NovoNaEmpresa();
    PreencherValido();
    // The save records a question dialog first, then 400078, and returns the frame to
    // consultation.
    m_Frame->BotaoSalvar()->click();
    ASSERT_FALSE(m_Gravador.Dialogos().empty());
    EXPECT_TRUE(m_Gravador.Dialogos().front().texto.startsWith("400146")) << "the inclusion question";
    EXPECT_EQ(UltimaMensagem(), "400078");
    EXPECT_FALSE(m_Frame->EmEdicao());
    // ModoEdicao is static on TFramePadrao, so the mode is shared by all frames and read without
    // an instance.
    EXPECT_EQ(TFramePadrao::ModoEdicao(), TFramePadrao::Consulta);

    // DT_OPCAO equals the admission because category 01 closes the option date and fills it with
    // the admission; kEmpresa binds the "?".
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE NU_PIS = 12345678919 AND "
                     "NU_INSCRICAO = ? AND NU_CATEGORIA = 1 AND DT_OPCAO = DT_ADMISSAO_VINCULO",
                     {kEmpresa}),
              1);
    // The work card is stored as plain numbers; the leading zeros exist only on screen.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG03_EMPREGADO WHERE NU_CTPS = 12345 AND NU_SERIE_CTPS = 123"),
              1);
    // Root, company and the new bond.
    ASSERT_EQ(Arvore().QuantidadeRegistros(), 3);
    const TRecArvore vinculo = Arvore().Registros()[2];
    EXPECT_EQ(vinculo.nivel, 2);
    EXPECT_EQ(vinculo.pis, 12345678919);
    EXPECT_EQ(vinculo.texto, "MARIA DA SILVA");
    EXPECT_EQ(vinculo.pai, 1);
    ASSERT_FALSE(m_Janela.atualizacoes.empty());
    // 2 is the new bond's index in Registros.
    EXPECT_EQ(m_Janela.atualizacoes.back(), 2) << "the window selects the new node";

    // Shown again and altered: the node follows the new name.
    m_Frame->Exibir(vinculo);
    EXPECT_EQ(Campo<TEdicao>("edtNome")->text(), "MARIA DA SILVA");
    m_Frame->BotaoAlterar()->click();
    // In alteration the PIS and the category are closed, so the bond is kept under the same key.
    EXPECT_FALSE(Campo<TMaskEdicao>("edtPIS")->isEnabled()) << "the bond's key is not altered";
    EXPECT_FALSE(Lista("cmbCategoria")->isEnabled());
    Digitar(Campo<TEdicao>("edtNome"), "MARIA DA SILVA SOUZA");
    // Cleared before the save so that front() is this save's question, 400147.
    m_Gravador.Limpar();
    m_Frame->BotaoSalvar()->click();
    EXPECT_TRUE(m_Gravador.Dialogos().front().texto.startsWith("400147"));
    EXPECT_EQ(UltimaMensagem(), "400001");
    EXPECT_EQ(Arvore().Registros()[2].texto, "MARIA DA SILVA SOUZA");

    // Deleting the bond removes its node and shows the company.
    m_Gravador.Limpar();
    // After the confirmation 400036 the row is gone, the tree has two nodes again and the window's
    // last update is 1, the company node.
    m_Frame->BotaoExcluir()->click();
    EXPECT_TRUE(m_Gravador.Dialogos().front().texto.startsWith("400036"));
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG04_VINCULO_EMPREGATICIO"), 0);
    EXPECT_EQ(Arvore().QuantidadeRegistros(), 2);
    EXPECT_EQ(m_Janela.atualizacoes.back(), 1);
}

TEST_F(TfrmCadastroTrabalhadorTest, BalanceFromTheBankIsReadOnlyAndItsAccountChoiceComesLater) {
    NovoNaEmpresa();
    PreencherValido();
    m_Frame->BotaoSalvar()->click();
    // The origin and balance are written straight into the saved row; with origin 'C' the balance
    // loads into edtSaldoBanco as "2.500,75" and edtSaldoEmpresa stays zero.
    Banco().Execute("UPDATE SFGTBG06_INFORMACAO_RESCISAO SET IC_ORIGEM_SALDO_RESCISORIO = 'C', "
                    "VR_SALDO_RESCISORIO = 2500.75");
    m_Frame->Exibir(Arvore().Registros()[2]);
    EXPECT_EQ(Campo<TMoedaEdicao>("edtSaldoBanco")->text(), "2.500,75");
    EXPECT_EQ(Campo<TMoedaEdicao>("edtSaldoEmpresa")->text(), "0,00");
    m_Frame->BotaoAlterar()->click();
    // The bank balance can be read but not edited, while the employer's field is disabled
    // altogether.
    EXPECT_TRUE(Campo<TMoedaEdicao>("edtSaldoBanco")->isReadOnly());
    EXPECT_FALSE(Campo<TMoedaEdicao>("edtSaldoEmpresa")->isEnabled());
    auto* contas = Campo<QPushButton>("btnContas");
    EXPECT_TRUE(contas->isEnabled());
    m_Gravador.Limpar();
    // For now the accounts button only shows one information dialog.
    contas->click();
    ASSERT_EQ(m_Gravador.Dialogos().size(), 1u);
    EXPECT_EQ(m_Gravador.Dialogos()[0].tipo, TTipoMensagem::Informacao);
    EXPECT_TRUE(m_Gravador.Dialogos()[0].texto.contains("próxima versão"));

    // The balance differs from the bond's accounts (none): 0414 comes first, and "Yes" leaves
    // the alteration open on the financial tab for the choice of the accounts.
    m_Gravador.Limpar();
    // Tab 0 is set first, so the move to tab 1 checked below comes from the save.
    m_Frame->Abas()->setCurrentIndex(0);
    m_Frame->BotaoSalvar()->click();
    // The save shows 400414 and then the same information dialog as the accounts button.
    ASSERT_EQ(m_Gravador.Dialogos().size(), 2u);
    EXPECT_TRUE(m_Gravador.Dialogos()[0].texto.startsWith("400414"));
    EXPECT_TRUE(m_Gravador.Dialogos()[1].texto.contains("próxima versão"));
    EXPECT_TRUE(m_Frame->EmEdicao());
    EXPECT_EQ(TFramePadrao::ModoEdicao(), TFramePadrao::Alteracao);
    EXPECT_EQ(m_Frame->Abas()->currentIndex(), 1);

    m_Frame->BotaoCancelar()->click();
    // After the cancel the window has shown the bond once.
    EXPECT_EQ(m_Janela.exibicoes, 1);

    // With origin 'E' the balance moves to the employer's field, which opens, and the accounts
    // button closes.
    Banco().Execute("UPDATE SFGTBG06_INFORMACAO_RESCISAO SET IC_ORIGEM_SALDO_RESCISORIO = 'E'");
    m_Frame->Exibir(Arvore().Registros()[2]);
    EXPECT_EQ(Campo<TMoedaEdicao>("edtSaldoEmpresa")->text(), "2.500,75");
    m_Frame->BotaoAlterar()->click();
    EXPECT_TRUE(Campo<TMoedaEdicao>("edtSaldoEmpresa")->isEnabled());
    EXPECT_FALSE(contas->isEnabled());
    // Saving zero stores origin 'N' with a zero balance.
    Digitar(Campo<TMoedaEdicao>("edtSaldoEmpresa"), "0");
    m_Frame->BotaoSalvar()->click();
    EXPECT_EQ(
        Contar("SELECT COUNT(*) FROM SFGTBG06_INFORMACAO_RESCISAO WHERE IC_ORIGEM_SALDO_RESCISORIO = 'N' "
               "AND VR_SALDO_RESCISORIO = 0"),
        1)
        << "no balance informed by the employer";
}

// The screenshot of the worker frame with a sample worker, written only when ZORV_CAPTURAS
// names a folder.
TEST_F(TfrmCadastroTrabalhadorTest, Captura) {
    const QString pasta = qEnvironmentVariable("ZORV_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "ZORV_CAPTURAS not set";
    NovoNaEmpresa();
    PreencherValido();
    Digitar(Campo<TMaskEdicao>("edtCPF"), "52998224725");
    Digitar(Campo<TEdicao>("edtBanco"), "104");
    Digitar(Campo<TEdicao>("edtAgencia"), "1234");
    Digitar(Campo<TEdicao>("edtConta"), "123456789");
    Sair(Campo<TEdicao>("edtConta"));
    Escolher(Lista("cmbTipoPensao"), "Percentual");
    Digitar(Campo<TMoedaEdicao>("edtValorPensao"), "30");
    Digitar(Campo<TMoedaEdicao>("edtSaldoEmpresa"), "4872,35");
    m_Frame->BotaoSalvar()->click();
    ASSERT_EQ(UltimaMensagem(), "400078");
    m_Frame->Exibir(Arvore().Registros()[2]);
    m_Frame->BotaoAlterar()->click();
    // mkpath creates every missing folder of the path.
    QDir().mkpath(pasta);
    // A fixed size, so both images come out 820 by 560 whatever the screen.
    m_Frame->resize(820, 560);
    m_Frame->Abas()->setCurrentIndex(0);
    EXPECT_TRUE(m_Frame->grab().save(QDir(pasta).filePath("cadastro-trabalhador.png")));
    // One image per tab: personal data first, then the financial tab.
    m_Frame->Abas()->setCurrentIndex(1);
    EXPECT_TRUE(m_Frame->grab().save(QDir(pasta).filePath("cadastro-trabalhador-financeiros.png")));
    m_Frame->BotaoCancelar()->click();
}

} // namespace
