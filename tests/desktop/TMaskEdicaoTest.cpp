/*
 * Tests TMaskEdicao, a line edit driven by a mask string. The tests check how Valor strips or
 * keeps the mask's literals, how DefinirValor lays raw or formatted digits on the mask, and how
 * Delete closes up the digits. They also check that a click places the caret at the start and that
 * filling the last position hands the focus on.
 */
#include "TMaskEdicao.h"
#include "TAplicacaoTeste.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Masks in the "pattern;flag;blank" form: with 0, Valor leaves out the literals, and the blank is
// a space, as the display text below shows.
const QString kCNPJ = QStringLiteral("99.999.999/9999-99;0; ");
const QString kCEI = QStringLiteral("999999999999;0; ");

TEST(TMaskEdicaoTest, TheValueIsTheTypedDigitsWithoutLiteralsEvenWhenIncomplete) {
    AplicacaoTeste();
    TMaskEdicao edicao;
    edicao.DefinirMascara(kCNPJ);
    EXPECT_EQ(edicao.Valor(), "");
    // Five digits still come back as the value even though the field is incomplete.
    QTest::keyClicks(&edicao, "12345");
    EXPECT_EQ(edicao.Valor(), "12345");
    EXPECT_FALSE(edicao.Completo());

    edicao.DefinirValor("11222333000181");
    EXPECT_EQ(edicao.text(), "11.222.333/0001-81");
    EXPECT_EQ(edicao.Valor(), "11222333000181");
    EXPECT_TRUE(edicao.Completo());
    edicao.DefinirValor("11.222.333/0001-81");
    EXPECT_EQ(edicao.Valor(), "11222333000181") << "a formatted value is laid on the mask too";

    // Re-laying the first eight digits on a mask with flag 1 keeps the hyphen: "11222333" becomes
    // "11222-333".
    edicao.DefinirMascara("99999-999;1; ");
    EXPECT_EQ(edicao.Valor(), "11222-333") << "a mask that keeps its literals answers the text";

    edicao.DefinirMascara(kCEI);
    edicao.DefinirValor("123456789012");
    // Twelve digits survive on the CNPJ mask even though it takes fourteen.
    edicao.DefinirMascara(kCNPJ);
    EXPECT_EQ(edicao.Valor(), "123456789012") << "changing the mask keeps the digits";
}

TEST(TMaskEdicaoTest, DeleteClosesUpTheDigitsAndKeepsTheCaret) {
    AplicacaoTeste();
    TMaskEdicao edicao;
    edicao.DefinirMascara(kCNPJ);
    edicao.DefinirValor("11222333000181");
    // Position 3 is just after "11.", so Delete removes the first 2 of "222". The later digits
    // shift left and leave a blank at the end.
    edicao.setCursorPosition(3);
    QTest::keyClick(&edicao, Qt::Key_Delete);
    EXPECT_EQ(edicao.Valor(), "1122333000181");
    EXPECT_EQ(edicao.displayText(), "11.223.330/0018-1 ");
    EXPECT_EQ(edicao.cursorPosition(), 3);

    // The first six characters "11.223" hold the digits 11223. Deleting them leaves "33000181",
    // and the caret goes to the start of the selection.
    edicao.setSelection(0, 6);
    QTest::keyClick(&edicao, Qt::Key_Delete);
    EXPECT_EQ(edicao.Valor(), "33000181");
    EXPECT_EQ(edicao.cursorPosition(), 0);
}

TEST(TMaskEdicaoTest, AClickWithoutASelectionPutsTheCaretAtTheStart) {
    AplicacaoTeste();
    TMaskEdicao edicao;
    edicao.DefinirMascara(kCNPJ);
    edicao.resize(200, 24);
    edicao.show();
    edicao.DefinirValor("11222333000181");
    // The click lands in the middle of the text, yet the caret goes to 0.
    QTest::mouseClick(&edicao, Qt::LeftButton, {}, QPoint(120, 12));
    EXPECT_EQ(edicao.cursorPosition(), 0);
    EXPECT_FALSE(edicao.hasSelectedText());
}

TEST(TMaskEdicaoTest, ACompleteFieldHandsTheFocusOn) {
    AplicacaoTeste();
    QWidget janela;
    auto* layout = new QHBoxLayout(&janela);
    auto* cep = new TMaskEdicao(&janela);
    cep->DefinirMascara("99999-999;0; ");
    auto* seguinte = new QLineEdit(&janela);
    layout->addWidget(cep);
    layout->addWidget(seguinte);
    janela.show();
    QApplication::setActiveWindow(&janela);
    cep->setFocus();
    // Seven of the eight digits keep the focus. The eighth completes the mask and moves it on.
    QTest::keyClicks(cep, "7004001");
    EXPECT_TRUE(cep->hasFocus());
    QTest::keyClick(cep, Qt::Key_0);
    EXPECT_EQ(cep->Valor(), "70040010");
    EXPECT_TRUE(seguinte->hasFocus());
}

} // namespace
