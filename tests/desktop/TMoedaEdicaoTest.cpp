/*
 * Tests TMoedaEdicao, an amount field in Brazilian format. It checks the static test of texts
 * allowed while typing, against an optional maximum, and then the widget itself: typing is
 * filtered to two decimals, leaving the field formats it with thousands separators and emits
 * Saida, and DefinirValor shows a number formatted.
 */
#include "TMoedaEdicao.h"
#include "TAplicacaoTeste.h"

#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(TMoedaEdicaoTest, TextsAnAmountMayTakeWhileTyping) {
    struct Caso {
        const char* texto;
        double maximo;
        bool aceito;
    };
    // The dot is accepted as a thousands separator, and a leading comma is allowed. Three
    // decimals, a second comma, a sign or a letter are refused. With maximum 0, thirteen integer
    // digits pass and fourteen do not.
    const Caso casos[] = {
        {"", 0, true},
        {"1234", 0, true},
        {"1.234,5", 0, true},
        {"0,99", 0, true},
        {",5", 0, true},
        {"1,234", 0, false},
        {"1,2,3", 0, false},
        {"-5", 0, false},
        {"12a", 0, false},
        {"100,00", 100, true},
        {"100,01", 100, false},
        {"9999999999999,99", 0, true},
        {"10000000000000", 0, false},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(TMoedaEdicao::TextoAceito(caso.texto, caso.maximo), caso.aceito) << caso.texto;
}

TEST(TMoedaEdicaoTest, TypingKeepsTwoDecimalsAndLeavingShowsTheMoneyText) {
    AplicacaoTeste();
    QWidget janela;
    auto* layout = new QHBoxLayout(&janela);
    auto* valor = new TMoedaEdicao(&janela);
    auto* seguinte = new TMoedaEdicao(&janela);
    layout->addWidget(valor);
    layout->addWidget(seguinte);
    janela.show();
    QApplication::setActiveWindow(&janela);
    EXPECT_EQ(valor->text(), "0,00");

    valor->setFocus();
    valor->clear();
    // The "x" and the third decimal "7" are refused, leaving "1234,56".
    QTest::keyClicks(valor, "1234x,567");
    EXPECT_EQ(valor->text(), "1234,56");
    EXPECT_DOUBLE_EQ(valor->Valor(), 1234.56);
    QSignalSpy saida(valor, &TMoedaEdicao::Saida);
    // Moving the focus away formats the amount and emits Saida once.
    seguinte->setFocus();
    EXPECT_EQ(valor->text(), "1.234,56");
    EXPECT_EQ(saida.count(), 1);

    seguinte->clear();
    QTest::keyClick(seguinte, Qt::Key_7);
    // A keypad period is typed as a comma.
    QTest::keyClick(seguinte, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(seguinte, Qt::Key_5);
    EXPECT_EQ(seguinte->text(), "7,5") << "the keypad's decimal key types the comma";

    valor->DefinirMaximo(100);
    valor->clear();
    // With maximum 100, the last "0" would make 1000, so it is refused.
    QTest::keyClicks(valor, "1000");
    EXPECT_EQ(valor->text(), "100");
    valor->DefinirValor(0.5);
    EXPECT_EQ(valor->text(), "0,50");
    // The value is shown with two decimals and dot-grouped thousands.
    valor->DefinirValor(1234567.891);
    EXPECT_EQ(valor->text(), "1.234.567,89");
}

} // namespace
