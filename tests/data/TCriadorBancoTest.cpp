/*
 * Tests the database that TCriadorBanco builds, each test opening a new one through TBancoTeste.
 * The first test checks that every data table starts empty, that each reference table holds
 * exactly the rows of its shipped TSV resource, and that the version row, sample lookups and a
 * generator give the expected values. Two tests check that child rows follow a parent's key when
 * it changes and disappear when the parent is deleted, for protocols and for identification-key
 * files. The last test checks how TCriadorBanco::Comandos splits a script into statements.
 */
#include "TCriadorBanco.h"
#include "EBancoDados.h"
#include "TBancoTeste.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// Counts rows through a COUNT(*) aliased N; the table name is concatenated into the SQL, so
// callers pass only literal names or resource file names.
int Contar(TDBUtils& banco, const QString& tabela) {
    return banco.Query(QStringLiteral("SELECT COUNT(*) AS N FROM ") + tabela)->Campo("N").AsInteger();
}

// Rows of a reference file shipped with the program (the header line excluded).
int LinhasDoArquivo(const QString& tabela) {
    // The ":/" prefix reads from the Qt resource system, so these are the files built into the
    // program rather than files on disk.
    QFile arquivo(QStringLiteral(":/dados/reference/%1.tsv").arg(tabela));
    // Returns -1 for a missing resource, which never matches a row count, so the comparison fails
    // instead of passing silently.
    if (!arquivo.open(QIODevice::ReadOnly))
        return -1;
    // Trimming drops the final newline so it is not counted as an empty row, and minus one removes
    // the header. For example, a header and 3 rows ending in a newline split into 4 pieces, giving
    // 3. A header alone gives 0.
    return static_cast<int>(QString::fromUtf8(arquivo.readAll()).trimmed().split('\n').size()) - 1;
}

TEST(TCriadorBanco, NewDatabaseHoldsEveryTableAndEveryReferenceRow) {
    TBancoTeste teste;
    TIbxUtils& banco = teste.Banco();

    // Tables the program fills as it runs; a new database must hold none of their rows.
    const QStringList tabelasDados = {"SFGTBG01_ABERTURA_RECOLHIMENTO",
                                      "SFGTBG02_EMPRESA",
                                      "SFGTBG03_EMPREGADO",
                                      "SFGTBG04_VINCULO_EMPREGATICIO",
                                      "SFGTBG05_ALTERACAO_CADASTRAL",
                                      "SFGTBG06_INFORMACAO_RESCISAO",
                                      "SFGTBG07_COMPLEMENTO_SALDO",
                                      "SFGTBG08_GUIA_TOTALIZADORA",
                                      "SFGTBG09_GUIA_INDIVIDUAL",
                                      "SFGTBG10_CONTA_EMPREGADO_FGTS",
                                      "SFGTBG13_PROTOCOLO",
                                      "SFGTBG14_OCORRENCIA_GUIA",
                                      "SFGTBG15_ENVIO_EMPRESA",
                                      "SFGTBG16_ENVIO_EMPREGADO",
                                      "SFGTBG18_INCONSISTENCIA_ARQUIVO",
                                      "SFGTBG19_RESPONSAVEL_HMLGO",
                                      "SFGTBG20_EMPRESA_HMLGO",
                                      "SFGTBG21_EMPREGADO_HMLGO",
                                      "SFGTBT15_DIA_UTIL",
                                      "SFGTBT16_INDICE_GUIA_RESCISORIA",
                                      "SFGTBT17_INDICE_SIMPLIFICADO",
                                      "SFGTBT18_INDICE_PRORATA"};
    for (const QString& tabela : tabelasDados)
        EXPECT_EQ(Contar(banco, tabela), 0) << tabela.toStdString();

    const QStringList arquivos = QDir(":/dados/reference").entryList({"*.tsv"});
    // Pinning the number of reference files makes an added or dropped file fail here instead of
    // silently changing what the loop checks.
    ASSERT_EQ(arquivos.size(), 14);
    for (const QString& arquivo : arquivos) {
        // chopped(4) strips ".tsv", leaving the table name, which must match the resource file's
        // base name.
        const QString tabela = arquivo.chopped(4);
        int esperado = LinhasDoArquivo(tabela);
        // The occupation table holds 11 rows beyond its file. With the fixed total of 626 checked
        // below, its file must therefore hold 615 data rows (615 + 11 = 626).
        if (tabela == "SFGTBT05_OCUPACAO_NIVEL_4")
            esperado += 11; // the families every current database holds
        EXPECT_EQ(Contar(banco, tabela), esperado) << tabela.toStdString();
    }
    EXPECT_EQ(Contar(banco, "SFGTBT05_OCUPACAO_NIVEL_4"), 626);

    auto versao = banco.Query("SELECT CO_VERSAO_SISTEMA, DT_VERSAO_SISTEMA FROM SFGTBT22_PARAMETRO_SISTEMA "
                              "ORDER BY DT_VERSAO_SISTEMA DESC");
    // Exactly one version row must exist; the descending order would only matter if there were
    // more.
    ASSERT_EQ(versao->Quantidade(), 1);
    // trimmed() removes any padding the column returns around the version text.
    EXPECT_EQ(versao->Campo("CO_VERSAO_SISTEMA").AsString().trimmed(), "2.0.5");
    EXPECT_EQ(versao->Campo("DT_VERSAO_SISTEMA").AsDate(), QDate(2010, 9, 22));

    auto fono = banco.Query("SELECT DE_OCUPACAO FROM SFGTBT05_OCUPACAO_NIVEL_4 WHERE CO_CBO = ?", {"002238"});
    EXPECT_EQ(fono->Campo("DE_OCUPACAO").AsString(), "Fonoaudiologos");
    // LPAD zero-pads the code to 7 characters, and ORDER BY 1 makes the smallest code the current
    // row, so the check shows that the padding was applied.
    auto cnae = banco.Query(
        "SELECT cast( LPAD(NU_IBGE,7,'0') as char(7) ) AS NU_IBGE FROM SFGTBT03_ATIVIDADE_CNAE_NIVEL_5 "
        "ORDER BY 1");
    EXPECT_EQ(cnae->Campo("NU_IBGE").AsString(), "0111301");
    auto mensagem =
        banco.Query("SELECT DE_MENSAGEM FROM SFGTBT13_MENSAGEM_SISTEMA WHERE NU_MENSAGEM = ?", {1});
    EXPECT_EQ(mensagem->Campo("DE_MENSAGEM").AsString(), QStringLiteral("Alteração realizada com sucesso."));

    // Generators answer their next value.
    auto seq = banco.Query("SELECT GEN_ID(GEN_SFGTBG18_ARQUIVO_ID, 1) AS SEQ FROM RDB$DATABASE");
    // A fresh generator moved by 1 answers 1, so it starts at 0.
    EXPECT_EQ(seq->Campo("SEQ").AsInt64(), 1);
}

TEST(TCriadorBanco, ProtocolRowsFollowTheProtocolKeyAndItsDeletion) {
    TBancoTeste teste;
    TIbxUtils& banco = teste.Banco();
    const TValor provisorio = TValor::DataHora(QDateTime(QDate(2004, 1, 1), QTime(0, 0)));
    const TValor real = TValor::DataHora(QDateTime(QDate(2026, 12, 12), QTime(10, 30, 15)));

    // All inserts and the key change run in one transaction and are committed together.
    banco.StartTransaction();
    banco.Execute(
        "INSERT INTO SFGTBG13_PROTOCOLO (NU_IDENTIFICADOR_ARQUIVO, CO_PROTOCOLO, DT_ENVIO_PROTOCOLO, "
        "IC_ARQUIVO_VALIDO, NU_ARQUIVO) VALUES (?, ?, ?, ?, ?)",
        {"XX", "XX", provisorio, "S", 3});
    // Each child row refers to the parent through the pair (CO_PROTOCOLO, DT_ENVIO_PROTOCOLO).
    banco.Execute(
        "INSERT INTO SFGTBG14_OCORRENCIA_GUIA (CO_PROTOCOLO, DT_ENVIO_PROTOCOLO, NU_LINHA, DE_LINHA_ARQUIVO) "
        "VALUES (?, ?, ?, ?)",
        {"XX", provisorio, 1, "linha"});
    banco.Execute(
        "INSERT INTO SFGTBG15_ENVIO_EMPRESA (NU_TIPO_INSCRICAO_ENVIO, NU_INSCRICAO_ENVIO, CO_PROTOCOLO, "
        "DT_ENVIO_PROTOCOLO, NU_ENVIO_EMPRESA) VALUES (?, ?, ?, ?, ?)",
        {1, qint64(11222333000181), "XX", provisorio, 1});
    banco.Execute(
        "INSERT INTO SFGTBG16_ENVIO_EMPREGADO (CO_PROTOCOLO, DT_ENVIO_PROTOCOLO, NU_TIPO_INSCRICAO_ENVIO, "
        "NU_INSCRICAO_ENVIO, NU_PIS_ENVIO, NU_CATEGORIA_ENVIO, DT_ADMISSAO_ENVIO, NU_ENVIO_EMPRESA) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {"XX", provisorio, 1, qint64(11222333000181), qint64(12345678901), 1, TValor::Data(QDate(2001, 3, 1)),
         1});
    // Both key columns are rewritten while the WHERE clause matches the provisional pair. The
    // children are never touched directly, so only a cascade from the parent can move them.
    banco.Execute("UPDATE SFGTBG13_PROTOCOLO SET CO_PROTOCOLO = ?, DT_ENVIO_PROTOCOLO = ?, "
                  "NU_IDENTIFICADOR_ARQUIVO = ? "
                  "WHERE CO_PROTOCOLO = ? AND DT_ENVIO_PROTOCOLO = ?",
                  {"ABCDEFGH12345678ABCDEFGH12345678", real, "1", "XX", provisorio});
    banco.Commit();

    // Each child table must now hold its one row under the new protocol text and timestamp.
    for (const QString tabela :
         {"SFGTBG14_OCORRENCIA_GUIA", "SFGTBG15_ENVIO_EMPRESA", "SFGTBG16_ENVIO_EMPREGADO"}) {
        auto linhas = banco.Query(QStringLiteral("SELECT CO_PROTOCOLO, DT_ENVIO_PROTOCOLO FROM ") + tabela);
        ASSERT_EQ(linhas->Quantidade(), 1) << tabela.toStdString();
        EXPECT_EQ(linhas->Campo("CO_PROTOCOLO").AsString(), "ABCDEFGH12345678ABCDEFGH12345678");
        EXPECT_EQ(linhas->Campo("DT_ENVIO_PROTOCOLO").AsDateTime(), real.AsDateTime());
    }

    // Runs outside a transaction and so commits on its own; afterwards every child row must be
    // gone.
    banco.Execute("DELETE FROM SFGTBG13_PROTOCOLO");
    for (const QString tabela :
         {"SFGTBG14_OCORRENCIA_GUIA", "SFGTBG15_ENVIO_EMPRESA", "SFGTBG16_ENVIO_EMPREGADO"})
        EXPECT_EQ(Contar(banco, tabela), 0) << tabela.toStdString();
}

// An identification-key file is kept under its header's 20-character identification, and its
// companies and workers go with it when a second load of that file deletes it.
TEST(TCriadorBanco, IdentificationKeyRowsAreKeyedByTheFilesIdentificationText) {
    TBancoTeste teste;
    TIbxUtils& banco = teste.Banco();
    const QString identificador = QStringLiteral("2026121310301500A7Z9");
    banco.Execute("INSERT INTO SFGTBG19_RESPONSAVEL_HMLGO (NU_IDENTIFICADOR_ARQUIVO) VALUES (?)",
                  {identificador});
    banco.Execute("INSERT INTO SFGTBG20_EMPRESA_HMLGO (NU_IDENTIFICADOR_ARQUIVO, NU_LINHA_ARQUIVO_EMPRESA) "
                  "VALUES (?, ?)",
                  {identificador, 2});
    banco.Execute("INSERT INTO SFGTBG21_EMPREGADO_HMLGO (NU_IDENTIFICADOR_ARQUIVO, NU_LINHA_ARQUIVO_EMPRESA, "
                  "NU_LINHA_ARQUIVO_EMPREGADO) VALUES (?, ?, ?)",
                  {identificador, 2, 3});
    // Valor(0) reads the first column by position; the 20-character text must come back unchanged.
    auto linha = banco.Query("SELECT NU_IDENTIFICADOR_ARQUIVO FROM SFGTBG21_EMPREGADO_HMLGO");
    EXPECT_EQ(linha->Valor(0).AsString(), identificador);
    // Only the responsible row is deleted, so the company and worker rows can only disappear
    // through the cascade.
    banco.Execute("DELETE FROM SFGTBG19_RESPONSAVEL_HMLGO WHERE NU_IDENTIFICADOR_ARQUIVO = ?",
                  {identificador});
    EXPECT_EQ(Contar(banco, "SFGTBG20_EMPRESA_HMLGO"), 0);
    EXPECT_EQ(Contar(banco, "SFGTBG21_EMPREGADO_HMLGO"), 0);
}

TEST(TCriadorBanco, ScriptsSplitAtLineEndingSemicolons) {
    // Comment lines and blank lines are dropped, leading indentation is stripped ("  X INTEGER"
    // becomes "X INTEGER"), and a statement ends only where a semicolon ends a line. That keeps
    // the ';' inside 'a;b' from splitting, and the trailing indented comment adds no third
    // command.
    const QStringList comandos = TCriadorBanco::Comandos("-- comment\n\nCREATE TABLE A (\n  X INTEGER\n);\n"
                                                         "INSERT INTO A VALUES ('a;b');\n  -- trailing\n");
    ASSERT_EQ(comandos.size(), 2);
    EXPECT_EQ(comandos[0], "CREATE TABLE A (\nX INTEGER\n)");
    EXPECT_EQ(comandos[1], "INSERT INTO A VALUES ('a;b')");
}

} // namespace
