/*
 * Table-driven checks of TEndereco. Street, district and city share one text rule, but each leaves
 * its own error code, 96, 95 and 94. A valid text is stored back upper-cased and with trailing
 * blanks trimmed. The CEP rule leaves code 101, and the UF check, which needs a database, gives
 * 132 for empty and 133 for an unknown code.
 */
#include "TEndereco.h"
#include "TBancoTeste.h"

#include <gtest/gtest.h>

namespace {

// The stored value is only checked for cases that pass.
struct CasoTexto {
    const char* valor;
    bool valido;
    const char* armazenado; // what the field holds afterwards (nullptr: not checked)
};

// Only 'a' to 'z' are upper-cased and only trailing blanks are trimmed. A leading blank, a double
// blank, three equal letters, accented letters, '-', '.', a tab, a non-breaking space, 'ß' and a
// dotless 'ı' all fail. The three zeros in "1000" do not trip the rule that rejects "AAA".
const CasoTexto kCasosTexto[] = {
    {"rua das flores 10", true, "RUA DAS FLORES 10"},
    {"AV BRASIL   ", true, "AV BRASIL"},
    {"", false, nullptr},
    {" RUA A", false, nullptr},
    {"RUA  A", false, nullptr},
    {"RUA AAA", false, nullptr},
    {"RUA AA", true, "RUA AA"},
    {"QUADRA 1000", true, "QUADRA 1000"},
    {"RUA SÃO JOÃO", false, nullptr},
    {"RUA A-B", false, nullptr},
    {"RUA A.", false, nullptr},
    {"rua das flores\t", false, nullptr},
    {"RUA\u00A0DAS FLORES", false, nullptr},
    {"RUA DAS FLORES\u00A0", false, nullptr},
    {"STRAßE 10", false, nullptr},
    {"straße 10", false, nullptr},
    {"KAPıDA", false, nullptr},
};

class TEnderecoTextoTest : public ::testing::TestWithParam<CasoTexto> {};

TEST_P(TEnderecoTextoTest, StreetDistrictAndCityShareTheTextRule) {
    const CasoTexto caso = GetParam();
    TEndereco endereco;
    // fromUtf8 is needed because several literals in the table hold non-ASCII characters.
    endereco.DefinirLogradouro(QString::fromUtf8(caso.valor));
    endereco.DefinirBairro(QString::fromUtf8(caso.valor));
    endereco.DefinirLocalidade(QString::fromUtf8(caso.valor));

    // Each Validar call overwrites the error code, so the code is checked right after each one.
    EXPECT_EQ(endereco.ValidarLogradouro(), caso.valido);
    if (!caso.valido) {
        EXPECT_EQ(endereco.CodigoErro(), "96");
    }
    EXPECT_EQ(endereco.ValidarBairro(), caso.valido);
    if (!caso.valido) {
        EXPECT_EQ(endereco.CodigoErro(), "95");
    }
    EXPECT_EQ(endereco.ValidarLocalidade(), caso.valido);
    if (!caso.valido) {
        EXPECT_EQ(endereco.CodigoErro(), "94");
    }
    if (caso.armazenado != nullptr) {
        EXPECT_EQ(endereco.Logradouro(), caso.armazenado);
        EXPECT_EQ(endereco.Bairro(), caso.armazenado);
        EXPECT_EQ(endereco.Localidade(), caso.armazenado);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, TEnderecoTextoTest, ::testing::ValuesIn(kCasosTexto));

struct CasoCEP {
    const char* cep;
    bool valido;
};

// Eight-digit values pass or fail by the table; seven digits or a letter fail, while nine digits
// pass.
const CasoCEP kCasosCEP[] = {
    {"12345678", true},  {"70040010", true},  {"01310100", true},  {"", false},         {"1234567", false},
    {"1234567A", false}, {"20000000", false}, {"30000000", false}, {"70000000", false}, {"80000000", false},
    {"11111111", false}, {"00000000", false}, {"00999999", false}, {"01000000", true},  {"123456789", true},
};

class TEnderecoCEPTest : public ::testing::TestWithParam<CasoCEP> {};

TEST_P(TEnderecoCEPTest, CEPRule) {
    TEndereco endereco;
    endereco.DefinirCEP(GetParam().cep);
    EXPECT_EQ(endereco.ValidarCEP(), GetParam().valido) << GetParam().cep;
    EXPECT_EQ(endereco.CodigoErro(), GetParam().valido ? "" : "101");
}

INSTANTIATE_TEST_SUITE_P(Casos, TEnderecoCEPTest, ::testing::ValuesIn(kCasosCEP));

// A lower-case code fails because it is compared as given. The error code is cleared before the
// valid case so the empty code afterwards reflects only that call.
TEST(TEnderecoUFTest, EmptyIs132AndUnknownIs133) {
    TBancoTeste teste;
    TEndereco endereco(&teste.Banco());
    endereco.DefinirUF("");
    EXPECT_FALSE(endereco.ValidarUF());
    EXPECT_EQ(endereco.CodigoErro(), "132");
    endereco.DefinirUF("XX");
    EXPECT_FALSE(endereco.ValidarUF());
    EXPECT_EQ(endereco.CodigoErro(), "133");
    endereco.DefinirUF("df");
    EXPECT_FALSE(endereco.ValidarUF()) << "the code is compared as given";
    endereco.DefinirCodigoErro("");
    endereco.DefinirUF("DF");
    EXPECT_TRUE(endereco.ValidarUF());
    EXPECT_EQ(endereco.CodigoErro(), "");
}

} // namespace
