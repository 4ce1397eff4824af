#include "TEncerramentoPorSinal.h"
#include "TAplicacaoTeste.h"

#include <QDialog>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

// SIGTERM or SIGINT while a modal window is open: the window returns as if closed, a window
// opened afterwards returns at once, and the previous handlers come back with the object's end.
TEST(TEncerramentoPorSinalTest, PedidoDeEncerramentoFechaAsJanelas) {
    AplicacaoTeste();
    for (int sinal : {SIGTERM, SIGINT}) {
        struct sigaction antes = {};
        ::sigaction(sinal, nullptr, &antes);
        {
            TEncerramentoPorSinal encerramento;
            ASSERT_TRUE(encerramento.Instalado());
            EXPECT_FALSE(TEncerramentoPorSinal().Instalado()) << "one per process";
            QDialog janela;
            QTimer::singleShot(0, &janela, [sinal] { ::raise(sinal); });
            QTimer::singleShot(5000, &janela, [&janela] {
                ADD_FAILURE() << "the signal did not close the window";
                janela.reject();
            });
            EXPECT_EQ(janela.exec(), QDialog::Rejected);
            EXPECT_EQ(encerramento.SinalRecebido(), sinal);
            QDialog depois;
            EXPECT_EQ(depois.exec(), QDialog::Rejected);
            RetomarLacosDeEventos();
        }
        struct sigaction restaurado = {};
        ::sigaction(sinal, nullptr, &restaurado);
        EXPECT_EQ(reinterpret_cast<void*>(restaurado.sa_handler), reinterpret_cast<void*>(antes.sa_handler));
    }
}
