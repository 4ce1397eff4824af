/*
 * Tests TfrmCadastroEmpresa placed in the fixture's window. SetUp builds and shows the frame over
 * m_Janela, and TearDown destroys it before the fixture's own teardown runs. Each test finds
 * controls by object name, drives them through the fixture helpers Escolher, Digitar and Sair, and
 * checks the outcome in four places: the recorded message codes, the tree's records, the updates
 * and navigation states m_Janela records, and the database.
 */
#include "TFixturaCadastroDesktop.h"

#include "TEdicao.h"
#include "TListaSuspensa.h"
#include "TMaskEdicao.h"
#include "TfrmCadastroEmpresa.h"

#include <QPushButton>

namespace {

// The company frame: the responsible party's key typed in a new company, the checks with their
// focus, the inclusion that adds the company's node and the deletion's questions.
class TfrmCadastroEmpresaTest : public TFixturaCadastroDesktop {
protected:
    void SetUp() override {
        TFixturaCadastroDesktop::SetUp();
        m_Frame = std::make_unique<TfrmCadastroEmpresa>(&m_Janela);
        Mostrar(*m_Frame);
    }
    void TearDown() override {
        // Reset first, so the frame is destroyed while the window it was built on still exists.
        m_Frame.reset();
        TFixturaCadastroDesktop::TearDown();
    }

    template <typename T> T* Campo(const char* nome) {
        // The object name must match the form's; when no control has it, the failure is reported
        // and null is returned.
        T* campo = m_Frame->findChild<T*>(QLatin1String(nome));
        EXPECT_NE(campo, nullptr) << nome;
        return campo;
    }
    TListaSuspensa* Lista(const char* nome) { return Campo<TListaSuspensa>(nome); }

    void NovaNaRaiz() {
        // Record 0 is the tree's root; an ASSERT failing inside this void helper returns only from
        // the helper, not from the test.
        ASSERT_TRUE(Arvore().LocalizarRegistro(0));
        m_Frame->NovoRegistro();
        ASSERT_TRUE(m_Frame->EmEdicao());
    }
    void PreencherValida(const QString& cnpj) {
        Escolher(Lista("cmbTipoInscricao"), "1");
        // The key is typed and then left, because its check runs when focus leaves the field,
        // before the other fields are filled.
        Digitar(Campo<TMaskEdicao>("edtInscricao"), cnpj);
        Sair(Campo<TMaskEdicao>("edtInscricao"));
        Digitar(Campo<TEdicao>("edtRazaoSocial"), "INDUSTRIA NOVA LTDA");
        Digitar(Campo<TEdicao>("edtLogradouro"), "RUA DAS INDUSTRIAS 7");
        Digitar(Campo<TEdicao>("edtBairro"), "SETOR NORTE");
        Digitar(Campo<TEdicao>("edtCidade"), "GOIANIA");
        Digitar(Campo<TMaskEdicao>("edtCEP"), "74000100");
        Escolher(Lista("cmbUF"), "GO");
        Digitar(Campo<TEdicao>("edtDDD"), "62");
        Digitar(Campo<TEdicao>("edtTelefone"), "32125555");
        Escolher(Lista("cmbFPAS"), "507");
        // CNAE is typed into the list, while the other lists are chosen by code.
        Digitar(Lista("cmbCNAE"), "0111301");
        Escolher(Lista("cmbSimples"), "2");
    }

    std::unique_ptr<TfrmCadastroEmpresa> m_Frame;
};

TEST_F(TfrmCadastroEmpresaTest, ListsComeFromTheReferenceTables) {
    EXPECT_EQ(Lista("cmbUF")->count(), Contar("SELECT COUNT(*) FROM SFGTBT08_UNIDADE_FEDERACAO"));
    TListaSuspensa* cnae = Lista("cmbCNAE");
    EXPECT_EQ(cnae->count(), Contar("SELECT COUNT(*) FROM SFGTBT03_ATIVIDADE_CNAE_NIVEL_5"));
    // Codes keep their leading zeros, so the first CNAE shows seven digits.
    EXPECT_EQ(cnae->itemText(0), "0111301") << "seven digits with leading zeros";
    EXPECT_EQ(Lista("cmbFPAS")->itemText(0), "507");
    EXPECT_TRUE(Lista("cmbSimples")->itemText(0).startsWith("1 - "));
    // Simples starts with nothing selected, so a new company has to choose it.
    EXPECT_EQ(Lista("cmbSimples")->currentIndex(), -1);
}

TEST_F(TfrmCadastroEmpresaTest, TheResponsiblePartysKeyFillsTheAddressAndSavingMakesItACompanyToo) {
    NovaNaRaiz();
    // A new company starts with focus on the inscription type, and the Alterar and new-worker
    // buttons are hidden.
    EXPECT_TRUE(Lista("cmbTipoInscricao")->hasFocus());
    EXPECT_FALSE(m_Frame->BotaoAlterar()->isVisible());
    EXPECT_FALSE(m_Frame->findChild<QPushButton*>("btnNovoTrabalhador")->isVisible());

    Escolher(Lista("cmbTipoInscricao"), "1");
    Digitar(Campo<TMaskEdicao>("edtInscricao"), "12345678000195");
    // Leaving the key field with the responsible party's key fills name, address and phone from
    // that row without opening any dialog, but leaves CNAE empty.
    Sair(Campo<TMaskEdicao>("edtInscricao"));
    EXPECT_EQ(Campo<TEdicao>("edtRazaoSocial")->text(), "ESCRITORIO CONTABIL");
    EXPECT_EQ(Campo<TEdicao>("edtLogradouro")->text(), "RUA DAS PALMEIRAS 100");
    EXPECT_EQ(Campo<TEdicao>("edtBairro")->text(), "CENTRO");
    EXPECT_EQ(Campo<TEdicao>("edtCidade")->text(), "BRASILIA");
    EXPECT_EQ(Campo<TMaskEdicao>("edtCEP")->Valor(), "70040010");
    EXPECT_EQ(Lista("cmbUF")->Codigo(), "DF");
    EXPECT_EQ(Campo<TEdicao>("edtTelefone")->text(), "33221100");
    EXPECT_EQ(Lista("cmbCNAE")->Codigo(), "");
    EXPECT_TRUE(m_Gravador.Dialogos().empty());

    Escolher(Lista("cmbFPAS"), "515");
    Digitar(Lista("cmbCNAE"), "0111301");
    Escolher(Lista("cmbSimples"), "1");
    // Saving asks a question whose text begins with 100035, then reports 100078.
    m_Frame->BotaoSalvar()->click();
    ASSERT_FALSE(m_Gravador.Dialogos().empty());
    EXPECT_TRUE(m_Gravador.Dialogos().front().texto.startsWith("100035"));
    EXPECT_EQ(UltimaMensagem(), "100078");
    EXPECT_FALSE(m_Frame->EmEdicao());
    // The responsible row is marked "A", and no row is added, so the count stays at two.
    EXPECT_EQ(EstadoEmpresa(kResponsavel), "A");
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG02_EMPRESA"), 2)
        << "no new row: the responsible row became a company";

    EXPECT_EQ(Arvore().Registros()[0].tipo, u'A') << "the root shows a responsible party that is a company";
    // Reading the last update as -1 when the list is empty makes the ASSERT fail cleanly instead
    // of calling back() on an empty vector.
    const int no = m_Janela.atualizacoes.empty() ? -1 : m_Janela.atualizacoes.back();
    ASSERT_EQ(no, 2);
    EXPECT_EQ(Arvore().Registros()[2].texto, "ESCRITORIO CONTABIL");
    EXPECT_EQ(Arvore().Registros()[2].tipo, u'A');
    EXPECT_EQ(Arvore().Registros()[2].nivel, 1);
}

TEST_F(TfrmCadastroEmpresaTest, AFailedCheckShowsThePrefixedMessageAndFocusesItsField) {
    NovaNaRaiz();
    PreencherValida("33444555000181");
    // Only the CEP is made wrong: 70000000 gives 100101 and puts focus on that field, and the
    // frame stays in editing.
    Digitar(Campo<TMaskEdicao>("edtCEP"), "70000000");
    m_Frame->BotaoSalvar()->click();
    EXPECT_EQ(UltimaMensagem(), "100101");
    EXPECT_TRUE(Campo<TMaskEdicao>("edtCEP")->hasFocus());
    EXPECT_TRUE(m_Frame->EmEdicao());

    // The CEP is fixed and DDD is set to one digit, so the checks report one field per save: DDD
    // now gives 100024.
    Digitar(Campo<TEdicao>("edtDDD"), "1");
    Digitar(Campo<TMaskEdicao>("edtCEP"), "74000100");
    m_Frame->BotaoSalvar()->click();
    EXPECT_EQ(UltimaMensagem(), "100024");
    EXPECT_TRUE(Campo<TEdicao>("edtDDD")->hasFocus());

    Digitar(Campo<TEdicao>("edtDDD"), "62");
    m_Frame->BotaoSalvar()->click();
    EXPECT_EQ(UltimaMensagem(), "100078");
    // A new company that was not the responsible party is stored as "E".
    EXPECT_EQ(EstadoEmpresa(33444555000181), "E");
    const int no = m_Janela.atualizacoes.empty() ? -1 : m_Janela.atualizacoes.back();
    ASSERT_EQ(no, 2) << "after COMERCIAL MODELO in name order";
    EXPECT_EQ(Arvore().Registros()[2].texto, "INDUSTRIA NOVA LTDA");
    EXPECT_EQ(Arvore().Registros()[2].inscricao, 33444555000181);
}

TEST_F(TfrmCadastroEmpresaTest, TheKeyOfARegisteredCompanyIsRefusedAndEmptied) {
    NovaNaRaiz();
    Escolher(Lista("cmbTipoInscricao"), "1");
    // This key already belongs to a company in the fixture's register, so leaving the field
    // refuses it with 100207, empties the field and keeps focus there.
    Digitar(Campo<TMaskEdicao>("edtInscricao"), "11222333000181");
    Sair(Campo<TMaskEdicao>("edtInscricao"));
    EXPECT_EQ(UltimaMensagem(), "100207");
    EXPECT_EQ(Campo<TMaskEdicao>("edtInscricao")->Valor(), "");
    EXPECT_TRUE(Campo<TMaskEdicao>("edtInscricao")->hasFocus());
}

TEST_F(TfrmCadastroEmpresaTest, AlterationKeepsTheKeyAndRenamesTheNode) {
    // Record 1 is COMERCIAL MODELO LTDA; showing it puts the frame in consultation with its fields
    // disabled.
    m_Frame->Exibir(Arvore().Registros()[1]);
    EXPECT_EQ(Campo<TEdicao>("edtRazaoSocial")->text(), "COMERCIAL MODELO LTDA");
    EXPECT_EQ(Lista("cmbCNAE")->Codigo(), "4711302");
    EXPECT_EQ(Lista("cmbFPAS")->Codigo(), "515");
    EXPECT_FALSE(Campo<TEdicao>("edtRazaoSocial")->isEnabled()) << "consultation";

    m_Frame->BotaoAlterar()->click();
    EXPECT_EQ(TFramePadrao::ModoEdicao(), TFramePadrao::Alteracao);
    // During an alteration the inscription and its type are locked, and focus goes to the name.
    EXPECT_FALSE(Campo<TMaskEdicao>("edtInscricao")->isEnabled());
    EXPECT_FALSE(Lista("cmbTipoInscricao")->isEnabled());
    EXPECT_TRUE(Campo<TEdicao>("edtRazaoSocial")->hasFocus());
    // Navigation is turned off when editing starts and back on after the save.
    EXPECT_EQ(m_Janela.navegacao, std::vector<bool>{false});
    Digitar(Campo<TEdicao>("edtRazaoSocial"), "COMERCIAL MODELO SA");
    m_Frame->BotaoSalvar()->click();
    EXPECT_EQ(UltimaMensagem(), "100001");
    EXPECT_EQ(Arvore().Registros()[1].texto, "COMERCIAL MODELO SA");
    EXPECT_EQ(m_Janela.navegacao.back(), true);
    // The new-worker button delegates to the window, which counts the request.
    m_Frame->findChild<QPushButton*>("btnNovoTrabalhador")->click();
    EXPECT_EQ(m_Janela.novosTrabalhadores, 1);
}

TEST_F(TfrmCadastroEmpresaTest, DeletingACompanyWithWorkersAsksFirst) {
    Banco().Execute("INSERT INTO SFGTBG03_EMPREGADO (NU_PIS, NO_EMPREGADO) VALUES (12345678919, 'ANA')");
    // The bond is inserted with IC_ESTADO_MOVIMENTO 0, and the tree is rebuilt so the company
    // gains the bond's node.
    Banco().Execute("INSERT INTO SFGTBG04_VINCULO_EMPREGATICIO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
                    "NU_CATEGORIA, DT_ADMISSAO_VINCULO, IC_ESTADO_MOVIMENTO) VALUES (1, ?, 12345678919, 1, "
                    "'2005-03-01', 0)",
                    {kEmpresa});
    ASSERT_TRUE(Arvore().Construir());
    m_Frame->Exibir(Arvore().Registros()[1]);

    // Answering Não to the default-No question 100002 keeps the company, and all three tree
    // records remain.
    m_Gravador.DefinirResposta(TBotaoMensagem::ResultadoNao);
    m_Frame->BotaoExcluir()->click();
    EXPECT_EQ(UltimaMensagem(), "100002");
    EXPECT_EQ(m_Gravador.Dialogos().back().botaoPadrao, 1) << "No is the default";
    EXPECT_EQ(EstadoEmpresa(kEmpresa), "E");
    EXPECT_EQ(Arvore().QuantidadeRegistros(), 3);

    // With the bond's IC_ESTADO_MOVIMENTO set to 1, the same click gives 100446.
    Banco().Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 1");
    m_Frame->BotaoExcluir()->click();
    EXPECT_EQ(UltimaMensagem(), "100446");

    // Answering Sim deletes the company and its bond, shows 100068, leaves only the root in the
    // tree and ends with an update of record 0.
    m_Gravador.DefinirResposta(TBotaoMensagem::ResultadoSim);
    m_Frame->BotaoExcluir()->click();
    EXPECT_EQ(UltimaMensagem(), "100068");
    EXPECT_EQ(EstadoEmpresa(kEmpresa), "");
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM SFGTBG04_VINCULO_EMPREGATICIO"), 0);
    EXPECT_EQ(Arvore().QuantidadeRegistros(), 1) << "the company's node and its bond's are gone";
    EXPECT_EQ(m_Janela.atualizacoes.back(), 0);
}

} // namespace
