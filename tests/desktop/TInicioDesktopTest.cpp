/*
 * Tests the desktop start-up on a temporary installation. Each test calls AplicacaoTeste, builds a
 * TInstalacaoDesktopTeste (which installs its recording presenter in the process-wide utility
 * object) and passes its installation to TInicioDesktop. TJanelasFalsas then replaces the
 * first-run and main windows with counters. Afterwards the test checks the TFim that Executar
 * returns, the boxes the recorder caught, the error log, the scratch folder and whether the
 * process-wide access object was freed. Separate tests check how the installation folder is
 * resolved from arguments and the environment, and that Qt's own texts are in Portuguese.
 */
#include "TInicioDesktop.h"
#include "TAplicacaoTeste.h"
#include "TDialogoArquivoFolha.h"
#include "TInstalacaoDesktopTeste.h"
#include "TTraducaoQt.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <memory>

namespace {
// Counts the windows the start-up shows, doing what each is told.
struct TJanelasFalsas {
    // Number of times the start-up asked for the first-run window.
    int primeiraExecucao = 0;
    int principal = 0;
    // Optional hook run inside the first-run callback, so a test can inspect or change state at
    // the moment that window would open.
    std::function<void()> aoPrimeiraExecucao;

    // Must be called before Executar, or the counters never see the start-up's requests.
    void Ligar(TInicioDesktop& inicio) {
        inicio.DefinirPrimeiraExecucao([this] {
            ++primeiraExecucao;
            if (aoPrimeiraExecucao)
                aoPrimeiraExecucao();
        });
        inicio.DefinirPrincipal([this] { ++principal; });
    }
};
} // namespace

// Built with false, so there is no VASK.ini. The start-up stops at its first check, with one error
// box and no window.
TEST(TInicioDesktopTest, SemVaskIniMostraACaixaEVolta) {
    AplicacaoTeste();
    TInstalacaoDesktopTeste instalacao(false);
    TInicioDesktop inicio(instalacao.Instalacao());
    TJanelasFalsas janelas;
    janelas.Ligar(inicio);
    EXPECT_EQ(inicio.Executar(), TInicioDesktop::TFim::SemConfiguracao);
    ASSERT_EQ(instalacao.Gravador().Caixas().size(), 1u);
    const auto& caixa = instalacao.Gravador().Caixas()[0];
    EXPECT_EQ(caixa.texto, QStringLiteral("Arquivo VASK.ini não existente."));
    EXPECT_EQ(caixa.legenda, QStringLiteral("ZORV Eletrônica - Arquivo não encontrado"));
    EXPECT_EQ(caixa.icone, TIconeCaixa::Erro);
    EXPECT_EQ(janelas.primeiraExecucao + janelas.principal, 0);
    // A null access object shows the start-up never opened the database.
    EXPECT_EQ(TDBUtils::AccessInstance(0), nullptr);
}

TEST(TInicioDesktopTest, BancoInacessivelEhRegistradoEMostrado) {
    AplicacaoTeste();
    TInstalacaoDesktopTeste instalacao;
    // The database path lies under a folder that does not exist inside the temporary installation,
    // so the connection must fail.
    instalacao.EscreverConfiguracao(QStringLiteral("BANCO_DADOS=") + instalacao.Instalacao().Pasta() +
                                    QStringLiteral("/nao/existe/ZORV.FDB\n"));
    TInicioDesktop inicio(instalacao.Instalacao());
    TJanelasFalsas janelas;
    janelas.Ligar(inicio);
    EXPECT_EQ(inicio.Executar(), TInicioDesktop::TFim::FalhaBanco);
    ASSERT_EQ(instalacao.Gravador().Caixas().size(), 1u);
    EXPECT_TRUE(instalacao.Gravador().Caixas()[0].texto.startsWith(
        QStringLiteral("Ocorreu um erro ao tentar acessar o banco de dados.")));
    EXPECT_EQ(instalacao.Gravador().Caixas()[0].legenda, QStringLiteral("ZORV Eletrônica"));
    // The failure is written to the installation's error log as well as shown, and the log names
    // the exception type.
    QFile log(instalacao.Instalacao().ArquivoLogErro());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("Tipo de Erro: EBancoDados")));
    EXPECT_EQ(janelas.primeiraExecucao + janelas.principal, 0);
}

// The template database has no company, so the first-run window is requested. Returning from it
// without registering anything ends as Cancelado and skips the main window.
TEST(TInicioDesktopTest, SemEmpresaPrimeiraExecucaoCanceladaNaoAbreAPrincipal) {
    AplicacaoTeste();
    TInstalacaoDesktopTeste instalacao;
    // Leaves an old file in the scratch folder to show that the start-up clears it.
    QFile(instalacao.Instalacao().PastaTemp() + "/velho.tmp").open(QIODevice::WriteOnly);
    TInicioDesktop inicio(instalacao.Instalacao());
    TJanelasFalsas janelas;
    // Runs inside the first-run callback, so the check proves the folder was emptied before that
    // window.
    janelas.aoPrimeiraExecucao = [] {
        // The scratch folder was emptied before any window.
        EXPECT_FALSE(QFile::exists(TAmbiente::Instancia().Instalacao().PastaTemp() + "/velho.tmp"));
    };
    janelas.Ligar(inicio);
    EXPECT_EQ(inicio.Executar(), TInicioDesktop::TFim::Cancelado);
    EXPECT_EQ(janelas.primeiraExecucao, 1);
    EXPECT_EQ(janelas.principal, 0);
    EXPECT_TRUE(instalacao.Gravador().Caixas().empty());
    EXPECT_TRUE(instalacao.Gravador().Dialogos().empty());
    EXPECT_EQ(TDBUtils::AccessInstance(0), nullptr); // disconnected at the end
}

TEST(TInicioDesktopTest, PrimeiraExecucaoQueCadastraAbreAPrincipal) {
    AplicacaoTeste();
    TInstalacaoDesktopTeste instalacao;
    TInicioDesktop inicio(instalacao.Instalacao());
    TJanelasFalsas janelas;
    // Inserts through TIbxUtils::Instancia, the same process-wide access the start-up opened, so
    // Executar sees the new rows when the window returns.
    janelas.aoPrimeiraExecucao = [&] {
        instalacao.Responsavel();
        instalacao.Empresa(TInstalacaoDesktopTeste::kEmpresaA, "NOVA");
    };
    janelas.Ligar(inicio);
    EXPECT_EQ(inicio.Executar(), TInicioDesktop::TFim::Encerrado);
    EXPECT_EQ(janelas.primeiraExecucao, 1);
    EXPECT_EQ(janelas.principal, 1);
}

TEST(TInicioDesktopTest, ComEmpresasAPrimeiraExecucaoNuncaAparece) {
    AplicacaoTeste();
    TInstalacaoDesktopTeste instalacao;
    {
        ASSERT_EQ(instalacao.Iniciar(), TSituacaoInicio::Pronto);
        instalacao.Responsavel();
        instalacao.Banco().Desconectar();
        TDBUtils::LiberarInstancia();
    }
    QFile(instalacao.Instalacao().PastaTemp() + "/velho.tmp").open(QIODevice::WriteOnly);
    TInicioDesktop inicio(instalacao.Instalacao());
    TJanelasFalsas janelas;
    janelas.Ligar(inicio);
    EXPECT_EQ(inicio.Executar(), TInicioDesktop::TFim::Encerrado);
    EXPECT_EQ(janelas.primeiraExecucao, 0);
    EXPECT_EQ(janelas.principal, 1);
    // The scratch folder is emptied on this path as well.
    EXPECT_FALSE(QFile::exists(instalacao.Instalacao().PastaTemp() + "/velho.tmp"));
}

// The --home argument takes precedence over ZORV_HOME, both as a separate value and in the "="
// form. A trailing --home with no value falls back to the environment, and with neither the
// executable's folder is used.
TEST(TInicioDesktopTest, PastaDaInstalacaoPeloArgumentoOuPeloAmbiente) {
    AplicacaoTeste();
    // Saved so that the process environment can be restored for later tests.
    const QByteArray anterior = qgetenv("ZORV_HOME");
    qputenv("ZORV_HOME", "/ambiente/zorv");
    EXPECT_EQ(TInicioDesktop::PastaInstalacao({"zorv", "--home", "/dados/a"}), "/dados/a");
    EXPECT_EQ(TInicioDesktop::PastaInstalacao({"zorv", "--home=/dados/b"}), "/dados/b");
    EXPECT_EQ(TInicioDesktop::PastaInstalacao({"zorv"}), "/ambiente/zorv");
    EXPECT_EQ(TInicioDesktop::PastaInstalacao({"zorv", "--home"}), "/ambiente/zorv");
    qunsetenv("ZORV_HOME");
    EXPECT_EQ(TInicioDesktop::PastaInstalacao({"zorv"}), QCoreApplication::applicationDirPath());
    // Only a non-empty former value is put back. An unset or empty one leaves ZORV_HOME unset.
    if (!anterior.isEmpty())
        qputenv("ZORV_HOME", anterior);
}

// From the start-up on, the texts Qt draws itself are Portuguese: the file dialog's labels and
// buttons and the edit fields' context menu, in the first window already.
TEST(TInicioDesktopTest, TextosDoQtEmPortugues) {
    AplicacaoTeste();
    TInstalacaoDesktopTeste instalacao;
    TInicioDesktop inicio(instalacao.Instalacao());
    TJanelasFalsas janelas;
    QStringList textos;
    bool instalada = false;
    // The texts are read inside the first-run callback, which proves the translation is already
    // installed when the first window would open.
    janelas.aoPrimeiraExecucao = [&] {
        instalada = TTraducaoQt::Instalada();
        TDialogoArquivoFolha dialogo(nullptr, "Selecione", "Arquivo de importação ZORV (ZORV.re)");
        // Only Qt's own, non-native dialog has these named child widgets.
        ASSERT_TRUE(dialogo.testOption(QFileDialog::DontUseNativeDialog));
        for (const char* nome : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
            auto* rotulo = dialogo.findChild<QLabel*>(QLatin1String(nome));
            ASSERT_NE(rotulo, nullptr) << nome;
            textos << rotulo->text();
        }
        auto* botoes = dialogo.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_NE(botoes, nullptr);
        ASSERT_NE(botoes->button(QDialogButtonBox::Open), nullptr);
        ASSERT_NE(botoes->button(QDialogButtonBox::Cancel), nullptr);
        textos << botoes->button(QDialogButtonBox::Open)->text()
               << botoes->button(QDialogButtonBox::Cancel)->text().remove(u'&');

        QLineEdit campo;
        std::unique_ptr<QMenu> menu(campo.createStandardContextMenu());
        ASSERT_FALSE(menu->actions().isEmpty());
        // Only the text before the tab is kept, which drops the shortcut shown after it.
        textos << menu->actions().first()->text().section(u'\t', 0, 0);
    };
    janelas.Ligar(inicio);
    // The result is Cancelado because the callback registers nothing.
    EXPECT_EQ(inicio.Executar(), TInicioDesktop::TFim::Cancelado);
    EXPECT_TRUE(instalada);
    EXPECT_EQ(textos, (QStringList{"Procurar em:", "&Nome do arquivo:", "Arquivos do tipo:", "&Abrir",
                                   "Cancelar", "&Desfazer"}));
}
