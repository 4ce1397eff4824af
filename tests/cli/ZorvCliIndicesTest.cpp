// zorv-cli indices publicar and importar as a user runs them: an archive published on a machine
// in one time zone imports on a machine in another (the check number is a UTC minute), with the
// progress bar; a changed archive is refused with TI0192 and changes nothing.

#include "TExecucaoCli.h"
#include "TIbxUtils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// ASSERT_TRUE inside a void helper only returns from the helper, so the calling SetUp continues.
// The QFile destructor closes the file and flushes what was written.
void Gravar(const QString& caminho, const QByteArray& conteudo) {
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(conteudo);
}

// Every test gets a fresh installation and a "fontes" folder of four index sources, two SQL and
// two TSV. It also gets a "kel" folder that registro.ini names under Caminho.
class ZorvCliIndicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        ASSERT_EQ(TExecucaoCli::Rodar(Home(), {"init"}).codigo, 0);
        ASSERT_TRUE(QDir().mkpath(pasta.filePath("fontes")));
        ASSERT_TRUE(QDir().mkpath(pasta.filePath("kel")));
        // The SQL dates are month/day/year. '03/02/2026' is stored as 2026-03-02, as the expected
        // dump in the first test shows.
        Gravar(pasta.filePath("fontes/DIAUTIL.sql"),
               "INSERT INTO SFGTBT15_DIA_UTIL (DT_UTIL) VALUES ('03/02/2026');\n"
               "INSERT INTO SFGTBT15_DIA_UTIL (DT_UTIL) VALUES ('03/03/2026');\n");
        Gravar(pasta.filePath("fontes/GUIARESCISORIA.tsv"),
               "DT_EDITAL_GUIA\tDT_VENCIMENTO\tDT_RCLTO_INDICE_RESCISORIA\tVR_INDICE\n"
               "2026-03-01\t2026-02-06\t2026-03-10\t0.0812\n");
        Gravar(pasta.filePath("fontes/SIMPLIFICADO.tsv"),
               "DT_EDITAL_SIMPLIFICADO\tDT_COMPETENCIA_SIMPLIFICADO\tIN_JAM_OPCAO_67\n2026-03-01\t2026-02-01\t0.0025\n");
        Gravar(pasta.filePath("fontes/PRORATA.sql"),
               "INSERT INTO SFGTBT18_INDICE_PRORATA (DT_EDITAL_PRORATA, DT_RECOLHIMENTO_PRORATA, "
               "IN_ATRASO_MES) VALUES ('03/01/2026', '03/10/2026', 0.08);\n");
        // Nothing reads this file unless Ambiente() points ZORV_REGISTRO at it. Commands run
        // without Ambiente() fall back to the default environment.
        Gravar(pasta.filePath("registro.ini"),
               "[SOFTWARE/TAVRA/KEL/Ambiente]\nCaminho=" + pasta.filePath("kel").toUtf8() + "\n");
    }
    QString Home() const { return pasta.path(); }
    QString Zip() const { return pasta.filePath("IND_ZORV.zip"); }
    // The system environment is copied first, so PATH and the rest are kept. Only ZORV_REGISTRO
    // and TZ are set or replaced.
    QProcessEnvironment Ambiente(const QString& fuso) const {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("ZORV_REGISTRO", pasta.filePath("registro.ini"));
        ambiente.insert("TZ", fuso);
        return ambiente;
    }
    // Opens the installation's database file directly and dumps the four index tables, one row per
    // line as "TABLE: v1 v2 ...". Null values are skipped, and ORDER BY 1 sorts each table by its
    // first column so two dumps of the same data are equal.
    QString Indices() const {
        TIbxUtils banco;
        banco.DefinirCaminhoBanco(Home() + "/VASK/BD/ZORV.FDB");
        banco.DefinirUsuario("VASK_USER2004");
        banco.Connect();
        QString texto;
        for (const QString tabela : {"SFGTBT15_DIA_UTIL", "SFGTBT16_INDICE_GUIA_RESCISORIA",
                                     "SFGTBT17_INDICE_SIMPLIFICADO", "SFGTBT18_INDICE_PRORATA"}) {
            const auto linhas = banco.Query("SELECT * FROM " + tabela + " ORDER BY 1");
            for (int i = 0; i < linhas->Quantidade(); ++i) {
                texto += tabela + ":";
                for (const TValor& valor : linhas->LinhaEm(i))
                    if (!valor.IsNull())
                        texto += " " + valor.TextoLog();
                texto += "\n";
            }
        }
        return texto;
    }

    QTemporaryDir pasta;
};

TEST_F(ZorvCliIndicesTest, AnArchivePublishedInOneTimeZoneImportsInAnother) {
    const TExecucaoCli publicar = TExecucaoCli::Rodar(
        Home(), {"indices", "publicar", pasta.filePath("fontes"), Zip()}, Ambiente("Asia/Tokyo"));
    ASSERT_EQ(publicar.codigo, 0) << publicar.erro.toStdString();
    // The sources hold 2 + 1 + 1 + 1 data rows, so publishing reports 5 lines.
    EXPECT_TRUE(publicar.saida.contains("5 linhas")) << publicar.saida.toStdString();

    const TExecucaoCli importar =
        TExecucaoCli::Rodar(Home(), {"indices", "importar", Zip()}, Ambiente("America/Sao_Paulo"));
    ASSERT_EQ(importar.codigo, 0) << importar.erro.toStdString();
    EXPECT_TRUE(importar.saida.contains("TI0074")) << importar.saida.toStdString();
    EXPECT_TRUE(importar.erro.contains("100%")) << "the progress bar is drawn";
    EXPECT_EQ(Indices(), "SFGTBT15_DIA_UTIL: 2026-03-02\n"
                         "SFGTBT15_DIA_UTIL: 2026-03-03\n"
                         "SFGTBT16_INDICE_GUIA_RESCISORIA: 2026-03-01 2026-02-06 2026-03-10 0.0812\n"
                         "SFGTBT17_INDICE_SIMPLIFICADO: 2026-03-01 2026-02-01 0.0025\n"
                         "SFGTBT18_INDICE_PRORATA: 2026-03-01 2026-03-10 0.08\n");
    // The import must leave no files in the kel/VASK/TEMP working folder.
    EXPECT_TRUE(QDir(pasta.filePath("kel/VASK/TEMP")).entryList(QDir::Files).isEmpty());
}

TEST_F(ZorvCliIndicesTest, AChangedArchiveIsRefusedAndTheTablesStay) {
    ASSERT_EQ(TExecucaoCli::Rodar(Home(), {"indices", "publicar", pasta.filePath("fontes"), Zip()}).codigo, 0);
    ASSERT_EQ(TExecucaoCli::Rodar(Home(), {"indices", "importar", Zip()}, Ambiente("UTC")).codigo, 0);
    // This dump is taken after a successful import, so the refused import below must leave exactly
    // these rows.
    const QString antes = Indices();
    // A ninth entry added with the common zip program.
    Gravar(pasta.filePath("LEIAME.txt"), "x");
    QProcess zip;
    zip.setWorkingDirectory(pasta.path());
    // The working directory is the temporary folder, so the entry is stored under the bare name
    // LEIAME.txt inside the existing archive.
    zip.start("zip", {"-q", Zip(), "LEIAME.txt"});
    // waitForFinished also returns false when zip cannot be started, so a missing program fails
    // here.
    ASSERT_TRUE(zip.waitForFinished()) << "zip is installed";
    ASSERT_EQ(zip.exitCode(), 0);
    const TExecucaoCli importar = TExecucaoCli::Rodar(Home(), {"indices", "importar", Zip()}, Ambiente("UTC"));
    EXPECT_EQ(importar.codigo, 1);
    EXPECT_TRUE(importar.saida.contains("TI0192")) << importar.saida.toStdString();
    // The published archive has 8 entries; the one added here makes 9, and the message reports
    // that count.
    EXPECT_TRUE(importar.erro.contains("9 entradas")) << importar.erro.toStdString();
    EXPECT_EQ(Indices(), antes);

    // Without the transmission software's folder there is no working folder.
    QProcessEnvironment semRegistro = Ambiente("UTC");
    // The named ini does not exist, so the kel folder cannot be found.
    semRegistro.insert("ZORV_REGISTRO", pasta.filePath("nenhum.ini"));
    const TExecucaoCli semPasta = TExecucaoCli::Rodar(Home(), {"indices", "importar", Zip()}, semRegistro);
    EXPECT_EQ(semPasta.codigo, 1);
    // The TI0227 message is accepted on either output stream.
    EXPECT_TRUE(semPasta.saida.contains("TI0227") || semPasta.erro.contains("TI0227"))
        << semPasta.saida.toStdString() << semPasta.erro.toStdString();
}

} // namespace
