// The texts the system writes must not follow the machine's locale.
#include "TConversao.h"
#include "TFormatacao.h"
#include "TLiteralSql.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <clocale>

namespace {

// Sets a German locale (',' decimal, '.' thousands) for the C library and Qt, and restores both.
class TLocaleAlemao {
public:
    TLocaleAlemao() : m_Qt(QLocale()) {
        const char* atual = std::setlocale(LC_ALL, nullptr);
        m_C = atual ? atual : "C";
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~TLocaleAlemao() {
        std::setlocale(LC_ALL, m_C.c_str());
        QLocale::setDefault(m_Qt);
    }

private:
    std::string m_C;
    QLocale m_Qt;
};

} // namespace

TEST(TLocale, FormatsIgnoreTheMachineLocale) {
    TLocaleAlemao alemao;
    ASSERT_EQ(QLocale().toString(1234.5), QStringLiteral("1.234,5")); // the German locale is in force
    EXPECT_EQ(TFormatacao::TextoDinheiro(1234567.5), QStringLiteral("1.234.567,50"));
    EXPECT_EQ(TLiteralSql::Dinheiro(1234.5), QStringLiteral("1234.50"));
    EXPECT_EQ(TLiteralSql::Decimal(1234.5), QStringLiteral("1234.5"));
    EXPECT_EQ(TLiteralSql::Data(TDataHora::Codificar(2005, 2, 1), false),
              QStringLiteral("'2005-02-01 00:00:00'"));
    EXPECT_EQ(TConversao::TextoParaDecimal("1.234,5"), 1234.5);
    EXPECT_EQ(TConversao::Truncar(1.15, 2), 1.15);
    EXPECT_EQ(TConversao::DataFormatada("dd/mm/yyyy", TDataHora::Codificar(2005, 2, 1), false),
              QStringLiteral("01/02/2005"));
}
