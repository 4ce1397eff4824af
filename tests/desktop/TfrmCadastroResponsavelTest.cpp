/*
 * Drives the responsible-party registration frame through the desktop fixture's database, tree and
 * recording window. SetUp builds the frame on the fixture's window and shows it, and TearDown
 * destroys it before the fixture's own teardown. Campo finds a named child widget of the frame and
 * reports a missing one as a test failure. The first test empties the company table and types a
 * first registration through the field filters, saving once with a refused e-mail and once more
 * with an accepted one. The second test shows the existing root, alters it and checks that the
 * tree's node is renamed.
 */
#include "TFixturaCadastroDesktop.h"

#include "TEdicao.h"
#include "TListaSuspensa.h"
#include "TMaskEdicao.h"
#include "TfrmCadastroResponsavel.h"

#include <QPushButton>
#include <QSignalSpy>

namespace {

class TfrmCadastroResponsavelTest : public TFixturaCadastroDesktop {
protected:
    void SetUp() override {
        TFixturaCadastroDesktop::SetUp();
        // The frame gets the fixture's recording window, whose atualizacoes and novasEmpresas
        // counters the tests read afterwards.
        m_Frame = std::make_unique<TfrmCadastroResponsavel>(&m_Janela);
        Mostrar(*m_Frame);
    }
    void TearDown() override {
        // The frame is destroyed first, while the window and database it was built on still exist.
        m_Frame.reset();
        TFixturaCadastroDesktop::TearDown();
    }
    template <typename T> T* Campo(const char* nome) {
        T* campo = m_Frame->findChild<T*>(QLatin1String(nome));
        // EXPECT_NE rather than ASSERT_NE, because a fatal assertion cannot return a value from
        // this helper; the field name is streamed into the failure text.
        EXPECT_NE(campo, nullptr) << nome;
        return campo;
    }

    std::unique_ptr<TfrmCadastroResponsavel> m_Frame;
};

TEST_F(TfrmCadastroResponsavelTest, TheFirstRegistrationBuildsTheTree) {
    // With no company rows the tree starts empty, so the save below has to create its single root.
    Banco().Execute("DELETE FROM SFGTBG02_EMPRESA");
    // Counts RegistroSalvo emissions: it must stay 0 after the refused save and reach 1 after the
    // accepted one.
    QSignalSpy salvo(m_Frame.get(), &TfrmCadastroResponsavel::RegistroSalvo);
    m_Frame->NovoRegistro();
    EXPECT_FALSE(m_Frame->BotaoExcluir()->isVisible()) << "the responsible party is never deleted here";
    Escolher(Campo<TListaSuspensa>("cmbTipoInscricao"), "1");
    Digitar(Campo<TMaskEdicao>("edtInscricao"), "33444555000181");
    Digitar(Campo<TEdicao>("edtRazaoSocial"), "CONTABILIDADE PRIMEIRA");
    Digitar(Campo<TEdicao>("edtContato"), QString::fromUtf8("José 2"));
    EXPECT_EQ(Campo<TEdicao>("edtContato")->text(), "JOSE ")
        << "the contact takes upper-case letters and blanks only, accents dropped";
    // Worked example: "ª", "&" and "." are dropped and the accents removed, while both blanks
    // around "&" stay, which leaves two blanks between 1 and CIA.
    Digitar(Campo<TEdicao>("edtRazaoSocial"), QString::fromUtf8("contábil 1ª & cia."));
    EXPECT_EQ(Campo<TEdicao>("edtRazaoSocial")->text(), "CONTABIL 1  CIA")
        << "a corporate name keeps its digits";
    // Retyped as plain text so that the saved root shows exactly this name.
    Digitar(Campo<TEdicao>("edtRazaoSocial"), "CONTABILIDADE PRIMEIRA");
    Digitar(Campo<TEdicao>("edtDDD"), "61");
    Digitar(Campo<TEdicao>("edtTelefone"), "33334444");
    Digitar(Campo<TEdicao>("edtLogradouro"), "QUADRA 1 BLOCO A");
    Digitar(Campo<TEdicao>("edtBairro"), "ASA NORTE");
    Digitar(Campo<TMaskEdicao>("edtCEP"), "70040010");
    Digitar(Campo<TEdicao>("edtCidade"), "BRASILIA");
    Escolher(Campo<TListaSuspensa>("cmbUF"), "DF");

    // This address is refused: the save stops at 000065, moves focus to the e-mail field and emits
    // nothing.
    Digitar(Campo<TEdicao>("edtEmail"), "contato@primeira");
    m_Frame->BotaoSalvar()->click();
    EXPECT_EQ(UltimaMensagem(), "000065");
    EXPECT_TRUE(Campo<TEdicao>("edtEmail")->hasFocus());
    EXPECT_EQ(salvo.count(), 0);

    // Clears the recorded dialogs, so front() below is the first dialog of the second save and not
    // one left from the refused save.
    m_Gravador.Limpar();
    Digitar(Campo<TEdicao>("edtEmail"), "contato@primeira.com.br");
    m_Frame->BotaoSalvar()->click();
    ASSERT_FALSE(m_Gravador.Dialogos().empty());
    EXPECT_TRUE(m_Gravador.Dialogos().front().texto.startsWith("000035"));
    EXPECT_EQ(UltimaMensagem(), "000078");
    EXPECT_EQ(salvo.count(), 1);
    EXPECT_EQ(EstadoEmpresa(33444555000181), "R");
    ASSERT_EQ(Arvore().QuantidadeRegistros(), 1);
    EXPECT_EQ(Arvore().Registros()[0].texto, "CONTABILIDADE PRIMEIRA");
    // 0 is the index of the new root, the last node the window was told to update.
    EXPECT_EQ(m_Janela.atualizacoes.back(), 0);
    EXPECT_FALSE(m_Frame->BotaoExcluir()->isVisible());
}

TEST_F(TfrmCadastroResponsavelTest, AlterationShowsTheFirstFailureAndRenamesTheRoot) {
    // Without the deletion of the first test, node 0 is the fixture's existing root.
    m_Frame->Exibir(Arvore().Registros()[0]);
    EXPECT_EQ(Campo<TEdicao>("edtRazaoSocial")->text(), "ESCRITORIO CONTABIL");
    EXPECT_EQ(Campo<TMaskEdicao>("edtInscricao")->Valor(), "12345678000195");
    m_Frame->BotaoAlterar()->click();
    Digitar(Campo<TEdicao>("edtEmail"), "sem arroba.com");
    m_Frame->BotaoSalvar()->click();
    EXPECT_EQ(UltimaMensagem(), "000065");
    EXPECT_TRUE(Campo<TEdicao>("edtEmail")->hasFocus());

    // An empty e-mail passes the check, so only the name change is saved, with message 000001.
    Digitar(Campo<TEdicao>("edtEmail"), "");
    Digitar(Campo<TEdicao>("edtRazaoSocial"), "ESCRITORIO CONTABIL CENTRAL");
    m_Frame->BotaoSalvar()->click();
    EXPECT_EQ(UltimaMensagem(), "000001");
    EXPECT_EQ(Arvore().Registros()[0].texto, "ESCRITORIO CONTABIL CENTRAL");
    EXPECT_EQ(Arvore().Responsavel().estado, "R");
    // The button is found by object name. Its click reaches the window, which counts it in
    // novasEmpresas.
    m_Frame->findChild<QPushButton*>("btnNovaEmpresa")->click();
    EXPECT_EQ(m_Janela.novasEmpresas, 1);
}

} // namespace
