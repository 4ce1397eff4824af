/*
 * Checks that TNomeArquivoFolha::Aceito accepts only an existing file named ZORV.re in any letter
 * case. The cases run against files and folders created in a temporary folder.
 */
#include "TNomeArquivoFolha.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(TNomeArquivoFolhaTest, AceitaApenasZorvReExistenteEmQualquerCaixa) {
    QTemporaryDir pasta;
    for (const char* nome : {"ZORV.re", "zorv.RE", "Outro.re", "ZORV.re.txt"}) {
        QFile arquivo(pasta.filePath(QString::fromLatin1(nome)));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    }
    QDir(pasta.path()).mkdir(QStringLiteral("sub"));
    QDir(pasta.filePath(QStringLiteral("sub"))).mkdir(QStringLiteral("ZORV.RE")); // a folder, not a file

    struct Caso {
        QString caminho;
        bool aceito;
    };
    // The rejected cases cover another name, an extra extension, a folder with the right name, a
    // path under a missing folder, and an empty path.
    const Caso casos[] = {
        {pasta.filePath("ZORV.re"), true},
        {pasta.filePath("zorv.RE"), true},
        {pasta.filePath("Outro.re"), false},
        {pasta.filePath("ZORV.re.txt"), false},
        {pasta.filePath("Zorv.Re"),
         QFile::exists(pasta.filePath("Zorv.Re"))}, // only when the system folds case
        {pasta.filePath("sub/ZORV.RE"), false},
        {pasta.filePath("ausente/ZORV.RE"), false},
        {"", false},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(TNomeArquivoFolha::Aceito(caso.caminho), caso.aceito) << caso.caminho.toStdString();
}
