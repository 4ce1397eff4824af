/*
 * Drives the backup and restore windows end to end against a test installation loaded with a small
 * register. FazerBackup clicks Avançar on TfrmBackup with a chooser that accepts the proposed
 * folder and name. Restaurar does the same on TfrmRestaurarBackup with a fixed file and counts
 * calls of the after-restore callback. Both helpers collect the progress lines each window emits
 * into m_Mensagens, while the installation records the coded messages, read back through
 * Codigos(). Conteudo snapshots five register tables, so a test can compare the data before a
 * change with the data after a restore.
 */
#include "TAplicacaoTeste.h"
#include "TAmbiente.h"
#include "TApresentadorMensagem.h"
#include "TArquivoZip.h"
#include "TBackup.h"
#include "TInstalacaoDesktopTeste.h"
#include "TModalTeste.h"
#include "TResultado.h"
#include "TTabelasBackup.h"
#include "TfrmBackup.h"
#include "TfrmRestaurarBackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The register's rows, table by table, as sorted text: equal before and after a round trip.
QStringList Conteudo(TDBUtils& banco) {
    // Rows are sorted only within each table, and the tables keep the fixed order of the list, so
    // a different row order from the database alone cannot make two snapshots differ.
    QStringList linhas;
    for (const char* tabela : {"SFGTBG02_EMPRESA", "SFGTBG03_EMPREGADO", "SFGTBG04_VINCULO_EMPREGATICIO",
                               "SFGTBG05_ALTERACAO_CADASTRAL", "SFGTBG10_CONTA_EMPREGADO_FGTS"}) {
        auto resultado = banco.Query(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(tabela));
        QStringList daTabela;
        for (int i = 0; i < resultado->Quantidade(); ++i) {
            QStringList valores;
            for (const TValor& valor : resultado->LinhaEm(i))
                valores << (valor.IsNull() ? QStringLiteral("<null>") : valor.AsString());
            // Each line reads like "SFGTBG02_EMPRESA: 1|11222333000181|...", with the table name
            // first and the fields joined by '|'.
            daTabela << QString::fromLatin1(tabela) + QStringLiteral(": ") + valores.join(QLatin1Char('|'));
        }
        daTabela.sort();
        linhas << daTabela;
    }
    return linhas;
}

class TfrmBackupTest : public ::testing::Test {
protected:
    void SetUp() override {
        // An ASSERT in SetUp ends the test at once when the installation is not ready;
        // RegistroPequeno then loads the register every test starts from.
        ASSERT_EQ(m_Instalacao.Iniciar(), TSituacaoInicio::Pronto);
        m_Instalacao.RegistroPequeno();
    }

    // A backup made through the window into the proposed file of the backup folder.
    QString FazerBackup() {
        TfrmBackup janela(m_Instalacao.Banco());
        QString escolhido;
        // The window hands over its proposed folder and name; returning their join accepts the
        // proposal and also records the path, so the test can find the file afterwards.
        janela.DefinirEscolhaArquivo([&](QWidget*, const QString& pasta, const QString& nome) {
            escolhido = QDir(pasta).filePath(nome);
            return escolhido;
        });
        // Connected before the click, because the messages are emitted while the click is being
        // handled.
        QObject::connect(&janela, &TJanelaManutencao::MensagemMostrada,
                         [this](const QString& mensagem) { m_Mensagens << mensagem; });
        janela.show();
        // The click runs the whole backup before returning, so the result and visibility can be
        // checked right after it.
        QTest::mouseClick(janela.BotaoAvancar(), Qt::LeftButton);
        EXPECT_EQ(janela.result(), QDialog::Accepted);
        EXPECT_FALSE(janela.isVisible());
        return escolhido;
    }

    // A restore through the window of the given file; answers whether the window closed.
    bool Restaurar(const QString& arquivo, int modo = TfrmRestaurarBackup::ModoAtual) {
        TfrmRestaurarBackup janela(m_Instalacao.Banco(), modo);
        int recargas = 0;
        // The chooser ignores the proposed folder and returns the given path even when no such
        // file exists, which lets the missing-file case reach the window's own check.
        janela.DefinirEscolhaArquivo([&](QWidget*, const QString&) { return arquivo; });
        janela.DefinirAoRestaurar([&] { ++recargas; });
        // Shown without modality, so that the first modal window is the one the restore opens.
        janela.setModal(false);
        QObject::connect(&janela, &TJanelaManutencao::MensagemMostrada,
                         [this](const QString& mensagem) { m_Mensagens << mensagem; });
        janela.show();
        QTest::mouseClick(janela.BotaoAvancar(), Qt::LeftButton);
        const bool fechou = !janela.isVisible();
        // The callback must run exactly once on a restore that closes the window, and never on a
        // refused one.
        EXPECT_EQ(recargas, fechou ? 1 : 0);
        if (!fechou) {
            // A refused archive leaves the window ready for another try.
            EXPECT_TRUE(janela.BotaoAvancar()->isEnabled());
            EXPECT_TRUE(janela.BotaoCancelar()->isEnabled());
            EXPECT_TRUE(janela.Mensagem().isEmpty());
        }
        return fechou;
    }

    // Members are built in declaration order, so this one, declared first, makes the application
    // exist before m_Instalacao is constructed.
    QApplication& m_Aplicacao = AplicacaoTeste(); // before any widget
    TInstalacaoDesktopTeste m_Instalacao;
    QStringList m_Mensagens; // the lines the windows showed
};
} // namespace

TEST_F(TfrmBackupTest, BackupERestauracaoPelasJanelasDevolvemOsDados) {
    const QStringList antes = Conteudo(m_Instalacao.Banco());
    const QString arquivo = FazerBackup();
    const QFileInfo info(arquivo);
    // The proposed file sits in the Backup subfolder of PastaVask and is named ZORV_db_, then
    // twelve digits, then .zip.
    EXPECT_EQ(info.absolutePath(), QDir(m_Instalacao.Instalacao().PastaVask()).filePath("Backup"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ZORV_db_\\d{12}\\.zip$")).match(info.fileName()).hasMatch())
        << info.fileName().toStdString();
    ASSERT_TRUE(info.isFile());
    // A successful backup shows no coded message at all, only the two progress lines checked next.
    EXPECT_TRUE(m_Instalacao.Codigos().isEmpty());
    EXPECT_EQ(m_Mensagens, (QStringList{"Aguarde geração do Backup!", "Aguarde compactação do Backup!"}));
    // The .txt table files written to the temp folder for compressing must be gone once the
    // archive exists.
    EXPECT_TRUE(QDir(m_Instalacao.Instalacao().PastaTemp()).entryList({"*.txt"}).isEmpty());

    // The register changes after the backup; the restore brings it back as it was.
    m_Instalacao.Empresa(55666777000144, "LOJA NOVA LTDA");
    m_Instalacao.Banco().Execute("DELETE FROM SFGTBG05_ALTERACAO_CADASTRAL");
    // Without this guard, a restore that did nothing would still pass the final comparison.
    ASSERT_NE(Conteudo(m_Instalacao.Banco()), antes);
    m_Mensagens.clear();
    EXPECT_TRUE(Restaurar(arquivo));
    EXPECT_EQ(m_Mensagens, (QStringList{"Aguarde validação do Backup!", "Aguarde restauração do Backup!",
                                        "Preparando visualização da tela!"}));
    EXPECT_EQ(m_Instalacao.Codigos(), QStringList{"990255"}); // same version: no question
    EXPECT_EQ(Conteudo(m_Instalacao.Banco()), antes);
    EXPECT_TRUE(QDir(m_Instalacao.Instalacao().PastaTemp()).entryList({"*.txt"}).isEmpty());
}

TEST_F(TfrmBackupTest, BackupDeOutraVersaoPerguntaAntesDeRestaurar) {
    const QStringList antes = Conteudo(m_Instalacao.Banco());
    const QString arquivo = FazerBackup();
    // Changing the version stamp after the backup makes the archive's version differ from the
    // database's, which adds question 990477 before the restore.
    m_Instalacao.Banco().Execute("UPDATE SFGTBT22_PARAMETRO_SISTEMA SET CO_VERSAO_SISTEMA = '9.9.9'");
    m_Instalacao.Banco().Execute("DELETE FROM SFGTBG05_ALTERACAO_CADASTRAL");
    // Answering Não still restores: 990255 follows, and the table emptied above gets its one row
    // back.
    m_Instalacao.Gravador().DefinirResposta(TBotaoMensagem::ResultadoNao);
    EXPECT_TRUE(Restaurar(arquivo));
    EXPECT_EQ(m_Instalacao.Codigos(), (QStringList{"990477", "990255"}));
    EXPECT_EQ(m_Instalacao.Banco().Query("SELECT COUNT(*) AS N FROM SFGTBG05_ALTERACAO_CADASTRAL")
                  ->Campo("N")
                  .AsString(),
              "1");
}

// "Sim" to 990477 revalidates the restored register; the inconsistent bonds it finds are
// offered (990478) and "Sim" opens the closing-inconsistency report.
TEST_F(TfrmBackupTest, RevalidacaoComInconsistenciasOfereceORelatorio) {
    const QString arquivo = FazerBackup();
    m_Instalacao.Banco().Execute("UPDATE SFGTBT22_PARAMETRO_SISTEMA SET CO_VERSAO_SISTEMA = '9.9.9'");
    m_Instalacao.Gravador().DefinirResposta(TBotaoMensagem::ResultadoSim);
    QString relatorio;
    // The hook receives the first modal window that opens, records its object name and closes it,
    // so the test does not wait on it; this is why Restaurar shows its own window without
    // modality.
    AoAbrirModal([&](QWidget* janela) {
        relatorio = janela->objectName();
        janela->close();
    });
    EXPECT_TRUE(Restaurar(arquivo));
    // With Sim, 990478 appears after 990477, and 990255 does not appear.
    EXPECT_EQ(m_Instalacao.Codigos(), (QStringList{"990477", "990478"}));
    EXPECT_EQ(relatorio, "frmVisualizarRelatorio");
    // The revalidation leaves at least one row in the inconsistency table.
    EXPECT_FALSE(m_Instalacao.Banco().Query("SELECT FIRST 1 1 FROM SFGTBG18_INCONSISTENCIA_ARQUIVO")->Vazio());
}

TEST_F(TfrmBackupTest, ArquivoRecusadoAvisaENaoMudaNada) {
    const QString pasta = m_Instalacao.Instalacao().PastaVask();
    // An archive with the right files but another password.
    const QString outraSenha = pasta + "/outra_senha.zip";
    // Gerar builds a complete archive but protects it with "outra" instead of the configured
    // password, so only the password differs from a good one.
    ASSERT_TRUE(TBackup(m_Instalacao.Banco()).Gerar(outraSenha, m_Instalacao.Instalacao().PastaTemp(), "outra"));
    // A real archive cut in half, and bytes that are no archive at all.
    const QString arquivo = FazerBackup();
    QFile inteiro(arquivo);
    ASSERT_TRUE(inteiro.open(QIODevice::ReadOnly));
    const QByteArray bytes = inteiro.readAll();
    const QString cortado = pasta + "/cortado.zip";
    QFile metade(cortado);
    ASSERT_TRUE(metade.open(QIODevice::WriteOnly));
    // Keeping only the first half of the bytes gives a real archive that is cut short.
    metade.write(bytes.left(bytes.size() / 2));
    metade.close();
    const QString lixo = pasta + "/lixo.zip";
    QFile falso(lixo);
    ASSERT_TRUE(falso.open(QIODevice::WriteOnly));
    falso.write("isto nao e um arquivo zip");
    falso.close();

    m_Instalacao.Empresa(55666777000144, "LOJA NOVA LTDA");
    const QStringList antes = Conteudo(m_Instalacao.Banco());
    struct Caso {
        QString arquivo;
        const char* codigo;
    };
    // The three unreadable archives all give 990104; a path with no file gives 990251.
    const Caso casos[] = {{outraSenha, "990104"},
                          {cortado, "990104"},
                          {lixo, "990104"},
                          {pasta + "/nao_existe.zip", "990251"}};
    for (const Caso& caso : casos) {
        // Clearing the recorder before each case makes Codigos hold only that case's code.
        m_Instalacao.Gravador().Limpar();
        EXPECT_FALSE(Restaurar(caso.arquivo)) << caso.arquivo.toStdString();
        EXPECT_EQ(m_Instalacao.Codigos(), QStringList{caso.codigo}) << caso.arquivo.toStdString();
        // A refused archive must leave the register exactly as the snapshot taken after Empresa.
        EXPECT_EQ(Conteudo(m_Instalacao.Banco()), antes) << caso.arquivo.toStdString();
    }
    // This release's archive is not one of release 1.3.3.
    m_Instalacao.Gravador().Limpar();
    // A valid archive of this release, opened in ModoAntigo, is refused with the same 990104.
    EXPECT_FALSE(Restaurar(arquivo, TfrmRestaurarBackup::ModoAntigo));
    EXPECT_EQ(m_Instalacao.Codigos(), QStringList{"990104"});
    EXPECT_EQ(Conteudo(m_Instalacao.Banco()), antes);
}

TEST_F(TfrmBackupTest, EscCancelarOuEscolhaDesistidaNaoFazemNada) {
    const QStringList antes = Conteudo(m_Instalacao.Banco());
    const QString pastaBackup = QDir(m_Instalacao.Instalacao().PastaVask()).filePath("Backup");
    // Each pass builds both windows afresh; the first pass closes them with Esc, the second with
    // Cancelar.
    for (const bool comEsc : {true, false}) {
        TfrmBackup backup(m_Instalacao.Banco());
        TfrmRestaurarBackup restauracao(m_Instalacao.Banco(), TfrmRestaurarBackup::ModoAtual);
        int escolhas = 0;
        // An empty string stands for a save dialog the user left without picking a file; each call
        // is counted.
        backup.DefinirEscolhaArquivo([&](QWidget*, const QString&, const QString&) {
            ++escolhas;
            return QString();
        });
        restauracao.DefinirEscolhaArquivo([&](QWidget*, const QString&) {
            ++escolhas;
            return QString();
        });
        for (TJanelaManutencao* janela : {static_cast<TJanelaManutencao*>(&backup),
                                          static_cast<TJanelaManutencao*>(&restauracao)}) {
            janela->show();
            // A dialog the user leaves without a file keeps the window as it was.
            QTest::mouseClick(janela->BotaoAvancar(), Qt::LeftButton);
            // A chooser that returns no file leaves the window open with Avançar enabled, so the
            // user can try again.
            EXPECT_TRUE(janela->isVisible());
            EXPECT_TRUE(janela->BotaoAvancar()->isEnabled());
            if (comEsc)
                QTest::keyClick(janela, Qt::Key_Escape);
            else
                QTest::mouseClick(janela->BotaoCancelar(), Qt::LeftButton);
            EXPECT_FALSE(janela->isVisible());
            EXPECT_EQ(janela->result(), QDialog::Rejected);
        }
        // One pass asks each of the two windows for a file once, which gives two calls.
        EXPECT_EQ(escolhas, 2);
    }
    EXPECT_TRUE(m_Instalacao.Codigos().isEmpty());
    // No archive may appear in the Backup folder, and no coded message may have been shown.
    EXPECT_TRUE(QDir(pastaBackup).entryList({"*.zip"}).isEmpty());
    EXPECT_EQ(Conteudo(m_Instalacao.Banco()), antes);
}

// An archive of release 1.3.3 (column lists and day-number dates) restored through the window in
// mode 1 replaces the register and closes the window with "990255".
TEST_F(TfrmBackupTest, BackupDaVersao133RestauradoPelaJanela) {
    // The temporary folder and everything written in it are removed when the test ends.
    QTemporaryDir pasta;
    const auto gravar = [&](const QString& nome, const QByteArray& conteudo) {
        QFile arquivo(pasta.filePath(nome));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arquivo.write(conteudo);
    };
    // VERSAO.txt comes first, followed by one empty file for each table TTabelasBackup::Antigas
    // lists, so the archive has a file for every one of them.
    QStringList arquivos{pasta.filePath("VERSAO.txt")};
    gravar("VERSAO.txt", "1.3.3 - 10/01/2005\r\n");
    for (const QString& tabela : TTabelasBackup::Antigas()) {
        gravar(TTabelasBackup::Arquivo(tabela), "");
        arquivos << pasta.filePath(TTabelasBackup::Arquivo(tabela));
    }
    // The first line lists the columns and the second holds the values, with text in quotes;
    // because gravar truncates, this content replaces the empty file written above.
    gravar("SFGTBG02_EMPRESA.txt", "NU_TIPO_INSO_EMPRA,NU_INSCRICAO,NO_RAZAO_SOCIAL,IC_ESTADO_EMPRESA\r\n"
                                   "1,11222333000181,'EMPRESA ANTIGA LTDA','A'\r\n");
    gravar("SFGTBG01_ABERTURA_RECOLHIMENTO.txt",
           "NU_TIPO_INSO_EMPRA,NU_INSCRICAO,DT_PAGAMENTO\r\n1,11222333000181,36526\r\n");
    const QString arquivo = pasta.filePath("ZORV_db_200501101200.zip");
    TArquivoZip zip;
    // The archive is compressed with the configured backup password, so the restore can open it.
    ASSERT_TRUE(zip.Compactar(arquivo, arquivos, TAmbiente::Instancia().Configuracao().SenhaBackup()))
        << zip.Erro().toStdString();

    EXPECT_TRUE(Restaurar(arquivo, TfrmRestaurarBackup::ModoAntigo));
    EXPECT_EQ(m_Mensagens, (QStringList{"Aguarde validação do Backup!", "Aguarde restauração do Backup!",
                                        "Preparando visualização da tela!"}));
    EXPECT_EQ(m_Instalacao.Codigos(), QStringList{"990255"});
    const auto empresas = m_Instalacao.Banco().Query("SELECT NU_INSCRICAO, NO_RAZAO_SOCIAL FROM SFGTBG02_EMPRESA");
    // A single row means the restore replaced the register instead of merging with it.
    ASSERT_EQ(empresas->Quantidade(), 1) << "the register before the restore is gone";
    // Valor counts the selected columns from zero, so index 1 is NO_RAZAO_SOCIAL and index 0 below
    // is DT_PAGAMENTO.
    EXPECT_EQ(empresas->Valor(1).AsString(), "EMPRESA ANTIGA LTDA");
    EXPECT_EQ(m_Instalacao.Banco()
                  .Query("SELECT DT_PAGAMENTO FROM SFGTBG01_ABERTURA_RECOLHIMENTO")
                  ->Valor(0)
                  .AsDate(),
              QDate(2000, 1, 1));
    // The extracted .txt files must be removed from the temp folder after the restore.
    EXPECT_TRUE(QDir(m_Instalacao.Instalacao().PastaTemp()).entryList({"*.txt"}).isEmpty());
}
