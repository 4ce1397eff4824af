#include "TSimuladorBanco.h"

#include "TArqRetornoGuia.h"
#include "TFixturaCanal.h"
#include "TFixturaFechamento.h"

#include <gtest/gtest.h>

namespace {

using F = TFixturaFechamento;

class TSimuladorBancoTest : public TFixturaCanal {};

// The whole road through the channel library: a collection closed and sent, the simulator
// answers, the program receives, lists, fetches and loads the processed guides; the bonds end
// processed. Each sent file is answered once.
TEST_F(TSimuladorBancoTest, ClosedCollectionIsAnsweredOnceAndLoadedFromTheMailbox) {
    F f;
    f.Utilitarios().DefinirCanal(&m_Canal);
    f.Empresa(33444555000181LL, QStringLiteral("EMPRESA A"));
    f.Vinculo(33444555000181LL, 10000000016LL, QStringLiteral("ANA"));
    f.Vinculo(33444555000181LL, 10000000024LL, QStringLiteral("BRUNO"));
    auto fechamento = f.Arquivo(F::Configuracao());
    ASSERT_TRUE(fechamento->Gerar()) << fechamento->MensagemResultado().toStdString();
    ASSERT_EQ(Enviados().size(), 1);

    TSimuladorBanco simulador(m_PastaCanal);
    simulador.Resposta().DefinirDataQuitacao(QDate(2005, 6, 1));
    simulador.Resposta().DefinirDataProcessamento(QDate(2005, 6, 2));
    const QStringList respostas = simulador.Responder();
    ASSERT_EQ(respostas.size(), 1) << simulador.Falha().toStdString();
    EXPECT_TRUE(simulador.Responder().isEmpty());
    EXPECT_TRUE(simulador.Falha().isEmpty());

    ASSERT_EQ(m_Canal.ReceberVASK(QStringLiteral("VASK")), 0);
    QStringList lista;
    ASSERT_EQ(m_Canal.ConsultarVASK(lista, "VSP", 1, QStringLiteral("INBOX")), 0);
    ASSERT_EQ(lista.size(), 3);
    EXPECT_EQ(lista[1], respostas[0]);
    QByteArray conteudo;
    ASSERT_EQ(m_Canal.ObterArqMsgVASK(lista[0].toInt(), conteudo, QStringLiteral("INBOX")), 0);

    TArqRetornoGuia carga(&f.Banco(), TArqRetornoGuia::kProcessadas);
    ASSERT_TRUE(carga.Carregar(conteudo)) << carga.MensagemResultado().toStdString();
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE IC_ESTADO_MOVIMENTO = 3"), 2);
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG08_GUIA_TOTALIZADORA WHERE NU_BANCO = 104 AND "
                       "DT_PROCESSAMENTO IS NOT NULL"),
              1);
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG13_PROTOCOLO WHERE DT_RETORNO_PROTOCOLO IS NOT NULL"), 1);
}

} // namespace
