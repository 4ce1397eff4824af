// The payroll import through the command line, from a new installation with the demonstration
// index tables: a valid file is imported, a faulty one is refused and its report lists the fault.

#include "../payroll/TGeradorFolhaTeste.h"
#include "TExecucaoCli.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <iostream>

namespace {

namespace G = TGeradorFolhaTeste;

std::vector<TRegistroFolhaTeste> Registros() {
    const QString pis = G::PISValido(1234567891);
    return {G::Cabecalho(), G::Empresa(), G::Trabalhador(pis),
            G::Complemento(QStringLiteral("43"), pis, {{202601, 100000}, {202602, 120000}}), G::Trailer()};
}

QJsonObject Json(const TExecucaoCli& execucao) {
    return QJsonDocument::fromJson(execucao.saida.toUtf8()).object();
}

} // namespace

// Each step runs against the same temporary home, so later steps see what earlier ones left. The
// order is init, the demonstration index tables for edital 2026-03, a valid import, a listing, a
// refused import, and finally a call with no file.
TEST(ZorvCliFolha, ImportaArquivoValidoERecusaArquivoComFalha) {
    QTemporaryDir pasta;
    const QString home = pasta.path();
    // Every later command needs the installation that init creates, so an ASSERT stops the test
    // here instead of piling up unrelated failures.
    ASSERT_EQ(TExecucaoCli::Rodar(home, {"init"}).codigo, 0);
    const TExecucaoCli indices = TExecucaoCli::Rodar(home, {"indices", "demo", "--edital", "2026-03"});
    ASSERT_EQ(indices.codigo, 0) << indices.erro.toStdString();

    // The payroll file is placed inside the temporary home, so it is deleted together with the
    // home when the QTemporaryDir goes out of scope.
    const QString arquivo = QDir(home).filePath(QStringLiteral("ZORV.re"));
    // Registros() returns five records in a fixed order: header, company, one worker, a "43"
    // complement for that worker's PIS, and trailer.
    G::Gravar(arquivo, G::Linhas(Registros()));
    const TExecucaoCli importar = TExecucaoCli::Rodar(home, {"importar-folha", arquivo});
    ASSERT_EQ(importar.codigo, 0) << importar.saida.toStdString() << importar.erro.toStdString();
    EXPECT_TRUE(importar.saida.contains("0074 - Importação concluída com sucesso."))
        << importar.saida.toStdString();
    // The progress bar goes to standard error and the result message to standard output, so each
    // stream is checked for its own text.
    EXPECT_TRUE(importar.erro.contains("100%")) << importar.erro.toStdString();

    const TExecucaoCli trabalhadores = TExecucaoCli::Rodar(home, {"trabalhadores", "--json"});
    // No name is passed to G::Trabalhador in Registros(), so the name checked here is the one the
    // generator gives a worker by default.
    EXPECT_TRUE(trabalhadores.saida.contains("MARIA DA SILVA")) << trabalhadores.saida.toStdString();

    auto registros = Registros();
    // Index 2 is the worker record (0 header, 1 company). Only its Sexo field changes, so the
    // refusal should report that field and nothing else.
    registros[2].Definir(TLayoutFolha::Trabalhador::Sexo, 3);
    G::Gravar(arquivo, G::Linhas(registros));
    const TExecucaoCli recusado =
        TExecucaoCli::Rodar(home, {"importar-folha", arquivo, "--relatorio", "--json"});
    EXPECT_EQ(recusado.codigo, 1);
    // If standard output is not a JSON object, QJsonDocument::object() returns an empty object, so
    // the checks below fail on empty values instead of crashing.
    const QJsonObject saida = Json(recusado);
    EXPECT_EQ(saida["resultado"].toString(), "recusado") << recusado.saida.toStdString();
    const QJsonArray inconsistencias = saida["inconsistencias"].toArray();
    ASSERT_EQ(inconsistencias.size(), 1) << recusado.saida.toStdString();
    const QJsonObject falha = inconsistencias[0].toObject();
    EXPECT_EQ(falha["mensagem"].toString(), "0122");
    EXPECT_EQ(falha["registro"].toString(), "40");
    EXPECT_EQ(falha["linha"].toInt(), 3);
    EXPECT_EQ(falha["conteudo"].toString(), "Sexo: 3");

    // A missing file argument is a usage error and exits with 2, which keeps it apart from a
    // refused file's 1.
    EXPECT_EQ(TExecucaoCli::Rodar(home, {"importar-folha"}).codigo, 2);
}

// A refused file's report must not send control characters from the file's fields straight to the
// terminal. Each one must appear escaped as text.
TEST(ZorvCliFolha, ConteudoDoArquivoNaoChegaCruAoTerminal) {
    QTemporaryDir pasta;
    const QString home = pasta.path();
    ASSERT_EQ(TExecucaoCli::Rodar(home, {"init"}).codigo, 0);
    ASSERT_EQ(TExecucaoCli::Rodar(home, {"indices", "demo", "--edital", "2026-03"}).codigo, 0);

    // An ESC sequence that would colour the screen, and a carriage return that would overwrite
    // the line, inside the company's street.
    auto registros = Registros();
    // Index 1 is the company record. The street holds an ESC byte (0x1b) and a carriage return
    // (0x0d).
    registros[1].Definir(TLayoutFolha::Empresa::Logradouro, QStringLiteral("RUA \x1b[31mVERMELHA\rX"));
    const QString arquivo = QDir(home).filePath(QStringLiteral("ZORV.re"));
    G::Gravar(arquivo, G::Linhas(registros));
    const TExecucaoCli recusado = TExecucaoCli::Rodar(home, {"importar-folha", arquivo, "--relatorio"});
    EXPECT_EQ(recusado.codigo, 1);
    // In this C++ literal "\\x1b" is a backslash followed by the letters x1b. So ESC is expected
    // as \x1b and the carriage return as \x0d, four characters each.
    EXPECT_TRUE(recusado.saida.contains("RUA \\x1b[31mVERMELHA\\x0dX")) << recusado.saida.toStdString();
    // Any character below 0x20 except the newline fails this check, so a tab in standard output
    // fails it too.
    for (const QChar c : recusado.saida)
        EXPECT_FALSE(c.unicode() < 0x20 && c != u'\n')
            << "control character " << static_cast<int>(c.unicode());
    // Standard error carries the progress bar, so it is checked for the ESC byte as well.
    EXPECT_FALSE(recusado.erro.contains(QChar(0x1b))) << recusado.erro.toStdString();
}

TEST(ZorvCliFolha, CtrlCOuSigtermCancelaAImportacaoEDesfazOQueEstavaAberto) {
    QTemporaryDir pasta;
    const QString home = pasta.path();
    ASSERT_EQ(TExecucaoCli::Rodar(home, {"init"}).codigo, 0);
    ASSERT_EQ(TExecucaoCli::Rodar(home, {"indices", "demo", "--edital", "2026-03"}).codigo, 0);

    // A file long enough for the signal to come in the middle of the step named.
    std::vector<TRegistroFolhaTeste> registros{G::Cabecalho(), G::Empresa()};
    // Seeds 1234500000, 1234500007, 1234500014 and so on are 7 apart. Distinct seeds keep the
    // 20000 workers from sharing a PIS.
    for (int i = 0; i < 20000; ++i)
        registros.push_back(G::Trabalhador(G::PISValido(1234500000LL + 7LL * i)));
    registros.push_back(G::Trailer());
    const QString arquivo = QDir(home).filePath(QStringLiteral("GRANDE.re"));
    G::Gravar(arquivo, G::Linhas(registros));

    const struct {
        int sinal;
        const char* etapa;
    } casos[] = {{SIGINT, "Validando informações"},
                 {SIGTERM, "Incluindo informações na base"},
                 {SIGINT, "Incluindo informações na base"},
                 {SIGTERM, "Validando informações"}};
    for (const auto& caso : casos) {
        QProcess processo;
        // The binary is run through QProcess directly, not through TExecucaoCli::Rodar, because
        // the test has to read standard error while the program runs and then signal its pid.
        processo.start(QStringLiteral(ZORV_CLI), {"--home", home, "importar-folha", arquivo});
        ASSERT_TRUE(processo.waitForStarted());
        QByteArray erro;
        // Standard error is added up in erro and checked as a whole each time. A step name split
        // across two reads is still found, and each wait is at most 100 ms.
        while (!QString::fromUtf8(erro).contains(QString::fromUtf8(caso.etapa)) &&
               processo.state() == QProcess::Running) {
            processo.waitForReadyRead(100);
            erro += processo.readAllStandardError();
        }
        // If the process has already ended, the step name never showed, or the file finished
        // before the signal could be sent, so this case cannot be tested.
        ASSERT_EQ(processo.state(), QProcess::Running) << "the import ended before " << caso.etapa;
        QElapsedTimer relogio;
        relogio.start();
        ::kill(static_cast<pid_t>(processo.processId()), caso.sinal);
        // Exit must come within 10 s of the signal. The elapsed time printed below is only
        // reported and never compared.
        ASSERT_TRUE(processo.waitForFinished(10000)) << "still running after the signal";
        std::cout << "signal " << caso.sinal << " during \"" << caso.etapa << "\": ended after "
                  << relogio.elapsed() << " ms\n";
        erro += processo.readAllStandardError();
        // NormalExit means the program caught the signal and exited by itself, rather than being
        // ended by the signal's default action.
        EXPECT_EQ(processo.exitStatus(), QProcess::NormalExit);
        // On Linux SIGINT is 2 and SIGTERM is 15, so the expected codes are 130 and 143.
        EXPECT_EQ(processo.exitCode(), 128 + caso.sinal);
        EXPECT_TRUE(QString::fromUtf8(erro).contains("interrompido")) << erro.toStdString();

        const TExecucaoCli trabalhadores = TExecucaoCli::Rodar(home, {"trabalhadores", "--json"});
        ASSERT_EQ(trabalhadores.codigo, 0) << trabalhadores.erro.toStdString();
        // The home had no workers before the large file, and each case reuses it. An empty list
        // after every case shows that no cancelled import left rows behind.
        EXPECT_EQ(QJsonDocument::fromJson(trabalhadores.saida.toUtf8()).array().size(), 0)
            << "nothing of the stopped import is kept";
    }
}

TEST(ZorvCliFolha, ArquivoQueNaoSeLeDizACausaSemORelatorio) {
    QTemporaryDir pasta;
    const QString home = pasta.path();
    ASSERT_EQ(TExecucaoCli::Rodar(home, {"init"}).codigo, 0);
    const QString ilegivel = QDir(home).filePath(QStringLiteral("ILEGIVEL.re"));
    G::Gravar(ilegivel, G::Linhas(Registros()));
    // With only the owner's write bit left, the owner can no longer read the file.
    QFile::setPermissions(ilegivel, QFileDevice::WriteOwner);

    // A path that does not exist, and the home directory itself, which is a folder and not a file.
    QStringList caminhos{QDir(home).filePath(QStringLiteral("NAOEXISTE.re")), home};
    // When the test runs as root the file stays readable, so that case is added only when reading
    // it really fails.
    if (!QFileInfo(ilegivel).isReadable()) // the superuser reads anything
        caminhos << ilegivel;
    for (const QString& caminho : caminhos) {
        const TExecucaoCli execucao = TExecucaoCli::Rodar(home, {"importar-folha", caminho});
        EXPECT_EQ(execucao.codigo, 1);
        // Without --relatorio, each bad path still prints both messages 0209 and 0151 on standard
        // output and exits with 1.
        EXPECT_TRUE(execucao.saida.contains("0209 - ")) << execucao.saida.toStdString();
        EXPECT_TRUE(execucao.saida.contains("0151 - "))
            << caminho.toStdString() << ": " << execucao.saida.toStdString();
    }
}
