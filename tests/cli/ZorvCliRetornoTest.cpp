// The bank's answer through the command line: a collection closed in test mode, the processed
// guides the bank would return for the file sent, "carregar-retorno", then "guias" and
// "protocolos".

#include "../exchange/TArquivoChaveTeste.h"
#include "../payroll/TGeradorFolhaTeste.h"
#include "TExecucaoCli.h"
#include "TRespostaGuiasProcessadas.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

namespace G = TGeradorFolhaTeste;

// Returns an empty array when the file cannot be opened.
QByteArray Ler(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The two ASSERTs fail the test when the file cannot be opened or the write is short, but they
// only return from this helper.
void Escrever(const QString& arquivo, const QByteArray& dados) {
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << arquivo.toStdString();
    ASSERT_EQ(f.write(dados), dados.size());
}

// Each test starts from a collection that is already closed in test mode with --sem-canal. The
// file that would have been sent is copied to `enviado`, and the tests build the bank's answer
// from it.
class ZorvCliRetornoTest : public ::testing::Test {
protected:
    // Two employers, three bonds, closed in test mode; the copy of the sent file is kept.
    void SetUp() override {
        // The installation lives in a subfolder of the temporary folder, and the folder is created
        // before init runs in it.
        home = pasta.filePath("instalacao");
        QDir().mkpath(home);
        ASSERT_EQ(Rodar({"init"}).codigo, 0);
        const TExecucaoCli indices = Rodar({"indices", "demo", "--edital", "2026-03"});
        ASSERT_EQ(indices.codigo, 0) << indices.erro.toStdString();
        const QString maria = G::PISValido(1234567891);
        const QString jose = G::PISValido(1234567892);
        const QString rita = G::PISValido(1234567893);
        const QString folha = pasta.filePath("ZORV.re");
        // Maria and José belong to the default company and Rita to kEmpresa2, so there are two
        // employers and three bonds.
        G::Gravar(folha, G::Linhas({G::Cabecalho(), G::Empresa(), G::Trabalhador(maria),
                                    G::Trabalhador(jose, G::kEmpresa, "JOSE DOS SANTOS"),
                                    G::Empresa(G::kEmpresa2, "EMPRESA B LTDA"),
                                    G::Trabalhador(rita, G::kEmpresa2, "RITA DE CASSIA"), G::Trailer()}));
        const TExecucaoCli importar = Rodar({"importar-folha", folha});
        ASSERT_EQ(importar.codigo, 0) << importar.saida.toStdString() << importar.erro.toStdString();
        ASSERT_EQ(Rodar({"abertura", "--data", "12/03/2026"}).codigo, 0);
        ASSERT_EQ(Rodar({"participacao", "marcar", "todos", "--yes"}).codigo, 0);
        enviado = pasta.filePath("enviado.VSK");
        // --arquivo keeps a copy of the sent file at `enviado`.
        const TExecucaoCli fechar = Rodar({"fechar", "--sem-canal", "--yes", "--arquivo", enviado});
        ASSERT_EQ(fechar.codigo, 0) << fechar.saida.toStdString() << fechar.erro.toStdString();
    }

    TExecucaoCli Rodar(const QStringList& argumentos) { return TExecucaoCli::Rodar(home, argumentos); }

    // Adds --json to the arguments and expects exit 0. Output that is not a JSON array gives an
    // empty array, so size checks fail cleanly.
    QJsonArray Lista(const QStringList& argumentos) {
        const TExecucaoCli execucao = Rodar(argumentos + QStringList{"--json"});
        EXPECT_EQ(execucao.codigo, 0) << execucao.erro.toStdString();
        return QJsonDocument::fromJson(execucao.saida.toUtf8()).array();
    }

    QTemporaryDir pasta;
    QString home;
    QString enviado;
};

TEST_F(ZorvCliRetornoTest, ProcessedGuidesLoadedFromAFileCompleteTheGuidesAndReturnTheProtocol) {
    QJsonArray guias = Lista({"guias", "informativas"});
    // Before the answer is loaded there are two informative guides, one per employer, and no
    // processed ones. The single protocol has an empty "retorno".
    ASSERT_EQ(guias.size(), 2);
    EXPECT_EQ(Lista({"guias", "processadas"}).size(), 0);
    ASSERT_EQ(Lista({"protocolos"}).size(), 1);
    EXPECT_EQ(Lista({"protocolos"})[0].toObject()["retorno"].toString(), QString());

    // The answer is built from the bytes of the sent file, with the payment and processing dates
    // set here.
    TRespostaGuiasProcessadas banco;
    banco.DefinirDataQuitacao(QDate(2026, 3, 12));
    banco.DefinirDataProcessamento(QDate(2026, 3, 13));
    const QString resposta = pasta.filePath("GUIAS_PROCESSADAS.txt");
    Escrever(resposta, banco.Responder(Ler(enviado)));
    const TExecucaoCli carregar = Rodar({"carregar-retorno", "--modo", "4", resposta});
    ASSERT_EQ(carregar.codigo, 0) << carregar.saida.toStdString() << carregar.erro.toStdString();
    // 2 employer guides, 3 worker lines and 3 bonds processed, matching the fixture.
    EXPECT_TRUE(carregar.saida.contains("2 guia(s) de empresa, 3 linha(s) de trabalhador; 3 vínculo(s) processado(s)"))
        << carregar.saida.toStdString();

    guias = Lista({"guias", "processadas"});
    ASSERT_EQ(guias.size(), 2);
    for (const QJsonValue& guia : guias) {
        EXPECT_TRUE(guia.toObject()["pago"].toBool());
        EXPECT_EQ(guia.toObject()["processamento"].toString(), "13/03/2026");
        // Each processed guide carries bank 104. Validated guides in a later test carry 0 instead.
        EXPECT_EQ(guia.toObject()["banco"].toInt(), 104);
    }
    // The three workers are split across the two guides, 2 + 1 in some order, so only the sum is
    // checked.
    EXPECT_EQ(guias[0].toObject()["trabalhadores"].toInt() + guias[1].toObject()["trabalhadores"].toInt(), 3);
    const QJsonObject protocolo = Lista({"protocolos"})[0].toObject();
    // After the answer is loaded the protocol has a non-empty "retorno" and "valido" is "S".
    EXPECT_FALSE(protocolo["retorno"].toString().isEmpty());
    EXPECT_EQ(protocolo["valido"].toString(), "S");
}

TEST_F(ZorvCliRetornoTest, ARefusedFileStoresNothingAndWrongUsageIsCodeTwo) {
    TRespostaGuiasProcessadas banco;
    banco.DefinirDataQuitacao(QDate(2026, 3, 12));
    // No processing date: a processed guide without it is refused.
    const QString resposta = pasta.filePath("GUIAS_PROCESSADAS.txt");
    // The processing date is never set, so the answer cannot be accepted.
    Escrever(resposta, banco.Responder(Ler(enviado)));
    const TExecucaoCli carregar = Rodar({"carregar-retorno", "--modo", "4", resposta});
    EXPECT_EQ(carregar.codigo, 1);
    EXPECT_TRUE(carregar.saida.contains("Arquivo recusado")) << carregar.saida.toStdString();
    EXPECT_TRUE(carregar.saida.contains("0212")) << carregar.saida.toStdString();
    // The refusal stores nothing, so there are still no processed guides.
    EXPECT_EQ(Lista({"guias", "processadas"}).size(), 0);

    // A missing --modo or a missing path is a usage error (2). A path that does not exist is a
    // refusal (1). "pagas" is not a known guide kind (2).
    EXPECT_EQ(Rodar({"carregar-retorno", resposta}).codigo, 2);
    EXPECT_EQ(Rodar({"carregar-retorno", "--modo", "4"}).codigo, 2);
    EXPECT_EQ(Rodar({"carregar-retorno", "--modo", "4", pasta.filePath("nada.txt")}).codigo, 1);
    EXPECT_EQ(Rodar({"guias", "pagas"}).codigo, 2);
}

// The modes are those of receiving: 4 processed guides, 2 balance and 3 identification keys (not
// loadable yet); the guide kind numbers (5 processed) are no modes. Validated guides have their
// own option.
TEST_F(ZorvCliRetornoTest, ModesAreTheReceivingOnesAndValidatedGuidesHaveTheirOwnOption) {
    TRespostaGuiasProcessadas banco;
    banco.DefinirDataQuitacao(QDate(2026, 3, 12));
    banco.DefinirDataProcessamento(QDate(2026, 3, 13));
    const QString resposta = pasta.filePath("GUIAS.txt");
    Escrever(resposta, banco.Responder(Ler(enviado)));

    struct TCaso {
        QStringList argumentos;
        QString motivo;
    };
    // Each of these exits with 2 and names its reason on standard error: kind number 5 used as a
    // mode, mode 2 together with --guias-validadas, and a mode that is not a number.
    const std::vector<TCaso> recusados{
        {{"--modo", "5", resposta}, "Informe --modo 4"},
        {{"--modo", "2", "--guias-validadas", resposta}, "--modo 2"},
        {{"--modo", "x", resposta}, "Informe --modo 4"},
    };
    for (const TCaso& caso : recusados) {
        // SCOPED_TRACE adds the arguments to any failure inside this iteration.
        SCOPED_TRACE(caso.argumentos.join(' ').toStdString());
        const TExecucaoCli execucao = Rodar(QStringList{"carregar-retorno"} + caso.argumentos);
        EXPECT_EQ(execucao.codigo, 2);
        EXPECT_TRUE(execucao.erro.contains(caso.motivo)) << execucao.erro.toStdString();
    }
    // None of the refused runs stored anything.
    EXPECT_EQ(Lista({"guias", "processadas"}).size(), 0);

    // Validated guides: stored without the paying bank, with or without --modo 4.
    const TExecucaoCli validadas = Rodar({"carregar-retorno", "--guias-validadas", resposta});
    ASSERT_EQ(validadas.codigo, 0) << validadas.saida.toStdString() << validadas.erro.toStdString();
    EXPECT_TRUE(validadas.saida.contains("2 guia(s) de empresa")) << validadas.saida.toStdString();
    // With no kind given, "guias" lists the stored guides; after the validated load there are two,
    // each with bank 0.
    QJsonArray guias = Lista({"guias"});
    ASSERT_EQ(guias.size(), 2);
    for (const QJsonValue& guia : guias)
        EXPECT_EQ(guia.toObject()["banco"].toInt(), 0);
    // --guias-validadas is also accepted together with --modo 4.
    ASSERT_EQ(Rodar({"carregar-retorno", "--modo", "4", "--guias-validadas", resposta}).codigo, 0);

    // The same file as processed guides: the paying bank is stored.
    ASSERT_EQ(Rodar({"carregar-retorno", "--modo", "4", resposta}).codigo, 0);
    // Loading the same file as processed guides still leaves two guides, now with bank 104, so the
    // guides are updated and not added again.
    guias = Lista({"guias"});
    ASSERT_EQ(guias.size(), 2);
    for (const QJsonValue& guia : guias)
        EXPECT_EQ(guia.toObject()["banco"].toInt(), 104);
}

} // namespace

namespace {

// In test mode "receber" does not consult the mailbox: it loads the installation's test file,
// refused with 0151 while it is missing.
TEST_F(ZorvCliRetornoTest, ReceberEmModoDeTesteCarregaOArquivoDeTesteDaInstalacao) {
    // With these settings "receber" runs in test mode. The expected test file does not exist yet,
    // so the run below is refused.
    Escrever(home + "/VASK/VASK.ini", "SELECIONA_ARQUIVO_TELVIA=N\nLOGSQL=N\nGRAVA_ARQUIVO=N\n");
    const TExecucaoCli ausente = Rodar({"receber"});
    EXPECT_EQ(ausente.codigo, 1) << ausente.saida.toStdString() << ausente.erro.toStdString();
    // The result line shows the file name and date columns separated by two spaces.
    EXPECT_TRUE(ausente.saida.contains("VASK20040604100403.vsk  02/02/2004  recusado"))
        << ausente.saida.toStdString();
    EXPECT_TRUE(ausente.saida.contains("0151")) << ausente.saida.toStdString();
    EXPECT_EQ(Lista({"guias", "processadas"}).size(), 0);

    TRespostaGuiasProcessadas banco;
    banco.DefinirDataQuitacao(QDate(2026, 3, 12));
    banco.DefinirDataProcessamento(QDate(2026, 3, 13));
    // The answer is written under the name the failed run reported, inside the installation's VASK
    // folder.
    Escrever(home + "/VASK/VASK20040604100403.vsk", banco.Responder(Ler(enviado)));
    const TExecucaoCli receber = Rodar({"receber", "--modo", "4"});
    ASSERT_EQ(receber.codigo, 0) << receber.saida.toStdString() << receber.erro.toStdString();
    EXPECT_TRUE(receber.saida.contains("Modo de teste")) << receber.saida.toStdString();
    EXPECT_TRUE(receber.saida.contains("VASK20040604100403.vsk  02/02/2004  carregado: 2 guia(s) de empresa"))
        << receber.saida.toStdString();
    EXPECT_EQ(Lista({"guias", "processadas"}).size(), 2);
    // The file is still there after loading.
    EXPECT_TRUE(QFile::exists(home + "/VASK/VASK20040604100403.vsk"));
}

} // namespace

namespace {

// The identification-key occurrences through the command line: loaded from a path (a second
// load replaces the first), refused with their inconsistencies, and in test mode by "receber".
TEST_F(ZorvCliRetornoTest, OcorrenciasDeChaveDeIdentificacaoCarregadasDeArquivoEPorReceber) {
    TArquivoChaveTeste arquivo;
    // One worker is accepted and carries a key; the other is rejected and carries an empty key.
    TArquivoChaveTeste::TTrabalhador aceito{10000000016LL, "ANA LUCIA", QDate(2001, 3, 1), 1,
                                            "ABCDE12345FGHIJ67890KLM", "ACATADO"};
    TArquivoChaveTeste::TTrabalhador rejeitado{10000000024LL, "BRUNO MOTTA", QDate(2001, 3, 1), 1, "",
                                               "REJEITADO"};
    arquivo.empresas.push_back({33444555000181LL, "EMPRESA A LTDA", 20260312000000001LL, {aceito, rejeitado}});
    const QString caminho = pasta.filePath("OCORRENCIA.txt");
    Escrever(caminho, TArquivoChaveTeste::Bytes(arquivo.Linhas()));
    // The same file is loaded twice and gives the same summary both times. The second load
    // replaces the first rather than being refused.
    for (int vez = 0; vez < 2; ++vez) {
        const TExecucaoCli carregar = Rodar({"carregar-retorno", "--modo", "3", caminho});
        ASSERT_EQ(carregar.codigo, 0) << carregar.saida.toStdString() << carregar.erro.toStdString();
        // The file number in the message is not set from the company data here; it comes from
        // TArquivoChaveTeste.
        EXPECT_TRUE(carregar.saida.contains("Ocorrências carregadas (arquivo 20050601102030000042): 1 empresa(s), "
                                            "2 movimentação(ões): 1 acatada(s), 1 rejeitada(s)."))
            << carregar.saida.toStdString();
    }

    QStringList linhas = arquivo.Linhas();
    // Writes "ANA  LUCIA", with two spaces, at column 54 of the third line. The file is then
    // refused with the single inconsistency 0486.
    TArquivoChaveTeste::Put(linhas[2], 54, "ANA  LUCIA");
    Escrever(caminho, TArquivoChaveTeste::Bytes(linhas));
    const TExecucaoCli recusado = Rodar({"carregar-retorno", "--modo", "3", caminho, "--json"});
    EXPECT_EQ(recusado.codigo, 1);
    const QJsonObject saida = QJsonDocument::fromJson(recusado.saida.toUtf8()).object();
    EXPECT_EQ(saida["resultado"].toString(), "recusado");
    ASSERT_EQ(saida["inconsistencias"].toArray().size(), 1) << recusado.saida.toStdString();
    EXPECT_EQ(saida["inconsistencias"].toArray()[0].toObject()["mensagem"].toString(), "0486");

    Escrever(home + "/VASK/VASK.ini", "SELECIONA_ARQUIVO_TELVIA=N\nLOGSQL=N\nGRAVA_ARQUIVO=N\n");
    // The unchanged lines are written as the installation's test file, so "receber --modo 3" loads
    // the same summary as the first load.
    Escrever(home + "/VASK/OCORRENCIA_CHAVE_IDENTIFICACAO.txt", TArquivoChaveTeste::Bytes(arquivo.Linhas()));
    const TExecucaoCli receber = Rodar({"receber", "--modo", "3"});
    ASSERT_EQ(receber.codigo, 0) << receber.saida.toStdString() << receber.erro.toStdString();
    EXPECT_TRUE(receber.saida.contains("OCORRENCIA_CHAVE_IDENTIFICACAO.txt  02/02/2004  carregado: 1 empresa(s), "
                                       "2 movimentação(ões): 1 acatada(s), 1 rejeitada(s)"))
        << receber.saida.toStdString();
    // The test file is still there after "receber" loads it.
    EXPECT_TRUE(QFile::exists(home + "/VASK/OCORRENCIA_CHAVE_IDENTIFICACAO.txt"));
}

} // namespace
