#include "TNumeroPesquisa.h"

#include <gtest/gtest.h>

// How a typed CNPJ (14 digits), CEI (12) or PIS (11) becomes the numbers it names: the exact
// number, and the range of the numbers whose full form begins with the digits typed.
TEST(TNumeroPesquisaTest, MascaraRaizENumeroSemZeros) {
    struct Caso {
        const char* texto;
        int digitos;
        bool valido;
        qint64 numero;
        qint64 inicio;
        qint64 fim;
    };
    const Caso casos[] = {
        // Whole numbers, with or without the mask: the number alone.
        {"12.345.678/0001-95", 14, true, 12345678000195, 12345678000195, 12345678000195},
        {"12345678000195", 14, true, 12345678000195, 12345678000195, 12345678000195},
        {" 12 345 678 0001 95 ", 14, true, 12345678000195, 12345678000195, 12345678000195},
        {"100.00000.00-1", 11, true, 10000000001, 10000000001, 10000000001},
        {"123456789012", 12, true, 123456789012, 123456789012, 123456789012},
        // The CNPJ's root, masked or not: every establishment.
        {"12.345.678", 14, true, 12345678, 12345678000000, 12345678999999},
        {"12345678", 14, true, 12345678, 12345678000000, 12345678999999},
        {"12.345.678/0001", 14, true, 123456780001, 12345678000100, 12345678000199},
        // Leading zeros typed belong to the number's full form.
        {"00.123.456", 14, true, 123456, 123456000000, 123456999999},
        // Leading digits of a CEI and of a PIS.
        {"1234", 12, true, 1234, 123400000000, 123499999999},
        {"100.00000", 11, true, 10000000, 10000000000, 10000000999},
        // Nothing to search for.
        {"", 14, false, 0, 0, -1},
        {" ./- ", 14, false, 0, 0, -1},
        {"00.000.000/0000-00", 14, false, 0, 0, -1},
        {"12.345.678/0001-955", 14, false, 0, 0, -1},
        {"12A45678", 14, false, 0, 0, -1},
        {"12,345", 14, false, 0, 0, -1},
        {"１２３", 14, false, 0, 0, -1}, // digits of another script
    };
    for (const Caso& caso : casos) {
        const TNumeroPesquisa numero(QString::fromUtf8(caso.texto), caso.digitos);
        EXPECT_EQ(numero.Valido(), caso.valido) << caso.texto;
        if (!caso.valido) {
            EXPECT_FALSE(numero.Aceita(0)) << caso.texto;
            continue;
        }
        EXPECT_EQ(numero.Numero(), caso.numero) << caso.texto;
        EXPECT_EQ(numero.Inicio(), caso.inicio) << caso.texto;
        EXPECT_EQ(numero.Fim(), caso.fim) << caso.texto;
    }
}

TEST(TNumeroPesquisaTest, AceitaONumeroSemZerosOuOsDeMesmoInicio) {
    // A CNPJ of root 00123456 typed without its leading zeros is still its own number.
    const TNumeroPesquisa semZeros(QStringLiteral("123456000190"), 14);
    EXPECT_TRUE(semZeros.Aceita(123456000190));
    const TNumeroPesquisa raiz(QStringLiteral("33.444.555"), 14);
    EXPECT_TRUE(raiz.Aceita(33444555000172));
    EXPECT_TRUE(raiz.Aceita(33444555000253));
    EXPECT_FALSE(raiz.Aceita(33444556000100));
    EXPECT_FALSE(raiz.Aceita(3344455500017));
}
