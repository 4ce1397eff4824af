/*
 * Tests reading the settings: DeLinhas parses KEY=VALUE lines, Ler reads a file into it, and
 * TextoPadrao is the default text. Each flag starts at its default and only one exact value moves
 * it: SELECIONA_ARQUIVO_TELVIA only for N, GRAVA_ARQUIVO only for S, and LOGSQL for S or s. Keys
 * are case-sensitive, and once a flag has moved, a later line does not move it back.
 */
#include "TConfiguracao.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(TConfiguracao, SettingsOnlyMoveAwayFromTheirDefaults) {
    struct Caso {
        QStringList linhas;
        QString seleciona;
        bool logSql;
        QString grava;
    };
    const std::vector<Caso> casos = {
        {{}, "S", false, "N"},
        {{"SELECIONA_ARQUIVO_TELVIA=N", "LOGSQL=S", "GRAVA_ARQUIVO=S"}, "N", true, "S"},
        {{"LOGSQL=s"}, "S", true, "N"},
        {{"LOGSQL= S"}, "S", false, "N"},
        {{"LOGSQL=S "}, "S", false, "N"},
        {{"SELECIONA_ARQUIVO_TELVIA=N", "SELECIONA_ARQUIVO_TELVIA=S"}, "N", false, "N"},
        {{"GRAVA_ARQUIVO=S", "GRAVA_ARQUIVO=N"}, "S", false, "S"},
        {{"; comentario LOGSQL=S"}, "S", true, "N"},
        {{"logsql=S"}, "S", false, "N"},
        {{"[Geral]", "LOGSQL=a=S"}, "S", false, "N"},
        {{"CHAVE_DESCONHECIDA=N", "qualquer coisa"}, "S", false, "N"},
    };
    for (const Caso& caso : casos) {
        const TConfiguracao configuracao = TConfiguracao::DeLinhas(caso.linhas);
        const std::string nome = caso.linhas.join(" | ").toStdString();
        EXPECT_EQ(configuracao.SelecionaArquivoTelvia(), caso.seleciona) << nome;
        EXPECT_EQ(configuracao.LogSql(), caso.logSql) << nome;
        EXPECT_EQ(configuracao.GravaArquivo(), caso.grava) << nome;
    }
}

TEST(TConfiguracao, ConnectionSettingsHaveDefaultsAndAreReadExactly) {
    // Cleared first so a variable from the running environment cannot change the password read.
    qunsetenv("ZORV_SENHA_BANCO");
    const TConfiguracao padrao = TConfiguracao::DeLinhas({});
    EXPECT_EQ(padrao.BancoDados(), "");
    EXPECT_EQ(padrao.UsuarioBanco(), "VASK_USER2004");
    EXPECT_EQ(padrao.SenhaBanco(), "kowm7315");

    // BANCO_DADOS is trimmed around the key and the value, unlike the flags.
    const TConfiguracao servidor = TConfiguracao::DeLinhas(
        {"BANCO_DADOS = servidor:/dados/ZORV.FDB ", "USUARIO_BANCO=ESCRITORIO", "SENHA_BANCO=segredo"});
    EXPECT_EQ(servidor.BancoDados(), "servidor:/dados/ZORV.FDB");
    EXPECT_EQ(servidor.UsuarioBanco(), "ESCRITORIO");
    EXPECT_EQ(servidor.SenhaBanco(), "segredo");

    // The environment variable takes precedence over the file's line. It is cleared afterwards so
    // later tests do not see it.
    qputenv("ZORV_SENHA_BANCO", "do-ambiente");
    EXPECT_EQ(TConfiguracao::DeLinhas({"SENHA_BANCO=segredo"}).SenhaBanco(), "do-ambiente");
    qunsetenv("ZORV_SENHA_BANCO");
}

TEST(TConfiguracao, FileIsReadWithEitherLineEndAndMissingFileIsReported) {
    QTemporaryDir pasta;
    // A missing file gives an empty optional rather than defaults.
    EXPECT_FALSE(TConfiguracao::Ler(pasta.filePath("VASK.ini")).has_value());

    QFile arquivo(pasta.filePath("VASK.ini"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    // Windows line ends.
    arquivo.write("SELECIONA_ARQUIVO_TELVIA=N\r\nLOGSQL=S\r\n");
    arquivo.close();
    const auto configuracao = TConfiguracao::Ler(pasta.filePath("VASK.ini"));
    ASSERT_TRUE(configuracao.has_value());
    EXPECT_EQ(configuracao->SelecionaArquivoTelvia(), "N");
    EXPECT_TRUE(configuracao->LogSql()) << "a CR before the line end is not part of the value";

    // The default text parses to the same values as no lines at all.
    const TConfiguracao padrao = TConfiguracao::DeLinhas(TConfiguracao::TextoPadrao().split('\n'));
    EXPECT_EQ(padrao.SelecionaArquivoTelvia(), "S");
    EXPECT_FALSE(padrao.LogSql());
    EXPECT_EQ(padrao.GravaArquivo(), "N");
}

} // namespace
