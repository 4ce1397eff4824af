/*
 * Tests two folder helpers. LimparPasta deletes the files directly inside a folder, hidden ones
 * included, and keeps subfolders with their contents. It does nothing for an empty, blank or
 * missing path. PastaTempCanal reads the installation path from an INI-backed TRegistro and
 * creates VASK/TEMP under it. When it cannot, it returns an empty string and shows an error dialog
 * whose code starts with the given prefix.
 */
#include "TPastas.h"
#include "TApresentadorGravador.h"
#include "TBancoTeste.h"
#include "TRegistro.h"
#include "TUtilitarios.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Writes one byte and returns false if opening or writing fails, so the ASSERTs stop on a broken
// setup.
bool CriarArquivo(const QString& caminho) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::WriteOnly) && arquivo.write("x") == 1;
}

TEST(TPastas, LimparPastaDeletesOnlyTheFilesOfTheFolder) {
    QTemporaryDir temp;
    const QDir pasta(temp.path());
    ASSERT_TRUE(pasta.mkdir("sub"));
    // ".oculto" checks that hidden files are deleted, and "sub/dentro.txt" checks that the
    // deletion does not go into subfolders.
    for (const char* nome : {"a.txt", "b", ".oculto", "sub/dentro.txt"})
        ASSERT_TRUE(CriarArquivo(pasta.filePath(nome))) << nome;

    TPastas::LimparPasta(temp.path());

    // QDir::Hidden is needed here, or a hidden file left behind would go unseen.
    EXPECT_EQ(pasta.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList({"sub"}));
    EXPECT_TRUE(QFile::exists(pasta.filePath("sub/dentro.txt")));
}

TEST(TPastas, LimparPastaWithoutAFolderDoesNothing) {
    QTemporaryDir temp;
    ASSERT_TRUE(CriarArquivo(QDir(temp.path()).filePath("fica.txt")));
    const QString atual = QDir::currentPath();
    // With the working folder set to temp, treating an empty path as the current folder would
    // delete fica.txt and fail the check below.
    ASSERT_TRUE(QDir::setCurrent(temp.path()));

    TPastas::LimparPasta(QString()); // must not mean the working folder
    TPastas::LimparPasta(QStringLiteral("   "));
    TPastas::LimparPasta(QDir(temp.path()).filePath("nao-existe"));

    // The previous working folder is restored so later tests run where they expect.
    QDir::setCurrent(atual);
    EXPECT_TRUE(QFile::exists(QDir(temp.path()).filePath("fica.txt")));
}

TEST(TPastas, PastaTempCanalIsCreatedUnderTheInstallationFolder) {
    TBancoTeste teste;
    TApresentadorGravador gravador;
    TUtilitarios utilitarios;
    utilitarios.DefinirApresentador(&gravador);
    utilitarios.DefinirBanco(&teste.Banco());

    const QDir pasta(teste.Pasta());
    // Because this is a plain file, a Caminho that points at it cannot get subfolders created
    // under it.
    ASSERT_TRUE(CriarArquivo(pasta.filePath("arquivo"))); // a file where a folder is needed
    const QString ini = pasta.filePath("registro.ini");

    struct Caso {
        QByteArray conteudo; // of the INI file; empty: no file
        QString esperado;    // relative to the test folder; empty: the folder is refused
    };
    // A trailing slash on Caminho gives the same folder. A path naming a file, an empty Caminho
    // and a missing INI file are all refused.
    const std::vector<Caso> casos = {
        {"[SOFTWARE/TAVRA/KEL/Ambiente]\nCaminho=" + pasta.filePath("kel").toUtf8() + "\n", "kel/VASK/TEMP"},
        {"[SOFTWARE/TAVRA/KEL/Ambiente]\nCaminho=" + pasta.filePath("kel").toUtf8() + "/\n", "kel/VASK/TEMP"},
        {"[SOFTWARE/TAVRA/KEL/Ambiente]\nCaminho=" + pasta.filePath("arquivo").toUtf8() + "\n", ""},
        {"[SOFTWARE/TAVRA/KEL/Ambiente]\nCaminho=\n", ""},
        {"", ""},
    };
    for (const auto& caso : casos) {
        // The INI file is removed each time, so the case with empty content really runs without a
        // file.
        QFile::remove(ini);
        if (!caso.conteudo.isEmpty()) {
            QFile arquivo(ini);
            ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
            arquivo.write(caso.conteudo);
        }
        gravador.Limpar();
        // The "FE" prefix gives the code "FE0227" checked below.
        const QString resposta = TPastas::PastaTempCanal("FE", TRegistro(ini), utilitarios);
        if (caso.esperado.isEmpty()) {
            EXPECT_EQ(resposta, QString()) << caso.conteudo.toStdString();
            ASSERT_EQ(gravador.Dialogos().size(), 1u) << caso.conteudo.toStdString();
            const TDialogoMensagem& dialogo = gravador.Dialogos().front();
            EXPECT_EQ(dialogo.texto, QString::fromUtf8("FE0227 - Não foi possível criar a pasta de arquivos "
                                                       "temporários."));
            EXPECT_EQ(dialogo.tipo, TTipoMensagem::Erro);
            EXPECT_EQ(dialogo.botoes, TBotaoMensagem::OK);
        } else {
            EXPECT_EQ(resposta, pasta.filePath(caso.esperado)) << caso.conteudo.toStdString();
            // The returned path must exist as a folder, not only be the right text.
            EXPECT_TRUE(QFileInfo(resposta).isDir());
            EXPECT_TRUE(gravador.Dialogos().empty());
        }
    }
}

} // namespace
