/*
 * Tests TTrabalhador's field rules and its database work: inclusion, editing, deletion, listings
 * and the recalculation of termination balances. Rule tests go through VerificarCasos, which
 * starts each case from PreencherValido, applies one change and compares the validator's result
 * and CodigoErro with an expected message code. TTrabalhadorTest supplies a TBancoTeste database.
 * TTrabalhadorGravacaoTest adds a company in SetUp so that bonds can be written.
 * TSaldoRescisorioTest also includes one worker and has helpers to add FGTS accounts and read the
 * termination row back.
 */
#include "TTrabalhador.h"
#include "EBancoDados.h"
#include "TBancoComFalha.h"
#include "TBancoTeste.h"
#include "TFixturaVinculo.h"

#include <functional>
#include <gtest/gtest.h>

using namespace TFixturaVinculo;

namespace {

// One rule case: the change to apply, the validator to call and the expected message code. An
// empty code means the validator must return true and leave CodigoErro empty.
struct TCaso {
    const char* descricao;
    std::function<void(TTrabalhador&)> alterar;
    std::function<bool(TTrabalhador&)> validar;
    const char* codigo; // empty: passes
};

// Every case starts from the valid worker, changes one thing and expects one message number.
void VerificarCasos(TDBUtils& banco, const std::vector<TCaso>& casos) {
    for (const TCaso& caso : casos) {
        // Each case builds a fresh worker, so a change or error code from one case cannot carry
        // over into the next.
        TTrabalhador trabalhador(&banco);
        PreencherValido(trabalhador);
        caso.alterar(trabalhador);
        const bool aprovado = caso.validar(trabalhador);
        EXPECT_EQ(trabalhador.CodigoErro(), QString::fromLatin1(caso.codigo)) << caso.descricao;
        // This ties the boolean result to the code: a case passes exactly when no code is
        // expected, so a validator that sets a code yet returns true still fails here.
        EXPECT_EQ(aprovado, QString::fromLatin1(caso.codigo).isEmpty()) << caso.descricao;
    }
}

class TTrabalhadorTest : public ::testing::Test {
protected:
    TIbxUtils& banco() { return m_Teste.Banco(); }
    // Google Test builds a new fixture for each test, so every test gets its own TBancoTeste.
    TBancoTeste m_Teste;
};

auto PIS(const QString& pis) {
    // The value is captured by copy, so the returned setter stays usable after the temporary
    // argument is gone.
    return [pis](TTrabalhador& t) { t.DefinirPIS(pis); };
}

TEST_F(TTrabalhadorTest, PISRule) {
    const auto validar = [](TTrabalhador& t) { return t.ValidarPIS(); };
    // This changes only the last of the eleven digits, to the next digit modulo 10 (for example, 4
    // becomes 5 and 9 becomes 0). The result therefore always differs from the valid number in
    // just that digit.
    QString digitoErrado = kPIS;
    digitoErrado[10] = QChar('0' + (kPIS.at(10).digitValue() + 1) % 10);
    VerificarCasos(banco(), {
                                {"valid", PIS(kPIS), validar, ""},
                                {"ten digits", PIS(kPIS.left(10)), validar, "0109"},
                                {"twelve digits", PIS(kPIS + "1"), validar, "0109"},
                                {"all equal", PIS("11111111111"), validar, "0109"},
                                {"letter", PIS(kPIS.left(10) + "X"), validar, "0109"},
                                {"wrong check digit", PIS(digitoErrado), validar, "0109"},
                                {"12345678900", PIS("12345678900"), validar, "0109"},
                                {"19999999991", PIS("19999999991"), validar, "0109"},
                                {"begins with 3", PIS(PISValido(3000000001)), validar, "0109"},
                                {"base 1000000000", PIS(PISValido(1000000000)), validar, "0109"},
                                {"base 2999999999", PIS(PISValido(2999999999)), validar, ""},
                            });
}

// CPF is optional: empty and blank values pass. Eleven equal digits pass when their check digits
// are right, but all zeros is refused. Any whitespace around a valid number is refused, so the
// value is not trimmed before the check.
TEST_F(TTrabalhadorTest, CPFRule) {
    const auto validar = [](TTrabalhador& t) { return t.ValidarCPF(); };
    const auto cpf = [](const QString& valor) { return [valor](TTrabalhador& t) { t.DefinirCPF(valor); }; };
    // CPFValido builds the full number from the nine digits given here; "errado" below then alters
    // its last digit with the same modulo-10 step as the PIS test.
    const QString valido = CPFValido("529982247");
    QString errado = valido;
    errado[10] = QChar('0' + (valido.at(10).digitValue() + 1) % 10);
    VerificarCasos(banco(),
                   {
                       {"empty", cpf(""), validar, ""},
                       {"blank", cpf("   "), validar, ""},
                       {"valid", cpf(valido), validar, ""},
                       {"eleven equal digits with valid check digits", cpf("11111111111"), validar, ""},
                       {"zero typed", cpf("00000000000"), validar, "0038"},
                       {"wrong check digit", cpf(errado), validar, "0038"},
                       {"ten digits", cpf(valido.left(10)), validar, "0038"},
                       {"letter", cpf(valido.left(10) + "A"), validar, "0038"},
                       {"blank before", cpf(" " + valido), validar, "0038"},
                       {"blank after", cpf(valido + " "), validar, "0038"},
                       {"TAB after", cpf(valido + "\t"), validar, "0038"},
                       {"TAB alone", cpf("\t"), validar, "0038"},
                   });
}

TEST_F(TTrabalhadorTest, WorkCardNumberAndSeriesRules) {
    // The setters also set the bond's category, because the outcome depends on it: category 5 is
    // the "director" case in these descriptions.
    const auto ctps = [](const QString& valor, int categoria) {
        return [valor, categoria](TTrabalhador& t) {
            t.DefinirCTPS(valor);
            t.Vinculo().DefinirCategoria(categoria);
        };
    };
    const auto serie = [](const QString& valor, int categoria) {
        return [valor, categoria](TTrabalhador& t) {
            t.DefinirSerieCTPS(valor);
            t.Vinculo().DefinirCategoria(categoria);
        };
    };
    // The flag is what separates "00000" (0118, treated like empty) from 0119 in the series cases,
    // and the only non-zero value "0001" passes with either setting.
    const auto numero = [](TTrabalhador& t) { return t.ValidarCTPS(true); };
    const auto numeroSemZero = [](TTrabalhador& t) { return t.ValidarCTPS(false); };
    const auto validarSerie = [](TTrabalhador& t) { return t.ValidarSerieCTPS(true); };
    const auto serieSemZero = [](TTrabalhador& t) { return t.ValidarSerieCTPS(false); };
    // Codes for the number: 0098 when it is empty and not a director, 0100 when a director has
    // one, and 0099 when it is malformed, even for a director.
    VerificarCasos(banco(), {
                                {"number valid", ctps("1234567", 1), numero, ""},
                                {"number empty", ctps("", 1), numero, "0098"},
                                {"number empty, director", ctps("", 5), numero, ""},
                                {"number with a letter", ctps("12A4567", 1), numero, "0099"},
                                {"number all equal", ctps("7777777", 1), numero, "0099"},
                                {"number given to a director", ctps("1234567", 5), numero, "0100"},
                                {"number with letter, director", ctps("12A", 5), numero, "0099"},
                                {"number zero checked", ctps("00", 1), numero, "0099"},
                                {"number zero-valued checked", ctps("0001", 1), numero, ""},
                                {"number unchecked zero", ctps("0001", 1), numeroSemZero, ""},
                                {"series valid", serie("12345", 1), validarSerie, ""},
                                {"series empty", serie("", 1), validarSerie, "0118"},
                                {"series given to a director", serie("12345", 5), validarSerie, "0120"},
                                {"series empty, director", serie("", 5), validarSerie, ""},
                                {"series zero checked", serie("00000", 1), validarSerie, "0118"},
                                {"series zero unchecked", serie("00000", 1), serieSemZero, "0119"},
                                {"series with a letter", serie("12B45", 1), validarSerie, "0119"},
                                {"series all equal", serie("33333", 1), validarSerie, "0119"},
                            });
}

TEST_F(TTrabalhadorTest, SexBirthDateEducationAndNameRules) {
    const auto sexo = [](int valor) { return [valor](TTrabalhador& t) { t.DefinirSexo(valor); }; };
    const auto nascimento = [](TDateTime valor) {
        return [valor](TTrabalhador& t) { t.DefinirDataNascimento(valor); };
    };
    const auto grau = [](const QString& valor) {
        return [valor](TTrabalhador& t) { t.DefinirGrauInstrucao(valor); };
    };
    const auto nome = [](const QString& valor) { return [valor](TTrabalhador& t) { t.DefinirNome(valor); }; };
    const auto validarSexo = [](TTrabalhador& t) { return t.ValidarSexo(); };
    const auto validarNascimento = [](TTrabalhador& t) { return t.ValidarDataNascimento(); };
    const auto validarGrau = [](TTrabalhador& t) { return t.ValidarGrauInstrucao(); };
    const auto validarNome = [](TTrabalhador& t) { return t.ValidarNome(); };
    // Boundaries shown here: 01/01/1900 is refused with 0053 while the next day passes, and
    // education "11" passes while "12" gives 0072. For names, letters outside plain A–Z (accents,
    // ß, dotless i), digits, doubled blanks, a tripled letter and a leading blank, TAB or no-break
    // space are all refused with 0093.
    VerificarCasos(banco(),
                   {
                       {"sex 1", sexo(1), validarSexo, ""},
                       {"sex 0", sexo(0), validarSexo, "0121"},
                       {"sex 3", sexo(3), validarSexo, "0122"},
                       {"birth empty", nascimento(NullDate), validarNascimento, "0329"},
                       {"birth invalid", nascimento(DataInvalida), validarNascimento, "0055"},
                       {"birth 01/01/1900", nascimento(Dia(1900, 1, 1)), validarNascimento, "0053"},
                       {"birth 02/01/1900", nascimento(Dia(1900, 1, 2)), validarNascimento, ""},
                       {"education empty", grau(""), validarGrau, "0071"},
                       {"education 12", grau("12"), validarGrau, "0072"},
                       {"education 11", grau("11"), validarGrau, ""},
                       {"name with digit", nome("MARIA 2"), validarNome, "0093"},
                       {"name empty", nome(""), validarNome, "0093"},
                       {"name leading blank", nome(" MARIA"), validarNome, "0093"},
                       {"name double blank", nome("MARIA  SILVA"), validarNome, "0093"},
                       {"name triple letter", nome("MARIAAA"), validarNome, "0093"},
                       {"name accented", nome("JOÃO"), validarNome, "0093"},
                       {"single word", nome("MARIA"), validarNome, ""},
                       {"one-letter first word", nome("A SILVA"), validarNome, ""},
                       {"sharp s", nome(QString::fromUtf8("GROß")), validarNome, "0093"},
                       {"dotless i", nome(QString::fromUtf8("ıSABEL")), validarNome, "0093"},
                       {"trailing TAB", nome("MARIA SILVA\t"), validarNome, "0093"},
                       {"no-break space", nome(QString::fromUtf8("MARIA\u00A0SILVA")), validarNome, "0093"},
                   });
    // Lower case and trailing blanks are accepted, unlike the leading blank above. Validation
    // writes the trimmed name back into the object.
    TTrabalhador trabalhador(&banco());
    trabalhador.DefinirNome("maria silva  ");
    EXPECT_TRUE(trabalhador.ValidarNome());
    EXPECT_EQ(trabalhador.Nome(), "maria silva") << "the trimmed name is stored back";
}

class TTrabalhadorGravacaoTest : public TTrabalhadorTest {
protected:
    // Each test starts with a company row, which Incluir needs for the bond.
    void SetUp() override { InserirEmpresa(banco()); }
    // The table name is concatenated into the SQL, so it is only called with literal table names.
    int Linhas(const QString& tabela) { return Contar(banco(), "SELECT COUNT(*) FROM " + tabela); }
};

TEST_F(TTrabalhadorGravacaoTest, IncluirWritesWorkerBondAndTerminationAndRefusesTheSameKey) {
    TTrabalhador trabalhador(&banco());
    PreencherValido(trabalhador);
    trabalhador.Vinculo().DefinirBancoConta("001");
    trabalhador.Vinculo().DefinirAgencia("1234");
    trabalhador.Vinculo().DefinirConta("98765X");
    // Incluir writes the worker, the bond and the termination data, which are read back below by
    // the bond key.
    ASSERT_TRUE(trabalhador.Incluir());

    TTrabalhador lido(&banco());
    const TChaveVinculo chave = trabalhador.Vinculo().Chave();
    ASSERT_TRUE(lido.ConsultarVinculoTrabalhador(chave));
    EXPECT_EQ(lido.PIS(), kPIS);
    EXPECT_EQ(lido.Nome(), "MARIA DA SILVA");
    EXPECT_EQ(lido.CTPS(), "1234567");
    EXPECT_EQ(lido.CPF(), "") << "no CPF is stored as NULL and read back empty";
    EXPECT_EQ(lido.DataNascimento(), Dia(1980, 1, 1));
    EXPECT_EQ(lido.Vinculo().ReposicaoVagas(), "N") << "stored upper-cased";
    EXPECT_EQ(lido.Vinculo().EstadoMovimento(), 0);
    EXPECT_EQ(lido.Vinculo().BancoConta(), "001");
    EXPECT_EQ(lido.Vinculo().Conta(), "98765X");
    EXPECT_EQ(lido.Vinculo().DataMovimentacao(), Dia(2010, 5, 31));
    EXPECT_EQ(lido.Vinculo().DescricaoMovimentacao().left(8), "Rescisão");
    EXPECT_EQ(lido.Vinculo().Rescisao().RemuneracaoAnterior(), 1000);
    EXPECT_EQ(lido.Vinculo().Rescisao().TipoPensaoAlimenticia(), "N");
    EXPECT_EQ(lido.Vinculo().Rescisao().OrigemSaldoRescisorio(), "N");

    TTrabalhador repetido(&banco());
    PreencherValido(repetido);
    // The same data again collides on the bond key. It is refused with 0208, and the bond table
    // still holds one row.
    EXPECT_FALSE(repetido.Incluir());
    EXPECT_EQ(repetido.CodigoErro(), "0208");
    EXPECT_EQ(Linhas("SFGTBG04_VINCULO_EMPREGATICIO"), 1);
}

TEST_F(TTrabalhadorGravacaoTest, IncluirRefusesABondWhoseCompanyIsNotRegistered) {
    // The responsible party alone (state "R") is not an employer.
    banco().Execute("INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, "
                    "IC_ESTADO_EMPRESA) VALUES (1, 12345678000195, 'ESCRITORIO', 'R')");
    const struct {
        const char* descricao;
        int tipo;
        qint64 inscricao;
    } casos[] = {{"no inscription type", 0, kCNPJ},
                 {"the company's CNPJ as a CEI", 2, kCNPJ},
                 {"a negative inscription", 1, -kCNPJ},
                 {"a valid CNPJ no company has", 1, 45723174000110LL},
                 {"the responsible party's inscription", 1, 12345678000195LL}};
    // Every case is refused with 0498 before anything is written, as the three zero counts after
    // the loop confirm.
    for (const auto& caso : casos) {
        TTrabalhador trabalhador(&banco());
        PreencherValido(trabalhador);
        trabalhador.Vinculo().DefinirTipoInscricao(caso.tipo);
        trabalhador.Vinculo().DefinirInscricao(caso.inscricao);
        EXPECT_FALSE(trabalhador.Incluir()) << caso.descricao;
        EXPECT_EQ(trabalhador.CodigoErro(), "0498") << caso.descricao;
    }
    EXPECT_EQ(Linhas("SFGTBG03_EMPREGADO"), 0);
    EXPECT_EQ(Linhas("SFGTBG04_VINCULO_EMPREGATICIO"), 0);
    EXPECT_EQ(Linhas("SFGTBG06_INFORMACAO_RESCISAO"), 0);
    auto mensagem =
        banco().Query("SELECT DE_MENSAGEM FROM SFGTBT13_MENSAGEM_SISTEMA WHERE NU_MENSAGEM = ?", {498});
    EXPECT_FALSE(mensagem->Vazio()) << "the refusal has its catalogue text";
}

TEST_F(TTrabalhadorGravacaoTest, IncluirIsAllOrNothingAndUpdatesAKnownWorker) {
    TTrabalhador primeiro(&banco());
    PreencherValido(primeiro);
    ASSERT_TRUE(primeiro.Incluir());

    // A second bond of the same worker (another category), with a corrected name.
    TBancoComFalha falha(banco());
    // The wrapper is set to fail the termination insert, which comes after the worker update and
    // the bond insert in the same Incluir.
    falha.FalharEm("INSERT INTO SFGTBG06");
    TTrabalhador segundo(&falha);
    PreencherValido(segundo);
    segundo.DefinirNome("MARIA DE SOUZA");
    segundo.Vinculo().DefinirCategoria(3);
    // The failure reaches the caller as EBancoDados with code 0144, after the transaction is
    // closed. Both the bond insert and the name update are undone.
    EXPECT_THROW(segundo.Incluir(), EBancoDados);
    EXPECT_EQ(segundo.CodigoErro(), "0144");
    EXPECT_FALSE(banco().InTransaction());
    EXPECT_EQ(Linhas("SFGTBG04_VINCULO_EMPREGATICIO"), 1) << "the bond insert was rolled back";
    EXPECT_EQ(
        Contar(banco(), "SELECT COUNT(*) FROM SFGTBG03_EMPREGADO WHERE NO_EMPREGADO = 'MARIA DA SILVA'"), 1)
        << "the worker update was rolled back";

    TTrabalhador terceiro(&banco());
    PreencherValido(terceiro);
    terceiro.DefinirNome("MARIA DE SOUZA");
    terceiro.Vinculo().DefinirCategoria(3);
    // The same second bond succeeds on the plain database. The known worker is updated in place
    // (one worker row with the new name), and the bond and termination tables each gain a second
    // row.
    ASSERT_TRUE(terceiro.Incluir());
    EXPECT_EQ(Linhas("SFGTBG03_EMPREGADO"), 1);
    EXPECT_EQ(Linhas("SFGTBG04_VINCULO_EMPREGATICIO"), 2);
    EXPECT_EQ(Linhas("SFGTBG06_INFORMACAO_RESCISAO"), 2);
    EXPECT_EQ(
        Contar(banco(), "SELECT COUNT(*) FROM SFGTBG03_EMPREGADO WHERE NO_EMPREGADO = 'MARIA DE SOUZA'"), 1);
}

TEST_F(TTrabalhadorGravacaoTest, AlterarUpdatesBondAndTerminationAndSparesADirectorsWorkCard) {
    TTrabalhador trabalhador(&banco());
    PreencherValido(trabalhador);
    ASSERT_TRUE(trabalhador.Incluir());
    // The flag is set to "S" directly so that the check below can show that Alterar resets it.
    banco().Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_VALIDACAO_VINCULO = 'S'");

    trabalhador.DefinirNome("MARIA DE SOUZA");
    trabalhador.DefinirCTPS("7654321");
    trabalhador.Vinculo().DefinirCBO("000102");
    trabalhador.Vinculo().Rescisao().DefinirRemuneracaoRescisao(750.25);
    ASSERT_TRUE(trabalhador.Alterar(false));
    TTrabalhador lido(&banco());
    ASSERT_TRUE(lido.ConsultarVinculoTrabalhador(trabalhador.Vinculo().Chave()));
    EXPECT_EQ(lido.Nome(), "MARIA DE SOUZA");
    EXPECT_EQ(lido.CTPS(), "7654321");
    EXPECT_EQ(lido.Vinculo().CBO(), "000102");
    EXPECT_FALSE(lido.Vinculo().Inconsistente()) << "a saved edit marks the bond 'N'";
    EXPECT_DOUBLE_EQ(lido.Vinculo().Rescisao().RemuneracaoRescisao(), 750.25);

    // A director's bond: the stored card columns stay as they are.
    trabalhador.Vinculo().DefinirCategoria(5);
    trabalhador.DefinirCTPS("");
    trabalhador.DefinirSerieCTPS("");
    trabalhador.DefinirNome("MARIA DIRETORA");
    ASSERT_TRUE(trabalhador.Alterar(true));
    EXPECT_EQ(Contar(banco(), "SELECT COUNT(*) FROM SFGTBG03_EMPREGADO WHERE NU_CTPS = 7654321 AND "
                              "NU_SERIE_CTPS = 12345 AND NO_EMPREGADO = 'MARIA DIRETORA'"),
              1);
}

TEST_F(TTrabalhadorGravacaoTest, ExcluirKeepsTheWorkerWhileAnotherBondRemains) {
    // Two bonds of the same worker are created, differing only in category.
    for (const int categoria : {1, 3}) {
        TTrabalhador trabalhador(&banco());
        PreencherValido(trabalhador);
        trabalhador.Vinculo().DefinirCategoria(categoria);
        ASSERT_TRUE(trabalhador.Incluir());
    }
    TTrabalhador trabalhador(&banco());
    PreencherValido(trabalhador);
    // The bond matching this object's key is removed, while the worker row stays because another
    // bond still refers to it.
    ASSERT_TRUE(trabalhador.Excluir(false));
    EXPECT_EQ(Linhas("SFGTBG03_EMPREGADO"), 1);
    EXPECT_EQ(Linhas("SFGTBG04_VINCULO_EMPREGATICIO"), 1);
    EXPECT_EQ(Linhas("SFGTBG06_INFORMACAO_RESCISAO"), 1);

    trabalhador.Vinculo().DefinirCategoria(3);
    ASSERT_TRUE(trabalhador.Excluir(false));
    // Deleting the last bond also removes the worker row.
    EXPECT_EQ(Linhas("SFGTBG03_EMPREGADO"), 0) << "the last bond took the worker";
    EXPECT_EQ(Linhas("SFGTBG06_INFORMACAO_RESCISAO"), 0);
}

TEST_F(TTrabalhadorGravacaoTest, ExcluirWholeCompanyTakesOnlyThatCompanysBonds) {
    const qint64 outra = 12345678000195LL;
    // A second company is added so that the test can show the delete is limited to one company's
    // bonds.
    InserirEmpresa(banco(), 507, outra);
    for (const qint64 inscricao : {kCNPJ, outra}) {
        TTrabalhador trabalhador(&banco());
        PreencherValido(trabalhador, inscricao == kCNPJ ? kPIS : kPIS2);
        trabalhador.Vinculo().DefinirInscricao(inscricao);
        ASSERT_TRUE(trabalhador.Incluir());
    }
    TTrabalhador trabalhador(&banco());
    PreencherValido(trabalhador);
    // With true, the bonds of the object's company (kCNPJ) are removed, along with the kPIS
    // worker. The other company's bond and the kPIS2 worker remain.
    ASSERT_TRUE(trabalhador.Excluir(true));
    EXPECT_EQ(Linhas("SFGTBG04_VINCULO_EMPREGATICIO"), 1);
    EXPECT_EQ(
        Contar(banco(), "SELECT COUNT(*) FROM SFGTBG03_EMPREGADO WHERE NU_PIS = ?", {kPIS2.toLongLong()}), 1);
    EXPECT_EQ(Linhas("SFGTBG03_EMPREGADO"), 1);
}

TEST_F(TTrabalhadorGravacaoTest, ListingsAndSearchBindTheirText) {
    // The apostrophe in "JOSE O'BRIEN" checks that names reach the SQL as bound parameters, both
    // when written and when searched.
    for (const auto& [pis, nome] : {std::pair{kPIS, "MARIA DA SILVA"}, std::pair{kPIS2, "JOSE O'BRIEN"}}) {
        TTrabalhador trabalhador(&banco());
        PreencherValido(trabalhador, pis);
        trabalhador.DefinirNome(nome);
        ASSERT_TRUE(trabalhador.Incluir());
    }
    TTrabalhador lista(&banco());
    ASSERT_TRUE(lista.ListarTrabalhadores());
    EXPECT_EQ(lista.Quantidade(), 2);
    EXPECT_EQ(lista.Nome(), "JOSE O'BRIEN") << "ordered by name";
    EXPECT_EQ(lista.NomePorPIS(kPIS.toLongLong()), "MARIA DA SILVA");
    // An unknown PIS gives an empty name rather than a failure.
    EXPECT_EQ(lista.NomePorPIS(1), "");

    ASSERT_TRUE(lista.PesquisarPorNome("O'BR"));
    EXPECT_EQ(lista.Quantidade(), 1);
    ASSERT_TRUE(lista.PesquisarPorNome("%"));
    // The text is bound inside a LIKE pattern without escaping, so "%" matches every name.
    EXPECT_EQ(lista.Quantidade(), 2) << "the text is a LIKE pattern part, as typed";
    ASSERT_TRUE(lista.PesquisarPorNome(QString(200, QChar('A'))));
    EXPECT_EQ(lista.Quantidade(), 0) << "a text longer than the column finds nothing";

    // This listing joins company and termination columns, which are read through Campo by column
    // name.
    ASSERT_TRUE(lista.ListarPorEmpresa(1, kCNPJ));
    EXPECT_EQ(lista.Quantidade(), 2);
    EXPECT_EQ(lista.Campo("NO_RAZAO_SOCIAL").AsString(), "EMPRESA TESTE");
    EXPECT_DOUBLE_EQ(lista.Campo("VR_REMUNERACAO_ANTERIOR_RSCSO").AsFloat(), 1000);

    ASSERT_TRUE(lista.ConsultarPorPIS(kPIS2.toLongLong()));
    EXPECT_EQ(lista.Nome(), "JOSE O'BRIEN");
    // A PIS with no worker makes ConsultarPorPIS return false.
    EXPECT_FALSE(lista.ConsultarPorPIS(1));
}

TEST_F(TTrabalhadorGravacaoTest, LoadingADirectorEmptiesTheWorkCardAndZeroCPFReadsEmpty) {
    TTrabalhador trabalhador(&banco());
    PreencherValido(trabalhador);
    trabalhador.Vinculo().DefinirCategoria(5);
    ASSERT_TRUE(trabalhador.Incluir());
    // Card columns and a zero CPF are forced into the row, bypassing the rules that Incluir
    // applies for a director.
    banco().Execute(
        "UPDATE SFGTBG03_EMPREGADO SET NU_CTPS = 1234567, NU_SERIE_CTPS = 1, NU_INSCRICAO_CPF = 0");
    TTrabalhador lido(&banco());
    ASSERT_TRUE(lido.ConsultarPorPIS(kPIS.toLongLong()));
    EXPECT_EQ(lido.CTPS(), "");
    EXPECT_EQ(lido.SerieCTPS(), "");
    EXPECT_EQ(lido.CPF(), "");
    // Loading a director empties the card fields, and a stored zero CPF reads as empty, so it
    // passes ValidarCPF as an absent CPF.
    EXPECT_TRUE(lido.ValidarCPF());
}

class TSaldoRescisorioTest : public TTrabalhadorGravacaoTest {
protected:
    void SetUp() override {
        TTrabalhadorGravacaoTest::SetUp();
        TTrabalhador trabalhador(&banco());
        PreencherValido(trabalhador);
        // The included row starts with origin "E" and balance 999, so each test can see both
        // values replaced.
        trabalhador.Vinculo().Rescisao().DefinirOrigemSaldoRescisorio("E");
        trabalhador.Vinculo().Rescisao().DefinirSaldoRescisorio(999);
        ASSERT_TRUE(trabalhador.Incluir());
        m_Chave = trabalhador.Vinculo().Chave();
        // A non-zero JAM value is set directly, because Incluir is not used to write it; the tests
        // check whether the update keeps or clears it.
        banco().Execute("UPDATE SFGTBG06_INFORMACAO_RESCISAO SET VR_JAM_SALDO_RESCISORIO = 5");
    }
    void Conta(qint64 numero, int situacaoPIS, double saldo) {
        TParametros parametros = m_Chave.Parametros();
        // The key supplies the first five columns. The account number, PIS situation and balance
        // fill the last three placeholders, and the account situation is fixed at 0.
        parametros.insert(parametros.end(), {numero, situacaoPIS, saldo});
        banco().Execute(
            "INSERT INTO SFGTBG10_CONTA_EMPREGADO_FGTS (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
            "NU_CATEGORIA, DT_ADMISSAO_VINCULO, NU_EMPREGADO_TAVRA, NU_SITUACAO_PIS, "
            "VR_SALDO_RESCISORIO, NU_SITUACAO_CONTA_EMPREGADO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0)",
            parametros);
    }
    // There is no filter, so the result is the single termination row these tests create.
    std::unique_ptr<TResultado> Rescisao() {
        return banco().Query(
            "SELECT IC_ORIGEM_SALDO_RESCISORIO, VR_SALDO_RESCISORIO, VR_JAM_SALDO_RESCISORIO "
            "FROM SFGTBG06_INFORMACAO_RESCISAO");
    }
    TChaveVinculo m_Chave;
};

TEST_F(TSaldoRescisorioTest, AtualizarTakesTheBalanceOfThePISSituation1Accounts) {
    // Only situation-1 accounts count: 100.10 + 200.20 = 300.30, while the situation-2 account of
    // 50 is left out. The origin becomes "C".
    Conta(1, 1, 100.10);
    Conta(2, 1, 200.20);
    Conta(3, 2, 50);
    TTrabalhador trabalhador(&banco());
    ASSERT_TRUE(trabalhador.AtualizarSaldoRescisorio(m_Chave));
    auto linha = Rescisao();
    EXPECT_EQ(linha->Campo("IC_ORIGEM_SALDO_RESCISORIO").AsString(), "C");
    EXPECT_DOUBLE_EQ(linha->Campo("VR_SALDO_RESCISORIO").AsFloat(), 300.30);
    EXPECT_DOUBLE_EQ(linha->Campo("VR_JAM_SALDO_RESCISORIO").AsFloat(), 5) << "JAM kept with a bank balance";

    // A key with category 0 makes the update return false.
    TChaveVinculo incompleta = m_Chave;
    incompleta.categoria = 0;
    EXPECT_FALSE(trabalhador.AtualizarSaldoRescisorio(incompleta));
}

TEST_F(TSaldoRescisorioTest, AtualizarWithoutBalancesClearsOriginAndJAM) {
    // The only account has a zero balance, so there is nothing to take. The origin becomes "N",
    // and the balance becomes 0 rather than NULL, with JAM cleared as well.
    Conta(1, 1, 0);
    TTrabalhador trabalhador(&banco());
    ASSERT_TRUE(trabalhador.AtualizarSaldoRescisorio(m_Chave));
    auto linha = Rescisao();
    EXPECT_EQ(linha->Campo("IC_ORIGEM_SALDO_RESCISORIO").AsString(), "N");
    EXPECT_DOUBLE_EQ(linha->Campo("VR_SALDO_RESCISORIO").AsFloat(), 0);
    EXPECT_FALSE(linha->Campo("VR_SALDO_RESCISORIO").IsNull());
    EXPECT_DOUBLE_EQ(linha->Campo("VR_JAM_SALDO_RESCISORIO").AsFloat(), 0);
}

// Unlike AtualizarSaldoRescisorio, every account counts whatever its PIS situation: 10 + 15.5 =
// 25.5.
TEST_F(TSaldoRescisorioTest, RecalcularSumsEveryAccountOfEachBond) {
    Conta(1, 1, 10);
    Conta(2, 2, 15.5);
    // A second bond without accounts.
    TTrabalhador outro(&banco());
    PreencherValido(outro, kPIS2);
    outro.Vinculo().Rescisao().DefinirOrigemSaldoRescisorio("C");
    outro.Vinculo().Rescisao().DefinirSaldoRescisorio(40);
    ASSERT_TRUE(outro.Incluir());

    TTrabalhador trabalhador(&banco());
    ASSERT_TRUE(trabalhador.RecalcularSaldosRescisorios());
    auto linhas = banco().Query("SELECT NU_PIS, IC_ORIGEM_SALDO_RESCISORIO, VR_SALDO_RESCISORIO FROM "
                                "SFGTBG06_INFORMACAO_RESCISAO ORDER BY NU_PIS");
    ASSERT_EQ(linhas->Quantidade(), 2);
    linhas->Primeiro();
    EXPECT_EQ(linhas->Campo("NU_PIS").AsInt64(), kPIS.toLongLong());
    EXPECT_EQ(linhas->Campo("IC_ORIGEM_SALDO_RESCISORIO").AsString(), "C");
    EXPECT_DOUBLE_EQ(linhas->Campo("VR_SALDO_RESCISORIO").AsFloat(), 25.5);
    linhas->Proximo();
    EXPECT_EQ(linhas->Campo("IC_ORIGEM_SALDO_RESCISORIO").AsString(), "N");
    EXPECT_DOUBLE_EQ(linhas->Campo("VR_SALDO_RESCISORIO").AsFloat(), 0);
}

} // namespace
