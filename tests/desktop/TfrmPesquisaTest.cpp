/*
 * Tests the three search dialogs for company, worker and protocol. In each, Localizar stays
 * disabled until a search field holds text. Typing into one field empties the others, and Chave
 * returns the chosen field as "KIND-value". The number given to the company and protocol dialogs
 * sets how many of their fields are shown.
 */
#include "TAplicacaoTeste.h"
#include "TfrmLocalizarEmpresa.h"
#include "TfrmLocalizarProtocolo.h"
#include "TfrmLocalizarTrabalhador.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

TEST(TfrmPesquisaTest, EmpresaChaveDoPrimeiroCampoELimpezaAoDigitar) {
    AplicacaoTeste();
    // Mode 3 shows all three fields: inscription, name and PIS.
    TfrmLocalizarEmpresa dialogo(3);
    dialogo.show();
    EXPECT_EQ(dialogo.windowTitle(), "Localizar Empresa");
    // Disabled while every field is empty.
    EXPECT_FALSE(dialogo.BotaoLocalizar()->isEnabled());
    QTest::keyClicks(dialogo.RazaoSocial(), "padaria");
    EXPECT_TRUE(dialogo.BotaoLocalizar()->isEnabled());
    QTest::keyClicks(dialogo.Inscricao(), "12a3"); // only digits are taken; a digit empties the name
    EXPECT_EQ(dialogo.Inscricao()->text(), "123");
    EXPECT_TRUE(dialogo.RazaoSocial()->text().isEmpty());
    QTest::keyClicks(dialogo.RazaoSocial(), "x"); // typing the name empties the inscription
    EXPECT_TRUE(dialogo.Inscricao()->text().isEmpty());
    dialogo.RazaoSocial()->clear();
    // With only the PIS filled, the key is prefixed "PIS/PASEP-" and the record's type is 'F'.
    QTest::keyClicks(dialogo.PIS(), "10000000001");
    QTest::mouseClick(dialogo.BotaoLocalizar(), Qt::LeftButton);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(dialogo.Chave(), "PIS/PASEP-10000000001");
    EXPECT_EQ(dialogo.Registro().tipo, QLatin1Char('F'));
}

TEST(TfrmPesquisaTest, EmpresaModoMostraOsPrimeirosCampos) {
    AplicacaoTeste();
    // Mode n shows the first n fields, in the order inscription, name and PIS.
    for (int modo = 1; modo <= 3; ++modo) {
        TfrmLocalizarEmpresa dialogo(modo);
        dialogo.show();
        EXPECT_TRUE(dialogo.Inscricao()->isVisible());
        EXPECT_EQ(dialogo.RazaoSocial()->isVisible(), modo >= 2);
        EXPECT_EQ(dialogo.PIS()->isVisible(), modo >= 3);
    }
}

TEST(TfrmPesquisaTest, TrabalhadorEFecharRespondeChaveVazia) {
    AplicacaoTeste();
    TfrmLocalizarTrabalhador dialogo;
    dialogo.show();
    QTest::keyClicks(dialogo.Nome(), "ana lima");
    QTest::keyClicks(dialogo.PIS(), "1"); // a digit in the PIS empties the name
    EXPECT_TRUE(dialogo.Nome()->text().isEmpty());
    dialogo.PIS()->clear();
    QTest::keyClicks(dialogo.Nome(), "ana lima");
    QTest::mouseClick(dialogo.BotaoLocalizar(), Qt::LeftButton);
    // The name is upper-cased in the key.
    EXPECT_EQ(dialogo.Chave(), "NOME-ANA LIMA");

    TfrmLocalizarTrabalhador fechado;
    fechado.show();
    QTest::keyClicks(fechado.Nome(), "ana");
    // Fechar rejects the dialog and leaves the key empty even though a name was typed.
    QTest::mouseClick(fechado.BotaoFechar(), Qt::LeftButton);
    EXPECT_EQ(fechado.result(), QDialog::Rejected);
    EXPECT_TRUE(fechado.Chave().isEmpty());
}

TEST(TfrmPesquisaTest, ProtocoloIntocadoContaComoVazio) {
    AplicacaoTeste();
    TfrmLocalizarProtocolo dialogo(1);
    dialogo.show();
    EXPECT_FALSE(dialogo.PIS()->isVisible());
    // The protocol mask shows only dots when untouched, and that counts as empty.
    EXPECT_FALSE(dialogo.BotaoLocalizar()->isEnabled()); // only the mask's dots
    QTest::keyClicks(dialogo.Inscricao(), "33444555000172");
    EXPECT_TRUE(dialogo.BotaoLocalizar()->isEnabled());
    dialogo.Protocolo()->setFocus();
    // Starts typing at the mask's first position. The key keeps the unfilled dots, as in
    // "PROTOCOLO-ABCD1234...".
    dialogo.Protocolo()->setCursorPosition(0);
    QTest::keyClicks(dialogo.Protocolo(), "abcd1234"); // upper-cased; empties the inscription
    EXPECT_TRUE(dialogo.Inscricao()->text().isEmpty());
    QTest::mouseClick(dialogo.BotaoLocalizar(), Qt::LeftButton);
    EXPECT_EQ(dialogo.Chave(), "PROTOCOLO-ABCD1234...");

    // Mode 2 adds the PIS field to the protocol search.
    TfrmLocalizarProtocolo comPIS(2);
    comPIS.show();
    EXPECT_TRUE(comPIS.PIS()->isVisible());
    QTest::keyClicks(comPIS.PIS(), "10000000002");
    QTest::mouseClick(comPIS.BotaoLocalizar(), Qt::LeftButton);
    EXPECT_EQ(comPIS.Chave(), "PIS/PASEP-10000000002");
}
