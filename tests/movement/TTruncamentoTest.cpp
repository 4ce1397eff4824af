#include "TTruncamento.h"

#include "TDecimal.h"

#include <QString>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

TEST(TTruncamentoTest, CutsTheFifteenDigitFormOfTheProduct) {
    struct TCaso {
        double valor;
        int casas;
        double esperado;
    };
    const TCaso casos[] = {
        {1234.56 * 0.08, 2, 98.76}, // 98.7648
        {0.29, 2, 0.29},            // held as 0.28999...
        {1.15, 2, 1.15},            // held as 1.149999...
        {104.93 - 98.76, 2, 6.17},  // a difference of two cut amounts
        {-1.239, 2, -1.23},         // toward zero
        {-1e-17, 2, 0},             // noise below the cent is no amount
        {1.123456789987, 9, 1.123456789},
        {0, 2, 0},
    };
    for (const TCaso& caso : casos)
        EXPECT_EQ(TTruncamento::Truncar(caso.valor, caso.casas), caso.esperado) << caso.valor;
}

// The cut without writing the text answers what the text answers: amounts and indices of every
// size, products just below and above whole numbers, both signs.
TEST(TTruncamentoTest, SameAsTheTextForAnyProduct) {
    const auto pelaLeitura = [](double valor, int casas) {
        const double potencia = std::pow(10.0, casas);
        const QString texto = TDecimal::Posicional(valor * potencia);
        const qsizetype ponto = texto.indexOf(u'.');
        return static_cast<double>((ponto < 0 ? texto : texto.left(ponto)).toLongLong()) / potencia + 0.0;
    };
    std::mt19937_64 gerador(17);
    std::uniform_int_distribution<qint64> centavos(-100000000, 100000000);
    std::uniform_real_distribution<double> taxa(0.0, 2.0);
    for (int i = 0; i < 20000; ++i) {
        const double amount = static_cast<double>(centavos(gerador)) / 100;
        const double produtos[] = {amount * taxa(gerador), amount * 0.08, amount * 0.4, amount * 1.0625,
                                   amount / 17, taxa(gerador), std::nextafter(amount, 0.0),
                                   std::nextafter(amount, 1e300)};
        for (const double produto : produtos)
            for (const int casas : {2, 9})
                ASSERT_EQ(TTruncamento::Truncar(produto, casas), pelaLeitura(produto, casas))
                    << QString::number(produto, 'g', 17).toStdString() << " " << casas;
    }
}
