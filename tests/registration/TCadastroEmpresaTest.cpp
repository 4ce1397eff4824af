/*
 * Tests TCadastroEmpresa with a recording presenter in place of real dialogs. m_Gravador keeps
 * each message's text, buttons, type and default button, and answers questions with the reply set
 * by DefinirResposta, which is Yes unless a test changes it. Each test fills a TEmpresa with
 * Preencher, breaks it, saves it or deletes it, and then checks the result, the code prefix of
 * each dialog, and the row state read back with Estado.
 */
#include "TApresentadorGravador.h"
#include "TArvore.h"
#include "TBancoTeste.h"
#include "TCadastroEmpresa.h"
#include "TDadosCadastro.h"
#include "TEmpresa.h"
#include "TEndereco.h"
#include "TUtilitarios.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class TCadastroEmpresaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Presenter and database are set on m_Utilitarios before each test body builds a
        // TCadastroEmpresa from it. Yes is the default answer, so saves and deletions go through
        // unless a test sets No.
        m_Utilitarios.DefinirApresentador(&m_Gravador);
        m_Utilitarios.DefinirBanco(&banco());
        m_Gravador.DefinirResposta(TBotaoMensagem::ResultadoSim);
    }
    TIbxUtils& banco() { return m_Teste.Banco(); }

    // A company that passes every check.
    void Preencher(TEmpresa& empresa) {
        empresa.DefinirTipoInscricao(1);
        empresa.DefinirInscricao(TDadosCadastro::kCNPJ1);
        empresa.DefinirRazaoSocial(QStringLiteral("EMPRESA MODELO LTDA"));
        empresa.Endereco().DefinirLogradouro(QStringLiteral("RUA DAS FLORES 10"));
        empresa.Endereco().DefinirBairro(QStringLiteral("CENTRO"));
        empresa.Endereco().DefinirCEP(QStringLiteral("70040010"));
        empresa.Endereco().DefinirLocalidade(QStringLiteral("BRASILIA"));
        empresa.Endereco().DefinirUF(QStringLiteral("DF"));
        empresa.DefinirDDD(QStringLiteral("61"));
        empresa.DefinirTelefone(QStringLiteral("33334444"));
        empresa.DefinirCNAE(QStringLiteral("0111301"));
        empresa.DefinirFPAS(QStringLiteral("515"));
        empresa.DefinirSimples(1);
    }
    QString Estado(const QString& inscricao) {
        auto linha = banco().Query("SELECT IC_ESTADO_EMPRESA FROM SFGTBG02_EMPRESA WHERE NU_INSCRICAO = ?",
                                   {inscricao.toLongLong()});
        // Returns an empty string when no row has this inscription, so "" means the company is not
        // stored.
        return linha->Vazio() ? QString() : linha->Campo("IC_ESTADO_EMPRESA").AsString();
    }

    TBancoTeste m_Teste;
    TApresentadorGravador m_Gravador;
    TUtilitarios m_Utilitarios;
    // Declared after m_Teste, so the database exists when the tree is built from it, because
    // members initialize in declaration order.
    TArvore m_Arvore{&m_Teste.Banco()};
};

TEST_F(TCadastroEmpresaTest, ChecksRunInEntryOrderAndShowTheFirstFailureWithThePrefix) {
    struct Caso {
        std::function<void(TEmpresa&)> estragar;
        QString campo;
        QString mensagem;
    };
    // Each case breaks a valid company in one way. The expected field is what ValidarCampos
    // returns, and the code must open the single error dialog. The last case breaks nothing and
    // expects an empty field and no dialog.
    const std::vector<Caso> casos = {
        {[](TEmpresa& e) { e.DefinirTipoInscricao(3); }, "tipo", "100129"},
        {[](TEmpresa& e) { e.DefinirInscricao("11222333000182"); }, "inscricao", "100021"},
        {[](TEmpresa& e) { e.DefinirRazaoSocial("EMPRESA  DUPLA"); }, "razao", "100177"},
        // Street before CEP: both wrong shows the street.
        {[](TEmpresa& e) { e.Endereco().DefinirLogradouro(""); e.Endereco().DefinirCEP("1"); }, "logradouro", "100096"},
        {[](TEmpresa& e) { e.Endereco().DefinirBairro("CENTRO!"); }, "bairro", "100095"},
        {[](TEmpresa& e) { e.Endereco().DefinirCEP("70000000"); }, "cep", "100101"},
        {[](TEmpresa& e) { e.Endereco().DefinirLocalidade(" BRASILIA"); }, "cidade", "100094"},
        {[](TEmpresa& e) { e.Endereco().DefinirUF("XX"); }, "uf", "100133"},
        {[](TEmpresa& e) { e.DefinirDDD("1"); }, "ddd", "100024"},
        {[](TEmpresa& e) { e.DefinirTelefone("12"); }, "telefone", "100128"},
        {[](TEmpresa& e) { e.DefinirCNAE(""); }, "cnae", "100019"},
        {[](TEmpresa& e) { e.DefinirCNAE("9999999"); }, "cnae", "100140"},
        {[](TEmpresa& e) { e.DefinirFPAS(""); }, "fpas", "100070"},
        {[](TEmpresa& e) { e.DefinirFPAS("868"); }, "fpas", "100226"},
        {[](TEmpresa& e) { e.DefinirSimples(0); }, "simples", "100125"},
        {[](TEmpresa& e) { e.DefinirSimples(9); }, "simples", "100213"},
        {[](TEmpresa&) {}, "", ""},
    };
    TCadastroEmpresa cadastro(m_Utilitarios, &banco(), &m_Arvore);
    for (const Caso& caso : casos) {
        // A fresh company per case keeps one case's damage out of the next. Limpar drops earlier
        // dialogs, so the size check counts only this validation.
        TEmpresa empresa(&banco(), &m_Arvore);
        Preencher(empresa);
        caso.estragar(empresa);
        m_Gravador.Limpar();
        EXPECT_EQ(cadastro.ValidarCampos(empresa), caso.campo) << caso.mensagem.toStdString();
        if (caso.mensagem.isEmpty()) {
            EXPECT_TRUE(m_Gravador.Dialogos().empty());
        } else {
            ASSERT_EQ(m_Gravador.Dialogos().size(), 1u) << caso.mensagem.toStdString();
            EXPECT_TRUE(m_Gravador.Dialogos()[0].texto.startsWith(caso.mensagem + " - "))
                << m_Gravador.Dialogos()[0].texto.toStdString();
            EXPECT_EQ(m_Gravador.Dialogos()[0].tipo, TTipoMensagem::Erro);
        }
    }
}

TEST_F(TCadastroEmpresaTest, SaveAsksFirstAndRefusesAKeyThatHoldsACompany) {
    TCadastroEmpresa cadastro(m_Utilitarios, &banco(), &m_Arvore);
    TEmpresa empresa(&banco(), &m_Arvore);
    Preencher(empresa);

    // With the answer No, the Yes/No question 100035 is shown and nothing is written.
    m_Gravador.DefinirResposta(TBotaoMensagem::ResultadoNao);
    EXPECT_EQ(cadastro.Salvar(empresa, true), TResultadoCadastro::Cancelado);
    EXPECT_EQ(Estado(TDadosCadastro::kCNPJ1), "") << "nothing written after No";
    ASSERT_FALSE(m_Gravador.Dialogos().empty());
    EXPECT_TRUE(m_Gravador.Dialogos().back().texto.startsWith("100035 - "));
    EXPECT_EQ(m_Gravador.Dialogos().back().botoes, TBotaoMensagem::Sim | TBotaoMensagem::Nao);

    m_Gravador.DefinirResposta(TBotaoMensagem::ResultadoSim);
    m_Gravador.Limpar();
    // With Yes, the row is written in state "E" and the last dialog is 100078.
    EXPECT_EQ(cadastro.Salvar(empresa, true), TResultadoCadastro::Gravado);
    EXPECT_EQ(Estado(TDadosCadastro::kCNPJ1), "E");
    EXPECT_TRUE(m_Gravador.Dialogos().back().texto.startsWith("100078 - "));

    m_Gravador.Limpar();
    TEmpresa outra(&banco(), &m_Arvore);
    Preencher(outra);
    // A second company with the same key is refused with only 100207, so no question comes before
    // the refusal.
    EXPECT_EQ(cadastro.Salvar(outra, true), TResultadoCadastro::Recusado);
    ASSERT_EQ(m_Gravador.Dialogos().size(), 1u);
    EXPECT_TRUE(m_Gravador.Dialogos()[0].texto.startsWith("100207 - "));

    empresa.DefinirRazaoSocial("EMPRESA MODELO SA");
    // After a name change, saving the stored company with false succeeds with 100001. Dialogs were
    // not cleared, so back() is the newest one.
    EXPECT_EQ(cadastro.Salvar(empresa, false), TResultadoCadastro::Gravado);
    EXPECT_TRUE(m_Gravador.Dialogos().back().texto.startsWith("100001 - "));
}

TEST_F(TCadastroEmpresaTest, DeleteAsksTheQuestionThatFitsTheCompany) {
    TCadastroEmpresa cadastro(m_Utilitarios, &banco(), &m_Arvore);
    TEmpresa empresa(&banco(), &m_Arvore);
    Preencher(empresa);
    ASSERT_EQ(cadastro.Salvar(empresa, true), TResultadoCadastro::Gravado);
    const qint64 inscricao = TDadosCadastro::kCNPJ1.toLongLong();

    struct Caso {
        QString preparo;
        QString pergunta;
    };
    m_Gravador.DefinirResposta(TBotaoMensagem::ResultadoNao);
    m_Gravador.Limpar();
    // The deletion question depends on the company: 100036 with no bond, 100002 once a bond
    // exists, and 100446 once its movement state is 1. No cancels each of them and the row stays
    // in "E".
    EXPECT_EQ(cadastro.Excluir(empresa), TResultadoCadastro::Cancelado);
    EXPECT_TRUE(m_Gravador.Dialogos().back().texto.startsWith("100036 - "));
    EXPECT_EQ(m_Gravador.Dialogos().back().botaoPadrao, 1) << "No is the default of a deletion";

    TDadosCadastro::InserirVinculo(banco(), 1, inscricao, 12345678919);
    EXPECT_EQ(cadastro.Excluir(empresa), TResultadoCadastro::Cancelado);
    EXPECT_TRUE(m_Gravador.Dialogos().back().texto.startsWith("100002 - "));

    // The UPDATE has no WHERE clause, but the single bond inserted above is the only row it can
    // touch.
    banco().Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 1");
    EXPECT_EQ(cadastro.Excluir(empresa), TResultadoCadastro::Cancelado);
    EXPECT_TRUE(m_Gravador.Dialogos().back().texto.startsWith("100446 - "));
    EXPECT_EQ(Estado(TDadosCadastro::kCNPJ1), "E");

    m_Gravador.DefinirResposta(TBotaoMensagem::ResultadoSim);
    // With Yes, both the company row and its bond are removed and 100068 is shown.
    EXPECT_EQ(cadastro.Excluir(empresa), TResultadoCadastro::Gravado);
    EXPECT_TRUE(m_Gravador.Dialogos().back().texto.startsWith("100068 - "));
    EXPECT_EQ(Estado(TDadosCadastro::kCNPJ1), "");
    EXPECT_EQ(banco().Query("SELECT COUNT(*) AS N FROM SFGTBG04_VINCULO_EMPREGATICIO")->Campo("N").AsInteger(), 0);
}

TEST_F(TCadastroEmpresaTest, TheInscriptionOfANewCompanyIsCheckedWhenTheUserLeavesIt) {
    // A row in state 'R' under kCNPJ2 stands for the responsible party.
    banco().Execute(
        "INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, DE_LOGRADOURO, "
        "NO_BAIRRO, NU_CEP, NO_LOCALIDADE, SG_UF, NU_DDD, NU_TELEFONE, IC_ESTADO_EMPRESA) "
        "VALUES (1, ?, 'ESCRITORIO CONTABIL', 'RUA UM 1', 'CENTRO', 70040010, 'BRASILIA', 'DF', 61, "
        "33221100, 'R')",
        {TDadosCadastro::kCNPJ2.toLongLong()});
    TCadastroEmpresa cadastro(m_Utilitarios, &banco(), &m_Arvore);
    using TInscricao = TCadastroEmpresa::TInscricaoInformada;

    TEmpresa empresa(&banco(), &m_Arvore);
    Preencher(empresa);
    // kCNPJ1 is not stored yet, so it is free.
    EXPECT_EQ(cadastro.ConferirInscricao(empresa), TInscricao::Livre);
    empresa.DefinirTipoInscricao(0);
    empresa.DefinirInscricao(TDadosCadastro::kCNPJ2);
    EXPECT_EQ(cadastro.ConferirInscricao(empresa), TInscricao::Livre) << "no type chosen";
    EXPECT_TRUE(m_Gravador.Dialogos().empty());

    // The responsible party's key brings its name, telephone and address; the company's own
    // codes are emptied.
    empresa.DefinirTipoInscricao(1);
    // With false, the responsible party is recognized but nothing is copied into the company.
    EXPECT_EQ(cadastro.ConferirInscricao(empresa, false), TInscricao::Responsavel);
    EXPECT_EQ(empresa.RazaoSocial(), "EMPRESA MODELO LTDA") << "nothing copied when not asked";
    EXPECT_EQ(cadastro.ConferirInscricao(empresa), TInscricao::Responsavel);
    EXPECT_EQ(empresa.RazaoSocial(), "ESCRITORIO CONTABIL");
    EXPECT_EQ(empresa.Endereco().Logradouro(), "RUA UM 1");
    EXPECT_EQ(empresa.Endereco().Bairro(), "CENTRO");
    EXPECT_EQ(empresa.Endereco().CEP(), "70040010");
    EXPECT_EQ(empresa.Endereco().Localidade(), "BRASILIA");
    EXPECT_EQ(empresa.Endereco().UF(), "DF");
    EXPECT_EQ(empresa.DDD().toInt(), 61);
    EXPECT_EQ(empresa.Telefone(), "33221100");
    EXPECT_EQ(empresa.CNAE(), "");
    EXPECT_EQ(empresa.FPAS(), "");
    EXPECT_EQ(empresa.Simples(), 0);
    EXPECT_TRUE(m_Gravador.Dialogos().empty());

    // The UPDATE touches every row, and only the kCNPJ2 row exists here. In state 'A' that key
    // counts as a company, which refuses it with 100207.
    banco().Execute("UPDATE SFGTBG02_EMPRESA SET IC_ESTADO_EMPRESA = 'A'");
    EXPECT_EQ(cadastro.ConferirInscricao(empresa), TInscricao::Empresa);
    ASSERT_EQ(m_Gravador.Dialogos().size(), 1u);
    EXPECT_TRUE(m_Gravador.Dialogos()[0].texto.startsWith("100207 - "));
}

} // namespace
