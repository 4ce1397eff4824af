/*
 * Tests the guide bar code: the modulus-11 digit, the 17-digit free field made from an inscription
 * and an instant, the 44-digit code, its 48-digit typed line, and validation of that line. A local
 * modulus-11 routine checks the code's fourth digit independently. Every case passes the same
 * fixed instant, so expected strings do not depend on the clock.
 */
#include "TCodigoBarras.h"
#include "TValidacao.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The modulus-11 digit computed here on its own, to check the bar code against.
int Modulo11Referencia(const std::string& digitos) {
    // Weights run 2 to 9 from the rightmost digit and then start again at 2. A remainder of 0 or 1
    // gives 0. For "12": 2*2 + 1*3 = 7, so the digit is 11 - 7 = 4.
    int soma = 0;
    int peso = 2;
    for (auto it = digitos.rbegin(); it != digitos.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

// Carries milliseconds so the tests show they are dropped.
const QDateTime kInstante(QDate(2005, 2, 3), QTime(10, 20, 31, 250));
const qint64 kInscricao = 11222333000181LL;

} // namespace

TEST(TCodigoBarras, DigitoModulo11) {
    struct Caso {
        QString digitos;
        int esperado;
    };
    // An empty string sums to 0, so the remainder is 0 and the digit is 0.
    const std::vector<Caso> casos = {
        {"", 0},
        {"1", 9},           // 1*2 = 2, 11 - 2
        {"5", 1},           // 5*2 = 10, 11 - 10
        {"00000000000", 0}, // r = 0
        {"123456789", Modulo11Referencia("123456789")},
        {"1234567890123", Modulo11Referencia("1234567890123")}, // weights wrap after 9
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TCodigoBarras::DigitoModulo11(caso.digitos), caso.esperado) << caso.digitos.toStdString();
}

TEST(TCodigoBarras, CampoLivreNamesTheSecondOfTheInstant) {
    // Day 34 of 2005, year digit 5, 10:20:31 = 37231 s (the milliseconds do not count),
    // inscription digits 2-8.
    EXPECT_EQ(TCodigoBarras::CampoLivre(kInscricao, kInstante), QStringLiteral("03453723112223331"));
    // One second later changes only the seconds count, 37231 to 37232.
    EXPECT_EQ(TCodigoBarras::CampoLivre(kInscricao, kInstante.addSecs(1)),
              QStringLiteral("03453723212223331"));
    // Midnight and the last day of a leap year.
    EXPECT_EQ(TCodigoBarras::CampoLivre(kInscricao, QDateTime(QDate(2024, 12, 31), QTime(0, 0))),
              QStringLiteral("36640000012223331"));
    // A short inscription is written with 14 digits first.
    EXPECT_EQ(TCodigoBarras::CampoLivre(191, kInstante).mid(9, 7), QStringLiteral("0000000"));
    // A negative inscription gives an empty field.
    EXPECT_EQ(TCodigoBarras::CampoLivre(-1, kInstante), QString());
}

TEST(TCodigoBarras, CodigoBarrasWithAFixedClock) {
    struct Caso {
        double valor;
        QString esperado;
    };
    // The value becomes cents in the 11 digits after the check digit, 1234.56 giving 00000123456.
    // Rounding, not truncation, turns 0.29 into 29.
    const std::vector<Caso> casos = {
        {1234.56, "85870000012345602392005021003453723112223331"},
        {0.29, "85870000000002902392005021003453723112223331"},  // 0.29 * 100 is 28.999...
        {0.285, "85870000000002902392005021003453723112223331"}, // half a cent goes up
    };
    for (const auto& caso : casos) {
        const QString codigo = TCodigoBarras::CodigoBarras(1, kInscricao, TDataHora::Codificar(2005, 2, 10),
                                                           caso.valor, kInstante);
        EXPECT_EQ(codigo, caso.esperado) << caso.valor;
        ASSERT_EQ(codigo.size(), 44);
        // The fourth digit is the modulus-11 digit of the other 43.
        const std::string semDigito = (codigo.left(3) + codigo.mid(4)).toStdString();
        EXPECT_EQ(codigo[3].digitValue(), Modulo11Referencia(semDigito));
    }
}

TEST(TCodigoBarras, CodigoBarrasRefusesWhatCannotBeWritten) {
    const TDateTime data = TDataHora::Codificar(2005, 2, 10);
    EXPECT_EQ(TCodigoBarras::CodigoBarras(1, kInscricao, data, -0.01, kInstante), QString());
    // 1e9 is 100000000000 cents, one digit too many. The next line shows 999999999.99 still fits.
    EXPECT_EQ(TCodigoBarras::CodigoBarras(1, kInscricao, data, 1e9, kInstante), QString()); // 12 digits
    EXPECT_EQ(TCodigoBarras::CodigoBarras(1, kInscricao, data, 999999999.99, kInstante).mid(4, 11),
              QStringLiteral("99999999999"));
    // A null due date cannot be written and gives an empty code.
    EXPECT_EQ(TCodigoBarras::CodigoBarras(1, kInscricao, NullDate, 10.0, kInstante), QString());
}

TEST(TCodigoBarras, TypedLineRoundTrip) {
    const QString codigo = QStringLiteral("85870000012345602392005021003453723112223331");
    // The line is the code in four 11-digit blocks, each followed by its block digit: 44 + 4 = 48.
    const QString linha = TCodigoBarras::LinhaDigitavel(codigo);
    EXPECT_EQ(linha, QStringLiteral("858700000120345602392003502100345377231122233312"));
    EXPECT_EQ(TCodigoBarras::DigitosVerificadores(codigo), QStringLiteral("0372"));
    // Positions 12, 24, 36 and 48 are the block digits.
    EXPECT_EQ(QString() + linha[11] + linha[23] + linha[35] + linha[47], QStringLiteral("0372"));
    EXPECT_EQ(TCodigoBarras::CodigoBarrasDaLinha(linha), codigo);
    EXPECT_TRUE(TValidacao::LinhaDigitavelValida(linha));

    // Inputs one digit short or long give an empty result.
    EXPECT_EQ(TCodigoBarras::LinhaDigitavel(codigo.left(43)), QString());
    EXPECT_EQ(TCodigoBarras::DigitosVerificadores(codigo + "1"), QString());
    EXPECT_EQ(TCodigoBarras::CodigoBarrasDaLinha(linha.left(47)), QString());
}

TEST(TCodigoBarras, LinhaDigitavelValida) {
    const QString linha = QStringLiteral("858700000120345602392003502100345377231122233312");
    struct Caso {
        QString linha;
        bool esperado;
    };
    std::vector<Caso> casos = {
        {linha, true},
        {"85870000012-0 34560239200-3 50210034537-7 23112223331-2", true}, // as shown on the guide
        {linha.left(47), false},
        {linha + "0", false},
        {"", false},
    };
    // A wrong digit in any block, or a wrong block digit, fails.
    for (const int posicao : {0, 11, 14, 23, 30, 35, 40, 47}) {
        QString errada = linha;
        // Adding 1 modulo 10 always changes the digit, 9 becoming 0. Positions 11, 23, 35 and 47
        // are the block digits.
        errada[posicao] = QChar(u'0' + (errada[posicao].digitValue() + 1) % 10);
        casos.push_back({errada, false});
    }
    for (const auto& caso : casos)
        EXPECT_EQ(TValidacao::LinhaDigitavelValida(caso.linha), caso.esperado) << caso.linha.toStdString();
}
