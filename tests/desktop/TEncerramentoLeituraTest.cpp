#include "TEncerramentoLeitura.h"
#include "TAplicacaoTeste.h"
#include "TBancoTeste.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The event loop waits for its next event (the user's command is done).
void EsperarProximoEvento() {
    QEventLoop laco;
    QTimer::singleShot(20, &laco, &QEventLoop::quit);
    laco.exec();
}

} // namespace

// Reads between two waits of the event loop share one read transaction; each wait ends it while
// the object lives, and nothing else in the loop does.
TEST(TEncerramentoLeituraTest, CadaEsperaDoLacoDeEventosEncerraALeitura) {
    AplicacaoTeste();
    TBancoTeste teste;
    const auto transacao = [&teste] {
        return teste.Banco().Query("SELECT CURRENT_TRANSACTION AS T FROM RDB$DATABASE")->Campo("T").AsInt64();
    };
    const qint64 antes = transacao();
    EsperarProximoEvento();
    EXPECT_EQ(transacao(), antes) << "without the object the read transaction stays";
    {
        TEncerramentoLeitura encerramento([&teste]() -> TDBUtils* { return &teste.Banco(); });
        EsperarProximoEvento();
        const qint64 primeira = transacao();
        EXPECT_NE(primeira, antes);
        EXPECT_EQ(transacao(), primeira);
        EsperarProximoEvento();
        EXPECT_NE(transacao(), primeira);
    }
    const qint64 depois = transacao();
    EsperarProximoEvento();
    EXPECT_EQ(transacao(), depois);
}
