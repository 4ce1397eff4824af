/*
 * Tests TRegistro, which reads named values from an INI file. A subkey maps to a group under
 * SOFTWARE/TAVRA/KEL, with backslashes turned into slashes. Values come back in the order of the
 * names asked for, and missing ones come back empty. The file comes from ZORV_REGISTRO, or by
 * default ends in /ZORV/registro.ini.
 */
#include "TRegistro.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

// An INI file as a person would write it by hand.
QString EscreverIni(const QTemporaryDir& pasta, const QByteArray& conteudo) {
    // Returns an empty path when the file cannot be opened, which the test asserts against.
    const QString caminho = pasta.filePath(QStringLiteral("registro.ini"));
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        return QString();
    arquivo.write(conteudo);
    return caminho;
}

TEST(TRegistro, ReadsTheNamedValuesOfASubKey) {
    QTemporaryDir pasta;
    // The quoted "3,1" and the bare a,b must both come back as single strings. The SOFTWARE/OUTRO
    // group must not be read for KEL subkeys.
    const QString ini = EscreverIni(pasta, "[SOFTWARE/TAVRA/KEL/Ambiente]\n"
                                           "Caminho=/opt/kel\n"
                                           "Versao=\"3,1\"\n"
                                           "Lista=a,b\n"
                                           "[SOFTWARE/TAVRA/KEL/Ambiente/Rede]\n"
                                           "Servidor=srv01\n"
                                           "[SOFTWARE/OUTRO/Ambiente]\n"
                                           "Caminho=/errado\n");
    ASSERT_FALSE(ini.isEmpty());
    const TRegistro registro(ini);

    struct Caso {
        QString subChave;
        QStringList nomes;
        QStringList esperado;
    };
    // Leading and trailing backslashes, slashes or none all name the same group. The Rede subgroup
    // does not inherit Caminho from its parent, and an empty name list gives an empty result.
    const std::vector<Caso> casos = {
        {"Ambiente\\", {"Caminho"}, {"/opt/kel"}},
        {"Ambiente", {"Versao", "Ausente", "Caminho"}, {"3,1", "", "/opt/kel"}},
        {"Ambiente/", {"Lista"}, {"a,b"}},
        {"\\Ambiente\\Rede\\", {"Servidor", "Caminho"}, {"srv01", ""}},
        {"Inexistente\\", {"Caminho", "Versao"}, {"", ""}},
        {"Ambiente\\", {}, {}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(registro.LerRegistro(caso.subChave, caso.nomes), caso.esperado)
            << caso.subChave.toStdString();
}

TEST(TRegistro, MissingFileGivesEveryValueEmpty) {
    QTemporaryDir pasta;
    const TRegistro registro(pasta.filePath(QStringLiteral("nao-existe.ini")));
    EXPECT_EQ(registro.LerRegistro("Ambiente\\", {"Caminho", "Versao"}), QStringList({"", ""}));
}

TEST(TRegistro, GroupOfASubKey) {
    EXPECT_EQ(TRegistro::Grupo("Ambiente\\"), QStringLiteral("SOFTWARE/TAVRA/KEL/Ambiente"));
    // A doubled backslash becomes a single slash.
    EXPECT_EQ(TRegistro::Grupo("A\\\\B/C"), QStringLiteral("SOFTWARE/TAVRA/KEL/A/B/C"));
    // An empty subkey gives the base group itself.
    EXPECT_EQ(TRegistro::Grupo(""), QStringLiteral("SOFTWARE/TAVRA/KEL"));
}

TEST(TRegistro, DefaultFileFromTheEnvironment) {
    // Both the value and whether it was set are saved, because qgetenv returns empty for an unset
    // variable and for an empty one alike. If it was unset, it stays unset after the test.
    const QByteArray anterior = qgetenv("ZORV_REGISTRO");
    const bool existia = qEnvironmentVariableIsSet("ZORV_REGISTRO");

    qputenv("ZORV_REGISTRO", "/tmp/outro/registro.ini");
    EXPECT_EQ(TRegistro::ArquivoPadrao(), QStringLiteral("/tmp/outro/registro.ini"));
    qunsetenv("ZORV_REGISTRO");
    EXPECT_TRUE(TRegistro::ArquivoPadrao().endsWith(QStringLiteral("/ZORV/registro.ini")));

    if (existia)
        qputenv("ZORV_REGISTRO", anterior);
}

} // namespace
