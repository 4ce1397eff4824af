/*
 * Checks that TDialogoArquivoFolha takes its title and single name filter from the constructor.
 * accept() leaves the dialog open for an existing file with another name ("Outro.re") and for the
 * filter's name when it is missing from disk. It closes as Accepted for an existing "zorv.RE",
 * which differs from the filter's "ZORV.re" only in case, and keeps that path as the selected
 * file.
 */
#include "TDialogoArquivoFolha.h"
#include "TAplicacaoTeste.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(TDialogoArquivoFolhaTest, OutroNomeDeixaODialogoAberto) {
    AplicacaoTeste();
    QTemporaryDir pasta;
    // Opening each file WriteOnly creates it empty in the temporary folder, so the dialog sees
    // real files.
    for (const char* nome : {"Outro.re", "zorv.RE"})
        QFile(pasta.filePath(QString::fromLatin1(nome))).open(QIODevice::WriteOnly);
    TDialogoArquivoFolha dialogo(nullptr, "Selecione o arquivo de ZORV para importação",
                                 "Arquivo de importação ZORV (ZORV.re)");
    EXPECT_EQ(dialogo.windowTitle(), "Selecione o arquivo de ZORV para importação");
    EXPECT_EQ(dialogo.nameFilters(), QStringList{"Arquivo de importação ZORV (ZORV.re)"});
    dialogo.setDirectory(pasta.path());
    // open() shows the dialog without blocking, so the test can call accept() directly and read
    // isVisible() afterwards.
    dialogo.open();

    dialogo.selectFile(pasta.filePath("Outro.re"));
    dialogo.accept();
    // The file exists but its name is not the filter's, so accept() does not close the dialog.
    EXPECT_TRUE(dialogo.isVisible());

    dialogo.selectFile(pasta.filePath("ZORV.re")); // not on disk under any case
    dialogo.accept();
    EXPECT_TRUE(dialogo.isVisible());

    dialogo.selectFile(pasta.filePath("zorv.RE"));
    dialogo.accept();
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    // The selection keeps the on-disk spelling "zorv.RE", not the filter's spelling.
    EXPECT_EQ(dialogo.selectedFiles(), QStringList{pasta.filePath("zorv.RE")});
}
