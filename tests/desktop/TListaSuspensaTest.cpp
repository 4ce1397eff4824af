/*
 * Tests TListaSuspensa, a combo box that is read and set through the code at the start of each
 * item text. The tests cover the static parsing and comparison of codes, choosing by code in a
 * fixed and in an editable list, input filtering when editable, and where the focus goes when the
 * popup closes with or without a choice.
 */
#include "TListaSuspensa.h"
#include "TAplicacaoTeste.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(TListaSuspensaTest, ItemsAreChosenAndReadByCode) {
    // The code is the text before the first dash, with or without spaces. "3 - Optante -
    // faturamento" gives "3", and a text with no dash is its own code.
    EXPECT_EQ(TListaSuspensa::CodigoDoTexto("01 - Empregado"), "01");
    EXPECT_EQ(TListaSuspensa::CodigoDoTexto("01- Dispensa sem justa causa"), "01");
    EXPECT_EQ(TListaSuspensa::CodigoDoTexto("3 - Optante - faturamento"), "3");
    EXPECT_EQ(TListaSuspensa::CodigoDoTexto("DF"), "DF");
    // Codes match ignoring leading zeros and letter case.
    EXPECT_TRUE(TListaSuspensa::MesmoCodigo("01", "1"));
    EXPECT_TRUE(TListaSuspensa::MesmoCodigo("i1", "I1"));
    EXPECT_FALSE(TListaSuspensa::MesmoCodigo("I1", "I2"));

    AplicacaoTeste();
    TListaSuspensa lista;
    lista.DefinirItens({"01 - Empregado", "05 - Diretor", "06 - Doméstico"});
    EXPECT_EQ(lista.currentIndex(), -1);
    EXPECT_EQ(lista.Codigo(), "");
    // "5" finds "05 - Diretor" because the comparison ignores the zero, and Codigo then answers
    // the item's own "05".
    EXPECT_TRUE(lista.SelecionarCodigo("5"));
    EXPECT_EQ(lista.currentText(), "05 - Diretor");
    EXPECT_EQ(lista.Codigo(), "05");
    // A miss returns false and also drops the earlier choice.
    EXPECT_FALSE(lista.SelecionarCodigo("9"));
    EXPECT_EQ(lista.currentIndex(), -1) << "an unknown code chooses nothing";
    EXPECT_TRUE(lista.SelecionarCodigo(""));

    TListaSuspensa editavel;
    editavel.DefinirItens({"000101", "000102"});
    // With 6 and true the typed text is held to six digits, as the key clicks below show.
    editavel.DefinirEditavel(6, true);
    EXPECT_TRUE(editavel.SelecionarCodigo("005121"));
    EXPECT_EQ(editavel.Codigo(), "005121") << "a code outside the items is shown as typed";
    editavel.SelecionarCodigo("000102");
    EXPECT_EQ(editavel.currentIndex(), 1);
    editavel.lineEdit()->clear();
    // From "12ab345678" the letters are refused and the digits stop at six, leaving "123456".
    QTest::keyClicks(editavel.lineEdit(), "12ab345678");
    EXPECT_EQ(editavel.Codigo(), "123456") << "digits only, six at most";
}

TEST(TListaSuspensaTest, ClosingTheListWithAnItemChosenHandsTheFocusOn) {
    AplicacaoTeste();
    QWidget janela;
    auto* layout = new QHBoxLayout(&janela);
    auto* lista = new TListaSuspensa(&janela);
    lista->DefinirItens({"1 - CNPJ", "2 - CEI"});
    auto* seguinte = new QLineEdit(&janela);
    layout->addWidget(lista);
    layout->addWidget(seguinte);
    janela.show();
    QApplication::setActiveWindow(&janela);
    lista->setFocus();

    // On a closed list with nothing chosen, Down picks the first item.
    QTest::keyClick(lista, Qt::Key_Down);
    EXPECT_EQ(lista->Codigo(), "1");
    EXPECT_TRUE(lista->hasFocus()) << "browsing with the arrows keeps the focus";

    lista->showPopup();
    QAbstractItemView* itens = lista->view();
    itens->setCurrentIndex(itens->model()->index(1, 0));
    // Enter in the open popup chooses row 1 and closes it, which hands the focus to the next
    // widget.
    QTest::keyClick(itens, Qt::Key_Return);
    EXPECT_EQ(lista->Codigo(), "2");
    EXPECT_TRUE(seguinte->hasFocus());

    lista->setFocus();
    lista->showPopup();
    // Escape closes the popup without choosing.
    QTest::keyClick(lista->view(), Qt::Key_Escape);
    EXPECT_TRUE(lista->hasFocus()) << "a list closed without a choice keeps the focus";
    QTest::keyClick(lista, Qt::Key_Up);
    EXPECT_EQ(lista->Codigo(), "1");
    EXPECT_TRUE(lista->hasFocus()) << "and the next arrow does not move it either";
}

} // namespace
