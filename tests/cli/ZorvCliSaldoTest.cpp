// The termination balance through the command line: "solicitar-saldo" for the imported bonds.

#include "../payroll/TGeradorFolhaTeste.h"
#include "TExecucaoCli.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

namespace G = TGeradorFolhaTeste;

class ZorvCliSaldoTest : public ::testing::Test {
protected:
    // Two employers, three bonds; no channel folder registered.
    void SetUp() override {
        home = pasta.filePath("instalacao");
        QDir().mkpath(home);
        ambiente.insert("ZORV_REGISTRO", pasta.filePath("registro.ini"));
        ASSERT_EQ(Rodar({"init"}).codigo, 0);
        ASSERT_EQ(Rodar({"indices", "demo", "--edital", "2026-03"}).codigo, 0);
        maria = G::PISValido(1234567891);
        const QString jose = G::PISValido(1234567892);
        const QString rita = G::PISValido(1234567893);
        const QString folha = pasta.filePath("ZORV.re");
        G::Gravar(folha, G::Linhas({G::Cabecalho(), G::Empresa(), G::Trabalhador(maria),
                                    G::Trabalhador(jose, G::kEmpresa, "JOSE DOS SANTOS"),
                                    G::Empresa(G::kEmpresa2, "EMPRESA B LTDA"),
                                    G::Trabalhador(rita, G::kEmpresa2, "RITA DE CASSIA"), G::Trailer()}));
        const TExecucaoCli importar = Rodar({"importar-folha", folha});
        ASSERT_EQ(importar.codigo, 0) << importar.saida.toStdString() << importar.erro.toStdString();
    }

    TExecucaoCli Rodar(const QStringList& argumentos) { return TExecucaoCli::Rodar(home, argumentos, ambiente); }

    QTemporaryDir pasta;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    QString home;
    QString maria;
};

TEST_F(ZorvCliSaldoTest, SolicitarSaldoSendsTheBondsOfTheItemAndWrongUsageIsCodeTwo) {
    const TExecucaoCli todos = Rodar({"solicitar-saldo", "--sem-canal"});
    ASSERT_EQ(todos.codigo, 0) << todos.saida.toStdString() << todos.erro.toStdString();
    EXPECT_TRUE(todos.saida.contains("Saldo solicitado: 3 vínculo(s) de 2 empresa(s).")) << todos.saida.toStdString();
    EXPECT_TRUE(todos.saida.contains("Protocolo: ")) << todos.saida.toStdString();
    EXPECT_TRUE(todos.saida.contains("Modo de teste")) << todos.saida.toStdString();

    const TExecucaoCli empresa =
        Rodar({"solicitar-saldo", "--sem-canal", "empresa", "tipo=1", "inscricao=" + QString::number(G::kEmpresa)});
    ASSERT_EQ(empresa.codigo, 0) << empresa.saida.toStdString() << empresa.erro.toStdString();
    EXPECT_TRUE(empresa.saida.contains("Saldo solicitado: 2 vínculo(s) de 1 empresa(s).")) << empresa.saida.toStdString();

    const TExecucaoCli protocolos = Rodar({"protocolos", "--json"});
    ASSERT_EQ(protocolos.codigo, 0) << protocolos.erro.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(protocolos.saida.toUtf8()).array().size(), 2) << protocolos.saida.toStdString();

    EXPECT_EQ(Rodar({"solicitar-saldo", "--sem-canal", "vinculo", "tipo=1",
                     "inscricao=" + QString::number(G::kEmpresa), "pis=" + maria, "categoria=1",
                     "admissao=01/01/1990"})
                  .codigo,
              1);
    EXPECT_EQ(Rodar({"solicitar-saldo", "empresas"}).codigo, 2);
    EXPECT_EQ(Rodar({"solicitar-saldo", "empresa", "tipo=1"}).codigo, 2);
}

} // namespace
