/*
 * Checks TGravacaoConfiguracao, which sets one key's value in INI-style text: ComValor works on
 * bytes in memory and Gravar on a file. Every result is also parsed back through TConfiguracao to
 * confirm the key reads the written value.
 */
#include "TGravacaoConfiguracao.h"
#include "TConfiguracao.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Only the lines of the key change; every other byte (comments, other encodings, line ends)
// stays as it was.
TEST(TGravacaoConfiguracao, OnlyTheLinesOfTheKeyChange) {
    struct Caso {
        const char* nome;
        QByteArray antes;
        QByteArray depois;
    };
    const QString chave = TConfiguracao::ChaveJanelaPrincipal;
    // A new key goes at the end, using the file's own line end (CR LF is kept). A last line
    // without its end gets one first. An existing line is rewritten in place without its spaces
    // around the name and '='. Of repeated lines only the first is kept, and commented lines or
    // longer keys that start with the name are not matches.
    const std::vector<Caso> casos = {
        {"empty file", "", "JANELA_PRINCIPAL=1,2,3,4,N\n"},
        {"added at the end", "LOGSQL=N\nGRAVA_ARQUIVO=N\n",
         "LOGSQL=N\nGRAVA_ARQUIVO=N\nJANELA_PRINCIPAL=1,2,3,4,N\n"},
        {"last line without its end", "LOGSQL=N", "LOGSQL=N\nJANELA_PRINCIPAL=1,2,3,4,N\n"},
        {"CR LF kept", "LOGSQL=N\r\n", "LOGSQL=N\r\nJANELA_PRINCIPAL=1,2,3,4,N\r\n"},
        {"replaced in place", "A=1\r\n JANELA_PRINCIPAL = 9,9,9,9,S\r\nB=2\r\n",
         "A=1\r\nJANELA_PRINCIPAL=1,2,3,4,N\r\nB=2\r\n"},
        {"repeated key: one line left", "JANELA_PRINCIPAL=x\nB=2\nJANELA_PRINCIPAL=y\n",
         "JANELA_PRINCIPAL=1,2,3,4,N\nB=2\n"},
        {"a key that only contains the name is another key",
         "; JANELA_PRINCIPAL=comentario\nJANELA_PRINCIPAL_2=5\n",
         "; JANELA_PRINCIPAL=comentario\nJANELA_PRINCIPAL_2=5\nJANELA_PRINCIPAL=1,2,3,4,N\n"},
        {"other bytes untouched", "; Configura\xe7\xe3o\nLOGSQL=N\n",
         "; Configura\xe7\xe3o\nLOGSQL=N\nJANELA_PRINCIPAL=1,2,3,4,N\n"},
    };
    for (const Caso& caso : casos) {
        const QByteArray depois = TGravacaoConfiguracao::ComValor(caso.antes, chave, "1,2,3,4,N");
        EXPECT_EQ(depois, caso.depois) << caso.nome;
        EXPECT_EQ(TConfiguracao::DeLinhas(QString::fromUtf8(depois).split('\n')).JanelaPrincipal(),
                  "1,2,3,4,N")
            << caso.nome;
    }
}

TEST(TGravacaoConfiguracao, TheFileReadsBackWithTheSettingAndTheOthers) {
    QTemporaryDir pasta;
    // The file starts with CR LF lines holding two other settings.
    const QString arquivo = pasta.filePath("VASK.ini");
    {
        QFile saida(arquivo);
        ASSERT_TRUE(saida.open(QIODevice::WriteOnly));
        saida.write("SELECIONA_ARQUIVO_TELVIA=N\r\nLOGSQL=S\r\n");
    }
    // Writing twice means the second Gravar has to replace the line written by the first rather
    // than add another.
    ASSERT_TRUE(
        TGravacaoConfiguracao::Gravar(arquivo, TConfiguracao::ChaveJanelaPrincipal, "10,20,900,600,S"));
    ASSERT_TRUE(
        TGravacaoConfiguracao::Gravar(arquivo, TConfiguracao::ChaveJanelaPrincipal, "11,21,901,601,N"));
    const auto lida = TConfiguracao::Ler(arquivo);
    ASSERT_TRUE(lida.has_value());
    EXPECT_EQ(lida->JanelaPrincipal(), "11,21,901,601,N");
    // The settings already in the file still read back after the writes.
    EXPECT_TRUE(lida->ModoTesteCanal());
    EXPECT_TRUE(lida->LogSql());

    // A folder that does not exist cannot take the file.
    EXPECT_FALSE(TGravacaoConfiguracao::Gravar(pasta.filePath("nada/VASK.ini"), "CHAVE", "1"));
}

} // namespace
