// A program killed outright (SIGKILL: no handler, no rollback of its own) in the middle of an
// import or a closing: the database opens again, nothing of the killed work is in it, every row
// committed before is, and the same work then succeeds. With ZORV_TESTE_SERVIDOR set (the test
// command runs this once more against a private server) the installation's database lives on
// that server.

#include "../payroll/TGeradorFolhaTeste.h"
#include "TExecucaoCli.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

namespace G = TGeradorFolhaTeste;

// Enough workers for the kill to land in the middle of the work named.
constexpr int kTrabalhadoresImportacao = 20000;
constexpr int kTrabalhadoresFechamento = 1500;

class ZorvCliQueda : public ::testing::Test {
protected:
    void SetUp() override {
        m_Home = m_Pasta.filePath("instalacao");
        QDir().mkpath(m_Home + "/VASK/BD");
        const QString servidor = qEnvironmentVariable("ZORV_TESTE_SERVIDOR");
        if (!servidor.isEmpty()) {
            QFile ini(m_Home + "/VASK/VASK.ini");
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write(("SELECIONA_ARQUIVO_TELVIA=N\nLOGSQL=N\nGRAVA_ARQUIVO=N\nBANCO_DADOS=" + servidor +
                       ":" + m_Home + "/VASK/BD/ZORV.FDB\n")
                          .toUtf8());
        }
        const TExecucaoCli init = Rodar({"init"});
        ASSERT_EQ(init.codigo, 0) << init.saida.toStdString() << init.erro.toStdString();
        ASSERT_EQ(Rodar({"indices", "demo", "--edital", "2026-03"}).codigo, 0);

        // Committed before any kill: one company with one worker.
        const QString pequeno = m_Pasta.filePath("PEQUENO.re");
        G::Gravar(pequeno,
                  G::Linhas({G::Cabecalho(), G::Empresa(G::kEmpresa2, "EMPRESA B LTDA"),
                             G::Trabalhador(G::PISValido(1234567893), G::kEmpresa2, "RITA DE CASSIA"),
                             G::Trailer()}));
        const TExecucaoCli importar = Rodar({"importar-folha", pequeno});
        ASSERT_EQ(importar.codigo, 0) << importar.saida.toStdString();
    }

    // A payroll file of one company with `trabalhadores` workers.
    QString Arquivo(int trabalhadores) {
        std::vector<TRegistroFolhaTeste> registros{G::Cabecalho(), G::Empresa()};
        for (int i = 0; i < trabalhadores; ++i)
            registros.push_back(G::Trabalhador(G::PISValido(1234500000LL + 7LL * i)));
        registros.push_back(G::Trailer());
        const QString arquivo = m_Pasta.filePath(QStringLiteral("GRANDE%1.re").arg(trabalhadores));
        G::Gravar(arquivo, G::Linhas(registros));
        return arquivo;
    }

    TExecucaoCli Rodar(const QStringList& argumentos) { return TExecucaoCli::Rodar(m_Home, argumentos); }

    // Starts the command, waits until its progress shows the step named and then `depoisMs`
    // more, and kills it. Answers whether it was still running when killed.
    bool MatarDurante(const QStringList& argumentos, const QString& etapa, int depoisMs) {
        QProcess processo;
        processo.start(QStringLiteral(ZORV_CLI), QStringList{"--home", m_Home} + argumentos);
        if (!processo.waitForStarted())
            return false;
        QByteArray erro;
        while (!QString::fromUtf8(erro).contains(etapa) && processo.state() == QProcess::Running) {
            processo.waitForReadyRead(50);
            erro += processo.readAllStandardError();
        }
        QThread::msleep(static_cast<unsigned long>(depoisMs));
        const bool rodando = processo.state() == QProcess::Running;
        if (rodando)
            ::kill(static_cast<pid_t>(processo.processId()), SIGKILL);
        EXPECT_TRUE(processo.waitForFinished(30000));
        return rodando;
    }

    int Vinculos() {
        const TExecucaoCli lista = Rodar({"trabalhadores", "--json"});
        EXPECT_EQ(lista.codigo, 0) << "the database opens after the kill: " << lista.erro.toStdString();
        return static_cast<int>(QJsonDocument::fromJson(lista.saida.toUtf8()).array().size());
    }
    int Protocolos() {
        const TExecucaoCli lista = Rodar({"protocolos", "--json"});
        EXPECT_EQ(lista.codigo, 0) << lista.erro.toStdString();
        return static_cast<int>(QJsonDocument::fromJson(lista.saida.toUtf8()).array().size());
    }

    QTemporaryDir m_Pasta;
    QString m_Home;
};

TEST_F(ZorvCliQueda, KilledImportLeavesTheCommittedRegisterAndCanBeRunAgain) {
    ASSERT_EQ(Vinculos(), 1);
    const QString arquivo = Arquivo(kTrabalhadoresImportacao);
    const struct {
        const char* etapa;
        int depoisMs;
    } pontos[] = {{"Validando informações", 200},
                  {"Incluindo informações na base", 300},
                  {"Incluindo informações na base", 1500}};
    for (const auto& ponto : pontos) {
        ASSERT_TRUE(MatarDurante({"importar-folha", arquivo}, QString::fromUtf8(ponto.etapa), ponto.depoisMs))
            << "the import ended before it was killed during " << ponto.etapa;
        EXPECT_EQ(Vinculos(), 1) << "killed during " << ponto.etapa << " +" << ponto.depoisMs << " ms";
    }
    const TExecucaoCli importar = Rodar({"importar-folha", arquivo});
    ASSERT_EQ(importar.codigo, 0) << importar.saida.toStdString() << importar.erro.toStdString();
    EXPECT_EQ(Vinculos(), 1 + kTrabalhadoresImportacao);
}

TEST_F(ZorvCliQueda, KilledClosingSendsNothingAndTheClosingThenSucceeds) {
    ASSERT_EQ(Rodar({"importar-folha", Arquivo(kTrabalhadoresFechamento)}).codigo, 0);
    const TExecucaoCli marcar = Rodar({"participacao", "marcar", "todos", "--yes"});
    ASSERT_EQ(marcar.codigo, 0) << marcar.saida.toStdString() << marcar.erro.toStdString();
    const TExecucaoCli antes = Rodar({"simular", "--json"});
    ASSERT_EQ(antes.codigo, 0);

    for (const int depoisMs : {0, 150}) {
        ASSERT_TRUE(MatarDurante({"fechar", "--sem-canal", "--yes"}, "Calculando ZORV", depoisMs))
            << "the closing ended before it was killed";
        EXPECT_EQ(Protocolos(), 0) << "killed " << depoisMs << " ms into the calculation";
        const TExecucaoCli simular = Rodar({"simular", "--json"});
        EXPECT_EQ(simular.codigo, 0) << "the collection is still open and whole";
        EXPECT_EQ(simular.saida, antes.saida);
    }
    const TExecucaoCli fechar = Rodar({"fechar", "--sem-canal", "--yes"});
    ASSERT_EQ(fechar.codigo, 0) << fechar.saida.toStdString() << fechar.erro.toStdString();
    EXPECT_EQ(Protocolos(), 1);
}

} // namespace
