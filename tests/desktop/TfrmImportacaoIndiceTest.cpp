// The index import through its windows: the menu entry of the main window, the open dialog that
// accepts only the archive's names, the import window with its caption, line and progress bar,
// and a refused archive that changes nothing.

#include "TAplicacaoTeste.h"
#include "TArquivoZip.h"
#include "TArquivosIndice.h"
#include "TDialogoArquivoIndice.h"
#include "TInstalacaoDesktopTeste.h"
#include "TMarcaIndicesDemonstracao.h"
#include "TModalTeste.h"
#include "TNumeroVerificacaoIndice.h"
#include "TPublicacaoIndices.h"
#include "TfrmImportacaoIndice.h"
#include "TfrmPrincipal.h"

#include <QAction>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Truncates any earlier content. A failed open ends this helper with a fatal failure naming the
// path, but the calling function keeps running.
void Gravar(const QString& caminho, const QByteArray& conteudo) {
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) << caminho.toStdString();
    arquivo.write(conteudo);
}

// Each test gets a ready installation and a temporary folder holding a fake registry file, the
// published index archive and a database in its demonstration state.
class TfrmImportacaoIndiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_Instalacao.Iniciar(), TSituacaoInicio::Pronto);
        // The transmission software's folder, whose VASK/TEMP is the import's working folder.
        Gravar(m_Pasta.filePath("registro.ini"),
               "[SOFTWARE/TAVRA/KEL/Ambiente]\nCaminho=" + m_Pasta.filePath("kel").toUtf8() + "\n");
        QDir().mkpath(m_Pasta.filePath("kel"));
        // The environment variable points the code under test at this ini file instead of the
        // system registry.
        qputenv("ZORV_REGISTRO", m_Pasta.filePath("registro.ini").toUtf8());

        const QString fontes = m_Pasta.filePath("fontes");
        QDir().mkpath(fontes);
        // The sources hold five statements in all: one working day, one guide index, one
        // simplified index and two prorata rows.
        Gravar(fontes + "/DIAUTIL", "INSERT INTO SFGTBT15_DIA_UTIL (DT_UTIL) VALUES ('03/10/2026');\n");
        Gravar(fontes + "/GUIARESCISORIA.tsv", "DT_EDITAL_GUIA\tVR_INDICE\n2026-03-01\t0.08\n");
        Gravar(fontes + "/SIMPLIFICADO.tsv", "DT_EDITAL_SIMPLIFICADO\tIN_JAM_OPCAO_67\n2026-03-01\t0.01\n");
        Gravar(fontes + "/PRORATA.sql",
               "INSERT INTO SFGTBT18_INDICE_PRORATA (DT_EDITAL_PRORATA, DT_RECOLHIMENTO_PRORATA) VALUES "
               "('03/01/2026', '03/10/2026');\n"
               "INSERT INTO SFGTBT18_INDICE_PRORATA (DT_EDITAL_PRORATA, DT_RECOLHIMENTO_PRORATA) VALUES "
               "('03/01/2026', '03/11/2026');\n");
        TPublicacaoIndices publicacao(m_Instalacao.Banco());
        // Builds the archive at Zip() from these sources using `trabalho` as scratch space,
        // printing the publisher's error if it fails.
        ASSERT_TRUE(publicacao.Publicar(fontes, Zip(), m_Pasta.filePath("trabalho")))
            << publicacao.Erro().toStdString();

        // Before: the demonstration's tables, marked, and an open collection.
        TIbxUtils& banco = m_Instalacao.Banco();
        // The 2020 day, the demonstration mark and the open collection row are what a good import
        // must remove. Their absence from Tabelas() shows the tables were replaced.
        banco.Execute("INSERT INTO SFGTBT15_DIA_UTIL (DT_UTIL) VALUES (DATE '2020-01-02')");
        TMarcaIndicesDemonstracao marca(banco);
        marca.GarantirTabela();
        marca.Marcar(QDate(2020, 1, 1));
        banco.Execute("INSERT INTO SFGTBG01_ABERTURA_RECOLHIMENTO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, "
                      "DT_PAGAMENTO) VALUES (1, 11222333000181, DATE '2020-01-10')");
    }
    // Removes the variable so later tests do not pick up this temporary ini.
    void TearDown() override { qunsetenv("ZORV_REGISTRO"); }

    QString Zip() const { return m_Pasta.filePath("IND_ZORV.zip"); }
    // Reads the first column of the first row of the query as text.
    QString Valor(const QString& sql) { return m_Instalacao.Banco().Query(sql)->Valor(0).AsString(); }
    // Joins the day list and five row counts into one string, so one expectation compares the
    // whole state. For example, "2026-03-10 | 1 | 1 | 2 | 0 | 0" after a good import.
    QString Tabelas() {
        return Valor("SELECT CAST(LIST(DT_UTIL, ',') AS VARCHAR(200)) FROM SFGTBT15_DIA_UTIL") + " | " +
               Valor("SELECT COUNT(*) FROM SFGTBT16_INDICE_GUIA_RESCISORIA") + " | " +
               Valor("SELECT COUNT(*) FROM SFGTBT17_INDICE_SIMPLIFICADO") + " | " +
               Valor("SELECT COUNT(*) FROM SFGTBT18_INDICE_PRORATA") + " | " +
               Valor("SELECT COUNT(*) FROM SFGTBG01_ABERTURA_RECOLHIMENTO") + " | " +
               Valor("SELECT COUNT(*) FROM ZORV_INDICES_DEMONSTRACAO");
    }

    QApplication& m_Aplicacao = AplicacaoTeste(); // before any widget
    TInstalacaoDesktopTeste m_Instalacao;
    QTemporaryDir m_Pasta;
};

} // namespace

// Of the three files on disk, only ind_zorv.ZIP is accepted, so the dialog compares that archive
// name ignoring letter case. A refused name leaves the dialog open.
TEST(TDialogoArquivoIndiceTest, AcceptsOnlyTheArchiveNamesOnDisk) {
    AplicacaoTeste();
    QTemporaryDir pasta;
    for (const char* nome : {"indices.zip", "ind_zorv.ZIP", "indiceszorv.zip"})
        QFile(pasta.filePath(QString::fromLatin1(nome))).open(QIODevice::WriteOnly);
    TDialogoArquivoIndice dialogo(nullptr);
    EXPECT_EQ(dialogo.windowTitle(), "Importar arquivo de índice...");
    EXPECT_EQ(dialogo.nameFilters(), QStringList{"Arquivos de importação (*.zip)"});
    dialogo.setDirectory(pasta.path());
    // open() shows the dialog without blocking, so the test can select and accept below.
    dialogo.open();
    for (const char* recusado : {"indices.zip", "indiceszorv.zip", "IndicesZORV.zip" /* not on disk */}) {
        dialogo.selectFile(pasta.filePath(QString::fromLatin1(recusado)));
        dialogo.accept();
        EXPECT_TRUE(dialogo.isVisible()) << recusado;
    }
    dialogo.selectFile(pasta.filePath("ind_zorv.ZIP"));
    dialogo.accept();
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_EQ(dialogo.selectedFiles(), QStringList{pasta.filePath("ind_zorv.ZIP")});
}

// The menu entry "Índices do FGTS" of the main window: the dialog, the import, "TI0074"; the
// title loses the demonstration mark.
TEST_F(TfrmImportacaoIndiceTest, TheMenuEntryImportsTheChosenArchive) {
    TfrmPrincipal principal;
    ASSERT_TRUE(principal.windowTitle().contains("DEMONSTRA", Qt::CaseInsensitive))
        << principal.windowTitle().toStdString();
    QString dialogo;
    // Runs when a modal window opens, picks the archive and accepts, so trigger() below returns
    // after the import.
    AoAbrirModal([&](QWidget* janela) {
        dialogo = janela->objectName();
        auto* escolha = qobject_cast<TDialogoArquivoIndice*>(janela);
        ASSERT_NE(escolha, nullptr);
        escolha->selectFile(Zip());
        escolha->accept();
    });
    principal.Acao("ImportarIndices")->trigger();
    EXPECT_EQ(dialogo, "dlgArquivoIndice");
    // TI0074 is reported once for a successful import.
    EXPECT_EQ(m_Instalacao.Codigos(), QStringList{"TI0074"});
    EXPECT_EQ(Tabelas(), "2026-03-10 | 1 | 1 | 2 | 0 | 0");
    // The title drops the demonstration mark once the indices are imported.
    EXPECT_EQ(principal.windowTitle(), "ZORV Eletrônica");
}

TEST_F(TfrmImportacaoIndiceTest, TheWindowShowsTheImportAndItsProgress) {
    TfrmImportacaoIndice janela(m_Instalacao.Banco());
    // The chooser answers with the archive directly, skipping the open dialog.
    janela.DefinirEscolhaArquivo([this](QWidget*) { return Zip(); });
    QStringList durante;
    // This slot runs while the import is under way. It records the file, caption, message and
    // visibility, then tries to close the window.
    QObject::connect(&janela, &TfrmImportacaoPadrao::ImportacaoIniciada, [&](const QString& arquivo) {
        durante << arquivo << janela.windowTitle() << janela.Mensagem()
                << (janela.isVisible() ? "visível" : "oculta");
        // The user cannot close it while it works.
        janela.close();
        // Neither close() nor Escape hides the window during the import; both checks record
        // "visível".
        QTest::keyClick(&janela, Qt::Key_Escape);
        durante << (janela.isVisible() ? "visível" : "oculta");
    });
    EXPECT_TRUE(janela.Importar());
    EXPECT_EQ(durante, (QStringList{Zip(), "ZORV Eletrônica", "Aguarde. Importando Índices do FGTS...", "visível",
                                    "visível"}));
    EXPECT_FALSE(janela.isVisible());
    // The five statements of the sources give a maximum of 5, and the bar ends full.
    EXPECT_EQ(janela.Barra()->maximum(), 5) << "one unit per statement";
    EXPECT_EQ(janela.Barra()->value(), 5);
    EXPECT_EQ(m_Instalacao.Codigos(), QStringList{"TI0074"});
    EXPECT_EQ(Tabelas(), "2026-03-10 | 1 | 1 | 2 | 0 | 0");
}

TEST_F(TfrmImportacaoIndiceTest, ARefusedArchiveIsToldAndChangesNothing) {
    // The archive again with a statement into another table, given a matching check number.
    const QString pasta = m_Pasta.filePath("entradas");
    QDir().mkpath(pasta);
    TArquivoZip zip;
    // Unpacks the archive's entries so one of them can be replaced.
    ASSERT_TRUE(zip.Extrair(Zip(), pasta, TArquivosIndice::Entradas(), QString()));
    // PRORATA now inserts into SFGTBG02_EMPRESA, a table outside the index tables.
    Gravar(pasta + "/PRORATA", "INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO) VALUES (1, 1);\n");
    // The check file is regenerated from the new content, so the refusal comes from the target
    // table and not from a bad check number.
    Gravar(pasta + "/PRORATA.001",
           TNumeroVerificacaoIndice::NumeroArquivo(pasta + "/PRORATA").toLatin1() + "\r\n");
    QStringList arquivos;
    // Repacks every file of the folder over the original archive.
    for (const QString& nome : QDir(pasta).entryList(QDir::Files))
        arquivos << pasta + "/" + nome;
    ASSERT_TRUE(zip.Compactar(Zip(), arquivos, QString()));

    const QString antes = Tabelas();
    TfrmImportacaoIndice janela(m_Instalacao.Banco());
    janela.DefinirEscolhaArquivo([this](QWidget*) { return Zip(); });
    EXPECT_FALSE(janela.Importar());
    EXPECT_FALSE(janela.isVisible());
    // The refusal reports TI0192, and the error text mentions the other table.
    EXPECT_EQ(m_Instalacao.Codigos(), QStringList{"TI0192"});
    EXPECT_TRUE(janela.TextoErro().contains("outra tabela")) << janela.TextoErro().toStdString();
    EXPECT_EQ(Tabelas(), antes);
    // The working folder is left with no files after the refusal.
    EXPECT_TRUE(QDir(m_Pasta.filePath("kel/VASK/TEMP")).entryList(QDir::Files).isEmpty());

    // Nothing chosen: no window, nothing told.
    janela.DefinirEscolhaArquivo([](QWidget*) { return QString(); });
    // An empty choice returns false without a window or a new code.
    EXPECT_FALSE(janela.Importar());
    EXPECT_EQ(m_Instalacao.Codigos(), QStringList{"TI0192"});
}
