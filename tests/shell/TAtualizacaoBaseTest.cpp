// The structure upgrade on databases frozen at each earlier version (made from today's schema
// by undoing the steps that came after it).

#include "TAtualizacaoBase.h"
#include "TBancoTeste.h"

#include <gtest/gtest.h>

namespace {

// Writes the given version and its date into every row of the system parameter table, since the
// UPDATE has no WHERE clause; Estado and the tests read it back through TAtualizacaoBase::Versao.
void Versao(TIbxUtils& banco, const QString& versao, const QDate& data) {
    banco.Execute("UPDATE SFGTBT22_PARAMETRO_SISTEMA SET CO_VERSAO_SISTEMA = ?, DT_VERSAO_SISTEMA = ?",
                  {versao, TValor::Data(data)});
}

// Undoes the steps down to the version: reference rows removed or renamed back, the key column's
// type and the identification tables' keys and line-number types as an older release had them.
void Congelar(TIbxUtils& banco, const QString& versao) {
    // Each block undoes one later step and then stamps the version it leaves behind, newest first.
    // A request returns as soon as its own stamp is written, so freezing at 2.0.2 also passes
    // through the 2.0.4 and 2.0.3 undos. Removing these four codes undoes what step 2.0.5 adds.
    banco.Execute(
        "DELETE FROM SFGTBT05_OCUPACAO_NIVEL_4 WHERE CO_CBO IN ('002140', '002222', '002526', '002711')");
    Versao(banco, "2.0.4", QDate(2009, 5, 11));
    if (versao == "2.0.4")
        return;
    // Undoes step 2.0.4. It removes the seven codes that step inserts and gives 002238 back its
    // older name. The failing-step test relies on 002212 being one of those inserts.
    banco.Execute("DELETE FROM SFGTBT05_OCUPACAO_NIVEL_4 WHERE CO_CBO IN ('001115', '002212', '002239', "
                  "'005135', '005136', '005143', '005153')");
    banco.Execute("UPDATE SFGTBT05_OCUPACAO_NIVEL_4 SET DE_OCUPACAO = 'Fonoaudiólogos (antigo)' WHERE CO_CBO "
                  "= '002238'");
    Versao(banco, "2.0.3", QDate(2008, 3, 1));
    if (versao == "2.0.3")
        return;
    // Undoes step 2.0.3 by recreating the column at its older CHAR(20) size. Any values it held
    // are lost. Estado orders columns by name, so the column now sitting last in the table does
    // not count.
    banco.Execute("ALTER TABLE SFGTBG21_EMPREGADO_HMLGO DROP CO_HOMOLOGACAO_TAVRA");
    banco.Execute("ALTER TABLE SFGTBG21_EMPREGADO_HMLGO ADD CO_HOMOLOGACAO_TAVRA CHAR(20)");
    Versao(banco, "2.0.2", QDate(2007, 8, 13));
    if (versao == "2.0.2")
        return;
    // Undoes step 2.0.2. Foreign keys are dropped before the primary keys they reference, and each
    // key is dropped before its columns. The line-number columns come back as NUMERIC(4, 0). The
    // primary keys return with two columns each, and the foreign keys are not put back.
    for (const char* sql :
         {"ALTER TABLE SFGTBG21_EMPREGADO_HMLGO DROP CONSTRAINT FK_SFGTBG21_FK_SFGTBG_SFGTBG20",
          "ALTER TABLE SFGTBG21_EMPREGADO_HMLGO DROP CONSTRAINT PK_SFGTBG21_EMPREGADO_HMLGO",
          "ALTER TABLE SFGTBG20_EMPRESA_HMLGO DROP CONSTRAINT FK_SFGTBG20_FK_SFGTBG_SFGTBG19",
          "ALTER TABLE SFGTBG20_EMPRESA_HMLGO DROP CONSTRAINT PK_SFGTBG20_EMPRESA_HMLGO",
          "ALTER TABLE SFGTBG21_EMPREGADO_HMLGO DROP NU_LINHA_ARQUIVO_EMPREGADO",
          "ALTER TABLE SFGTBG21_EMPREGADO_HMLGO DROP NU_LINHA_ARQUIVO_EMPRESA",
          "ALTER TABLE SFGTBG20_EMPRESA_HMLGO DROP NU_LINHA_ARQUIVO_EMPRESA",
          "ALTER TABLE SFGTBG21_EMPREGADO_HMLGO ADD NU_LINHA_ARQUIVO_EMPREGADO NUMERIC(4, 0) NOT NULL",
          "ALTER TABLE SFGTBG21_EMPREGADO_HMLGO ADD NU_LINHA_ARQUIVO_EMPRESA NUMERIC(4, 0) NOT NULL",
          "ALTER TABLE SFGTBG20_EMPRESA_HMLGO ADD NU_LINHA_ARQUIVO_EMPRESA NUMERIC(4, 0) NOT NULL",
          "ALTER TABLE SFGTBG20_EMPRESA_HMLGO ADD CONSTRAINT PK_SFGTBG20_EMPRESA_HMLGO PRIMARY KEY "
          "(NU_IDENTIFICADOR_ARQUIVO, NU_LINHA_ARQUIVO_EMPRESA)",
          "ALTER TABLE SFGTBG21_EMPREGADO_HMLGO ADD CONSTRAINT PK_SFGTBG21_EMPREGADO_HMLGO PRIMARY KEY "
          "(NU_IDENTIFICADOR_ARQUIVO, NU_LINHA_ARQUIVO_EMPREGADO)"})
        banco.Execute(sql);
    // Both 2.0.0 and 2.0.1 end here with the same structure and only the stamped version differs.
    // That is why the test expects both to run the same four steps.
    Versao(banco, versao, QDate(2007, 1, 1));
}

// What the upgrade must give: the occupation rows (the step writes 002238's name without the
// accent a new database carries, so that name is left out), the identification tables' column
// types and keys, and the version.
QString Estado(TIbxUtils& banco) {
    // Joins the occupation rows, column definitions, constraint columns and version into one text.
    // A single string comparison then covers all of them.
    QString texto;
    const auto linhas =
        banco.Query("SELECT CO_CBO, DE_OCUPACAO FROM SFGTBT05_OCUPACAO_NIVEL_4 ORDER BY CO_CBO");
    for (int i = 0; i < linhas->Quantidade(); ++i) {
        const QString codigo = linhas->LinhaEm(i)[0].AsString();
        // 002238's name is replaced by "*" so the accent difference does not count. The test
        // checks that name's unaccented prefix separately.
        texto += codigo + "=" + (codigo == "002238" ? QString("*") : linhas->LinhaEm(i)[1].AsString()) + "\n";
    }
    // Lists each column of the three identification tables with its type code, precision, scale,
    // character length and null flag. The catalog pads names with spaces, hence TRIM. Ordering by
    // the "table.column" text makes column position irrelevant.
    const auto colunas = banco.Query(
        "SELECT TRIM(RF.RDB$RELATION_NAME) || '.' || TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, "
        "F.RDB$FIELD_PRECISION, F.RDB$FIELD_SCALE, F.RDB$CHARACTER_LENGTH, RF.RDB$NULL_FLAG FROM "
        "RDB$RELATION_FIELDS RF "
        "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME IN "
        "('SFGTBG19_RESPONSAVEL_HMLGO', 'SFGTBG20_EMPRESA_HMLGO', 'SFGTBG21_EMPREGADO_HMLGO') ORDER BY 1");
    for (int i = 0; i < colunas->Quantidade(); ++i) {
        for (const TValor& valor : colunas->LinhaEm(i))
            texto += valor.AsString() + " ";
        texto += "\n";
    }
    // Gives each constraint's index columns ordered by constraint name and then field position. A
    // key that gains, loses or reorders a column changes the text. Cascade rules are not listed.
    const auto chaves = banco.Query(
        "SELECT TRIM(C.RDB$CONSTRAINT_NAME), TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS C JOIN "
        "RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME WHERE C.RDB$RELATION_NAME IN "
        "('SFGTBG19_RESPONSAVEL_HMLGO', 'SFGTBG20_EMPRESA_HMLGO', 'SFGTBG21_EMPREGADO_HMLGO') "
        "ORDER BY 1, S.RDB$FIELD_POSITION");
    for (int i = 0; i < chaves->Quantidade(); ++i)
        texto += chaves->LinhaEm(i)[0].AsString() + ":" + chaves->LinhaEm(i)[1].AsString() + "\n";
    // The version goes last, so the test can check it with endsWith.
    return texto + TAtualizacaoBase(banco).Versao();
}

TEST(TAtualizacaoBaseTest, EachFrozenVersionGoesThroughTheStepsItLacksAndEndsLikeANewDatabase) {
    TBancoTeste novo;
    const QString esperado = Estado(novo.Banco());
    // The fresh database must be at the newest version. Otherwise the frozen cases would be
    // measured against an older target.
    ASSERT_TRUE(esperado.endsWith("2.0.5"));
    // Executar returns the versions of the steps it ran, so an up-to-date database yields an empty
    // list.
    EXPECT_EQ(TAtualizacaoBase(novo.Banco()).Executar(), QStringList()) << "a current database runs no step";
    // Each frozen version is paired with the steps it still lacks, in the order they must run.
    const std::pair<QString, QStringList> casos[] = {
        {"2.0.0", {"2.0.2", "2.0.3", "2.0.4", "2.0.5"}},
        {"2.0.1", {"2.0.2", "2.0.3", "2.0.4", "2.0.5"}},
        {"2.0.2", {"2.0.3", "2.0.4", "2.0.5"}},
        {"2.0.3", {"2.0.4", "2.0.5"}},
        {"2.0.4", {"2.0.5"}},
    };
    for (const auto& [versao, passos] : casos) {
        // A new database per case, so every case is frozen from the current schema and not from
        // the last case's result.
        TBancoTeste base;
        Congelar(base.Banco(), versao);
        // Guards the final equality. If freezing changed nothing, matching after the upgrade would
        // prove nothing.
        ASSERT_NE(Estado(base.Banco()), esperado) << versao.toStdString();
        TAtualizacaoBase atualizacao(base.Banco());
        EXPECT_EQ(atualizacao.Executar(), passos) << versao.toStdString();
        // An empty Falha means no step failed.
        EXPECT_EQ(atualizacao.Falha(), "") << versao.toStdString();
        EXPECT_EQ(Estado(base.Banco()), esperado) << versao.toStdString();
        // Checks the part of 002238's name that Estado masks. Only the first seven letters are
        // compared because they come before the accented letter.
        EXPECT_EQ(base.Banco()
                      .Query("SELECT DE_OCUPACAO FROM SFGTBT05_OCUPACAO_NIVEL_4 WHERE CO_CBO = '002238'")
                      ->Valor(0)
                      .AsString()
                      .left(7),
                  "Fonoaud");
    }
}

TEST(TAtualizacaoBaseTest, AFailingStepIsUndoneAloneAndTheStepsAfterItWait) {
    TBancoTeste base;
    // Frozen at 2.0.3, so 2.0.4 is the first step to run.
    Congelar(base.Banco(), "2.0.3");
    // An occupation that step 3 inserts is already there.
    base.Banco().Execute(
        "INSERT INTO SFGTBT05_OCUPACAO_NIVEL_4 (CO_CBO, DE_OCUPACAO) VALUES ('002212', 'Biomedicos')");
    TAtualizacaoBase atualizacao(base.Banco());
    // No step completes. The failing 2.0.4 is not reported, and 2.0.5 is never attempted after it.
    EXPECT_EQ(atualizacao.Executar(), QStringList());
    // The failure text begins with the version of the step that failed.
    EXPECT_TRUE(atualizacao.Falha().startsWith("2.0.4")) << atualizacao.Falha().toStdString();
    EXPECT_EQ(atualizacao.Versao(), "2.0.3") << "the version row was undone with the step";
    // The rename belongs to the same step as the conflicting insert. Its old text shows the step
    // was rolled back as a whole.
    EXPECT_EQ(base.Banco()
                  .Query("SELECT DE_OCUPACAO FROM SFGTBT05_OCUPACAO_NIVEL_4 WHERE CO_CBO = '002238'")
                  ->Valor(0)
                  .AsString(),
              "Fonoaudiólogos (antigo)");
    // 001115 is another 2.0.4 insert, rolled back with the step. 002140 is a 2.0.5 insert, showing
    // the step after the failure never ran.
    EXPECT_TRUE(base.Banco()
                    .Query("SELECT 1 FROM SFGTBT05_OCUPACAO_NIVEL_4 WHERE CO_CBO IN ('001115', '002140')")
                    ->Vazio());
    // The failure leaves no transaction open on the connection.
    EXPECT_FALSE(base.Banco().InTransaction());

    // Only the stamped version decides which steps run. Set under the oldest step's starting
    // point, this same database, still holding the conflicting row, runs nothing and so meets no
    // failure.
    Versao(base.Banco(), "1.3.3", QDate(2006, 1, 1));
    EXPECT_EQ(TAtualizacaoBase(base.Banco()).Executar(), QStringList()) << "below 2.0.0 no step applies";
}

// A database whose sent companies were keyed by protocol and company only (rows numbered 1 or not
// at all) takes the row number into the key, keeps its rows, and then holds two guides of one
// company in one protocol; a second run finds nothing to do.
TEST(TAtualizacaoBaseTest, TheSentCompaniesKeyTakesTheRowNumberAndKeepsTheRows) {
    TBancoTeste base;
    TIbxUtils& banco = base.Banco();
    // Rebuilds the older key. The primary key goes first because its column cannot lose NOT NULL
    // while the key holds it, and dropping the default lets a row leave the number empty.
    banco.Execute("ALTER TABLE SFGTBG15_ENVIO_EMPRESA DROP CONSTRAINT PK_SFGTBG15_ENVIO_EMPRESA");
    banco.Execute("ALTER TABLE SFGTBG15_ENVIO_EMPRESA ALTER COLUMN NU_ENVIO_EMPRESA DROP NOT NULL");
    banco.Execute("ALTER TABLE SFGTBG15_ENVIO_EMPRESA ALTER COLUMN NU_ENVIO_EMPRESA DROP DEFAULT");
    banco.Execute("ALTER TABLE SFGTBG15_ENVIO_EMPRESA ADD CONSTRAINT PK_SFGTBG15_ENVIO_EMPRESA PRIMARY KEY "
                  "(CO_PROTOCOLO, DT_ENVIO_PROTOCOLO, NU_TIPO_INSCRICAO_ENVIO, NU_INSCRICAO_ENVIO)");
    // One protocol row that both sent-company rows point to by code and send time.
    const TValor envio = TValor::DataHora(QDateTime(QDate(2005, 6, 1), QTime(10, 21, 5)));
    banco.Execute(
        "INSERT INTO SFGTBG13_PROTOCOLO (CO_PROTOCOLO, DT_ENVIO_PROTOCOLO, NU_ARQUIVO, IC_ARQUIVO_VALIDO) "
        "VALUES ('P1', ?, 6, 'S')",
        {envio});
    banco.Execute(
        "INSERT INTO SFGTBG15_ENVIO_EMPRESA (CO_PROTOCOLO, DT_ENVIO_PROTOCOLO, NU_TIPO_INSCRICAO_ENVIO, "
        "NU_INSCRICAO_ENVIO, NU_ENVIO_EMPRESA) VALUES ('P1', ?, 1, 111, 1)",
        {envio});
    // Leaves NU_ENVIO_EMPRESA empty, since the column no longer has a default.
    banco.Execute(
        "INSERT INTO SFGTBG15_ENVIO_EMPRESA (CO_PROTOCOLO, DT_ENVIO_PROTOCOLO, NU_TIPO_INSCRICAO_ENVIO, "
        "NU_INSCRICAO_ENVIO) VALUES ('P1', ?, 1, 222)",
        {envio});
    // Same protocol and company as the first row, with row number 2. Only a key that includes the
    // row number can accept it.
    const QString duplicada =
        "INSERT INTO SFGTBG15_ENVIO_EMPRESA (CO_PROTOCOLO, DT_ENVIO_PROTOCOLO, "
        "NU_TIPO_INSCRICAO_ENVIO, NU_INSCRICAO_ENVIO, NU_ENVIO_EMPRESA) VALUES ('P1', ?, 1, 111, 2)";
    EXPECT_ANY_THROW(banco.Execute(duplicada, {envio}))
        << "the old key refuses a second guide of the company";

    // The key change runs outside the versioned steps. Executar returns no step, and the version
    // stays at 2.0.5.
    TAtualizacaoBase atualizacao(banco);
    EXPECT_EQ(atualizacao.Executar(), QStringList()) << "no version step: the version stays";
    EXPECT_EQ(atualizacao.Falha(), "");
    EXPECT_EQ(atualizacao.Versao(), "2.0.5");
    const auto numeros =
        banco.Query("SELECT NU_INSCRICAO_ENVIO, NU_ENVIO_EMPRESA FROM SFGTBG15_ENVIO_EMPRESA "
                    "ORDER BY NU_INSCRICAO_ENVIO");
    // Both original rows survive the key change.
    ASSERT_EQ(numeros->Quantidade(), 2);
    EXPECT_EQ(numeros->LinhaEm(0)[1].AsInteger(), 1);
    EXPECT_EQ(numeros->LinhaEm(1)[1].AsInteger(), 1) << "a row without a number takes 1";
    // The first insert now differs from the existing row by its row number. The repeat then meets
    // that same full key and is refused.
    EXPECT_NO_THROW(banco.Execute(duplicada, {envio}));
    EXPECT_ANY_THROW(banco.Execute(duplicada, {envio})) << "the same row number twice is still refused";

    // A second run finds the key already in place. The count of three is the two original rows
    // plus the one accepted insert.
    TAtualizacaoBase outra(banco);
    EXPECT_EQ(outra.Executar(), QStringList());
    EXPECT_EQ(outra.Falha(), "");
    EXPECT_EQ(banco.Query("SELECT COUNT(*) FROM SFGTBG15_ENVIO_EMPRESA")->Valor(0).AsInteger(), 3);
}

// A database of this release made while the identification-key file's identification was an
// integer (one file stored under 7) takes the column as text and keeps its rows and keys.
TEST(TAtualizacaoBaseTest, AnIntegerFileIdentificationBecomesTextWithItsRowsAndKeys) {
    TBancoTeste base;
    // Taken from the untouched database before its tables are rebuilt.
    const QString esperado = Estado(base.Banco());
    TIbxUtils& banco = base.Banco();
    // Tables are dropped child first because of their foreign keys. They are rebuilt with an
    // INTEGER identification, NUMERIC(5,0) line numbers and a three-column worker key, and each
    // table gets a row under 7.
    for (const char* sql :
         {"DROP TABLE SFGTBG21_EMPREGADO_HMLGO", "DROP TABLE SFGTBG20_EMPRESA_HMLGO",
          "DROP TABLE SFGTBG19_RESPONSAVEL_HMLGO",
          "CREATE TABLE SFGTBG19_RESPONSAVEL_HMLGO (NU_IDENTIFICADOR_ARQUIVO INTEGER NOT NULL, "
          "NU_TIPO_INSCRICAO_RESPONSA SMALLINT, NU_INSCRICAO_RESPONSAVEL BIGINT, NO_RAZAO_SOCIAL VARCHAR(60), "
          "TS_RETORNO_ARQUIVO TIMESTAMP, IC_ESTADO_HMLGO SMALLINT, CO_MENSAGEM VARCHAR(400), DE_MENSAGEM "
          "VARCHAR(400), CONSTRAINT PK_SFGTBG19_RESPONSAVEL_HMLGO PRIMARY KEY (NU_IDENTIFICADOR_ARQUIVO))",
          "CREATE TABLE SFGTBG20_EMPRESA_HMLGO (NU_IDENTIFICADOR_ARQUIVO INTEGER NOT NULL, "
          "NU_LINHA_ARQUIVO_EMPRESA NUMERIC(5,0) NOT NULL, NU_IDENTIFICADOR_GUIA BIGINT, NU_ESTABELECIMENTO "
          "BIGINT, NU_TIPO_INSCRICAO_EMPRESA SMALLINT, NU_INSCRICAO_EMPRESA BIGINT, NO_RAZAO_SOCIAL VARCHAR(60), "
          "CO_MENSAGEM VARCHAR(400), DE_MENSAGEM VARCHAR(400), CONSTRAINT PK_SFGTBG20_EMPRESA_HMLGO PRIMARY KEY "
          "(NU_IDENTIFICADOR_ARQUIVO, NU_LINHA_ARQUIVO_EMPRESA), CONSTRAINT FK_SFGTBG20_FK_SFGTBG_SFGTBG19 "
          "FOREIGN KEY (NU_IDENTIFICADOR_ARQUIVO) REFERENCES SFGTBG19_RESPONSAVEL_HMLGO "
          "(NU_IDENTIFICADOR_ARQUIVO) ON UPDATE CASCADE ON DELETE CASCADE)",
          "CREATE TABLE SFGTBG21_EMPREGADO_HMLGO (NU_IDENTIFICADOR_ARQUIVO INTEGER NOT NULL, NU_IDENTIFICADOR_GUIA "
          "BIGINT, NU_ESTABELECIMENTO BIGINT, NU_LINHA_ARQUIVO_EMPRESA NUMERIC(5,0) NOT NULL, NU_PIS BIGINT, "
          "DT_ADMISSAO DATE, NU_CATEGORIA SMALLINT, NU_EMPREGADO BIGINT, NU_LINHA_ARQUIVO_EMPREGADO "
          "NUMERIC(5,0) NOT NULL, NO_EMPREGADO VARCHAR(80), CO_SAQUE VARCHAR(5), DT_VALIDADE_GUIA DATE, "
          "CO_HOMOLOGACAO_TAVRA CHAR(23), SG_BASE_DADOS VARCHAR(10), CO_MENSAGEM VARCHAR(400), DE_MENSAGEM "
          "VARCHAR(400), CO_MOVIMENTACAO VARCHAR(4), DT_MOVIMENTACAO DATE, CONSTRAINT PK_SFGTBG21_EMPREGADO_HMLGO "
          "PRIMARY KEY (NU_IDENTIFICADOR_ARQUIVO, NU_LINHA_ARQUIVO_EMPRESA, NU_LINHA_ARQUIVO_EMPREGADO), "
          "CONSTRAINT FK_SFGTBG21_FK_SFGTBG_SFGTBG20 FOREIGN KEY (NU_IDENTIFICADOR_ARQUIVO, "
          "NU_LINHA_ARQUIVO_EMPRESA) REFERENCES SFGTBG20_EMPRESA_HMLGO (NU_IDENTIFICADOR_ARQUIVO, "
          "NU_LINHA_ARQUIVO_EMPRESA) ON UPDATE CASCADE ON DELETE CASCADE)",
          "CREATE INDEX IX_SFGTBG21_PIS ON SFGTBG21_EMPREGADO_HMLGO (NU_PIS)",
          "INSERT INTO SFGTBG19_RESPONSAVEL_HMLGO (NU_IDENTIFICADOR_ARQUIVO, IC_ESTADO_HMLGO) VALUES (7, 1)",
          "INSERT INTO SFGTBG20_EMPRESA_HMLGO (NU_IDENTIFICADOR_ARQUIVO, NU_LINHA_ARQUIVO_EMPRESA) VALUES (7, 2)",
          "INSERT INTO SFGTBG21_EMPREGADO_HMLGO (NU_IDENTIFICADOR_ARQUIVO, NU_LINHA_ARQUIVO_EMPRESA, "
          "NU_LINHA_ARQUIVO_EMPREGADO, NU_PIS) VALUES (7, 2, 3, 10000000001)"})
        banco.Execute(sql);
    // Confirms the rebuild really differs from the current structure.
    ASSERT_NE(Estado(banco), esperado);

    TAtualizacaoBase atualizacao(banco);
    EXPECT_EQ(atualizacao.Executar(), QStringList()) << "no version step: the version stays";
    EXPECT_EQ(atualizacao.Falha(), "") << atualizacao.Falha().toStdString();
    // Types, null flags, constraint names and key columns now match a new database.
    EXPECT_EQ(Estado(banco), esperado) << Estado(banco).toStdString();
    // The worker row kept its identification, now read back as the text "7".
    EXPECT_EQ(banco.Query("SELECT NU_IDENTIFICADOR_ARQUIVO FROM SFGTBG21_EMPREGADO_HMLGO")->Valor(0).AsString(), "7");
    // The keys hold again: the file's deletion takes its company and worker.
    banco.Execute("DELETE FROM SFGTBG19_RESPONSAVEL_HMLGO WHERE NU_IDENTIFICADOR_ARQUIVO = ?", {"7"});
    EXPECT_EQ(banco.Query("SELECT COUNT(*) FROM SFGTBG21_EMPREGADO_HMLGO")->Valor(0).AsInteger(), 0);

    // A second run changes nothing, so the repair only acts on a database that still needs it.
    EXPECT_EQ(TAtualizacaoBase(banco).Executar(), QStringList());
    EXPECT_EQ(Estado(banco), esperado) << "a second run changes nothing";
}

} // namespace
