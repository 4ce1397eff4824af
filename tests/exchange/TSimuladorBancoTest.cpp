/*
 * Runs the bank simulator against the folder the test channel writes to, and drives the program's
 * side of the exchange through the channel's mailbox calls. In each test the fixture sets up
 * companies and bonds, the program sends a file through m_Canal, TSimuladorBanco reads what was
 * sent and writes its answer, and the program then receives, lists, fetches and loads that answer.
 * Order matters here: Responder only sees files already sent, and the mailbox lists answers only
 * after ReceberVASK has brought them in. The database checks at the end of each test show what
 * loading the answer changed.
 */
#include "TSimuladorBanco.h"

#include "TArqCargaSaldo.h"
#include "TArqRetornoGuia.h"
#include "TArvore.h"
#include "TModoRecepcao.h"
#include "TRecepcaoCaixaPostal.h"
#include "TSolicitacaoReenvio.h"
#include "TSolicitacaoSaldoRecisorio.h"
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
    // The collection file goes out through the test channel, which puts it where the simulator
    // built on m_PastaCanal finds it.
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
    // A second call finds nothing new: a file already answered is not answered again, and this is
    // not reported as a failure.
    EXPECT_TRUE(simulador.Responder().isEmpty());
    EXPECT_TRUE(simulador.Falha().isEmpty());

    ASSERT_EQ(m_Canal.ReceberVASK(QStringLiteral("VASK")), 0);
    QStringList lista;
    ASSERT_EQ(m_Canal.ConsultarVASK(lista, "VSP", 1, QStringLiteral("INBOX")), 0);
    // The listing for one message has three entries: its number comes first and is what
    // ObterArqMsgVASK takes, and the answer's file name follows it.
    ASSERT_EQ(lista.size(), 3);
    EXPECT_EQ(lista[1], respostas[0]);
    QByteArray conteudo;
    ASSERT_EQ(m_Canal.ObterArqMsgVASK(lista[0].toInt(), conteudo, QStringLiteral("INBOX")), 0);

    // kProcessadas loads the file as processed guides. Afterwards both bonds are in state 3, the
    // bank-104 guide has a processing date and the protocol has a return date.
    TArqRetornoGuia carga(&f.Banco(), TArqRetornoGuia::kProcessadas);
    ASSERT_TRUE(carga.Carregar(conteudo)) << carga.MensagemResultado().toStdString();
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE IC_ESTADO_MOVIMENTO = 3"), 2);
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG08_GUIA_TOTALIZADORA WHERE NU_BANCO = 104 AND "
                       "DT_PROCESSAMENTO IS NOT NULL"),
              1);
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG13_PROTOCOLO WHERE DT_RETORNO_PROTOCOLO IS NOT NULL"), 1);
}

// Balances through the channel library: the request is sent with "GES", the simulator answers
// with a balance file in the "VSS" mailbox, which the program lists, fetches and loads (and keeps
// in the mailbox): the found accounts, the balance of the PIS-situation-1 account, and the
// pending name change under the bond of the account found under another name.
TEST_F(TSimuladorBancoTest, BalanceRequestIsAnsweredWithABalanceFileLoadedFromTheMailbox) {
    F f;
    f.Utilitarios().DefinirCanal(&m_Canal);
    f.Empresa(33444555000181LL, QStringLiteral("EMPRESA A"));
    f.Vinculo(33444555000181LL, 10000000016LL, QStringLiteral("ANA"), 0);
    f.Vinculo(33444555000181LL, 10000000024LL, QStringLiteral("BRUNO"), 0);
    f.Vinculo(33444555000181LL, 10000000032LL, QStringLiteral("CARLA"), 0);
    TSolicitacaoSaldoRecisorio solicitacao(&f.Banco(), f.Utilitarios(), F::Configuracao(), f.Relogio());
    // The request file is written under the channel's VASK/TEMP folder inside the test folder
    // before it is sent.
    ASSERT_TRUE(solicitacao.Solicitar(m_Pasta.filePath(QStringLiteral("kel/VASK/TEMP")),
                                      TSolicitacaoSaldoRecisorio::Vinculos(f.Banco())))
        << solicitacao.MensagemResultado().toStdString();
    ASSERT_EQ(Enviados().size(), 1);

    TSimuladorBanco simulador(m_PastaCanal);
    simulador.RespostaSaldo().DefinirDataGravacao(QDate(2005, 6, 1));
    const QStringList respostas = simulador.Responder();
    ASSERT_EQ(respostas.size(), 1) << simulador.Falha().toStdString();
    EXPECT_TRUE(respostas[0].endsWith(".vss"));
    ASSERT_EQ(m_Canal.ReceberVASK(QStringLiteral("VASK")), 0);

    // The tree is built before the import, so the name change found while loading shows up in it
    // as a pending record.
    TArvore arvore(&f.Banco());
    ASSERT_TRUE(arvore.Construir());
    TRecepcaoCaixaPostal caixa(f.Banco(), f.Utilitarios(), TModoRecepcao::Saldo, &arvore);
    std::vector<TRecepcaoCaixaPostal::TMensagemCaixa> mensagens;
    ASSERT_EQ(caixa.Listar(mensagens), 0);
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(mensagens[0].arquivo, respostas[0]);
    const TRecepcaoCaixaPostal::TResultadoMensagem resultado = caixa.Importar(mensagens[0]);
    ASSERT_EQ(resultado.situacao, TRecepcaoCaixaPostal::TSituacao::Carregada) << resultado.mensagem.toStdString();
    // Three accounts are found and there is one name change. The deletion result is -1 because a
    // balance file is not deleted on import.
    EXPECT_EQ(resultado.contas, 3);
    EXPECT_EQ(resultado.alteracoes, 1);
    EXPECT_EQ(resultado.resultadoExclusao, -1);
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG10_CONTA_EMPREGADO_FGTS WHERE NU_SITUACAO_CONTA_EMPREGADO = 3"),
              1);
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG06_INFORMACAO_RESCISAO WHERE NU_PIS = 10000000016 AND "
                       "VR_SALDO_RESCISORIO = 1000.16"),
              1);
    // Counts the tree's records of type 'C' for BRUNO's PIS; there must be exactly one pending
    // change.
    int pendentes = 0;
    for (const TRecArvore& registro : arvore.Registros())
        pendentes += registro.tipo == QLatin1Char('C') && registro.pis == 10000000024LL ? 1 : 0;
    EXPECT_EQ(pendentes, 1);
    // A balance file stays in the mailbox until the user deletes it.
    ASSERT_EQ(caixa.Listar(mensagens), 0);
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(caixa.Excluir(mensagens[0]), 0);
    // Once the only message is deleted, the listing returns kNadaAguardando rather than 0.
    EXPECT_EQ(caixa.Listar(mensagens), TRecepcaoCaixaPostal::kNadaAguardando);
}

} // namespace

namespace {

// A resend request through the channel library: the simulator answers with the guides again
// (which load like any processed guides) or, when asked to reject, with a notice whose rejections
// are recorded with their messages and return the request as not valid.
TEST_F(TSimuladorBancoTest, AResendRequestIsAnsweredWithTheGuidesAgainOrWithARejection) {
    F f;
    // The request is checked against the responsible party's certificate.
    UsarCertificado(CriarCertificadoPem(QStringLiteral("responsavel.pem"),
                                        {.cnpj = "11222333000181", .cei = "000000000000"}));
    f.Utilitarios().DefinirCanal(&m_Canal);
    f.Empresa(33444555000181LL, QStringLiteral("EMPRESA A"));
    f.Vinculo(33444555000181LL, 10000000016LL, QStringLiteral("ANA"));
    auto fechamento = f.Arquivo(F::Configuracao());
    ASSERT_TRUE(fechamento->Gerar()) << fechamento->MensagemResultado().toStdString();
    TSimuladorBanco simulador(m_PastaCanal);
    simulador.Resposta().DefinirDataQuitacao(QDate(2005, 6, 1));
    simulador.Resposta().DefinirDataProcessamento(QDate(2005, 6, 2));
    ASSERT_EQ(simulador.Responder().size(), 1) << simulador.Falha().toStdString();
    // The bar code stored for the one processed guide, trimmed of its padding, is the guide the
    // resend asks for.
    const QString guia =
        f.Banco().Query("SELECT CO_BARRAS FROM SFGTBG08_GUIA_TOTALIZADORA")->Valor(0).AsString().trimmed();

    // Builds and sends a one-guide resend request, then moves the fixture clock on by 2000 so that
    // the next request is made at a later time.
    const auto Pedir = [&] {
        TSolicitacaoReenvio solicitacao(&f.Banco(), f.Utilitarios(), F::Configuracao(), f.Instalacao(), f.Relogio());
        EXPECT_EQ(solicitacao.Incluir({1, QStringLiteral("33444555000181"), TDataHora::DeData(F::kPagamento), guia}), "");
        EXPECT_TRUE(solicitacao.Solicitar()) << solicitacao.MensagemResultado().toStdString();
        f.Relogio().Avancar(2000);
    };
    // Finds the named answer in the inbox and fetches it by the number listed just before its
    // name. It then removes the answer from the inbox, so a later listing shows only the newer
    // answer, and loads it as processed guides. The loader is returned so that its flags and
    // counts can be read.
    const auto Carregar = [&](const QString& nome) {
        EXPECT_EQ(m_Canal.ReceberVASK(QStringLiteral("VASK")), 0);
        QStringList lista;
        EXPECT_EQ(m_Canal.ConsultarVASK(lista, "VSP", 1, QStringLiteral("INBOX")), 0);
        const qsizetype i = lista.indexOf(nome);
        // The name must not be the first entry, or i - 1 would not point at its number.
        EXPECT_GT(i, 0) << lista.join(' ').toStdString();
        QByteArray conteudo;
        EXPECT_EQ(m_Canal.ObterArqMsgVASK(lista.value(i - 1).toInt(), conteudo, QStringLiteral("INBOX")), 0);
        m_Canal.ExcluirVASK(lista.value(i - 1).toInt(), QStringLiteral("INBOX"));
        auto carga = std::make_unique<TArqRetornoGuia>(&f.Banco(), TArqRetornoGuia::kProcessadas);
        EXPECT_TRUE(carga->Carregar(conteudo)) << carga->MensagemResultado().toStdString();
        return carga;
    };

    Pedir();
    QStringList respostas = simulador.Responder();
    ASSERT_EQ(respostas.size(), 1) << simulador.Falha().toStdString();
    EXPECT_TRUE(respostas[0].startsWith("GUIAS_REENVIADAS_")) << respostas[0].toStdString();
    auto guias = Carregar(respostas[0]);
    EXPECT_FALSE(guias->ReenvioRejeitado());
    EXPECT_EQ(guias->GuiasGravadas(), 1);

    // From here on, the simulator answers resend requests with a rejection notice that carries
    // code "10".
    simulador.DefinirRejeicaoReenvio(QStringLiteral("10"));
    Pedir();
    respostas = simulador.Responder();
    ASSERT_EQ(respostas.size(), 1) << simulador.Falha().toStdString();
    EXPECT_TRUE(respostas[0].startsWith("REENVIO_REJEITADO_")) << respostas[0].toStdString();
    auto aviso = Carregar(respostas[0]);
    EXPECT_TRUE(aviso->ReenvioRejeitado());
    EXPECT_EQ(aviso->Rejeicoes(), 1);
    // The rejection is recorded as an inconsistency of file kind 5 with message 296. The request's
    // protocol, of kind 6, is marked not valid and given a return date.
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG18_INCONSISTENCIA_ARQUIVO WHERE NU_ARQUIVO = 5 AND "
                       "NU_MENSAGEM = 296"),
              1);
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG13_PROTOCOLO WHERE NU_ARQUIVO = 6 AND IC_ARQUIVO_VALIDO = 'N' "
                       "AND DT_RETORNO_PROTOCOLO IS NOT NULL"),
              1);
}

} // namespace
