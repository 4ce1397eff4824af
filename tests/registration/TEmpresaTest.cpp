/*
 * Exercises TEmpresa on the test database from TBancoTeste. It covers the CNAE, FPAS and Simples
 * checks, saving and loading with the state letter kept in IC_ESTADO_EMPRESA, deleting with its
 * bond cleanup, and the listing and search queries read with Primeiro/Fim/Proximo. Each test
 * builds its TEmpresa over the fixture's database, or over a TBancoComFalha wrapper that makes one
 * chosen statement fail, together with the fixture's TArvore, whose responsible-party state the
 * company reads and changes. Validation cases are tables that check both the boolean result and
 * the error code left behind. The listing tests share a SetUp that inserts three companies, one
 * responsible party and three bonds.
 */
#include "TEmpresa.h"
#include "ENegocio.h"
#include "TArvore.h"
#include "TBancoComFalha.h"
#include "TBancoTeste.h"
#include "TDadosCadastro.h"
#include "TEndereco.h"
#include "TResponsavel.h"

#include <gtest/gtest.h>

using namespace TDadosCadastro;

namespace {

// Fills every establishment field with values the later saves accept, so a test only chooses type,
// number and name. Both TEmpresa and TResponsavel are passed here as TEstabelecimento.
void Preencher(TEstabelecimento& estabelecimento, int tipo, qint64 numero, const QString& razao) {
    estabelecimento.DefinirTipoInscricao(tipo);
    estabelecimento.DefinirInscricao(QString::number(numero));
    estabelecimento.DefinirRazaoSocial(razao);
    estabelecimento.Endereco().DefinirLogradouro("RUA UM 10");
    estabelecimento.Endereco().DefinirBairro("CENTRO");
    estabelecimento.Endereco().DefinirLocalidade("BRASILIA");
    estabelecimento.Endereco().DefinirCEP("01310100");
    estabelecimento.Endereco().DefinirUF("DF");
    estabelecimento.DefinirDDD("61");
    estabelecimento.DefinirTelefone("33224455");
}

// Adds the company-only fields on top of Preencher. The CNAE "0111301" is later read back as
// NU_IBGE 111301, and FPAS "507" ends up in NU_INSS.
void PreencherEmpresa(TEmpresa& empresa, int tipo, qint64 numero, const QString& razao) {
    Preencher(empresa, tipo, numero, razao);
    empresa.DefinirCNAE("0111301");
    empresa.DefinirFPAS("507");
    empresa.DefinirSimples(1);
}

class TEmpresaTest : public ::testing::Test {
protected:
    // Every TEmpresa in these tests is built over this database unless a test wraps it in
    // TBancoComFalha.
    TIbxUtils& banco() { return m_Teste.Banco(); }
    // The inscription is a bound parameter. Quantidade() on the result is 0 once the row is gone,
    // which the delete tests rely on.
    std::unique_ptr<TResultado> LinhaEmpresa(qint64 numero) {
        return banco().Query("SELECT * FROM SFGTBG02_EMPRESA WHERE NU_INSCRICAO = ?", {numero});
    }
    TBancoTeste m_Teste;
    // Declared after m_Teste because members are built in declaration order, so banco() already
    // exists when the tree takes its address.
    TArvore m_Arvore{&banco()};
    // Both numbers are kCNPJ1 and kCNPJ2 as integers. A loaded company's Inscricao() is compared
    // back to the text form.
    const qint64 m_A = kCNPJ1.toLongLong();
    const qint64 m_B = kCNPJ2.toLongLong();
};

// --- CNAE, FPAS, SIMPLES --------------------------------------------------------------------

TEST_F(TEmpresaTest, CNAE) {
    TEmpresa empresa(&banco(), &m_Arvore);
    // A null code means the value must pass and leave the error code empty. Blank or all-space
    // input gives 0019, while a letter or the unknown "9999999" gives 0140. Six digits, and seven
    // digits with blanks around them, both pass.
    const std::pair<const char*, const char*> casos[] = {
        {"", "0019"},         {"   ", "0019"},     {"01113A1", "0140"},    {"9999999", "0140"},
        {"0111301", nullptr}, {"111301", nullptr}, {" 0111301 ", nullptr},
    };
    for (const auto& [valor, codigo] : casos) {
        // Cleared on every round so that a code left by an earlier failing case cannot be taken
        // for this case's result.
        empresa.DefinirCodigoErro("");
        empresa.DefinirCNAE(valor);
        // The case's value is streamed into the message so a failing round shows which input it
        // was.
        EXPECT_EQ(empresa.ValidarCNAE(), codigo == nullptr) << valor;
        EXPECT_EQ(empresa.CodigoErro(), codigo == nullptr ? "" : codigo) << valor;
    }
}

// With categoriaVinculo 0 no bond is inserted. Any other value inserts one bond of that category
// for the company before the check runs.
struct CasoFPAS {
    const char* fpas;
    int tipo;
    int categoriaVinculo; // 0: no bond
    const char* codigo;   // nullptr: passes
};

// The table fixes the order of the FPAS checks. An empty or malformed value stops with 0070 or
// 0244 before bonds are looked at. With a category-6 bond, 507 and 999 give 0429; without it, 999
// gives 0244. With a category-1 bond, 868 gives 0432 for either type; without it, 868 gives 0226
// for type 1 and passes for type 2.
const CasoFPAS kCasosFPAS[] = {
    {"", 1, 0, "0070"},     {"  ", 1, 6, "0070"}, // stop: the bonds are not counted
    {"5X7", 1, 6, "0244"},                        // stop
    {"999", 1, 0, "0244"},                        // not in the table
    {"507", 1, 0, nullptr}, {"868", 1, 0, "0226"},  {"868", 2, 0, nullptr},
    {"507", 1, 6, "0429"},  {"999", 1, 6, "0429"}, // replaces 0244
    {"868", 2, 1, "0432"},  {"868", 1, 1, "0432"}, // replaces 0226
    {"868", 2, 6, nullptr}, {"507", 1, 1, nullptr},
};

class TFPASTest : public TEmpresaTest, public ::testing::WithParamInterface<CasoFPAS> {};

TEST_P(TFPASTest, OrderAndStopRules) {
    const CasoFPAS caso = GetParam();
    // Type 2 cases need a number from CEIValido(), and type 1 cases use the first CNPJ.
    const qint64 numero = caso.tipo == 2 ? CEIValido() : m_A;
    // The bond must exist before ValidarFPAS runs, because the category-dependent codes come from
    // what is stored for this inscription.
    if (caso.categoriaVinculo != 0)
        InserirVinculo(banco(), caso.tipo, numero, 111, caso.categoriaVinculo);
    TEmpresa empresa(&banco(), &m_Arvore);
    empresa.DefinirTipoInscricao(caso.tipo);
    empresa.DefinirInscricao(QString::number(numero));
    empresa.DefinirFPAS(caso.fpas);
    EXPECT_EQ(empresa.ValidarFPAS(), caso.codigo == nullptr);
    EXPECT_EQ(empresa.CodigoErro(), caso.codigo == nullptr ? "" : caso.codigo);
}

INSTANTIATE_TEST_SUITE_P(Casos, TFPASTest, ::testing::ValuesIn(kCasosFPAS));

// Here codigo is the code expected after every step has run, and nullptr means the value passes.
struct CasoSimples {
    const char* fpas;
    int simples;
    int tipo;
    const char* codigo;
};

// The checks do not stop at the first failure; each one runs and the last failing code is the one
// kept. For example, 868 with Simples 9 for type 2 fails 0123 first and ends on 0213. Simples 4
// gives 0126 for 507 and for 604 with type 1, but 604 with type 2 passes.
const CasoSimples kCasosSimples[] = {
    {"507", 1, 1, nullptr}, {"868", 2, 2, "0123"},  {"868", 1, 2, nullptr},
    {"582", 2, 1, "0124"},  {"582", 5, 1, nullptr}, {"639", 1, 1, nullptr},
    {"639", 3, 1, "0124"},  {"507", 9, 1, "0213"},  {"868", 9, 2, "0213"}, // 0123, then 0213 last
    {"507", 4, 1, "0126"},  {"604", 4, 1, "0126"},  {"604", 4, 2, nullptr},
    {"868", 4, 2, "0126"}, // 0123, then 0126 last
    {"582", 4, 2, "0126"}, // 0124, then 0126 last
};

class TSimplesTest : public TEmpresaTest, public ::testing::WithParamInterface<CasoSimples> {};

// No inscription is set, so these outcomes depend only on type, FPAS and Simples.
TEST_P(TSimplesTest, EveryStepRunsAndTheLastFailureStays) {
    const CasoSimples caso = GetParam();
    TEmpresa empresa(&banco(), &m_Arvore);
    empresa.DefinirTipoInscricao(caso.tipo);
    empresa.DefinirFPAS(caso.fpas);
    empresa.DefinirSimples(caso.simples);
    EXPECT_EQ(empresa.ValidarSimples(), caso.codigo == nullptr);
    EXPECT_EQ(empresa.CodigoErro(), caso.codigo == nullptr ? "" : caso.codigo);
}

INSTANTIATE_TEST_SUITE_P(Casos, TSimplesTest, ::testing::ValuesIn(kCasosSimples));

// --- Saving and loading -----------------------------------------------------------------------

TEST_F(TEmpresaTest, NewCompanyIsBornEAndASecondSaveIs0207) {
    TEmpresa empresa(&banco(), &m_Arvore);
    // The company's key is the first CNPJ with type 1, and no responsible party with that key
    // exists, so Incluir has to insert a new row.
    PreencherEmpresa(empresa, 1, m_A, "EMPRESA UM");
    // An empty e-mail is stored as NULL in CO_ENDERECO_VIRTUAL_CONTATO, not as an empty string.
    empresa.DefinirEmail("");
    // The error code is streamed so a failed save shows why it failed.
    ASSERT_TRUE(empresa.Incluir()) << empresa.CodigoErro().toStdString();
    auto linha = LinhaEmpresa(m_A);
    ASSERT_EQ(linha->Quantidade(), 1);
    // A company saved on its own starts in state "E". NO_CONTATO stays NULL because the company
    // does not set a contact.
    EXPECT_EQ(linha->Campo("IC_ESTADO_EMPRESA").AsString(), "E");
    EXPECT_TRUE(linha->Campo("NO_CONTATO").IsNull());
    EXPECT_TRUE(linha->Campo("CO_ENDERECO_VIRTUAL_CONTATO").IsNull());
    EXPECT_EQ(linha->Campo("NU_IBGE").AsInteger(), 111301);

    // Saving a second object with the same type and inscription is refused with 0207 rather than
    // overwriting the first row.
    TEmpresa outra(&banco(), &m_Arvore);
    PreencherEmpresa(outra, 1, m_A, "OUTRA");
    EXPECT_FALSE(outra.Incluir());
    EXPECT_EQ(outra.CodigoErro(), "0207");

    TEmpresa lida(&banco(), &m_Arvore);
    // Loads the row with this type and number into a fresh object, so the following reads show
    // what was really stored.
    ASSERT_TRUE(lida.ConsultarEmpresa(1, m_A));
    EXPECT_EQ(lida.Inscricao(), kCNPJ1);
    EXPECT_EQ(lida.RazaoSocial(), "EMPRESA UM");
    EXPECT_EQ(lida.CNAE(), "0111301");
    EXPECT_EQ(lida.FPAS(), "507");
    EXPECT_EQ(lida.Simples(), 1);
    EXPECT_EQ(lida.Endereco().CEP(), "01310100");
    EXPECT_EQ(lida.Endereco().UF(), "DF");
    EXPECT_EQ(lida.DDD(), "61");
    EXPECT_EQ(lida.Estado(), "E");
    EXPECT_EQ(lida.Contato(), "") << "the contact is the responsible party's";

    // Alterar writes the loaded object's changes back to the same row. The new FPAS 515 shows up
    // as NU_INSS 515.
    lida.DefinirRazaoSocial("EMPRESA UM ALTERADA");
    lida.DefinirFPAS("515");
    ASSERT_TRUE(lida.Alterar());
    EXPECT_EQ(LinhaEmpresa(m_A)->Campo("NO_RAZAO_SOCIAL").AsString(), "EMPRESA UM ALTERADA");
    EXPECT_EQ(LinhaEmpresa(m_A)->Campo("NU_INSS").AsInteger(), 515);
}

// When a responsible party already holds the key, the company's Incluir reuses that row. It turns
// the state to "A", writes the company fields, keeps contact and e-mail, and moves the tree's
// responsible state along. Excluir then turns the row back to "R", nulls the company-only columns,
// drops the bonds and keeps the row, so ListarEmpresas no longer sees it.
TEST_F(TEmpresaTest, ResponsibleKeyBecomesAWithoutANewRowAndGoesBackToR) {
    TResponsavel responsavel(&banco(), &m_Arvore);
    Preencher(responsavel, 1, m_A, "ESCRITORIO CONTABIL");
    responsavel.DefinirContato("MARIA");
    ASSERT_TRUE(responsavel.Incluir());
    // Tells the tree about the responsible party so TEmpresa can find it and update its state. The
    // state is read back after both Incluir and Excluir.
    m_Arvore.DefinirResponsavel({1, m_A, "R"});

    TEmpresa empresa(&banco(), &m_Arvore);
    PreencherEmpresa(empresa, 1, m_A, "ESCRITORIO CONTABIL LTDA");
    ASSERT_TRUE(empresa.Incluir());
    // Contar counts the whole table, so 1 shows the existing row was reused instead of a second
    // row being added.
    EXPECT_EQ(Contar(banco(), "SFGTBG02_EMPRESA"), 1) << "no new row";
    auto linha = LinhaEmpresa(m_A);
    EXPECT_EQ(linha->Campo("IC_ESTADO_EMPRESA").AsString(), "A");
    EXPECT_EQ(linha->Campo("NU_SIMPLES").AsInteger(), 1);
    EXPECT_EQ(linha->Campo("NO_RAZAO_SOCIAL").AsString(), "ESCRITORIO CONTABIL LTDA");
    EXPECT_EQ(linha->Campo("NO_CONTATO").AsString(), "MARIA") << "contact and e-mail are left as they are";
    EXPECT_EQ(m_Arvore.Responsavel().estado, "A");

    // A bond is added first so the test also shows that deleting a company held by a responsible
    // party removes the company's bonds.
    InserirVinculo(banco(), 1, m_A, 111);
    ASSERT_TRUE(empresa.Excluir());
    EXPECT_EQ(Contar(banco(), "SFGTBG02_EMPRESA"), 1);
    linha = LinhaEmpresa(m_A);
    EXPECT_EQ(linha->Campo("IC_ESTADO_EMPRESA").AsString(), "R");
    EXPECT_TRUE(linha->Campo("NU_SIMPLES").IsNull());
    EXPECT_TRUE(linha->Campo("NU_IBGE").IsNull());
    EXPECT_TRUE(linha->Campo("NU_INSS").IsNull());
    EXPECT_EQ(m_Arvore.Responsavel().estado, "R");
    EXPECT_EQ(ContarDaEmpresa(banco(), "SFGTBG04_VINCULO_EMPREGATICIO", 1, m_A), 0);

    TEmpresa lista(&banco(), &m_Arvore);
    ASSERT_TRUE(lista.ListarEmpresas());
    EXPECT_EQ(lista.Quantidade(), 0) << "the responsible party only is no company";
}

// The update to state 'A' is made to fail. Incluir returns false with 0144, exactly one failure is
// counted, no transaction is left open, and the row, its company fields and the tree's state are
// all as they were before.
TEST_F(TEmpresaTest, FailureWhileTurningRIntoALeavesTheRowAsItWas) {
    TResponsavel responsavel(&banco(), &m_Arvore);
    Preencher(responsavel, 1, m_A, "ESCRITORIO CONTABIL");
    ASSERT_TRUE(responsavel.Incluir());
    m_Arvore.DefinirResponsavel({1, m_A, "R"});

    // Statements go through the wrapper, while the checks afterwards read the fixture's database
    // directly.
    TBancoComFalha falho(banco());
    falho.FalharEm("SET IC_ESTADO_EMPRESA = 'A'");
    TEmpresa empresa(&falho, &m_Arvore);
    PreencherEmpresa(empresa, 1, m_A, "OUTRO NOME");
    EXPECT_FALSE(empresa.Incluir());
    EXPECT_EQ(empresa.CodigoErro(), "0144");
    EXPECT_EQ(falho.Falhas(), 1);
    // The transaction must be closed after the failure, and the unchanged row shows it was rolled
    // back rather than committed.
    EXPECT_FALSE(banco().InTransaction());
    auto linha = LinhaEmpresa(m_A);
    EXPECT_EQ(linha->Campo("IC_ESTADO_EMPRESA").AsString(), "R");
    EXPECT_EQ(linha->Campo("NO_RAZAO_SOCIAL").AsString(), "ESCRITORIO CONTABIL")
        << "the company fields were undone";
    EXPECT_TRUE(linha->Campo("NU_SIMPLES").IsNull());
    EXPECT_EQ(m_Arvore.Responsavel().estado, "R");
}

// Worker 111 has bonds with both companies, and worker 222 only with A. Deleting A removes A's
// rows from each bond table and worker 222, but keeps B's bond and worker 111. Deleting B
// afterwards removes 111.
TEST_F(TEmpresaTest, DeleteCascadesBondsAndKeepsWorkersOfOtherCompanies) {
    for (qint64 numero : {m_A, m_B}) {
        TEmpresa empresa(&banco(), &m_Arvore);
        PreencherEmpresa(empresa, 1, numero, "EMPRESA");
        ASSERT_TRUE(empresa.Incluir());
    }
    InserirVinculo(banco(), 1, m_A, 111);
    InserirVinculo(banco(), 1, m_A, 222);
    InserirVinculo(banco(), 1, m_B, 111);

    TEmpresa a(&banco(), &m_Arvore);
    ASSERT_TRUE(a.ConsultarEmpresa(1, m_A));
    ASSERT_TRUE(a.Excluir());
    EXPECT_EQ(LinhaEmpresa(m_A)->Quantidade(), 0);
    // TabelasDoVinculo lists the tables that hold bond rows. After A's delete, each of them must
    // hold nothing of A's and exactly B's one row.
    for (const QString& tabela : TabelasDoVinculo()) {
        EXPECT_EQ(ContarDaEmpresa(banco(), tabela, 1, m_A), 0) << tabela.toStdString();
        EXPECT_EQ(ContarDaEmpresa(banco(), tabela, 1, m_B), 1) << tabela.toStdString();
    }
    EXPECT_TRUE(TrabalhadorExiste(banco(), 111)) << "another company's bond remains";
    EXPECT_FALSE(TrabalhadorExiste(banco(), 222));

    TEmpresa b(&banco(), &m_Arvore);
    ASSERT_TRUE(b.ConsultarEmpresa(1, m_B));
    ASSERT_TRUE(b.Excluir());
    EXPECT_FALSE(TrabalhadorExiste(banco(), 111)) << "removed with its last bond";
    EXPECT_EQ(Contar(banco(), "SFGTBG02_EMPRESA"), 0);
}

// The final company delete is made to fail after the bond cleanup has had its chance to run.
// Nothing must stay deleted: the company row, the rows in each bond table and worker 111 all
// remain, and no transaction is left open.
TEST_F(TEmpresaTest, FailedDeleteLeavesEverythingAndPassesTheFailureOn) {
    TEmpresa empresa(&banco(), &m_Arvore);
    PreencherEmpresa(empresa, 1, m_A, "EMPRESA");
    ASSERT_TRUE(empresa.Incluir());
    InserirVinculo(banco(), 1, m_A, 111);

    TBancoComFalha falho(banco());
    falho.FalharEm("DELETE FROM SFGTBG02_EMPRESA");
    TEmpresa excluir(&falho, &m_Arvore);
    ASSERT_TRUE(excluir.ConsultarEmpresa(1, m_A));
    // Here the database error is thrown out of Excluir as EBancoDados, while the code 0144 is
    // still set on the object. The failing Incluir above returns false instead of throwing.
    EXPECT_THROW(excluir.Excluir(), EBancoDados);
    EXPECT_EQ(excluir.CodigoErro(), "0144");
    EXPECT_FALSE(banco().InTransaction());
    EXPECT_EQ(LinhaEmpresa(m_A)->Quantidade(), 1);
    for (const QString& tabela : TabelasDoVinculo())
        EXPECT_EQ(ContarDaEmpresa(banco(), tabela, 1, m_A), 1) << tabela.toStdString();
    EXPECT_TRUE(TrabalhadorExiste(banco(), 111));
}

// --- Listings ---------------------------------------------------------------------------------

class TEmpresaListagemTest : public TEmpresaTest {
protected:
    // Names are inserted in a different order than they sort, so the listing order is visible. A
    // has bonds of categories 1 and 6, m_C has one of category 1, and B has none. The responsible
    // party shares the "ALFA" prefix with a company, so name searches can show it is left out.
    void SetUp() override {
        const std::pair<qint64, const char*> empresas[] = {{m_A, "BETA COMERCIO"},
                                                           {m_B, "ALFA INDUSTRIA"},
                                                           {CNPJValido(33000000000000), "GAMA 50 POR CENTO"}};
        for (const auto& [numero, nome] : empresas) {
            TEmpresa empresa(&banco(), &m_Arvore);
            PreencherEmpresa(empresa, 1, numero, nome);
            ASSERT_TRUE(empresa.Incluir());
        }
        // CNPJValido is called again with the same base, so m_C is the same number as the third
        // company inserted above.
        m_C = CNPJValido(33000000000000);
        TResponsavel responsavel(&banco(), &m_Arvore);
        Preencher(responsavel, 1, CNPJValido(44000000000000), "ALFA RESPONSAVEL");
        ASSERT_TRUE(responsavel.Incluir());
        InserirVinculo(banco(), 1, m_A, 111, 1);
        InserirVinculo(banco(), 1, m_A, 222, 6);
        InserirVinculo(banco(), 1, m_C, 111, 1);
    }
    // Walks from Primeiro until Fim and leaves the cursor at the end, so callers call Primeiro
    // again before reading rows.
    static QStringList Nomes(TEmpresa& empresa) {
        QStringList nomes;
        for (empresa.Primeiro(); !empresa.Fim(); empresa.Proximo())
            nomes << empresa.RazaoSocial();
        return nomes;
    }
    qint64 m_C = 0;
};

// ListarEmpresas sorts by name and loads its first row at once. ListarEmpresasComVinculo keeps
// only A and m_C. PesquisarPorNome matches any part of the name, as "MERC" finds "BETA COMERCIO",
// and an empty text returns all three companies.
TEST_F(TEmpresaListagemTest, CompaniesByNameWithBondsAndByPartOfTheName) {
    TEmpresa empresa(&banco(), &m_Arvore);
    ASSERT_TRUE(empresa.ListarEmpresas());
    EXPECT_EQ(empresa.RazaoSocial(), "ALFA INDUSTRIA") << "the first row is loaded";
    EXPECT_EQ(Nomes(empresa), QStringList({"ALFA INDUSTRIA", "BETA COMERCIO", "GAMA 50 POR CENTO"}));

    ASSERT_TRUE(empresa.ListarEmpresasComVinculo());
    EXPECT_EQ(Nomes(empresa), QStringList({"BETA COMERCIO", "GAMA 50 POR CENTO"}));

    ASSERT_TRUE(empresa.PesquisarPorNome("ALFA"));
    EXPECT_EQ(Nomes(empresa), QStringList({"ALFA INDUSTRIA"})) << "the responsible party only is left out";
    ASSERT_TRUE(empresa.PesquisarPorNome("MERC"));
    EXPECT_EQ(Nomes(empresa), QStringList({"BETA COMERCIO"}));
    // SQL text in the search returns no rows, which shows the text is bound as a value rather than
    // pasted into the query.
    ASSERT_TRUE(empresa.PesquisarPorNome("' OR 1=1 --"));
    EXPECT_EQ(empresa.Quantidade(), 0) << "the text is a bound value";
    // A text of 100 letters is longer than the column can hold, yet the search still succeeds and
    // simply finds nothing.
    ASSERT_TRUE(empresa.PesquisarPorNome(QString(100, 'A')));
    EXPECT_EQ(empresa.Quantidade(), 0) << "a text longer than the column is no failure";
    ASSERT_TRUE(empresa.PesquisarPorNome(""));
    EXPECT_EQ(empresa.Quantidade(), 3);
}

// LocalizarInscricao moves to the row with that inscription in the current listing and loads it.
// An empty or unknown inscription returns false.
TEST_F(TEmpresaListagemTest, LocateAndCountBonds) {
    TEmpresa empresa(&banco(), &m_Arvore);
    ASSERT_TRUE(empresa.ListarEmpresas());
    EXPECT_TRUE(empresa.LocalizarInscricao(QString::number(m_A)));
    EXPECT_EQ(empresa.RazaoSocial(), "BETA COMERCIO");
    EXPECT_TRUE(empresa.LocalizarInscricao(kCNPJ2));
    EXPECT_EQ(empresa.RazaoSocial(), "ALFA INDUSTRIA");
    EXPECT_FALSE(empresa.LocalizarInscricao(""));
    EXPECT_FALSE(empresa.LocalizarInscricao("123"));

    // A holds one bond of category 1 and one of category 6, and each of these counts gives 1 for
    // it, whether the flag is true or false. B has no bonds, so its count is 0.
    EXPECT_EQ(empresa.ContarVinculos(1, 6, true, m_A), 1);
    EXPECT_EQ(empresa.ContarVinculos(1, 6, false, m_A), 1);
    EXPECT_EQ(empresa.ContarVinculos(1, 1, true, m_A), 1);
    EXPECT_EQ(empresa.ContarVinculos(1, 6, true, m_B), 0);
}

// Worker 222's account is put in situation 3, which drops it from the balances. Only A and m_C
// hold accounts, so the listing has two rows. A non-zero fourth argument narrows to that company,
// and a non-zero fifth narrows to a worker, but the second argument, when true, ignores both. The
// order text is checked against accepted column forms, and anything else throws ENegocio.
TEST_F(TEmpresaListagemTest, CompaniesWithBalanceFiltersAndAllowListedOrder) {
    banco().Execute(
        "UPDATE SFGTBG10_CONTA_EMPREGADO_FGTS SET NU_SITUACAO_CONTA_EMPREGADO = 3 WHERE NU_PIS = 222");
    TEmpresa empresa(&banco(), &m_Arvore);
    ASSERT_TRUE(empresa.ListarEmpresasComSaldo(0, true, "NO_RAZAO_SOCIAL DESC", 0, 0));
    EXPECT_EQ(Nomes(empresa), QStringList({"GAMA 50 POR CENTO", "BETA COMERCIO"}));
    empresa.Primeiro();
    EXPECT_DOUBLE_EQ(empresa.SaldoEmpresa(), 100.50);
    empresa.Proximo();
    EXPECT_DOUBLE_EQ(empresa.SaldoEmpresa(), 100.50) << "the account in situation 3 is left out";

    // The lower-case "nu_inscricao" is accepted as an order, and the fourth argument m_A leaves
    // only BETA COMERCIO.
    ASSERT_TRUE(empresa.ListarEmpresasComSaldo(1, false, "nu_inscricao", m_A, 0));
    EXPECT_EQ(Nomes(empresa), QStringList({"BETA COMERCIO"}));
    ASSERT_TRUE(empresa.ListarEmpresasComSaldo(0, true, "", m_A, 0));
    EXPECT_EQ(empresa.Quantidade(), 2) << "`todos` ignores the filters";
    // Worker 222 gives 0 rows because its only account is in situation 3. The two-column order
    // with ASC is accepted.
    ASSERT_TRUE(empresa.ListarEmpresasComSaldo(1, false, "SALDO_EMPRESA, NU_INSCRICAO ASC", 0, 222));
    EXPECT_EQ(empresa.Quantidade(), 0);
    ASSERT_TRUE(empresa.ListarEmpresasComSaldo(0, false, "", 0, 111));
    EXPECT_EQ(empresa.Quantidade(), 2);

    // Each of these order texts is refused before any query runs. The earlier result stays and no
    // row is deleted.
    EXPECT_THROW(
        empresa.ListarEmpresasComSaldo(0, true, "NO_RAZAO_SOCIAL; DELETE FROM SFGTBG02_EMPRESA", 0, 0),
        ENegocio);
    EXPECT_THROW(empresa.ListarEmpresasComSaldo(0, true, "1", 0, 0), ENegocio);
    EXPECT_THROW(empresa.ListarEmpresasComSaldo(0, true, "NO_RAZAO_SOCIAL UP", 0, 0), ENegocio);
    EXPECT_EQ(empresa.Quantidade(), 2) << "a refused order keeps the result set";
    // The table holds 4 rows, the three companies and the responsible party, so the refused order
    // text deleted nothing.
    EXPECT_EQ(Contar(banco(), "SFGTBG02_EMPRESA"), 4);
}

// The first listing runs before failures are switched on, so there is a result to keep. After that
// every SELECT fails: the listing returns false with 0144 and keeps its three rows, and
// ConsultarEmpresa and ListarEmpresasComSaldo also return false.
TEST_F(TEmpresaListagemTest, FailedListingGives0144AndKeepsTheResult) {
    TBancoComFalha falho(banco());
    TEmpresa empresa(&falho, &m_Arvore);
    ASSERT_TRUE(empresa.ListarEmpresas());
    falho.FalharEm("SELECT");
    EXPECT_FALSE(empresa.ListarEmpresasComVinculo());
    EXPECT_EQ(empresa.CodigoErro(), "0144");
    EXPECT_EQ(empresa.Quantidade(), 3);
    EXPECT_FALSE(empresa.ConsultarEmpresa(1, m_A));
    EXPECT_FALSE(empresa.ListarEmpresasComSaldo(0, true, "", 0, 0));
}

} // namespace
