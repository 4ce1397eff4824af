// Archives of the old release: renamed columns, empty values as NULL, day numbers as dates,
// inconsistencies numbered anew, and a line that is not values refusing the whole archive.

#include "TBackupAntigo.h"
#include "TBackup.h"
#include "TBancoTeste.h"
#include "TFixturaBackup.h"
#include "TTabelasBackup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void Gravar(const QString& caminho, const QByteArray& conteudo) {
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(conteudo);
}

class TBackupAntigoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every table of the old layout gets a file, empty unless it is rewritten below, so the
        // restore finds a complete set and empties those tables.
        for (const QString& tabela : TTabelasBackup::Antigas())
            Gravar(Arquivo(tabela), "");
        // The version file marks the folder as one of the old release; the test expects
        // VerificarVersao to accept it with 1 and refuse it with 0.
        Gravar(pasta.path() + "/VERSAO.txt", "1.3.3 - 10/01/2005\r\n");
        // Windows-1252 text, a renamed column, a day number and a date-time day number.
        Gravar(Arquivo("SFGTBG01_ABERTURA_RECOLHIMENTO"),
               "NU_TIPO_INSO_EMPRA,NU_INSCRICAO,DT_PAGAMENTO\r\n,5,\r\n1,11222333000181,36526\r\n");
        // Names and values are quoted here. The comma inside the quotes stays part of one value,
        // the doubled apostrophe comes back as one, and the half day in 36526.5 becomes 12:00:00.
        Gravar(Arquivo("SFGTBG13_PROTOCOLO"),
               "'CO_PROTOCOLO','DT_ENVIO_PROTOCOLO','CO_CERTIFICADO_DIGITAL'\r\n"
               "'P1',36526.5,'JOS\xC9, O''BRIEN'\r\n");
        // CO_INSCRICAO_INCONSISTENCIA lands in NU_INSCRICAO_EMPRESA, each row is given a new
        // NU_INCONSISTENCIA, and the empty fields of the second row become NULL.
        Gravar(Arquivo("SFGTBG18_INCONSISTENCIA_ARQUIVO"),
               "NU_MENSAGEM,NU_ARQUIVO,CO_INSCRICAO_INCONSISTENCIA,DT_ADMISSAO_INCONSISTENCIA\r\n"
               "104,3,11222333000181,36526\r\n201,1,,\r\n");
        // 36528 is two days after 36526, so the expected day comes two days after the one shown
        // for the other tables.
        Gravar(Arquivo("SFGTBT15_DIA_UTIL"), "DT_UTIL\r\n36528\r\n");
    }
    QString Arquivo(const QString& tabela) const { return pasta.path() + "/" + tabela + ".txt"; }
    // Returns the query's rows as TextoLog values joined by commas, one row per line, so NULL and
    // quoted texts appear exactly as the expected strings write them.
    QString Linhas(const QString& sql) {
        const auto resultado = banco.Banco().Query(sql);
        QStringList linhas;
        for (int i = 0; i < resultado->Quantidade(); ++i) {
            QStringList valores;
            for (const TValor& valor : resultado->LinhaEm(i))
                valores << valor.TextoLog();
            linhas << valores.join(",");
        }
        return linhas.join("\n");
    }

    TBancoTeste banco;
    QTemporaryDir pasta;
};

TEST_F(TBackupAntigoTest, ReadsTheOldLayoutIntoTheCurrentTables) {
    // Fixture rows in the current tables show which tables the old archive replaces and which it
    // leaves alone.
    TFixturaBackup::Preencher(banco.Banco());
    TBackup backup(banco.Banco());
    EXPECT_TRUE(backup.VerificarVersao(pasta.path(), 1));
    EXPECT_FALSE(backup.VerificarVersao(pasta.path(), 0));
    TBackupAntigo antigo(banco.Banco());
    ASSERT_TRUE(antigo.Restaurar(pasta.path())) << antigo.TextoErro().toStdString();

    EXPECT_EQ(Linhas("SELECT * FROM SFGTBG01_ABERTURA_RECOLHIMENTO ORDER BY NU_INSCRICAO"),
              "NULL,5,NULL\n1,11222333000181,2000-01-01");
    EXPECT_EQ(
        Linhas("SELECT CO_PROTOCOLO, DT_ENVIO_PROTOCOLO, CO_CERTIFICADO_DIGITAL FROM SFGTBG13_PROTOCOLO"),
        "'P1',2000-01-01 12:00:00.000,'JOSÉ, O'BRIEN'");
    EXPECT_EQ(Linhas("SELECT NU_MENSAGEM, NU_INSCRICAO_EMPRESA, DT_ADMISSAO_INCONSISTENCIA FROM "
                     "SFGTBG18_INCONSISTENCIA_ARQUIVO ORDER BY NU_INCONSISTENCIA"),
              "104,11222333000181,2000-01-01\n201,NULL,NULL");
    EXPECT_EQ(Linhas("SELECT COUNT(DISTINCT NU_INCONSISTENCIA) FROM SFGTBG18_INCONSISTENCIA_ARQUIVO"), "2");
    EXPECT_EQ(Linhas("SELECT * FROM SFGTBT15_DIA_UTIL"), "2000-01-03");
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM SFGTBG02_EMPRESA"), "0") << "the old tables are replaced";
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM SFGTBG21_EMPREGADO_HMLGO"), "4")
        << "tables the old release lacked stay";
}

TEST_F(TBackupAntigoTest, ALineThatIsNotValuesRefusesTheArchiveAndChangesNothing) {
    TFixturaBackup::Preencher(banco.Banco());
    // The old rows take their numbers from the generator, which no rollback turns back: a
    // refused archive may leave it further on (numbers skipped, never repeated).
    const auto semGerador = [this] {
        TFixturaBackup::TConteudo conteudo = TFixturaBackup::Conteudo(banco.Banco());
        conteudo.erase("GEN_SFGTBG18_ARQUIVO_ID");
        return conteudo;
    };
    const TFixturaBackup::TConteudo antes = semGerador();
    // The cases are a value line that injects a statement, a line with two values, a subquery in
    // place of a value, a header naming another column, and an unclosed quote.
    const QByteArray casos[] = {
        "DT_UTIL\r\n36528); DELETE FROM SFGTBG02_EMPRESA; --\r\n",
        "DT_UTIL\r\n36528,1\r\n",
        "DT_UTIL\r\n(SELECT 1 FROM RDB$DATABASE)\r\n",
        "DT_OUTRA\r\n36528\r\n",
        "DT_UTIL\r\n'aberto\r\n",
    };
    // The same folder is reused; only the day table's file changes between cases.
    for (const QByteArray& caso : casos) {
        Gravar(Arquivo("SFGTBT15_DIA_UTIL"), caso);
        TBackupAntigo antigo(banco.Banco());
        EXPECT_FALSE(antigo.Restaurar(pasta.path())) << caso.toStdString();
        // Every one of these refusals reports 0104.
        EXPECT_EQ(antigo.CodigoErro(), "0104");
        EXPECT_EQ(semGerador(), antes) << caso.toStdString();
    }
}

} // namespace
