/*
 * Checks the TEstabelecimento field rules without a database, each case looking at both the result
 * and the error code left. The corporate-name check (0177) takes a flag that decides whether two
 * blanks in a row are refused. DDD is padded to four digits before its check (0024), and the
 * telephone (0128) and e-mail (0065) checks follow. The inscription type is checked (0129), then
 * check digits by type (0021 or 0018), and the number is formatted by type.
 */
#include "TEstabelecimento.h"

#include <gtest/gtest.h>

namespace {

// Shared by the DDD, telephone and e-mail tables. The e-mail cases never set the stored value.
struct Caso {
    const char* valor;
    bool valido;
    const char* armazenado; // nullptr: not checked
};

// --- Corporate name -----------------------------------------------------------------------

struct CasoRazao {
    const char* valor;
    bool espacoDuplo;
    bool valido;
};

// With espacoDuplo true a double blank fails, and with it false the same name passes. Three
// blanks, three equal letters, 'Ç', '&' and a leading blank fail either way. A trailing tab or
// non-breaking space is not trimmed, so those names fail.
const CasoRazao kCasosRazao[] = {
    {"EMPRESA MODELO LTDA", true, true},
    {"empresa modelo", true, true},
    {"", true, false},
    {" EMPRESA", true, false},
    {"EMPRESA AAA", true, false},
    {"EMPRESA AA", true, true},
    {"EMPRESA 111 LTDA", true, true},
    {"CONSTRUÇÃO LTDA", true, false},
    {"EMPRESA & CIA", true, false},
    {"EMPRESA  MODELO", true, false},
    {"EMPRESA  MODELO", false, true},
    {"EMPRESA   MODELO", false, false}, // three blanks in a row
    {"EMPRESA MODELO   ", true, true},  // trailing blanks are trimmed first
    // Only blanks are trimmed and only 'a' to 'z' upper-cased.
    {"EMPRESA MODELO\t", true, false},
    {"EMPRESA MODELO\u00A0", true, false},
    {"GROßE LTDA", true, false},
    {"große ltda", true, false},
    {"ıNDUSTRIA LTDA", true, false},
};

class TRazaoSocialTest : public ::testing::TestWithParam<CasoRazao> {};

TEST_P(TRazaoSocialTest, Rule0177) {
    const CasoRazao caso = GetParam();
    TEstabelecimento estabelecimento;
    estabelecimento.DefinirRazaoSocial(QString::fromUtf8(caso.valor));
    EXPECT_EQ(estabelecimento.ValidarRazaoSocial(caso.espacoDuplo), caso.valido) << caso.valor;
    EXPECT_EQ(estabelecimento.CodigoErro(), caso.valido ? "" : "0177");
}

INSTANTIATE_TEST_SUITE_P(Casos, TRazaoSocialTest, ::testing::ValuesIn(kCasosRazao));

// The name is trimmed and written back, but it keeps its mixed case even though lower-case names
// pass the check.
TEST(TRazaoSocialTest, TrimmedValueIsStoredBack) {
    TEstabelecimento estabelecimento;
    estabelecimento.DefinirRazaoSocial("Empresa Modelo  ");
    EXPECT_TRUE(estabelecimento.ValidarRazaoSocial(true));
    EXPECT_EQ(estabelecimento.RazaoSocial(), "Empresa Modelo");
}

// --- DDD ----------------------------------------------------------------------------------

const Caso kCasosDDD[] = {
    {"61", true, "0061"},  {"011", true, "0011"},  {"1", false, "0001"},    {"", false, "0000"},
    {"AB", false, "0000"}, {"100", false, "0100"}, {"1000", false, "1000"}, {"99", true, "0099"},
};

class TDDDTest : public ::testing::TestWithParam<Caso> {};

// The stored DDD is left-padded with zeros to four digits even when the check fails, so "" and
// "AB" become "0000". Two or three digits with a value from "11" to "99" pass, while "1", "100"
// and "1000" fail.
TEST_P(TDDDTest, NormalisedToFourDigitsThen0024) {
    TEstabelecimento estabelecimento;
    estabelecimento.DefinirDDD(GetParam().valor);
    EXPECT_EQ(estabelecimento.ValidarDDD(), GetParam().valido) << GetParam().valor;
    EXPECT_EQ(estabelecimento.DDD(), GetParam().armazenado);
    EXPECT_EQ(estabelecimento.CodigoErro(), GetParam().valido ? "" : "0024");
}

INSTANTIATE_TEST_SUITE_P(Casos, TDDDTest, ::testing::ValuesIn(kCasosDDD));

// --- Telephone ----------------------------------------------------------------------------

const Caso kCasosTelefone[] = {
    {"1234567", true, "1234567"},     {"0234567", false, nullptr},
    {"12", false, nullptr},           {"", false, nullptr},
    {"123456", false, nullptr},       {"33224455", true, "33224455"},
    {" 33224455 ", true, "33224455"}, {"12000000", false, nullptr},
    {"3322-4455", false, nullptr},    {"00001234", false, nullptr},
    {"987654321", true, nullptr},     {"99999999999", false, nullptr},
};

class TTelefoneTest : public ::testing::TestWithParam<Caso> {};

// Blanks around the number are trimmed before the check. Seven to nine digits starting with a
// non-zero digit pass. A hyphen, six or eleven digits, a leading zero, and "12000000" fail.
TEST_P(TTelefoneTest, Rule0128) {
    TEstabelecimento estabelecimento;
    estabelecimento.DefinirTelefone(GetParam().valor);
    EXPECT_EQ(estabelecimento.ValidarTelefone(), GetParam().valido) << GetParam().valor;
    EXPECT_EQ(estabelecimento.CodigoErro(), GetParam().valido ? "" : "0128");
    if (GetParam().armazenado != nullptr) {
        EXPECT_EQ(estabelecimento.Telefone(), GetParam().armazenado);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, TTelefoneTest, ::testing::ValuesIn(kCasosTelefone));

// --- E-mail -------------------------------------------------------------------------------

const Caso kCasosEmail[] = {
    {"contato@empresa.com", true, nullptr},
    {"", true, nullptr},
    {"   ", true, nullptr},
    {"a.b_c-d@x.com.br", true, nullptr},
    {"contato@@empresa.com", false, nullptr},
    {"contato@empresa", false, nullptr},
    {"con tato@empresa.com", false, nullptr},
    {"contatoempresa.com", false, nullptr},
    {"joão@empresa.com", false, nullptr},
    {"a@b@c.com", false, nullptr},
    {"straße@empresa.com", false, nullptr}, // "ß" is not "SS"
    {"\t", false, nullptr},                 // a TAB is not a blank
};

class TEmailTest : public ::testing::TestWithParam<Caso> {};

// An empty or all-blank e-mail passes. Otherwise exactly one '@', a dot after it, and plain ASCII
// with no spaces are needed.
TEST_P(TEmailTest, Rule0065) {
    TEstabelecimento estabelecimento;
    estabelecimento.DefinirEmail(QString::fromUtf8(GetParam().valor));
    EXPECT_EQ(estabelecimento.ValidarEmail(), GetParam().valido) << GetParam().valor;
    EXPECT_EQ(estabelecimento.CodigoErro(), GetParam().valido ? "" : "0065");
}

INSTANTIATE_TEST_SUITE_P(Casos, TEmailTest, ::testing::ValuesIn(kCasosEmail));

// --- Inscription --------------------------------------------------------------------------

TEST(TInscricaoTest, TypeAndCheckDigits) {
    TEstabelecimento estabelecimento;
    for (int tipo : {0, 3, -1}) {
        estabelecimento.DefinirTipoInscricao(tipo);
        EXPECT_FALSE(estabelecimento.ValidarTipoInscricao());
        EXPECT_EQ(estabelecimento.CodigoErro(), "0129");
        EXPECT_TRUE(estabelecimento.ValidarInscricao()) << "other types pass the check digits";
    }
    estabelecimento.DefinirCodigoErro("");
    estabelecimento.DefinirTipoInscricao(1);
    EXPECT_TRUE(estabelecimento.ValidarTipoInscricao());
    estabelecimento.DefinirInscricao("11222333000181");
    EXPECT_TRUE(estabelecimento.ValidarInscricao());
    estabelecimento.DefinirInscricao("11222333000182");
    EXPECT_FALSE(estabelecimento.ValidarInscricao());
    EXPECT_EQ(estabelecimento.CodigoErro(), "0021");
    estabelecimento.DefinirInscricao("1122233300018X");
    EXPECT_FALSE(estabelecimento.ValidarInscricao());
    EXPECT_EQ(estabelecimento.CodigoErro(), "0021");

    estabelecimento.DefinirTipoInscricao(2);
    estabelecimento.DefinirInscricao("11222333000181");
    EXPECT_FALSE(estabelecimento.ValidarInscricao());
    EXPECT_EQ(estabelecimento.CodigoErro(), "0018");
}

// The same fourteen characters print whole for type 1, as their last twelve for type 2, and as "0"
// for any other type.
TEST(TInscricaoTest, FormattedByType) {
    TEstabelecimento estabelecimento;
    estabelecimento.DefinirInscricao("00001234567890");
    estabelecimento.DefinirTipoInscricao(1);
    EXPECT_EQ(estabelecimento.InscricaoFormatada(), "00001234567890");
    estabelecimento.DefinirTipoInscricao(2);
    EXPECT_EQ(estabelecimento.InscricaoFormatada(), "001234567890");
    estabelecimento.DefinirTipoInscricao(3);
    EXPECT_EQ(estabelecimento.InscricaoFormatada(), "0");
}

} // namespace
