// Reading a backup's statements as data: what is accepted, what is refused, and the values'
// way into and out of the table files.

#include "TInsercaoBackup.h"
#include "TLiteralBackup.h"

#include <gtest/gtest.h>

namespace {

// Quotes and literal boundaries are found by the parser itself. A doubled apostrophe is one
// apostrophe, and a semicolon, a newline or a parenthesis inside quotes neither ends the statement
// nor splits the value.
TEST(TInsercaoBackupTest, ReadsTheStatementItWritesWithTextsThatHoldApostrophesAndLineBreaks) {
    const auto insercao = TInsercaoBackup::Interpretar(
        "INSERT INTO SFGTBG03_EMPREGADO (NU_PIS, NO_EMPREGADO, DT_NASCIMENTO, NU_CTPS) VALUES "
        "(12345678901, 'D''AVILA; DROP TABLE X\n(segunda linha)', '02/28/1980', NULL);");
    ASSERT_TRUE(insercao.has_value());
    EXPECT_EQ(insercao->Tabela(), "SFGTBG03_EMPREGADO");
    EXPECT_EQ(insercao->Colunas(), (QStringList{"NU_PIS", "NO_EMPREGADO", "DT_NASCIMENTO", "NU_CTPS"}));
    ASSERT_EQ(insercao->Valores().size(), 4);
    EXPECT_EQ(insercao->Valores()[0].tipo, TLiteralSqlBackup::Tipo::Numero);
    // The text is returned unescaped: the doubled apostrophe becomes one.
    EXPECT_EQ(insercao->Valores()[1].texto, "D'AVILA; DROP TABLE X\n(segunda linha)");
    EXPECT_EQ(insercao->Valores()[3].tipo, TLiteralSqlBackup::Tipo::Nulo);
    // Lower-case keywords, no final semicolon and a CR at the end (a file written elsewhere).
    EXPECT_TRUE(TInsercaoBackup::Interpretar("insert into T (a) values (-1.5e-3)\r").has_value());
}

// One table name and one column list, both without quotes. Exactly one VALUES tuple with as many
// plain literals as columns. No comments, expressions, subqueries, parameters or second
// statements; an empty text is refused too.
TEST(TInsercaoBackupTest, RefusesEverythingThatIsNotOnePlainInsertion) {
    const char* casos[] = {
        "DELETE FROM SFGTBG02_EMPRESA",
        "UPDATE SFGTBG02_EMPRESA SET NU_INSCRICAO = 1",
        "INSERT INTO T (A) VALUES (1); DROP TABLE T;",
        "INSERT INTO T (A) VALUES (1); INSERT INTO U (A) VALUES (2);",
        "INSERT INTO T (A) SELECT A FROM U",
        "INSERT INTO T (A) VALUES (GEN_ID(G, 1))",
        "INSERT INTO T (A) VALUES ((SELECT MAX(A) FROM U))",
        "INSERT INTO \"T\" (A) VALUES (1)",
        "INSERT INTO T (\"A\") VALUES (1)",
        "INSERT INTO T (A) VALUES (1) -- comentário",
        "INSERT INTO T (A) VALUES (1) /* x */",
        "INSERT INTO T (A) VALUES ('aberto)",
        "INSERT INTO T (A, B) VALUES (1)",
        "INSERT INTO T (A) VALUES (1, 2)",
        "INSERT INTO T VALUES (1)",
        "INSERT INTO T (A) VALUES (?)",
        "INSERT INTO T (A) VALUES (:A)",
        "EXECUTE BLOCK AS BEGIN END",
        "",
    };
    for (const char* caso : casos)
        EXPECT_FALSE(TInsercaoBackup::Interpretar(QString::fromUtf8(caso)).has_value()) << caso;
}

// The column is named "C" to match the column list of the statements built in both literal tests.
TColunaBackup Coluna(TColunaBackup::Tipo tipo, int decimais = 0) {
    return TColunaBackup{QStringLiteral("C"), tipo, decimais};
}

TEST(TLiteralBackupTest, WritesEveryValueSoThatItReadsBackTheSame) {
    using Tipo = TColunaBackup::Tipo;
    struct Caso {
        TValor valor;
        TColunaBackup coluna;
        QString literal;
    };
    // Dates are written month/day/year. A date-time with a fraction of a second keeps four
    // decimals, and one at midnight is written with 00:00:00 and no fraction. Texts double their
    // apostrophes and keep line breaks.
    const Caso casos[] = {
        {TValor(), Coluna(Tipo::Texto), "NULL"},
        {TValor(), Coluna(Tipo::Inteiro), "NULL"},
        {TValor(0), Coluna(Tipo::Inteiro), "0"},
        {TValor(qint64(-9223372036854775807LL)), Coluna(Tipo::Inteiro), "-9223372036854775807"},
        {TValor(0.0), Coluna(Tipo::Numerico, 2), "0.00"},
        {TValor(-1234567890123.45), Coluna(Tipo::Numerico, 2), "-1234567890123.45"},
        {TValor(0.1), Coluna(Tipo::Flutuante), "0.1"},
        {TValor(1.0 / 3.0), Coluna(Tipo::Flutuante), "0.3333333333333333"},
        {TValor(""), Coluna(Tipo::Texto), "''"},
        {TValor("O'Brien\nÇ"), Coluna(Tipo::Texto), "'O''Brien\nÇ'"},
        {TValor::Data(QDate(2010, 9, 22)), Coluna(Tipo::Data), "'09/22/2010'"},
        {TValor::Data(QDate(1899, 12, 30)), Coluna(Tipo::Data), "'12/30/1899'"},
        {TValor::DataHora(TDataHora::DeData(QDate(2026, 2, 3)) + (13 * 3600 + 4 * 60 + 5 + 0.0789) / 86400.0),
         Coluna(Tipo::DataHora), "'02/03/2026 13:04:05.0789'"},
        {TValor::DataHora(TDataHora::DeData(QDate(2026, 2, 3))), Coluna(Tipo::DataHora),
         "'02/03/2026 00:00:00'"},
    };
    for (const Caso& caso : casos) {
        const QString literal = TLiteralBackup::Escrever(caso.valor, caso.coluna);
        EXPECT_EQ(literal, caso.literal);
        // Round trip: the written literal must parse as a statement and read back through the same
        // column.
        const auto insercao = TInsercaoBackup::Interpretar("INSERT INTO T (C) VALUES (" + literal + ");");
        ASSERT_TRUE(insercao.has_value()) << literal.toStdString();
        const auto lido = TLiteralBackup::Ler(insercao->Valores()[0], caso.coluna);
        ASSERT_TRUE(lido.has_value()) << literal.toStdString();
        // A numeric value comes back as text for the database to convert, so it is compared
        // through AsFloat, not as a TValor.
        if (caso.coluna.tipo == Tipo::Numerico && !caso.valor.IsNull()) {
            // Bound as text: the database converts it to the column's scale.
            EXPECT_EQ(lido->TipoValor(), TValor::Tipo::Texto);
            EXPECT_EQ(lido->AsFloat(), caso.valor.AsFloat());
        } else if (caso.coluna.tipo == Tipo::DataHora) {
            EXPECT_EQ(TLiteralBackup::Escrever(*lido, caso.coluna), caso.literal);
        } else {
            EXPECT_EQ(*lido, caso.valor) << literal.toStdString();
        }
    }
}

TEST(TLiteralBackupTest, RefusesAValueThatDoesNotSuitItsColumn) {
    using Tipo = TColunaBackup::Tipo;
    const std::pair<QString, TColunaBackup> casos[] = {
        {"'12'", Coluna(Tipo::Inteiro)},
        {"1.5", Coluna(Tipo::Inteiro)},
        {"1.234", Coluna(Tipo::Numerico, 2)},
        {"1.2.3", Coluna(Tipo::Numerico, 2)},
        {"12", Coluna(Tipo::Texto)},
        {"'31/12/2020'", Coluna(Tipo::Data)},
        {"'02/30/2020'", Coluna(Tipo::Data)},
        {"20200101", Coluna(Tipo::Data)},
        {"'01/01/2020 25:00:00'", Coluna(Tipo::DataHora)},
        {"'x'", Coluna(Tipo::Flutuante)},
    };
    for (const auto& [literal, coluna] : casos) {
        const auto insercao = TInsercaoBackup::Interpretar("INSERT INTO T (C) VALUES (" + literal + ")");
        ASSERT_TRUE(insercao.has_value()) << literal.toStdString();
        EXPECT_FALSE(TLiteralBackup::Ler(insercao->Valores()[0], coluna).has_value())
            << literal.toStdString();
    }
}

} // namespace
