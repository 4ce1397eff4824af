/*
 * Tests TCadastroResponsavel with a recording presenter that keeps every dialog and answers
 * questions as told. Each test fills a valid TResponsavel with Preencher under kCNPJ2 and builds
 * its own TArvore, so a tree's life can mark a session. The tests check the order of field
 * validation, that a save from a new session updates the party's existing row, and that a caller
 * which already asked its question is not asked again.
 */
#include "TCadastroResponsavel.h"
#include "TApresentadorGravador.h"
#include "TArvore.h"
#include "TBancoTeste.h"
#include "TDadosCadastro.h"
#include "TEndereco.h"
#include "TResponsavel.h"
#include "TUtilitarios.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class TCadastroResponsavelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Presenter and database are set on m_Utilitarios before each test builds a
        // TCadastroResponsavel from it. Yes is the default answer.
        m_Utilitarios.DefinirApresentador(&m_Gravador);
        m_Utilitarios.DefinirBanco(&banco());
        m_Gravador.DefinirResposta(TBotaoMensagem::ResultadoSim);
    }
    TIbxUtils& banco() { return m_Teste.Banco(); }

    void Preencher(TResponsavel& responsavel) {
        responsavel.DefinirTipoInscricao(1);
        responsavel.DefinirInscricao(TDadosCadastro::kCNPJ2);
        responsavel.DefinirRazaoSocial(QStringLiteral("ESCRITORIO CONTABIL"));
        responsavel.DefinirContato(QStringLiteral("MARIA SOUZA"));
        responsavel.DefinirDDD(QStringLiteral("11"));
        responsavel.DefinirTelefone(QStringLiteral("32145678"));
        responsavel.DefinirEmail(QStringLiteral("maria@escritorio.com.br"));
        responsavel.Endereco().DefinirLogradouro(QStringLiteral("AVENIDA PAULISTA 1000"));
        responsavel.Endereco().DefinirBairro(QStringLiteral("BELA VISTA"));
        responsavel.Endereco().DefinirCEP(QStringLiteral("01310100"));
        responsavel.Endereco().DefinirLocalidade(QStringLiteral("SAO PAULO"));
        responsavel.Endereco().DefinirUF(QStringLiteral("SP"));
    }
    int Linhas(const QString& estado) {
        // Counts company-table rows in a state. The tests expect a saved responsible party to
        // appear as one 'R' row.
        return banco()
            .Query("SELECT COUNT(*) AS N FROM SFGTBG02_EMPRESA WHERE IC_ESTADO_EMPRESA = ?", {estado})
            ->Campo("N")
            .AsInteger();
    }

    TBancoTeste m_Teste;
    TApresentadorGravador m_Gravador;
    TUtilitarios m_Utilitarios;
};

TEST_F(TCadastroResponsavelTest, ChecksRunInEntryOrder) {
    TArvore arvore(&banco());
    TCadastroResponsavel cadastro(m_Utilitarios, &banco(), &arvore);
    struct Caso {
        std::function<void(TResponsavel&)> estragar;
        QString campo;
        QString mensagem;
    };
    // Cases that break two fields show which check runs first: contact before DDD, and email
    // before UF. The two contact cases give different codes.
    const std::vector<Caso> casos = {
        {[](TResponsavel& r) { r.DefinirTipoInscricao(0); }, "tipo", "000129"},
        {[](TResponsavel& r) { r.DefinirContato("MARIA 2"); }, "contato", "000097"},
        {[](TResponsavel& r) {
             r.DefinirContato("MARIAAA");
             r.DefinirDDD("1");
         },
         "contato", "000177"},
        {[](TResponsavel& r) {
             r.DefinirEmail("maria@@x.com");
             r.Endereco().DefinirUF("");
         },
         "email", "000065"},
        {[](TResponsavel& r) { r.Endereco().DefinirUF(""); }, "uf", "000132"},
    };
    for (const Caso& caso : casos) {
        TResponsavel responsavel(&banco(), &arvore);
        Preencher(responsavel);
        caso.estragar(responsavel);
        m_Gravador.Limpar();
        EXPECT_EQ(cadastro.ValidarCampos(responsavel), caso.campo) << caso.mensagem.toStdString();
        // Every case here fails, so each must show exactly one dialog.
        ASSERT_EQ(m_Gravador.Dialogos().size(), 1u);
        EXPECT_TRUE(m_Gravador.Dialogos()[0].texto.startsWith(caso.mensagem + " - "))
            << m_Gravador.Dialogos()[0].texto.toStdString();
    }
}

TEST_F(TCadastroResponsavelTest, LaterSavesMoveTheRoleEvenWhenTheTreeWasNeverBuilt) {
    {
        // A first session saves the party with true and gets 000078. The end of the block destroys
        // its tree and cadastro.
        TArvore arvore(&banco());
        TCadastroResponsavel cadastro(m_Utilitarios, &banco(), &arvore);
        TResponsavel responsavel(&banco(), &arvore);
        Preencher(responsavel);
        EXPECT_EQ(cadastro.Salvar(responsavel, true), TResultadoCadastro::Gravado);
        EXPECT_TRUE(m_Gravador.Dialogos().back().texto.startsWith("000078 - "));
    }
    // A new session (the command line): the tree knows no responsible party yet.
    TArvore arvore(&banco());
    TCadastroResponsavel cadastro(m_Utilitarios, &banco(), &arvore);
    TResponsavel responsavel(&banco(), &arvore);
    Preencher(responsavel);
    responsavel.DefinirRazaoSocial(QStringLiteral("ESCRITORIO CONTABIL NOVO"));
    // The fresh tree was never built, yet a save with false still updates the stored row and shows
    // 000001.
    EXPECT_EQ(cadastro.Salvar(responsavel, false), TResultadoCadastro::Gravado);
    EXPECT_TRUE(m_Gravador.Dialogos().back().texto.startsWith("000001 - "));
    EXPECT_EQ(Linhas("R"), 1) << "the party's own row was updated, no second responsible row";
    // The query has no WHERE clause and reads the first row. With a single row in the table, that
    // row is the party's.
    EXPECT_EQ(
        banco().Query("SELECT NO_RAZAO_SOCIAL FROM SFGTBG02_EMPRESA")->Campo("NO_RAZAO_SOCIAL").AsString(),
        "ESCRITORIO CONTABIL NOVO");
}

// The first-run window asks 0035 before the save: the save itself then asks nothing, and a
// refused check still stops it.
TEST_F(TCadastroResponsavelTest, ACallerThatAskedItselfIsNotAskedAgain) {
    TArvore arvore(&banco());
    TCadastroResponsavel cadastro(m_Utilitarios, &banco(), &arvore);
    TResponsavel responsavel(&banco(), &arvore);
    Preencher(responsavel);
    responsavel.Endereco().DefinirUF(QString());
    // A third argument of false means the caller has already asked its question. An empty UF still
    // refuses the save and nothing is written.
    EXPECT_EQ(cadastro.Salvar(responsavel, true, false), TResultadoCadastro::Recusado);
    EXPECT_EQ(Linhas("R"), 0);

    m_Gravador.Limpar();
    m_Gravador.DefinirResposta(TBotaoMensagem::ResultadoNao); // a question would refuse the save
    responsavel.Endereco().DefinirUF(QStringLiteral("SP"));
    // The only dialog is 000078, so no question was shown even though the answer was set to No.
    EXPECT_EQ(cadastro.Salvar(responsavel, true, false), TResultadoCadastro::Gravado);
    ASSERT_EQ(m_Gravador.Dialogos().size(), 1u);
    EXPECT_TRUE(m_Gravador.Dialogos()[0].texto.startsWith("000078 - "));
    EXPECT_EQ(Linhas("R"), 1);
}

} // namespace
