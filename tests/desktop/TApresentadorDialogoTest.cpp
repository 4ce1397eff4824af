/*
 * Tests the message window and its presenter. Each test first calls AoAplicacaoTeste, which gives
 * the one offscreen application that widgets need. TfrmMensagem is built directly to check its
 * title, buttons and default button. Exibir is driven through hooks registered with AoAbrirModal
 * before the call, which press a button or a key in the window it opens, and the test checks the
 * integer it returns. Further tests cover the help callback, the system box shown by a start-up
 * without VASK.ini, and the names of the active window.
 */
#include "TApresentadorDialogo.h"
#include "TAplicacaoTeste.h"
#include "TInicioDesktop.h"
#include "TInstalacaoDesktopTeste.h"
#include "TModalTeste.h"
#include "TfrmMensagem.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {
// Every test uses the same message text, so only the type, the button mask and the default ordinal
// change from case to case.
TDialogoMensagem Dialogo(TTipoMensagem tipo, int botoes, int padrao) {
    TDialogoMensagem dialogo;
    dialogo.texto = QStringLiteral("FE0224 - Existem trabalhadores com inconsistências.");
    dialogo.tipo = tipo;
    dialogo.botoes = botoes;
    dialogo.botaoPadrao = padrao;
    return dialogo;
}

// Captions are collected in ordinal order, skipping ordinals that have no button, so the list
// matches the expected captions in the order the mask yields them.
QStringList Legendas(const TfrmMensagem& janela) {
    QStringList legendas;
    for (int ordinal = 0; ordinal < TBotaoMensagem::QuantidadeBotoes; ++ordinal)
        if (QPushButton* botao = janela.Botao(ordinal))
            legendas << botao->text();
    return legendas;
}
} // namespace

TEST(TApresentadorDialogoTest, BotoesLegendasEBotaoPadrao) {
    AplicacaoTeste();
    struct Caso {
        TTipoMensagem tipo;
        int botoes;
        int padrao;
        const char* legenda;
        QStringList botoesEsperados;
        int padraoEsperado; // ordinal of the default button, -1 for none
    };
    // In the fourth case, mask 4|1024 with default 0 gives no default button, because ordinal 0 is
    // not among the buttons shown. In the third case, the same default 0 with OK alone still makes
    // OK (ordinal 2) the default.
    const Caso casos[] = {
        {TTipoMensagem::Confirmacao, 3, 0, "Confirma", {"&Sim", "&Não"}, 0},
        {TTipoMensagem::Confirmacao, 11, 1, "Confirma", {"&Sim", "&Não", "Cancelar"}, 1},
        {TTipoMensagem::Informacao, 4, 0, "Informação", {"OK"}, 2}, // OK alone is the default
        {TTipoMensagem::Aviso, 4 | 1024, 0, "Atenção", {"OK", "&Help"}, -1},
        {TTipoMensagem::Erro, 4, 2, "Erro", {"OK"}, 2},
        {TTipoMensagem::Aviso, 4 | 1024, 2, "Atenção", {"OK", "&Help"}, 2},
        {TTipoMensagem::Personalizada,
         16 | 32 | 64,
         5,
         "ZORV Eletrônica",
         {"&Abortar", "&Repetir", "&Ignorar"},
         5},
        {TTipoMensagem::Confirmacao,
         128 | 256 | 512,
         7,
         "Confirma",
         {"&Todos", "Nã&o para Todos", "&Sim para Todos"},
         7},
    };
    for (const Caso& caso : casos) {
        const TfrmMensagem janela(Dialogo(caso.tipo, caso.botoes, caso.padrao));
        EXPECT_EQ(janela.windowTitle(), QString::fromUtf8(caso.legenda));
        EXPECT_EQ(Legendas(janela), caso.botoesEsperados);
        for (int ordinal = 0; ordinal < TBotaoMensagem::QuantidadeBotoes; ++ordinal) {
            if (QPushButton* botao = janela.Botao(ordinal)) {
                // Only the expected ordinal may be the default; every other button that exists
                // must not be. The mask and ordinal are streamed so a failure shows which case it
                // came from.
                EXPECT_EQ(botao->isDefault(), ordinal == caso.padraoEsperado)
                    << caso.botoes << " " << ordinal;
            }
        }
        // Every type except Personalizada shows the icon label.
        EXPECT_EQ(janela.findChild<QLabel*>("imgIcone") != nullptr,
                  caso.tipo != TTipoMensagem::Personalizada);
        EXPECT_EQ(janela.Texto(), QStringLiteral("FE0224 - Existem trabalhadores com inconsistências."));
    }
}

TEST(TApresentadorDialogoTest, ResultadoDoBotaoPressionadoOuDoFechamento) {
    AplicacaoTeste();
    TApresentadorDialogo apresentador;
    struct Caso {
        int botoes;
        int ordinal; // -1: closed with Esc
        int resultado;
    };
    // Each case is a mask, the ordinal clicked and the expected return. For example, mask 3
    // clicked at ordinal 1 returns 7. Esc on mask 3 returns 2, the same value that clicking
    // ordinal 3 with mask 11 gives.
    const Caso casos[] = {{3, 0, 6},   {3, 1, 7}, {11, 3, 2}, {4, 2, 1}, {3, -1, 2}, {16 | 32 | 64, 5, 4},
                          {512, 9, 10}};
    for (const Caso& caso : casos) {
        // The hook is registered before Exibir so that it acts on the window Exibir opens; without
        // it the modal loop would never end.
        AoAbrirModal([&caso](QWidget* janela) {
            auto* mensagem = qobject_cast<TfrmMensagem*>(janela);
            ASSERT_NE(mensagem, nullptr);
            if (caso.ordinal < 0)
                QTest::keyClick(mensagem, Qt::Key_Escape);
            else
                QTest::mouseClick(mensagem->Botao(caso.ordinal), Qt::LeftButton);
        });
        EXPECT_EQ(apresentador.Exibir(Dialogo(TTipoMensagem::Confirmacao, caso.botoes, 0)), caso.resultado)
            << caso.botoes << " " << caso.ordinal;
    }
}

// Enter closes a message that has only "OK" (its default button); a question keeps its own
// default ("Não" here).
TEST(TApresentadorDialogoTest, EnterFechaAMensagemSoComOK) {
    AplicacaoTeste();
    TApresentadorDialogo apresentador;
    struct Caso {
        int botoes;
        int padrao;
        int resultado;
    };
    const Caso casos[] = {{TBotaoMensagem::OK, 0, TBotaoMensagem::ResultadoOK},
                          {TBotaoMensagem::Sim | TBotaoMensagem::Nao, 1, TBotaoMensagem::ResultadoNao}};
    for (const Caso& caso : casos) {
        AoAbrirModal([](QWidget* janela) {
            // Activating the dialog first lets the Return key reach it, where the default button
            // handles it.
            QApplication::setActiveWindow(janela);
            QTest::keyClick(janela, Qt::Key_Return);
        });
        EXPECT_EQ(apresentador.Exibir(Dialogo(TTipoMensagem::Informacao, caso.botoes, caso.padrao)),
                  caso.resultado)
            << caso.botoes;
    }
}

TEST(TApresentadorDialogoTest, AjudaAbreSemFecharODialogo) {
    AplicacaoTeste();
    TApresentadorDialogo apresentador;
    std::vector<int> contextos;
    // The callback records each help context it receives, so the test can check that exactly one
    // call carried 77.
    apresentador.DefinirAjuda([&](int contexto) { contextos.push_back(contexto); });
    TDialogoMensagem dialogo = Dialogo(TTipoMensagem::Aviso, 4 | 1024, 2);
    dialogo.contextoAjuda = 77;
    AoAbrirModal([](QWidget* janela) {
        auto* mensagem = qobject_cast<TfrmMensagem*>(janela);
        // Ordinal 10 is the help button. Clicking it calls the help callback and leaves the window
        // open, and the OK click that follows ends Exibir with 1.
        QTest::mouseClick(mensagem->Botao(10), Qt::LeftButton);
        EXPECT_TRUE(mensagem->isVisible());
        QTest::mouseClick(mensagem->Botao(2), Qt::LeftButton);
    });
    EXPECT_EQ(apresentador.Exibir(dialogo), 1);
    EXPECT_EQ(contextos, std::vector<int>{77});
}

TEST(TApresentadorDialogoTest, CaixaDoSistemaSemVaskIni) {
    AplicacaoTeste();
    TInstalacaoDesktopTeste instalacao(false);
    TApresentadorDialogo apresentador;
    apresentador.Instalar();
    QString texto;
    QString legenda;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    // Executar waits inside the box's modal loop, so the box is read and closed with its Ok button
    // from within the hook.
    AoAbrirModal([&](QWidget* janela) {
        auto* caixa = qobject_cast<QMessageBox*>(janela);
        ASSERT_NE(caixa, nullptr);
        texto = caixa->text();
        legenda = caixa->windowTitle();
        icone = caixa->icon();
        caixa->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(TInicioDesktop(instalacao.Instalacao()).Executar(), TInicioDesktop::TFim::SemConfiguracao);
    TApresentadorDialogo::Desinstalar();
    EXPECT_EQ(texto, QStringLiteral("Arquivo VASK.ini não existente."));
    EXPECT_EQ(legenda, QStringLiteral("ZORV Eletrônica - Arquivo não encontrado"));
    EXPECT_EQ(icone, QMessageBox::Critical);
}

TEST(TApresentadorDialogoTest, NomesDaJanelaAtivaParaOsRegistros) {
    AplicacaoTeste();
    QWidget janela;
    janela.setObjectName("frmTeste");
    janela.setWindowTitle("Janela de Teste");
    janela.show();
    QApplication::setActiveWindow(&janela);
    // Some platforms do not activate the window; the test is skipped then, because both names are
    // read from the active window.
    if (QApplication::activeWindow() != &janela)
        GTEST_SKIP() << "the platform did not activate the window";
    EXPECT_EQ(TApresentadorDialogo::NomeJanelaAtiva(), "frmTeste");
    EXPECT_EQ(TApresentadorDialogo::LegendaJanelaAtiva(), "Janela de Teste");
    janela.hide();
}
