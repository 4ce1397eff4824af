/*
 * Tests TResponsavel, the responsible party stored as a row of SFGTBG02_EMPRESA. The contact cases
 * run ValidarContato alone. The fixture starts from a party in state "R", recorded in a TArvore
 * and in the opening table, plus a company in state "E". Moves through AlterarResponsavel are then
 * checked by row states, the opening key and the tree. A party that is also a company has state
 * "A". TBancoComFalha fails one statement to show a failed move is undone entirely, tree included.
 */
#include "TResponsavel.h"
#include "TArvore.h"
#include "TBancoComFalha.h"
#include "TBancoTeste.h"
#include "TDadosCadastro.h"
#include "TEmpresa.h"
#include "TEndereco.h"

#include <gtest/gtest.h>

using namespace TDadosCadastro;

namespace {

// --- Contact name ---------------------------------------------------------------------------

struct CasoContato {
    // Input name, expected code, and the contact as read back after validation.
    const char* valor;
    const char* codigo; // nullptr: passes
    const char* armazenado;
};

// Digits, accented letters, a hyphen or an empty name give 0097 ("MARIA 111" ends with 0097). A
// letter three times in a row or a double space gives 0177. Blanks are trimmed on storage, but a
// leading blank still fails.
const CasoContato kCasosContato[] = {
    {"MARIA SILVA", nullptr, "MARIA SILVA"},
    {"Maria Silva", nullptr, "Maria Silva"},
    {"MARIA 2", "0097", "MARIA 2"},
    {"AAA", "0177", "AAA"}, // the name rule gives 0097, the repetition 0177 last
    {"MARIAAA", "0177", "MARIAAA"},
    {"maRiaaA", "0177", "maRiaaA"}, // compared without case
    {"MARIA  SILVA", "0177", "MARIA  SILVA"},
    {"", "0097", ""},
    {" MARIA", "0097", "MARIA"}, // stored back trimmed
    {"MARIA ", nullptr, "MARIA"},
    {"JOÃO", "0097", "JOÃO"},
    {"ANA-MARIA", "0097", "ANA-MARIA"},
    {"MARIA 111", "0097", "MARIA 111"},
};

// ValidarContato needs no database, so each case default-constructs TResponsavel.
class TContatoTest : public ::testing::TestWithParam<CasoContato> {};

TEST_P(TContatoTest, AllFourStepsRunAndTheLastNumberStays) {
    const CasoContato caso = GetParam();
    TResponsavel responsavel;
    responsavel.DefinirContato(QString::fromUtf8(caso.valor));
    // The result must agree with the code: true exactly when no code is set.
    EXPECT_EQ(responsavel.ValidarContato(), caso.codigo == nullptr) << caso.valor;
    EXPECT_EQ(responsavel.CodigoErro(), caso.codigo == nullptr ? "" : caso.codigo) << caso.valor;
    EXPECT_EQ(responsavel.Contato(), QString::fromUtf8(caso.armazenado));
}

INSTANTIATE_TEST_SUITE_P(Casos, TContatoTest, ::testing::ValuesIn(kCasosContato));

// --- Row-state moves ------------------------------------------------------------------------

class TResponsavelTest : public ::testing::Test {
protected:
    TIbxUtils& banco() { return m_Teste.Banco(); }

    // Sets the fields TResponsavel and TEmpresa share through TEstabelecimento, so one helper
    // serves both.
    static void Preencher(TEstabelecimento& estabelecimento, int tipo, qint64 numero, const QString& razao) {
        estabelecimento.DefinirTipoInscricao(tipo);
        estabelecimento.DefinirInscricao(QString::number(numero));
        estabelecimento.DefinirRazaoSocial(razao);
        estabelecimento.Endereco().DefinirLogradouro("RUA DOIS 20");
        estabelecimento.Endereco().DefinirBairro("ASA SUL");
        estabelecimento.Endereco().DefinirLocalidade("BRASILIA");
        estabelecimento.Endereco().DefinirCEP("70040010");
        estabelecimento.Endereco().DefinirUF("DF");
        estabelecimento.DefinirDDD("0061");
        estabelecimento.DefinirTelefone("33224455");
        estabelecimento.DefinirContato("MARIA");
        estabelecimento.DefinirEmail("maria@escritorio.com.br");
    }

    // The responsible party at K1 ("R", in the tree and the opening) and a company at K2 ("E").
    void SetUp() override {
        TResponsavel responsavel(&banco(), &m_Arvore);
        Preencher(responsavel, 1, m_K1, "ESCRITORIO");
        ASSERT_TRUE(responsavel.Incluir());
        // The opening is written with payment date 22 September 2010 and key K1.
        responsavel.DefinirDataPagamento(TDataHora::DeData(QDate(2010, 9, 22)));
        ASSERT_TRUE(responsavel.GravarAbertura());
        // The tree is given the party by hand (type 1, key K1, state "R"); a move to an
        // unregistered key starts from this record.
        m_Arvore.DefinirResponsavel({1, m_K1, "R"});

        // The company also gets CNAE, FPAS and Simples, which the "R" row leaves NULL; FPAS "507"
        // is read back later as NU_INSS.
        TEmpresa empresa(&banco(), &m_Arvore);
        Preencher(empresa, 1, m_K2, "EMPRESA DOIS");
        empresa.DefinirCNAE("0111301");
        empresa.DefinirFPAS("507");
        empresa.DefinirSimples(1);
        ASSERT_TRUE(empresa.Incluir());
    }

    // Returns the state letter of the row with that inscription, or an empty string when there is
    // none; tests use that to detect a deletion.
    QString Estado(qint64 numero) {
        auto linha =
            banco().Query("SELECT IC_ESTADO_EMPRESA FROM SFGTBG02_EMPRESA WHERE NU_INSCRICAO = ?", {numero});
        return linha->Vazio() ? QString() : linha->Campo("IC_ESTADO_EMPRESA").AsString();
    }
    // Reads the key of the single opening row kept by GravarAbertura.
    qint64 ChaveAbertura() {
        return banco()
            .Query("SELECT NU_INSCRICAO FROM SFGTBG01_ABERTURA_RECOLHIMENTO")
            ->Campo("NU_INSCRICAO")
            .AsInt64();
    }
    int ContarEstado(const char* estado) {
        return Contar(banco(), "SFGTBG02_EMPRESA", "IC_ESTADO_EMPRESA = ?", {estado});
    }

    TBancoTeste m_Teste;
    TArvore m_Arvore{&banco()};
    const qint64 m_K1 = kCNPJ1.toLongLong();
    const qint64 m_K2 = kCNPJ2.toLongLong();
    // A third valid CNPJ that no row holds.
    const qint64 m_K3 = CNPJValido(55000000000000);
};

TEST_F(TResponsavelTest, IncluirWritesAnRRowWithoutCompanyFields) {
    auto linha = banco().Query("SELECT * FROM SFGTBG02_EMPRESA WHERE NU_INSCRICAO = ?", {m_K1});
    EXPECT_EQ(linha->Campo("IC_ESTADO_EMPRESA").AsString(), "R");
    EXPECT_TRUE(linha->Campo("NU_SIMPLES").IsNull());
    EXPECT_TRUE(linha->Campo("NU_IBGE").IsNull());
    EXPECT_TRUE(linha->Campo("NU_INSS").IsNull());
    EXPECT_EQ(linha->Campo("NO_CONTATO").AsString(), "MARIA");
    // The DDD "0061" is stored as the number 61.
    EXPECT_EQ(linha->Campo("NU_DDD").AsInteger(), 61);

    TResponsavel lido(&banco(), &m_Arvore);
    ASSERT_TRUE(lido.ConsultarResponsavel());
    EXPECT_EQ(lido.Inscricao(), kCNPJ1);
    EXPECT_EQ(lido.Contato(), "MARIA");
    EXPECT_EQ(lido.Email(), "maria@escritorio.com.br");
    EXPECT_EQ(lido.Estado(), "R");
    EXPECT_EQ(lido.Endereco().Logradouro(), "RUA DOIS 20");
}

// Two responsible parties are never stored: a second root row is refused whatever the caller,
// with the party in state "R" or, once it is also a company, in state "A".
TEST_F(TResponsavelTest, IncluirRefusesASecondResponsibleParty) {
    for (const char* raiz : {"R", "A"}) {
        banco().Execute("UPDATE SFGTBG02_EMPRESA SET IC_ESTADO_EMPRESA = ? WHERE NU_INSCRICAO = ?",
                        {raiz, m_K1});
        // Both the current key and an unused one are refused, and the count stays at the fixture's
        // two rows.
        for (const qint64 numero : {m_K1, m_K3}) {
            TResponsavel segundo(&banco(), &m_Arvore);
            Preencher(segundo, 1, numero, "OUTRO ESCRITORIO");
            EXPECT_FALSE(segundo.Incluir()) << raiz << " " << numero;
            EXPECT_EQ(segundo.CodigoErro(), "0490") << raiz << " " << numero;
            EXPECT_EQ(Contar(banco(), "SFGTBG02_EMPRESA"), 2) << raiz << " " << numero;
        }
    }
    // Without a root row the first one is written.
    banco().Execute("DELETE FROM SFGTBG02_EMPRESA WHERE NU_INSCRICAO = ?", {m_K1});
    TResponsavel primeiro(&banco(), &m_Arvore);
    Preencher(primeiro, 1, m_K3, "NOVO ESCRITORIO");
    EXPECT_TRUE(primeiro.Incluir());
    EXPECT_EQ(Estado(m_K3), "R");
}

// The move to an unregistered key starts from the tree's record of the current party: when that
// record is missing (a stale tree) the move is refused rather than leaving two parties.
TEST_F(TResponsavelTest, MovingWithoutKnowingTheCurrentPartyIsRefused) {
    TArvore semResponsavel(&banco());
    TResponsavel responsavel(&banco(), &semResponsavel);
    Preencher(responsavel, 1, m_K3, "NOVO ESCRITORIO");
    EXPECT_FALSE(responsavel.AlterarResponsavel());
    EXPECT_EQ(responsavel.CodigoErro(), "0490");
    EXPECT_EQ(Estado(m_K3), "");
    EXPECT_EQ(ContarEstado("R"), 1);
    // The refusal also leaves no transaction open.
    EXPECT_FALSE(banco().InTransaction());
}

// With the current key only the row's fields change; the state, the row count and the opening key
// stay.
TEST_F(TResponsavelTest, SameKeyOnlyUpdatesTheRow) {
    TResponsavel responsavel(&banco(), &m_Arvore);
    Preencher(responsavel, 1, m_K1, "ESCRITORIO NOVO");
    responsavel.DefinirContato("JOANA");
    ASSERT_TRUE(responsavel.AlterarResponsavel());
    EXPECT_EQ(Contar(banco(), "SFGTBG02_EMPRESA"), 2);
    EXPECT_EQ(Estado(m_K1), "R");
    auto linha = banco().Query("SELECT * FROM SFGTBG02_EMPRESA WHERE NU_INSCRICAO = ?", {m_K1});
    EXPECT_EQ(linha->Campo("NO_RAZAO_SOCIAL").AsString(), "ESCRITORIO NOVO");
    EXPECT_EQ(linha->Campo("NO_CONTATO").AsString(), "JOANA");
    EXPECT_EQ(ChaveAbertura(), m_K1);
}

TEST_F(TResponsavelTest, MovingToARegisteredCompanyAndBackToAnUnregisteredKey) {
    TResponsavel responsavel(&banco(), &m_Arvore);
    Preencher(responsavel, 1, m_K2, "EMPRESA DOIS");
    // Moving to a registered company marks its row "A", deletes the "R" row and points both the
    // opening and the tree at K2. The company's own fields are kept.
    ASSERT_TRUE(responsavel.AlterarResponsavel());
    EXPECT_EQ(ContarEstado("A"), 1);
    EXPECT_EQ(ContarEstado("R"), 0);
    EXPECT_EQ(Estado(m_K2), "A");
    EXPECT_EQ(Estado(m_K1), "") << "the old responsible-only row is deleted";
    EXPECT_EQ(ChaveAbertura(), m_K2);
    EXPECT_EQ(m_Arvore.Responsavel().inscricao, m_K2);
    EXPECT_EQ(m_Arvore.Responsavel().estado, "A");
    auto linha = banco().Query("SELECT * FROM SFGTBG02_EMPRESA WHERE NU_INSCRICAO = ?", {m_K2});
    EXPECT_EQ(linha->Campo("NU_INSS").AsInteger(), 507) << "the company fields stay";
    EXPECT_EQ(linha->Campo("NO_CONTATO").AsString(), "MARIA");

    TResponsavel outro(&banco(), &m_Arvore);
    Preencher(outro, 1, m_K3, "NOVO ESCRITORIO");
    // Moving from "A" to a new key inserts an "R" row and returns the company to "E".
    ASSERT_TRUE(outro.AlterarResponsavel());
    EXPECT_EQ(Estado(m_K3), "R");
    EXPECT_EQ(Estado(m_K2), "E") << "the company stays a company";
    EXPECT_EQ(ContarEstado("A"), 0);
    EXPECT_EQ(ContarEstado("R"), 1);
    EXPECT_EQ(ChaveAbertura(), m_K3);
    EXPECT_EQ(m_Arvore.Responsavel().inscricao, m_K3);
    EXPECT_EQ(m_Arvore.Responsavel().estado, "R");
}

TEST_F(TResponsavelTest, FailureInTheMiddleOfAMoveToACompanyLeavesEverythingAsBefore) {
    TBancoComFalha falho(banco());
    // The failure hits the step that marks the company "A", after the old row was deleted, so
    // every check relies on the rollback, the tree included.
    falho.FalharEm("SET IC_ESTADO_EMPRESA = 'A'");
    TResponsavel responsavel(&falho, &m_Arvore);
    Preencher(responsavel, 1, m_K2, "EMPRESA DOIS");
    EXPECT_FALSE(responsavel.AlterarResponsavel());
    EXPECT_EQ(falho.Falhas(), 1);
    EXPECT_FALSE(banco().InTransaction());
    EXPECT_EQ(Estado(m_K1), "R") << "the deleted row is back";
    EXPECT_EQ(Estado(m_K2), "E");
    EXPECT_EQ(ChaveAbertura(), m_K1);
    EXPECT_EQ(m_Arvore.Responsavel().inscricao, m_K1);
    EXPECT_EQ(m_Arvore.Responsavel().estado, "R");
}

TEST_F(TResponsavelTest, FailureInTheMiddleOfAMoveToANewKeyLeavesEverythingAsBefore) {
    TBancoComFalha falho(banco());
    // Here the delete of the old row fails after the new "R" row was inserted.
    falho.FalharEm("DELETE FROM SFGTBG02_EMPRESA");
    TResponsavel responsavel(&falho, &m_Arvore);
    Preencher(responsavel, 1, m_K3, "NOVO ESCRITORIO");
    EXPECT_FALSE(responsavel.AlterarResponsavel());
    EXPECT_EQ(Estado(m_K3), "") << "the new row went with the rollback";
    EXPECT_EQ(Estado(m_K1), "R");
    EXPECT_EQ(ChaveAbertura(), m_K1);
    EXPECT_EQ(Contar(banco(), "SFGTBG02_EMPRESA"), 2);
}

TEST_F(TResponsavelTest, GravarAberturaInsertsOnceThenUpdates) {
    EXPECT_EQ(Contar(banco(), "SFGTBG01_ABERTURA_RECOLHIMENTO"), 1);
    auto abertura = banco().Query("SELECT * FROM SFGTBG01_ABERTURA_RECOLHIMENTO");
    EXPECT_EQ(abertura->Campo("DT_PAGAMENTO").AsDate(), QDate(2010, 9, 22));
    EXPECT_EQ(abertura->Campo("NU_TIPO_INSO_EMPRA").AsInteger(), 1);

    TResponsavel responsavel(&banco(), &m_Arvore);
    Preencher(responsavel, 1, m_K2, "EMPRESA DOIS");
    // A null payment date is written as NULL. The second GravarAbertura updates the one row with
    // K2 instead of adding another.
    responsavel.DefinirDataPagamento(NullDate);
    ASSERT_TRUE(responsavel.GravarAbertura());
    EXPECT_EQ(Contar(banco(), "SFGTBG01_ABERTURA_RECOLHIMENTO"), 1);
    abertura = banco().Query("SELECT * FROM SFGTBG01_ABERTURA_RECOLHIMENTO");
    EXPECT_TRUE(abertura->Campo("DT_PAGAMENTO").IsNull());
    EXPECT_EQ(abertura->Campo("NU_INSCRICAO").AsInt64(), m_K2);

    TBancoComFalha falho(banco());
    // Any statement touching the opening table fails, and GravarAbertura reports 0144.
    falho.FalharEm("SFGTBG01_ABERTURA_RECOLHIMENTO");
    TResponsavel comFalha(&falho, &m_Arvore);
    EXPECT_FALSE(comFalha.GravarAbertura());
    EXPECT_EQ(comFalha.CodigoErro(), "0144");
}

} // namespace
