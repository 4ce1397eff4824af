// The backup engine on real databases: the exact round trip into an empty database, the
// generators carried, and every refusal leaving the database as it was.

#include "TBackup.h"
#include "TArquivoZip.h"
#include "TBancoTeste.h"
#include "TConfiguracao.h"
#include "TFixturaBackup.h"
#include "TInconsistencia.h"
#include "TMarcaIndicesDemonstracao.h"
#include "TTabelasBackup.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kSenha = QStringLiteral("kowm7315"); // the default of the setting

// Returns an empty array if the file cannot be opened, so a missing file reads as empty.
QByteArray Ler(const QString& caminho) {
    QFile arquivo(caminho);
    arquivo.open(QIODevice::ReadOnly);
    return arquivo.readAll();
}

void Gravar(const QString& caminho, const QByteArray& conteudo) {
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(conteudo);
}

class TBackupTest : public ::testing::Test {
protected:
    // The source database gets fixture rows, a demonstration mark and both generators moved ahead,
    // so a restore that lost any of these would differ.
    void SetUp() override {
        TFixturaBackup::Preencher(origem.Banco());
        TMarcaIndicesDemonstracao(origem.Banco()).Marcar(QDate(2026, 1, 1));
        // GEN_ID with 5000 advances the generator by that step; the round-trip test relies on it
        // to expect 5001 as the next inconsistency number.
        origem.Banco().Query("SELECT GEN_ID(GEN_SFGTBG18_ARQUIVO_ID, 5000) FROM RDB$DATABASE");
        origem.Banco().Query("SELECT GEN_ID(S_SFGTBG19_RESPONSAVEL_HMLGO, 77) FROM RDB$DATABASE");
        ASSERT_TRUE(QDir().mkpath(Temp()));
    }
    QString Temp() const { return origem.Pasta() + "/TEMP"; }
    QString Zip() const { return origem.Pasta() + "/ZORV_db_202612131530.zip"; }

    TBancoTeste origem;
};

TEST_F(TBackupTest, AnEmptyDatabaseRestoredFromTheArchiveHoldsEveryRowAndGeneratorAsTheyWere) {
    const TFixturaBackup::TConteudo antes = TFixturaBackup::Conteudo(origem.Banco());
    // This is 22 tables of four rows each plus one more row, 89 in all; Linhas does not count the
    // generators.
    ASSERT_EQ(TFixturaBackup::Linhas(antes), 22 * 4 + 1);
    TBackup backup(origem.Banco());
    ASSERT_TRUE(backup.Gerar(Zip(), Temp(), kSenha)) << backup.TextoErro().toStdString();
    // Gerar works through text files in the temporary folder and removes them once the zip is
    // written.
    EXPECT_TRUE(QDir(Temp()).entryList(QDir::Files).isEmpty()) << "the text files do not stay behind";

    TBancoTeste destino;
    // This row is absent from the archive, so the comparison below shows that the restore replaces
    // the table rather than adding to it.
    destino.Banco().Execute(
        "INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, "
        "IC_ESTADO_EMPRESA) VALUES (1, 11222333000181, 'ANTIGA', 'R')");
    TBackup restauracao(destino.Banco());
    const QString temp = destino.Pasta() + "/TEMP";
    ASSERT_TRUE(QDir().mkpath(temp));
    ASSERT_TRUE(restauracao.Extrair(Zip(), temp, kSenha)) << restauracao.TextoErro().toStdString();
    // The version and date match, so VerificarVersao passes even with 0.
    EXPECT_TRUE(restauracao.VerificarVersao(temp, 0)) << "same version and date: nothing to ask";
    ASSERT_TRUE(restauracao.Restaurar(temp, false, false)) << restauracao.TextoErro().toStdString();
    // Equal content includes the values of both generators, read by GEN_ID with a step of 0.
    EXPECT_EQ(TFixturaBackup::Conteudo(destino.Banco()), antes);

    // The next inconsistency is numbered after the restored ones.
    TInconsistencia nova(&destino.Banco());
    nova.DefinirArquivo(3);
    nova.DefinirMensagem(104);
    // Incluir must report 1, and the row's number comes from the restored generator: the 5000 set
    // in SetUp plus one gives 5001.
    ASSERT_EQ(nova.Incluir(), 1);
    EXPECT_EQ(destino.Banco()
                  .Query("SELECT MAX(NU_INCONSISTENCIA) FROM SFGTBG18_INCONSISTENCIA_ARQUIVO")
                  ->Valor(0)
                  .AsInt64(),
              5001);
}

TEST_F(TBackupTest, TheArchiveIsAnOrdinaryEncryptedZipBothWays) {
    const QString unzip = QStandardPaths::findExecutable("unzip");
    const QString zip = QStandardPaths::findExecutable("zip");
    ASSERT_FALSE(unzip.isEmpty() || zip.isEmpty()) << "zip and unzip come with the set-up script";
    ASSERT_TRUE(TBackup(origem.Banco()).Gerar(Zip(), Temp(), kSenha));
    // unzip -t tests every entry with the password: it exits with 0 for the right password and
    // nonzero for another, so standard tools can read the archive.
    EXPECT_EQ(QProcess::execute(unzip, {"-qq", "-P", kSenha, "-t", Zip()}), 0);
    EXPECT_NE(QProcess::execute(unzip, {"-qq", "-P", "outra", "-t", Zip()}), 0);
    QProcess lista;
    // -Z1 lists the bare entry names, one per line.
    lista.start(unzip, {"-Z1", Zip()});
    lista.waitForFinished();
    const QStringList nomes =
        QString::fromUtf8(lista.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(nomes.contains("VERSAO.txt"));
    EXPECT_TRUE(nomes.contains("SFGTBG21_EMPREGADO_HMLGO.txt"));

    // The same files packed by Info-ZIP restore as well.
    const TFixturaBackup::TConteudo antes = TFixturaBackup::Conteudo(origem.Banco());
    QTemporaryDir pasta;
    // Exportar writes the table and version text files to the folder without zipping them.
    ASSERT_TRUE(TBackup(origem.Banco()).Exportar(pasta.path()));
    const QString outro = pasta.path() + "/outro.zip";
    // -j stores the files without their folder, -9 selects the strongest compression and -P sets
    // the password, giving an archive built outside this code.
    QStringList argumentos{"-q", "-9", "-j", "-P", kSenha, outro};
    for (const QString& nome : QDir(pasta.path()).entryList({"*.txt"}, QDir::Files))
        argumentos << pasta.path() + "/" + nome;
    ASSERT_EQ(QProcess::execute(zip, argumentos), 0);
    TBackup backup(origem.Banco());
    // The database is emptied first, so the equality below can only come from the restore.
    backup.ExcluirTudo();
    ASSERT_TRUE(backup.Extrair(outro, Temp(), kSenha)) << backup.TextoErro().toStdString();
    ASSERT_TRUE(backup.Restaurar(Temp(), false, false)) << backup.TextoErro().toStdString();
    EXPECT_EQ(TFixturaBackup::Conteudo(origem.Banco()), antes);
}

TEST_F(TBackupTest, AnArchiveThatCannotBeOpenedIsRefusedBeforeAnythingIsTouched) {
    ASSERT_TRUE(TBackup(origem.Banco()).Gerar(Zip(), Temp(), kSenha));
    const QByteArray bytes = Ler(Zip());
    const QString danificado = origem.Pasta() + "/danificado.zip";
    struct Caso {
        const char* nome;
        std::function<void()> preparar;
        QString arquivo;
        QString senha;
        QString codigo;
    };
    const Caso casos[] = {
        {"wrong password", [] {}, Zip(), "outra-senha", "0104"},
        {"truncated", [&] { Gravar(danificado, bytes.left(bytes.size() / 2)); }, danificado, kSenha, "0104"},
        {"tampered",
         [&] {
             QByteArray alterado = bytes;
             // Flips eight bytes a third of the way in with XOR 0x5A, leaving the size unchanged.
             for (qsizetype i = bytes.size() / 3; i < bytes.size() / 3 + 8; ++i)
                 alterado[i] = static_cast<char>(alterado[i] ^ 0x5A);
             Gravar(danificado, alterado);
         },
         danificado, kSenha, "0104"},
        {"missing", [] {}, origem.Pasta() + "/nao-existe.zip", kSenha, "0251"},
    };
    for (const Caso& caso : casos) {
        // Cases without damage do nothing here; the damaged file is rewritten from the good bytes
        // each time.
        caso.preparar();
        TBackup backup(origem.Banco());
        EXPECT_FALSE(backup.Extrair(caso.arquivo, Temp(), caso.senha)) << caso.nome;
        EXPECT_EQ(backup.CodigoErro(), caso.codigo) << caso.nome;
        // A refused archive leaves no extracted files in the temporary folder.
        EXPECT_TRUE(QDir(Temp()).entryList(QDir::Files).isEmpty())
            << caso.nome << ": nothing left to restore";
    }
}

// A folder of table files changed in one place: the restore refuses it and the database keeps
// every row it had (the change sits in a late table, after earlier tables were replaced).
TEST_F(TBackupTest, AnyFileThatIsNotTheBackupsOwnLeavesTheDatabaseAsItWas) {
    QTemporaryDir exportado;
    ASSERT_TRUE(TBackup(origem.Banco()).Exportar(exportado.path()));
    // The database now differs from the files, so a partial restore would show.
    origem.Banco().Execute("DELETE FROM SFGTBG03_EMPREGADO WHERE NU_PIS = 0");
    // The baseline is taken after the deletion, so it holds fewer rows than the exported files do.
    const TFixturaBackup::TConteudo antes = TFixturaBackup::Conteudo(origem.Banco());

    const QString ultima = "SFGTBG21_EMPREGADO_HMLGO.txt";
    // Takes the first line of the last table's file, an INSERT statement, which the cases reuse to
    // build a repeated row and a line with a second statement.
    const QByteArray linhaUltima = Ler(exportado.path() + "/" + ultima).split('\n').first();
    struct Caso {
        const char* nome;
        QString arquivo;
        std::function<QByteArray(QByteArray)> mudar; // null: the file is removed
        QString codigo;
        QString texto;
    };
    const Caso casos[] = {
        {"a table file missing", "SFGTBT18_INDICE_PRORATA.txt", nullptr, "0104",
         "Arquivo de Backup inválido."},
        {"another statement", ultima, [](QByteArray c) { return c + "DELETE FROM SFGTBG02_EMPRESA;\n"; },
         "0104", ""},
        {"a second statement on a line", ultima,
         [&](QByteArray c) { return c + linhaUltima + " DROP TABLE SFGTBG02_EMPRESA;\n"; }, "0104", ""},
        {"an insertion into another table", ultima,
         [](QByteArray c) {
             return c + "INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO) VALUES (1, 2);\n";
         },
         "0104", ""},
        {"a column the table lacks", ultima,
         [](QByteArray c) {
             // Adding a column to the INSERT and a matching value gives a well-formed statement
             // against a column the table lacks, which is reported as 0479.
             return c.replace("SFGTBG21_EMPREGADO_HMLGO (", "SFGTBG21_EMPREGADO_HMLGO (XX_NOVA, ")
                 .replace("VALUES (", "VALUES (1, ");
         },
         "0479", "Estrutura da tabela alterada."},
        {"a value of another kind", "SFGTBG18_INCONSISTENCIA_ARQUIVO.txt",
         [](QByteArray c) { return c.replace("VALUES (0, ", "VALUES ('0', "); }, "0104", ""},
        {"a row repeated", ultima, [&](QByteArray c) { return c + linhaUltima + "\n"; }, "0104", ""},
    };
    for (const Caso& caso : casos) {
        // Each case starts from a fresh copy of the export, so the changes do not pile up.
        QTemporaryDir pasta;
        for (const QString& nome : QDir(exportado.path()).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(exportado.path() + "/" + nome, pasta.path() + "/" + nome));
        const QString alvo = pasta.path() + "/" + caso.arquivo;
        if (caso.mudar)
            Gravar(alvo, caso.mudar(Ler(alvo)));
        else
            QFile::remove(alvo);
        TBackup backup(origem.Banco());
        EXPECT_FALSE(backup.Restaurar(pasta.path(), false, false)) << caso.nome;
        EXPECT_EQ(backup.CodigoErro(), caso.codigo) << caso.nome;
        if (!caso.texto.isEmpty()) {
            EXPECT_EQ(backup.TextoErro(), caso.texto) << caso.nome;
        }
        // A refusal leaves no transaction open.
        EXPECT_FALSE(origem.Banco().InTransaction()) << caso.nome;
        // The rows deleted earlier are still missing and nothing else has changed, so no table was
        // replaced partway.
        EXPECT_EQ(TFixturaBackup::Conteudo(origem.Banco()), antes) << caso.nome;
    }
}

TEST_F(TBackupTest, ABackupOfAnotherVersionRevalidatesTheRegisterOrResetsItsValidation) {
    ASSERT_TRUE(TBackup(origem.Banco()).Exportar(Temp()));
    // A different version in the version file makes VerificarVersao refuse with either 0 or 1.
    Gravar(Temp() + "/VERSAO.txt", "2.0.4  - 11/05/2009\r\n");
    TBackup backup(origem.Banco());
    EXPECT_FALSE(backup.VerificarVersao(Temp(), 0));
    EXPECT_FALSE(backup.VerificarVersao(Temp(), 1));

    // With the second argument true and the third false, all four bonds end with validation 'N'.
    ASSERT_TRUE(backup.Restaurar(Temp(), true, false)) << backup.TextoErro().toStdString();
    EXPECT_EQ(
        origem.Banco()
            .Query("SELECT COUNT(*) FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE IC_VALIDACAO_VINCULO = 'N'")
            ->Valor(0)
            .AsInteger(),
        4)
        << "declined: every bond's validation reset";

    // 10000000007 is the fixture's row-1 value for a type-16 column (1 × 10000000007), so one
    // company is set to state 'R' before the export.
    origem.Banco().Execute(
        "UPDATE SFGTBG02_EMPRESA SET IC_ESTADO_EMPRESA = 'R' WHERE NU_INSCRICAO = 10000000007");
    QTemporaryDir pasta;
    ASSERT_TRUE(TBackup(origem.Banco()).Exportar(pasta.path()));
    // With both flags true, the restore runs the checks: inconsistencies of file 3 are written and
    // all four bonds end validated 'S'.
    ASSERT_TRUE(backup.Restaurar(pasta.path(), true, true)) << backup.TextoErro().toStdString();
    EXPECT_TRUE(backup.InconsistenciasEncontradas()) << "the made-up bonds fail their checks";
    EXPECT_GT(origem.Banco()
                  .Query("SELECT COUNT(*) FROM SFGTBG18_INCONSISTENCIA_ARQUIVO WHERE NU_ARQUIVO = 3")
                  ->Valor(0)
                  .AsInteger(),
              0);
    EXPECT_EQ(
        origem.Banco()
            .Query("SELECT COUNT(*) FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE IC_VALIDACAO_VINCULO = 'S'")
            ->Valor(0)
            .AsInteger(),
        4);
}

} // namespace
