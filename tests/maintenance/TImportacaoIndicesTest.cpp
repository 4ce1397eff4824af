// The index archive end to end on real databases: a published archive imports (the tables hold
// the sources' rows, the open collection and the demonstration mark are gone), and every kind of
// faulty archive is refused with 0192 leaving the database exactly as it was.

#include "TArquivoZip.h"
#include "TArquivosIndice.h"
#include "TBancoTeste.h"
#include "TImportacaoIndices.h"
#include "TMarcaIndicesDemonstracao.h"
#include "TNumeroVerificacaoIndice.h"
#include "TPublicacaoIndices.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTimeZone>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Writes the whole content, truncating any earlier file. A failed open stops only this helper,
// because a fatal gtest assertion returns from the enclosing function; the calling test goes on
// and its later checks report the failure.
void Gravar(const QString& caminho, const QByteArray& conteudo) {
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
    arquivo.write(conteudo);
}

// Returns the whole file; when the file cannot be opened, readAll yields an empty array.
QByteArray Ler(const QString& caminho) {
    QFile arquivo(caminho);
    arquivo.open(QIODevice::ReadOnly);
    return arquivo.readAll();
}

// The four tables' sources as a publisher keeps them: three as INSERT lines, one as TSV.
const QByteArray kDiaUtil = "INSERT INTO SFGTBT15_DIA_UTIL (DT_UTIL) VALUES ('03/02/2026');\n"
                            "INSERT INTO SFGTBT15_DIA_UTIL (DT_UTIL) VALUES ('03/03/2026');\n"
                            "\n"
                            "insert into SFGTBT15_DIA_UTIL (DT_UTIL) values ('03/04/2026')\n";
// Dates in the INSERT sources are month/day/year: '03/01/2026' is stored as 2026-03-01, as the
// expected content in the first import test shows.
const QByteArray kGuia =
    "INSERT INTO SFGTBT16_INDICE_GUIA_RESCISORIA (DT_EDITAL_GUIA, DT_VENCIMENTO, DT_RCLTO_INDICE_RESCISORIA, "
    "VR_INDICE, VR_INDICE_MULTA_RESCISORIA) VALUES ('03/01/2026', '02/06/2026', '03/10/2026', 0.081234567, "
    "0.507654321);\n";
// The TSV header names the columns it fills and its dates are ISO. The empty last field of the
// second row imports as NULL, and every column of the table the header does not name also comes
// back NULL.
const QByteArray kSimplificado = "DT_EDITAL_SIMPLIFICADO\tDT_COMPETENCIA_SIMPLIFICADO\tIN_JAM_OPCAO_67\n"
                                 "2026-03-01\t2026-01-01\t0.0125\n"
                                 "2026-03-01\t2026-02-01\t\n";
// Two rows for the same edition, differing only in the collection date and the last two indices,
// so both must survive as separate rows.
const QByteArray kProrata = "INSERT INTO SFGTBT18_INDICE_PRORATA (DT_EDITAL_PRORATA, DT_RECOLHIMENTO_PRORATA, "
                            "IN_ATRASO_2_MESES, IN_ATRASO_1_MES, IN_ATRASO_MES) VALUES ('03/01/2026', "
                            "'03/10/2026', 0.096, 0.0808, 0.08);\n"
                            "INSERT INTO SFGTBT18_INDICE_PRORATA (DT_EDITAL_PRORATA, DT_RECOLHIMENTO_PRORATA, "
                            "IN_ATRASO_2_MESES, IN_ATRASO_1_MES, IN_ATRASO_MES) VALUES ('03/01/2026', "
                            "'03/11/2026', 0.096, 0.0809, 0.0801);\n";

// gtest builds a new fixture for each test, so each test gets its own TBancoTeste member and its
// own folders.
class TImportacaoIndicesTest : public ::testing::Test {
protected:
    // The source names differ on purpose: three carry an extension and GuiaRescisoria has none,
    // yet all become upper-case entries without extension (DIAUTIL, GUIARESCISORIA and so on),
    // each with a companion .001 check file.
    void SetUp() override {
        // mkpath also creates missing parents and succeeds when the folder already exists.
        for (const QString& pasta : {Fontes(), Trabalho(), Entradas()})
            ASSERT_TRUE(QDir().mkpath(pasta));
        Gravar(Fontes() + "/DIAUTIL.sql", kDiaUtil);
        Gravar(Fontes() + "/GuiaRescisoria", kGuia);
        Gravar(Fontes() + "/SIMPLIFICADO.tsv", kSimplificado);
        Gravar(Fontes() + "/PRORATA.sql", kProrata);
        // What the database held before: other indices, the demonstration mark, an open collection.
        TIbxUtils& b = banco.Banco();
        // These 2020 rows must be gone after a successful import and untouched after a refusal, so
        // the import must replace the tables' content, not add to it.
        b.Execute("INSERT INTO SFGTBT15_DIA_UTIL (DT_UTIL) VALUES (DATE '2020-01-02')");
        b.Execute("INSERT INTO SFGTBT18_INDICE_PRORATA (DT_EDITAL_PRORATA, DT_RECOLHIMENTO_PRORATA) "
                  "VALUES (DATE '2020-01-01', DATE '2020-01-10')");
        // GarantirTabela comes before Marcar because the mark's table may not exist in a new
        // database.
        TMarcaIndicesDemonstracao marca(b);
        marca.GarantirTabela();
        marca.Marcar(QDate(2020, 1, 1));
        // An open collection; a successful import removes this row along with the mark.
        b.Execute("INSERT INTO SFGTBG01_ABERTURA_RECOLHIMENTO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, DT_PAGAMENTO) "
                  "VALUES (1, 11222333000181, DATE '2020-01-10')");
    }
    QString Fontes() const { return banco.Pasta() + "/fontes"; }
    QString Trabalho() const { return banco.Pasta() + "/trabalho"; }
    QString Entradas() const { return banco.Pasta() + "/entradas"; }
    // IND_ZORV.zip is one of the two archive names TArquivosIndice::NomeAceito accepts.
    QString Zip() const { return banco.Pasta() + "/IND_ZORV.zip"; }

    void Publicar() {
        TPublicacaoIndices publicacao(banco.Banco());
        ASSERT_TRUE(publicacao.Publicar(Fontes(), Zip(), Trabalho())) << publicacao.Erro().toStdString();
        // 8 is the rows of the four sources: 3 working days, 1 guide row, 2 TSV rows and 2
        // pro-rata rows; the blank line in kDiaUtil is not a command.
        EXPECT_EQ(publicacao.Comandos(), 8);
    }

    // The content of the index tables, the mark and the opening, one text per row, sorted.
    QStringList Conteudo() {
        // The mark table and the opening row are included, so comparing two results detects a
        // change to any of them, not only to the index tables.
        QStringList linhas;
        for (const QString tabela : {"SFGTBT15_DIA_UTIL", "SFGTBT16_INDICE_GUIA_RESCISORIA",
                                     "SFGTBT17_INDICE_SIMPLIFICADO", "SFGTBT18_INDICE_PRORATA",
                                     "ZORV_INDICES_DEMONSTRACAO", "SFGTBG01_ABERTURA_RECOLHIMENTO"}) {
            const auto resultado = banco.Banco().Query("SELECT * FROM " + tabela);
            for (int i = 0; i < resultado->Quantidade(); ++i) {
                QStringList valores;
                for (const TValor& valor : resultado->LinhaEm(i))
                    valores << valor.TextoLog();
                linhas << tabela + ": " + valores.join(" | ");
            }
        }
        // Sorting makes the comparison independent of the order in which the database returns
        // rows.
        linhas.sort();
        return linhas;
    }

    // The published archive unpacked into Entradas(), changed by `mudar` and packed again.
    void Refazer(const std::function<void(const QString& pasta)>& mudar, const QString& senha = QString()) {
        // Only the names in TArquivosIndice::Entradas() are extracted, with no password.
        TArquivoZip zip;
        ASSERT_TRUE(zip.Extrair(Zip(), Entradas(), TArquivosIndice::Entradas(), QString())) << zip.Erro().toStdString();
        mudar(Entradas());
        QStringList arquivos;
        // Every regular file left in the folder is packed again, so a file that `mudar` adds
        // (LEIAME.txt) enters the archive and a file it removes leaves it. The archive is written
        // back to Zip(), the path the import then reads.
        for (const QString& nome : QDir(Entradas()).entryList(QDir::Files))
            arquivos << Entradas() + "/" + nome;
        ASSERT_TRUE(zip.Compactar(Zip(), arquivos, senha)) << zip.Erro().toStdString();
    }

    TBancoTeste banco;
};

// A data file changed and given the check number of its new modification time, as anybody
// could: the check number passes, the content must be refused on its own.
void Trocar(const QString& pasta, const QString& dados, const QByteArray& conteudo) {
    Gravar(pasta + "/" + dados, conteudo);
    // The companion holds the number of the file just written, with the CRLF ending the publisher
    // uses, so this check file matches and only the content rule can refuse the archive.
    Gravar(pasta + "/" + dados + ".001",
           TNumeroVerificacaoIndice::NumeroArquivo(pasta + "/" + dados).toLatin1() + "\r\n");
}

} // namespace

TEST(TNumeroVerificacaoIndice, IsTheUtcMinuteWithItsModulus11Digit) {
    // 202612131815: weights 2..9 from the right give 128; 128 mod 11 = 7; 11 - 7 = 4.
    const QDateTime utc(QDate(2026, 12, 13), QTime(18, 15, 42), Qt::UTC);
    // 13 characters: the 12 digits of the UTC minute with the seconds dropped, then the check
    // digit.
    EXPECT_EQ(TNumeroVerificacaoIndice::Numero(utc), "2026121318154");
    // The same moment written in another zone, and another second of the minute.
    EXPECT_EQ(TNumeroVerificacaoIndice::Numero(QDateTime(QDate(2026, 12, 13), QTime(15, 15, 0),
                                                         QTimeZone(-3 * 3600))),
              "2026121318154");
    // The day turns in UTC, not in the zone the moment was written in.
    EXPECT_EQ(TNumeroVerificacaoIndice::Numero(QDateTime(QDate(2026, 12, 31), QTime(22, 30, 0),
                                                         QTimeZone(-3 * 3600)))
                  .left(12),
              "202701010130");
    // An invalid moment, or a file that does not exist, gives an empty number rather than a number
    // with a digit.
    EXPECT_EQ(TNumeroVerificacaoIndice::Numero(QDateTime()), "");
    EXPECT_EQ(TNumeroVerificacaoIndice::NumeroArquivo("/nao/existe"), "");
}

TEST(TArquivosIndice, AcceptsTheTwoNamesOfTheArchive) {
    // The folder part of the path is ignored; only the file name is compared.
    EXPECT_TRUE(TArquivosIndice::NomeAceito("/a/IndicesZORV.zip"));
    EXPECT_FALSE(TArquivosIndice::NomeAceito("/a/indiceszorv.zip")); // the first form only as written
    EXPECT_TRUE(TArquivosIndice::NomeAceito("/a/IND_ZORV.zip"));
    // IND_ZORV.zip is compared without case, including its extension.
    EXPECT_TRUE(TArquivosIndice::NomeAceito("/a/ind_zorv.ZIP"));
    EXPECT_FALSE(TArquivosIndice::NomeAceito("/a/IND_ZORV.zip.txt"));
    // The whole name must match; a name that starts like the archive's but goes on is refused.
    EXPECT_FALSE(TArquivosIndice::NomeAceito("/a/ZORV_db_202601011200.zip"));
}

TEST_F(TImportacaoIndicesTest, APublishedArchiveReplacesTheTablesAndErasesTheOpenCollection) {
    Publicar();
    QStringList nomes;
    TArquivoZip zip;
    ASSERT_TRUE(zip.Listar(Zip(), nomes));
    nomes.sort();
    QStringList esperadas = TArquivosIndice::Entradas();
    esperadas.sort();
    // The archive holds exactly the expected entries, no more and no fewer.
    EXPECT_EQ(nomes, esperadas);
    // Publishing leaves no working files behind in Trabalho().
    EXPECT_TRUE(QDir(Trabalho()).entryList(QDir::Files).isEmpty());

    TImportacaoIndices importacao(banco.Banco());
    ASSERT_TRUE(importacao.Importar(Zip(), Trabalho())) << importacao.TextoErro().toStdString();
    // Only the published rows remain: the 2020 rows, the mark and the opening row inserted in
    // SetUp are absent, and DIAUTIL's '03/02/2026' comes back as 2026-03-02.
    EXPECT_EQ(Conteudo(), QStringList({
                              "SFGTBT15_DIA_UTIL: 2026-03-02",
                              "SFGTBT15_DIA_UTIL: 2026-03-03",
                              "SFGTBT15_DIA_UTIL: 2026-03-04",
                              "SFGTBT16_INDICE_GUIA_RESCISORIA: 2026-03-01 | 2026-02-06 | 2026-03-10 | "
                              "0.081234567 | 0.507654321",
                              "SFGTBT17_INDICE_SIMPLIFICADO: 2026-03-01 | 2026-01-01 | 0.0125 | NULL | NULL | "
                              "NULL | NULL | NULL | NULL | NULL | NULL | NULL | NULL | NULL | NULL | NULL | "
                              "NULL | NULL | NULL | NULL",
                              "SFGTBT17_INDICE_SIMPLIFICADO: 2026-03-01 | 2026-02-01 | NULL | NULL | NULL | "
                              "NULL | NULL | NULL | NULL | NULL | NULL | NULL | NULL | NULL | NULL | NULL | "
                              "NULL | NULL | NULL | NULL",
                              "SFGTBT18_INDICE_PRORATA: 2026-03-01 | 2026-03-10 | 0.096 | 0.0808 | 0.08",
                              "SFGTBT18_INDICE_PRORATA: 2026-03-01 | 2026-03-11 | 0.096 | 0.0809 | 0.0801",
                          }));
    EXPECT_FALSE(TMarcaIndicesDemonstracao(banco.Banco()).Marcada());
    EXPECT_TRUE(QDir(Trabalho()).entryList(QDir::Files).isEmpty()) << "the extracted files are deleted";
}

TEST_F(TImportacaoIndicesTest, AFaultyArchiveIsRefusedAndChangesNothing) {
    // Captured once, before anything is published; every refused case must leave exactly this
    // content.
    const QStringList antes = Conteudo();
    const struct {
        const char* caso;
        std::function<void(const QString&)> mudar;
        QString senha;
        QString motivo; // the reason the refusal gives
    } casos[] = {
        {"an entry missing", [](const QString& p) { QFile::remove(p + "/PRORATA.001"); }, {}, "7 entradas"},
        {"a ninth entry", [](const QString& p) { Gravar(p + "/LEIAME.txt", "x"); }, {}, "9 entradas"},
        {"a wrong check number", [](const QString& p) { Gravar(p + "/SIMPLIFICADO.001", "2001010100000\r\n"); },
         {},
         "SIMPLIFICADO.001"},
        {"a line changed after publishing",
         [](const QString& p) {
             // The published number is read before the change, so it can be compared with the
             // number of the changed file.
             const QString numero = QString::fromLatin1(Ler(p + "/DIAUTIL.001"));
             Gravar(p + "/DIAUTIL", Ler(p + "/DIAUTIL").replace("03/02/2026", "03/09/2026"));
             // The modification time moves with the change: on another minute the number differs.
             QFile arquivo(p + "/DIAUTIL");
             arquivo.open(QIODevice::ReadWrite);
             // Rewriting the file could land in the same minute as publishing and keep the same
             // number. Moving the time an hour ahead forces a different minute, and the ASSERT_NE
             // checks that premise; failing, it returns only from this lambda.
             arquivo.setFileTime(QDateTime::currentDateTimeUtc().addSecs(3600), QFileDevice::FileModificationTime);
             ASSERT_NE(numero.trimmed(), TNumeroVerificacaoIndice::NumeroArquivo(p + "/DIAUTIL"));
         },
         {},
         "DIAUTIL.001"},
        {"a statement of another kind",
         [](const QString& p) {
             // A valid check number is written for the changed file, so this DELETE must be
             // refused by the content rule; commands are counted from 1.
             Trocar(p, "DIAUTIL", "DELETE FROM SFGTBT17_INDICE_SIMPLIFICADO;\n");
         },
         {},
         "DIAUTIL, comando 1: não é uma inclusão"},
        {"a second statement on the line",
         [](const QString& p) {
             // Both statements are on one line, so they count as command 1. The line as a whole is
             // not one insertion, even though it starts with a valid one.
             Trocar(p, "DIAUTIL",
                    "INSERT INTO SFGTBT15_DIA_UTIL (DT_UTIL) VALUES ('03/02/2026'); DELETE FROM "
                    "SFGTBG02_EMPRESA;\n");
         },
         {},
         "DIAUTIL, comando 1: não é uma inclusão"},
        {"an insertion into another table",
         [](const QString& p) {
             // The original line stays first and valid, so the refusal must come from command 2,
             // an insert into a table outside the index tables.
             Trocar(p, "GUIARESCISORIA",
                    Ler(p + "/GUIARESCISORIA") +
                        "INSERT INTO SFGTBG01_ABERTURA_RECOLHIMENTO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, "
                        "DT_PAGAMENTO) VALUES (1, 1, '01/01/2030');\n");
         },
         {},
         "GUIARESCISORIA, comando 2: inclusão em outra tabela"},
        {"a value that does not suit its column, in the last file",
         [](const QString& p) { Trocar(p, "PRORATA", Ler(p + "/PRORATA").replace("0.0801", "'x'")); },
         {},
         "PRORATA, comando 2: valor inválido"},
        {"an archive with a password", [](const QString&) {}, "kowm7315", "não pôde ser extraído"},
    };
    // Each case publishes a fresh archive, so one case's change never carries into the next.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Publicar();
        // The folder is emptied first because Refazer packs every file in it; a LEIAME.txt from an
        // earlier case would otherwise enter this archive.
        QDir(Entradas()).removeRecursively();
        QDir().mkpath(Entradas());
        Refazer(caso.mudar, caso.senha);
        TImportacaoIndices importacao(banco.Banco());
        EXPECT_FALSE(importacao.Importar(Zip(), Trabalho()));
        EXPECT_EQ(importacao.CodigoErro(), "0192");
        EXPECT_TRUE(importacao.TextoErro().contains(caso.motivo)) << importacao.TextoErro().toStdString();
        // The PRORATA case fails in the last file, after the other files' rows were already read,
        // and the content is still unchanged. Nothing is applied until every file has passed.
        EXPECT_EQ(Conteudo(), antes);
        // A refused import also deletes what it extracted.
        EXPECT_TRUE(QDir(Trabalho()).entryList(QDir::Files).isEmpty());
    }
    // A file that is not a zip archive at all.
    Gravar(Zip(), "PK não é zip");
    TImportacaoIndices importacao(banco.Banco());
    EXPECT_FALSE(importacao.Importar(Zip(), Trabalho()));
    EXPECT_EQ(importacao.CodigoErro(), "0192");
    EXPECT_EQ(Conteudo(), antes);
}

// A new fixture has no archive yet, so the check that Zip() does not exist shows that a refused
// publication writes none.
TEST_F(TImportacaoIndicesTest, PublishingRefusesWhatTheImportWouldRefuse) {
    const struct {
        const char* caso;
        const char* arquivo;
        QByteArray conteudo;
    } casos[] = {
        {"another table", "DIAUTIL.sql", "INSERT INTO SFGTBG02_EMPRESA (NU_INSCRICAO) VALUES (1);\n"},
        {"not an insertion", "DIAUTIL.sql", "UPDATE SFGTBT15_DIA_UTIL SET DT_UTIL = NULL;\n"},
        {"an unknown column", "PRORATA.sql", "INSERT INTO SFGTBT18_INDICE_PRORATA (DT_X) VALUES ('01/01/2026');\n"},
        {"a TSV date in another form", "SIMPLIFICADO.tsv",
         "DT_EDITAL_SIMPLIFICADO\tDT_COMPETENCIA_SIMPLIFICADO\n01/03/2026\t2026-01-01\n"},
        {"a TSV row of another width", "SIMPLIFICADO.tsv", "DT_EDITAL_SIMPLIFICADO\n2026-03-01\t1\n"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const QString caminho = Fontes() + "/" + caso.arquivo;
        const QByteArray original = Ler(caminho);
        Gravar(caminho, caso.conteudo);
        TPublicacaoIndices publicacao(banco.Banco());
        EXPECT_FALSE(publicacao.Publicar(Fontes(), Zip(), Trabalho()));
        EXPECT_FALSE(publicacao.Erro().isEmpty());
        EXPECT_FALSE(QFile::exists(Zip()));
        Gravar(caminho, original);
    }
    // A data file given twice, or missing.
    Gravar(Fontes() + "/PRORATA", kProrata);
    TPublicacaoIndices publicacao(banco.Banco());
    EXPECT_FALSE(publicacao.Publicar(Fontes(), Zip(), Trabalho()));
    QFile::remove(Fontes() + "/PRORATA");
    QFile::remove(Fontes() + "/PRORATA.sql");
    // The same TPublicacaoIndices is used again; with no PRORATA source at all, the error must
    // name that file.
    EXPECT_FALSE(publicacao.Publicar(Fontes(), Zip(), Trabalho()));
    EXPECT_TRUE(publicacao.Erro().contains("PRORATA")) << publicacao.Erro().toStdString();
}

TEST_F(TImportacaoIndicesTest, EntryNamesAreComparedInUpperCase) {
    Publicar();
    // Every entry is renamed to lower case, the data files and their .001 companions alike.
    Refazer([](const QString& p) {
        for (const QString& nome : TArquivosIndice::Entradas())
            ASSERT_TRUE(QFile::rename(p + "/" + nome, p + "/" + nome.toLower()));
    });
    QStringList nomes;
    TArquivoZip zip;
    ASSERT_TRUE(zip.Listar(Zip(), nomes));
    // Checks that the archive really holds lower-case names, so the import below runs against
    // them.
    ASSERT_TRUE(nomes.contains("diautil.001"));
    TImportacaoIndices importacao(banco.Banco());
    ASSERT_TRUE(importacao.Importar(Zip(), Trabalho())) << importacao.TextoErro().toStdString();
    // Three rows: the published days replace the 2020 row from SetUp.
    EXPECT_EQ(banco.Banco().Query("SELECT COUNT(*) FROM SFGTBT15_DIA_UTIL")->Valor(0).AsInt64(), 3);
    EXPECT_TRUE(QDir(Trabalho()).entryList(QDir::Files).isEmpty());
}
