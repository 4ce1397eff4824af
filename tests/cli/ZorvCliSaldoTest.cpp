// The termination balance through the command line: "solicitar-saldo" for the imported bonds,
// the bank's answer loaded with "carregar-retorno --modo 2" and "receber --modo 2".

#include "../payroll/TGeradorFolhaTeste.h"
#include "TExecucaoCli.h"
#include "TRespostaSaldo.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

namespace G = TGeradorFolhaTeste;

// Runs the command line against a new installation seeded with a generated payroll of two
// employers and three bonds, then checks the termination-balance request and the loading of the
// bank's answer. SetUp creates the installation, loads the demonstration indices and imports the
// payroll, so every test starts with the three imported bonds. Every run goes through Rodar with
// the fixture's home and environment. The first test checks counts and exit codes for whole,
// per-company and malformed requests. The second keeps the generated request, has TRespostaSaldo
// answer it, and loads that answer by path, as the test file, and with a changed responsible
// party.
QByteArray Ler(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncate makes the new bytes replace the whole old file. A failed ASSERT inside this void helper
// ends only the helper, not the calling test.
void Escrever(const QString& arquivo, const QByteArray& dados) {
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << arquivo.toStdString();
    ASSERT_EQ(f.write(dados), dados.size());
}

class ZorvCliSaldoTest : public ::testing::Test {
protected:
    // Two employers, three bonds; no channel folder registered.
    void SetUp() override {
        // The installation is a subfolder of the temporary folder, so registro.ini and ZORV.re sit
        // beside it rather than inside it.
        home = pasta.filePath("instalacao");
        QDir().mkpath(home);
        // Every run of the fixture receives this environment, so the registry file lies in the
        // temporary folder and goes with it.
        ambiente.insert("ZORV_REGISTRO", pasta.filePath("registro.ini"));
        ASSERT_EQ(Rodar({"init"}).codigo, 0);
        ASSERT_EQ(Rodar({"indices", "demo", "--edital", "2026-03"}).codigo, 0);
        // The three distinct numbers give three bonds. maria is kept as a member because the first
        // test names her bond.
        maria = G::PISValido(1234567891);
        const QString jose = G::PISValido(1234567892);
        const QString rita = G::PISValido(1234567893);
        const QString folha = pasta.filePath("ZORV.re");
        // The order is header, first employer with maria and jose, second employer with rita, then
        // trailer. That puts two bonds under kEmpresa and one under kEmpresa2, which the later
        // counts "3 of 2" and "2 of 1" depend on.
        G::Gravar(folha, G::Linhas({G::Cabecalho(), G::Empresa(), G::Trabalhador(maria),
                                    G::Trabalhador(jose, G::kEmpresa, "JOSE DOS SANTOS"),
                                    G::Empresa(G::kEmpresa2, "EMPRESA B LTDA"),
                                    G::Trabalhador(rita, G::kEmpresa2, "RITA DE CASSIA"), G::Trailer()}));
        // Every later request works on the bonds this import writes, so a failure here stops the
        // test.
        const TExecucaoCli importar = Rodar({"importar-folha", folha});
        ASSERT_EQ(importar.codigo, 0) << importar.saida.toStdString() << importar.erro.toStdString();
        // After the import the balance request is suggested (the desktop's question 990075).
        EXPECT_TRUE(importar.saida.contains("0075 - Deseja gerar a solicitação de saldo rescisório à TAVRA para os "
                                            "trabalhadores importados? Para solicitar: zorv-cli solicitar-saldo"))
            << importar.saida.toStdString();
    }

    TExecucaoCli Rodar(const QStringList& argumentos) { return TExecucaoCli::Rodar(home, argumentos, ambiente); }

    QTemporaryDir pasta;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    QString home;
    QString maria;
};

TEST_F(ZorvCliSaldoTest, SolicitarSaldoSendsTheBondsOfTheItemAndWrongUsageIsCodeTwo) {
    // --sem-canal is used because no channel folder is registered. With no filter, the request
    // covers all three bonds of both employers.
    const TExecucaoCli todos = Rodar({"solicitar-saldo", "--sem-canal"});
    ASSERT_EQ(todos.codigo, 0) << todos.saida.toStdString() << todos.erro.toStdString();
    EXPECT_TRUE(todos.saida.contains("Saldo solicitado: 3 vínculo(s) de 2 empresa(s).")) << todos.saida.toStdString();
    EXPECT_TRUE(todos.saida.contains("Protocolo: ")) << todos.saida.toStdString();
    EXPECT_TRUE(todos.saida.contains("Modo de teste")) << todos.saida.toStdString();

    // Filtering by kEmpresa keeps only maria's and jose's bonds: 2 bonds of 1 company.
    const TExecucaoCli empresa =
        Rodar({"solicitar-saldo", "--sem-canal", "empresa", "tipo=1", "inscricao=" + QString::number(G::kEmpresa)});
    ASSERT_EQ(empresa.codigo, 0) << empresa.saida.toStdString() << empresa.erro.toStdString();
    EXPECT_TRUE(empresa.saida.contains("Saldo solicitado: 2 vínculo(s) de 1 empresa(s).")) << empresa.saida.toStdString();

    // Each of the two successful requests above leaves one protocol, hence an array of 2.
    const TExecucaoCli protocolos = Rodar({"protocolos", "--json"});
    ASSERT_EQ(protocolos.codigo, 0) << protocolos.erro.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(protocolos.saida.toUtf8()).array().size(), 2) << protocolos.saida.toStdString();

    // A single-bond request with these values is expected to end with code 1, which is kept apart
    // from the usage code 2 below.
    EXPECT_EQ(Rodar({"solicitar-saldo", "--sem-canal", "vinculo", "tipo=1",
                     "inscricao=" + QString::number(G::kEmpresa), "pis=" + maria, "categoria=1",
                     "admissao=01/01/1990"})
                  .codigo,
              1);
    // An unknown filter word and an employer filter without inscricao are both usage errors, code
    // 2.
    EXPECT_EQ(Rodar({"solicitar-saldo", "empresas"}).codigo, 2);
    EXPECT_EQ(Rodar({"solicitar-saldo", "empresa", "tipo=1"}).codigo, 2);
}

// The request kept (GRAVA_ARQUIVO=S) is answered as the bank would; the answer is loaded from a
// path and, in test mode, as the installation's test file by "receber --modo 2".
TEST_F(ZorvCliSaldoTest, TheAnswerIsLoadedFromAPathAndAsTheTestFile) {
    // Because the file is truncated, VASK.ini holds only these three keys for the rest of the
    // test.
    Escrever(home + "/VASK/VASK.ini", "SELECIONA_ARQUIVO_TELVIA=N\nLOGSQL=N\nGRAVA_ARQUIVO=S\n");
    const TExecucaoCli solicitar = Rodar({"solicitar-saldo"});
    ASSERT_EQ(solicitar.codigo, 0) << solicitar.saida.toStdString() << solicitar.erro.toStdString();
    // The path is the text after the marker, up to the end of its line. If the marker is absent,
    // the path is empty and the exists check fails.
    const QString copia = solicitar.saida.section("Cópia do arquivo gerado: ", 1).section('\n', 0, 0);
    ASSERT_TRUE(QFile::exists(copia)) << solicitar.saida.toStdString();
    TRespostaSaldo banco;
    // A fixed recording date makes the answer independent of the day the test runs.
    banco.DefinirDataGravacao(QDate(2026, 3, 10));
    const QByteArray resposta = banco.Responder(Ler(copia));

    const QString arquivo = pasta.filePath("SALDO.txt");
    Escrever(arquivo, resposta);
    // Mode 2 loads the answer as a balance return. Three accounts are matched to the three bonds,
    // and one cadastral change is left pending.
    const TExecucaoCli carregar = Rodar({"carregar-retorno", "--modo", "2", arquivo});
    ASSERT_EQ(carregar.codigo, 0) << carregar.saida.toStdString() << carregar.erro.toStdString();
    EXPECT_TRUE(carregar.saida.contains("Saldo rescisório carregado: 3 conta(s) de 3 vínculo(s); 1 alteração(ões) "
                                        "cadastral(is) aguardando decisão."))
        << carregar.saida.toStdString();

    // The same bytes go under the installation's test-file name, so "receber --modo 2" finds them
    // in VASK without being given a path.
    Escrever(home + "/VASK/Teste_Saldo.txt", resposta);
    const TExecucaoCli receber = Rodar({"receber", "--modo", "2"});
    ASSERT_EQ(receber.codigo, 0) << receber.saida.toStdString() << receber.erro.toStdString();
    EXPECT_TRUE(receber.saida.contains("Teste_Saldo.txt  02/02/2004  carregado: 3 conta(s) de 3 vínculo(s)"))
        << receber.saida.toStdString();

    // The answer is copied so that resposta itself stays as the bank produced it.
    QByteArray outro = resposta;
    outro.replace(9, 14, "33444555000181"); // another responsible party
    Escrever(arquivo, outro);
    // A refused load still prints JSON. It must give code 1, resultado "recusado" and message
    // 0402, and 0487 must also appear somewhere in the output.
    const TExecucaoCli recusado = Rodar({"carregar-retorno", "--modo", "2", arquivo, "--json"});
    EXPECT_EQ(recusado.codigo, 1);
    const QJsonObject saida = QJsonDocument::fromJson(recusado.saida.toUtf8()).object();
    EXPECT_EQ(saida["resultado"].toString(), "recusado");
    EXPECT_EQ(saida["mensagem"].toString(), "0402");
    EXPECT_TRUE(recusado.saida.contains("0487")) << recusado.saida.toStdString();
}

} // namespace
