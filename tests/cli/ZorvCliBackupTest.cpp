// zorv-cli backup and restaurar as a user runs them: the round trip through an archive, and
// an archive that cannot be restored leaving the database as it was.

#include "TExecucaoCli.h"
#include "TIbxUtils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test gets a new installation in its own temporary directory. SetUp runs "init" there, then
// writes one company and one worker straight into the database so that a backup has rows to carry.
class ZorvCliBackupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        const TExecucaoCli init = TExecucaoCli::Rodar(Home(), {"init"});
        ASSERT_EQ(init.codigo, 0) << init.erro.toStdString();
        // The doubled quote stores a single apostrophe; the first test checks that "D'AVILA"
        // survives the round trip.
        Executar("INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, "
                 "IC_ESTADO_EMPRESA) "
                 "VALUES (1, 11222333000181, 'D''AVILA & FILHOS', 'A')");
        Executar(
            "INSERT INTO SFGTBG03_EMPREGADO (NU_PIS, NO_EMPREGADO, NU_CTPS) VALUES (12345678919, '', 0)");
    }
    QString Home() const { return pasta.path(); }
    QString Zip() const { return pasta.path() + "/copia.zip"; }

    // Each call opens a new connection to the installation's database file, and the returned
    // object owns it.
    std::unique_ptr<TIbxUtils> Conectar() const {
        auto banco = std::make_unique<TIbxUtils>();
        banco->DefinirCaminhoBanco(Home() + "/VASK/BD/ZORV.FDB");
        banco->DefinirUsuario("VASK_USER2004");
        banco->Connect();
        return banco;
    }
    void Executar(const QString& sql) const { Conectar()->Execute(sql); }
    // The register as text, one row per line.
    QString Registro() const {
        auto banco = Conectar();
        QString texto;
        // Fields are joined with "|" and rows with newlines, so two snapshots of both tables
        // compare as plain strings.
        for (const QString tabela : {"SFGTBG02_EMPRESA", "SFGTBG03_EMPREGADO"}) {
            const auto linhas = banco->Query("SELECT * FROM " + tabela);
            for (int i = 0; i < linhas->Quantidade(); ++i) {
                for (const TValor& valor : linhas->LinhaEm(i))
                    texto += valor.TextoLog() + "|";
                texto += "\n";
            }
        }
        return texto;
    }

    QTemporaryDir pasta;
};

TEST_F(ZorvCliBackupTest, TheArchiveRestoresTheRegisterThatWasDeletedAfterIt) {
    const QString antes = Registro();
    const TExecucaoCli backup = TExecucaoCli::Rodar(Home(), {"backup", Zip()});
    ASSERT_EQ(backup.codigo, 0) << backup.erro.toStdString();
    EXPECT_TRUE(QFile::exists(Zip()));
    // The progress is expected on standard error, so standard output stays free for the result
    // message.
    EXPECT_TRUE(backup.erro.contains("100%")) << "the progress bar is drawn";

    // Both tables are emptied, so only the restore can bring the rows back.
    Executar("DELETE FROM SFGTBG03_EMPREGADO");
    Executar("DELETE FROM SFGTBG02_EMPRESA");
    const TExecucaoCli restaurar = TExecucaoCli::Rodar(Home(), {"restaurar", Zip()});
    ASSERT_EQ(restaurar.codigo, 0) << restaurar.erro.toStdString();
    EXPECT_TRUE(restaurar.saida.contains("restaurado com sucesso")) << restaurar.saida.toStdString();
    EXPECT_EQ(Registro(), antes);
    EXPECT_TRUE(antes.contains("D'AVILA")) << antes.toStdString();
}

TEST_F(ZorvCliBackupTest, AnArchiveThatCannotBeRestoredChangesNothing) {
    ASSERT_EQ(TExecucaoCli::Rodar(Home(), {"backup", Zip()}).codigo, 0);
    Executar("DELETE FROM SFGTBG03_EMPREGADO");
    // The snapshot is taken after the deletion, so the checks below show that a failed restore
    // does not bring back the deleted worker.
    const QString antes = Registro();

    // Another password in the configuration: the archive does not open.
    QFile ini(Home() + "/VASK/VASK.ini");
    ASSERT_TRUE(ini.open(QIODevice::Append));
    // Appending a different backup password to the installation's configuration is what makes the
    // archive impossible to open.
    ini.write("SENHA_BACKUP=outra-senha\n");
    ini.close();
    const TExecucaoCli senha = TExecucaoCli::Rodar(Home(), {"restaurar", Zip(), "--yes"});
    EXPECT_EQ(senha.codigo, 1);
    EXPECT_TRUE((senha.saida + senha.erro).contains("restaurar o backup")) << senha.erro.toStdString();
    EXPECT_EQ(Registro(), antes);

    // A missing archive exits with 1; giving no archive at all, as the next line shows, is a usage
    // error and exits with 2.
    const TExecucaoCli ausente = TExecucaoCli::Rodar(Home(), {"restaurar", Home() + "/nao-existe.zip"});
    EXPECT_EQ(ausente.codigo, 1);
    EXPECT_TRUE((ausente.saida + ausente.erro).contains("não encontrado")) << ausente.erro.toStdString();
    EXPECT_EQ(TExecucaoCli::Rodar(Home(), {"restaurar"}).codigo, 2);
    EXPECT_EQ(Registro(), antes);
}

} // namespace
