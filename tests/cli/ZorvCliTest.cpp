// The command line run as a user runs it: a new installation, its start-up, and the
// failures a user meets (no configuration, a file that is not a database, a database that
// another program holds).

#include "TExecucaoCli.h"
#include "TIbxUtils.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using TSaida = TExecucaoCli;

// Runs the command line through the life of an installation. A shared installation serves the
// status checks, and other tests use their own folders for repeated init, a held database, killed
// creation, stale locks, and configuration or database files that cannot be used. ZorvCli calls
// TExecucaoCli::Rodar with no environment argument. The tests expect exit code 0 for success, 1
// for a reported failure and 2 for wrong usage. The test that changes the shared database and
// VASK.ini restores both before asserting, so any test run after it still sees an installation
// with no recorded rows.
TSaida ZorvCli(const QString& home, const QStringList& argumentos) {
    return TExecucaoCli::Rodar(home, argumentos);
}

// A SHA-256 of the whole file lets a test show that a run left the file byte-for-byte unchanged.
QByteArray Hash(const QString& caminho) {
    QFile arquivo(caminho);
    arquivo.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(arquivo.readAll(), QCryptographicHash::Sha256);
}

// For QFile, WriteOnly alone implies truncation, so shorter content fully replaces the old file. A
// failed ASSERT here ends only the helper.
void Escrever(const QString& caminho, const QByteArray& conteudo) {
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(conteudo);
}

// One installation created once for the tests that only read it.
class ZorvCliTest : public ::testing::Test {
protected:
    // Runs once before the suite. The folder is allocated so that it outlives each test, and
    // TearDownTestSuite deletes it.
    static void SetUpTestSuite() {
        s_Pasta = new QTemporaryDir;
        const TSaida init = ZorvCli(s_Pasta->path(), {"init"});
        ASSERT_EQ(init.codigo, 0) << init.erro.toStdString();
    }
    static void TearDownTestSuite() {
        delete s_Pasta;
        s_Pasta = nullptr;
    }
    static QString Home() { return s_Pasta->path(); }
    // The database path that init creates and that the other tests open directly.
    static QString Banco() { return Home() + "/VASK/BD/ZORV.FDB"; }

    static QTemporaryDir* s_Pasta;
};
QTemporaryDir* ZorvCliTest::s_Pasta = nullptr;

TEST_F(ZorvCliTest, InitCreatesAnInstallationThatStartsUp) {
    // init must create the configuration, the database and the scratch folder.
    EXPECT_TRUE(QFile::exists(Home() + "/VASK/VASK.ini"));
    EXPECT_TRUE(QFile::exists(Banco()));
    EXPECT_TRUE(QDir(Home() + "/VASK/TEMP").exists());

    // Scratch files are removed on start-up; sub-folders stay.
    Escrever(Home() + "/VASK/TEMP/sobra.txt", "x");
    // The scratch file and subfolder are placed before the status run, which must clear the file
    // but keep the folder.
    QDir().mkpath(Home() + "/VASK/TEMP/sub");

    // With no rows recorded, status is expected to report a first execution, empty dates and no
    // indices.
    const TSaida status = ZorvCli(Home(), {"status", "--json"});
    ASSERT_EQ(status.codigo, 0) << status.erro.toStdString();
    const QJsonObject objeto = QJsonDocument::fromJson(status.saida.toUtf8()).object();
    EXPECT_EQ(objeto["versao"].toString(), "2.0.5  - 22/09/2010");
    EXPECT_EQ(objeto["empresas"].toInt(), 0);
    EXPECT_TRUE(objeto["primeiraExecucao"].toBool());
    // A new VASK.ini gives "S". The later settings test writes "N".
    EXPECT_EQ(objeto["selecionaArquivoTelvia"].toString(), "S");
    EXPECT_EQ(objeto["dataPagamento"].toString(), "");
    EXPECT_EQ(objeto["dataEditalProrata"].toString(), "");
    EXPECT_FALSE(objeto["indicesCarregados"].toBool());
    const TSaida texto = ZorvCli(Home(), {"status"});
    EXPECT_TRUE(
        texto.saida.contains(QStringLiteral("Índices:                tabelas não carregadas: importe")))
        << texto.saida.toStdString();
    // The status run above is what removed sobra.txt.
    EXPECT_FALSE(QFile::exists(Home() + "/VASK/TEMP/sobra.txt"));
    EXPECT_TRUE(QDir(Home() + "/VASK/TEMP/sub").exists());
}

TEST_F(ZorvCliTest, InitNeverOverwritesAnExistingDatabase) {
    // The hash taken before the second init proves that the refused init, code 1, left the
    // database untouched.
    const QByteArray antes = Hash(Banco());
    const TSaida segunda = ZorvCli(Home(), {"init"});
    EXPECT_EQ(segunda.codigo, 1);
    EXPECT_TRUE(segunda.erro.contains(QStringLiteral("não foi alterado"))) << segunda.erro.toStdString();
    EXPECT_EQ(Hash(Banco()), antes);
}

TEST_F(ZorvCliTest, DatabaseHeldByAnotherProgramIsReportedAsInUse) {
    // Holds a connection while status runs. It disconnects before the checks so that later suite
    // tests find the database free.
    TIbxUtils outro;
    outro.DefinirCaminhoBanco(Banco());
    outro.DefinirUsuario("VASK_USER2004");
    outro.Connect();
    const TSaida status = ZorvCli(Home(), {"status"});
    outro.Desconectar();
    EXPECT_EQ(status.codigo, 1);
    EXPECT_TRUE(status.erro.contains(QStringLiteral("está em uso por outro programa")))
        << status.erro.toStdString();
    // The failure is also logged, in LogErro.log at the root of home.
    EXPECT_TRUE(QFile(Home() + "/LogErro.log").exists());
}

TEST_F(ZorvCliTest, CollectionDatesAndTheSqlLogFollowTheDatabaseAndTheSettings) {
    {
        // Writes a payment date of 15/12/2026 and a prorata edital of 01/12/2026, which status
        // must then report.
        TIbxUtils banco;
        banco.DefinirCaminhoBanco(Banco());
        banco.DefinirUsuario("VASK_USER2004");
        banco.Connect();
        banco.Execute(
            "INSERT INTO SFGTBG01_ABERTURA_RECOLHIMENTO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, DT_PAGAMENTO) "
            "VALUES (?, ?, ?)",
            {1, qint64(11222333000181), TValor::Data(QDate(2026, 12, 15))});
        banco.Execute(
            "INSERT INTO SFGTBT18_INDICE_PRORATA (DT_EDITAL_PRORATA, DT_RECOLHIMENTO_PRORATA) VALUES (?, ?)",
            {TValor::Data(QDate(2026, 12, 1)), TValor::Data(QDate(2026, 12, 15))});
    }
    const QString ini = Home() + "/VASK/VASK.ini";
    // The current VASK.ini is kept so it can be written back after the run.
    const QByteArray original = [&] {
        QFile arquivo(ini);
        arquivo.open(QIODevice::ReadOnly);
        return arquivo.readAll();
    }();
    // LOGSQL=S makes the run write VASKBD.log. The ini is replaced whole.
    Escrever(ini, "SELECIONA_ARQUIVO_TELVIA=N\nLOGSQL=S\n");
    const TSaida status = ZorvCli(Home(), {"status", "--json"});
    // The ini is restored and the rows are deleted before any assertion, because the ASSERT_EQ
    // below would otherwise leave the shared installation altered.
    Escrever(ini, original);
    {
        TIbxUtils banco;
        banco.DefinirCaminhoBanco(Banco());
        banco.DefinirUsuario("VASK_USER2004");
        banco.Connect();
        banco.Execute("DELETE FROM SFGTBG01_ABERTURA_RECOLHIMENTO");
        banco.Execute("DELETE FROM SFGTBT18_INDICE_PRORATA");
    }
    ASSERT_EQ(status.codigo, 0) << status.erro.toStdString();
    const QJsonObject objeto = QJsonDocument::fromJson(status.saida.toUtf8()).object();
    EXPECT_EQ(objeto["dataPagamento"].toString(), "15/12/2026");
    EXPECT_EQ(objeto["dataEditalProrata"].toString(), "01/12/2026");
    // With a row in the prorata table, indices are reported as loaded. In the first-run test, with
    // none, they were not.
    EXPECT_TRUE(objeto["indicesCarregados"].toBool());
    EXPECT_EQ(objeto["selecionaArquivoTelvia"].toString(), "N");
    EXPECT_TRUE(objeto["logSql"].toBool());
    // The SQL log sits at the root of home and must contain the company count query that status
    // runs.
    QFile log(Home() + "/VASKBD.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("SELECT COUNT(*) AS QUANTIDADE FROM SFGTBG02_EMPRESA"));
}

TEST(ZorvCliInit, AKilledCreationLeavesNoDatabaseAndTheNextInitMakesIt) {
    // Killed at once when the new file appears, then a little later each time: whatever the
    // moment, there is either no database or a complete one, and the next init ends the job.
    for (const int atraso : {0, 150, 400, 900}) {
        // Each delay gets its own folder, so every attempt starts with no database.
        QTemporaryDir pasta;
        const QString bd = pasta.path() + "/VASK/BD";
        QProcess processo;
        // QProcess is used directly so the run can be killed partway through creation.
        processo.start(QStringLiteral(ZORV_CLI), {"--home", pasta.path(), "init"});
        ASSERT_TRUE(processo.waitForStarted());
        QElapsedTimer relogio;
        relogio.start();
        // The database file itself, under its provisional name or its own (not the lock file).
        const auto banco = [&bd] {
            // True once either the provisional file or the final one exists. The lock file alone
            // does not count.
            return QFile::exists(bd + "/ZORV.FDB.criando") || QFile::exists(bd + "/ZORV.FDB");
        };
        // Polls every 2 ms until a database file appears, 30 seconds pass, or the process stops.
        // Then it waits 0, 150, 400 or 900 ms before killing it.
        while (!banco() && relogio.elapsed() < 30000 && processo.state() == QProcess::Running)
            QThread::msleep(2);
        QThread::msleep(static_cast<unsigned long>(atraso));
        processo.kill();
        processo.waitForFinished();

        // Two outcomes are accepted. Either a final database remains and status succeeds on it, or
        // none remains and a new init must succeed.
        if (QFile::exists(bd + "/ZORV.FDB")) {
            EXPECT_EQ(ZorvCli(pasta.path(), {"status"}).codigo, 0) << "a database left is complete";
            continue;
        }
        const TSaida init = ZorvCli(pasta.path(), {"init"});
        ASSERT_EQ(init.codigo, 0) << atraso << "ms: " << init.erro.toStdString();
        const TSaida status = ZorvCli(pasta.path(), {"status", "--json"});
        ASSERT_EQ(status.codigo, 0) << status.erro.toStdString();
        // After the new init, only ZORV.FDB may be left: no provisional file and no lock.
        EXPECT_EQ(QDir(bd).entryList(QDir::Files), QStringList{"ZORV.FDB"}) << "nothing else is left";
    }
}

TEST(ZorvCliInit, ALockFileThatNamesNoProcessIsTakenOverOnceItIsOld) {
    // What a creation killed right after making its lock file leaves: an empty lock.
    QTemporaryDir pasta;
    const QString bd = pasta.path() + "/VASK/BD";
    ASSERT_EQ(ZorvCli(pasta.path(), {"init"}).codigo, 0);
    // The database is removed so init has to create it again. An empty lock file is then opened in
    // its place.
    ASSERT_TRUE(QFile::remove(bd + "/ZORV.FDB"));
    QFile trava(bd + "/ZORV.FDB.lock");
    ASSERT_TRUE(trava.open(QIODevice::WriteOnly));

    // A lock that was just made is respected, and init ends with code 1.
    const TSaida recente = ZorvCli(pasta.path(), {"init"});
    EXPECT_EQ(recente.codigo, 1) << "a lock just made may belong to a creation about to name itself";
    EXPECT_TRUE(recente.erro.contains(QStringLiteral("Outro programa está criando o banco de dados")))
        << recente.erro.toStdString();

    // The lock's modification time is moved 10 seconds back, which these tests expect to count as
    // old. QFile::setFileTime needs the file open, so it is closed only afterwards.
    ASSERT_TRUE(
        trava.setFileTime(QDateTime::currentDateTime().addSecs(-10), QFileDevice::FileModificationTime));
    trava.close();
    const TSaida antiga = ZorvCli(pasta.path(), {"init"});
    // Once the lock is old, init takes it over and the database it makes must start up.
    EXPECT_EQ(antiga.codigo, 0) << antiga.erro.toStdString();
    EXPECT_EQ(ZorvCli(pasta.path(), {"status"}).codigo, 0);
}

TEST(ZorvCliFalhas, MissingConfigurationAndFilesThatAreNotDatabases) {
    QTemporaryDir home;
    // With no VASK.ini, status must end with code 1 and must not create a database.
    const TSaida semIni = ZorvCli(home.path(), {"status"});
    EXPECT_EQ(semIni.codigo, 1);
    EXPECT_TRUE(semIni.erro.contains(
        QStringLiteral("ZORV Eletrônica - Arquivo não encontrado: Arquivo VASK.ini não existente.")))
        << semIni.erro.toStdString();
    EXPECT_FALSE(QFile::exists(home.path() + "/VASK/BD/ZORV.FDB"));

    QDir().mkpath(home.path() + "/VASK/BD");
    // An empty ini plus 64 KiB of 'z' bytes in place of the database.
    Escrever(home.path() + "/VASK/VASK.ini", "");
    const QString falso = home.path() + "/VASK/BD/ZORV.FDB";
    Escrever(falso, QByteArray(64 * 1024, 'z'));
    const QByteArray antes = Hash(falso);
    const TSaida naoBanco = ZorvCli(home.path(), {"status"});
    EXPECT_EQ(naoBanco.codigo, 1);
    EXPECT_TRUE(naoBanco.erro.contains(QStringLiteral("Ocorreu um erro ao tentar acessar o banco de dados.")))
        << naoBanco.erro.toStdString();
    EXPECT_TRUE(naoBanco.erro.contains(QStringLiteral("não é um banco de dados")))
        << naoBanco.erro.toStdString();
    // The unchanged hash shows that status did not write to a file that is not a database.
    EXPECT_EQ(Hash(falso), antes);
    QFile log(home.path() + "/LogErro.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The error log records the error type EBancoDados.
    EXPECT_TRUE(log.readAll().contains("Tipo de Erro: EBancoDados"));

    // An unknown command is a usage error, code 2.
    const TSaida desconhecido = ZorvCli(home.path(), {"nada"});
    EXPECT_EQ(desconhecido.codigo, 2);
}

} // namespace
