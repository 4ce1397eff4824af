#include "TUsoPastaTemp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

bool CriarArquivo(const QString& caminho) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::WriteOnly) && arquivo.write("x") == 1;
}

// Another running program on the same installation: its own open lock file, held shared.
class TOutroPrograma {
public:
    explicit TOutroPrograma(const QString& pastaTemp)
        : m_Descritor(::open(QFile::encodeName(TUsoPastaTemp::ArquivoTrava(pastaTemp)).constData(),
                             O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        EXPECT_GE(m_Descritor, 0);
        EXPECT_EQ(flock(m_Descritor, LOCK_SH | LOCK_NB), 0);
    }
    ~TOutroPrograma() { Encerrar(); }
    void Encerrar() {
        if (m_Descritor >= 0)
            ::close(m_Descritor);
        m_Descritor = -1;
    }

private:
    int m_Descritor;
};

// A program empties the scratch folder at start and exit only when no other program uses the
// installation: a file another program is sending stays.
TEST(TUsoPastaTemp, TheFolderIsEmptiedOnlyByAProgramThatIsAlone) {
    QTemporaryDir instalacao;
    const QString temp = QDir(instalacao.path()).filePath("TEMP");

    TUsoPastaTemp::Entrar(temp); // creates the folder
    ASSERT_TRUE(QDir(temp).exists());
    ASSERT_TRUE(CriarArquivo(QDir(temp).filePath("deste.vsk")));
    TUsoPastaTemp::Sair(temp);
    EXPECT_FALSE(QFile::exists(QDir(temp).filePath("deste.vsk"))) << "alone: emptied at exit";

    TOutroPrograma outro(temp);
    ASSERT_TRUE(CriarArquivo(QDir(temp).filePath("do-outro.vsk")));
    TUsoPastaTemp::Entrar(temp);
    EXPECT_TRUE(QFile::exists(QDir(temp).filePath("do-outro.vsk"))) << "not emptied at start";
    TUsoPastaTemp::Sair(temp);
    EXPECT_TRUE(QFile::exists(QDir(temp).filePath("do-outro.vsk"))) << "not emptied at exit";

    TUsoPastaTemp::Entrar(temp);
    outro.Encerrar(); // the other program ends (or is killed) first
    TUsoPastaTemp::Sair(temp);
    EXPECT_FALSE(QFile::exists(QDir(temp).filePath("do-outro.vsk"))) << "the last one empties it";

    ASSERT_TRUE(CriarArquivo(QDir(temp).filePath("antigo.vsk")));
    TUsoPastaTemp::Entrar(temp);
    EXPECT_FALSE(QFile::exists(QDir(temp).filePath("antigo.vsk"))) << "alone: emptied at start";
    TUsoPastaTemp::Sair(temp);
}

} // namespace
