// The start on a large register: an installation made by `zorv-cli init` and filled once with
// 10 000 companies of 10 bonds (100 000 bonds, a worker each, a responsible party). Measured, three
// times each, on this machine as it is:
//   - the desktop start in this process, offscreen: from the start-up (configuration, database,
//     dates, scratch folder) to the main window shown with its tree, as `zorv` runs it; the
//     program's own process start (loading its libraries) comes on top and is shown by the
//     command line's figure below;
//   - `zorv-cli status` as a user runs it: process start to exit;
//   - the tree alone (TArvore::Construir on the same database);
//   - the reference: a raw fetch of the rows the tree shows (companies, and bonds with their
//     workers' names), one query each.
// Run: build/bench/InicioBenchmark  (the installation is built in a temporary folder, ~1 min)

#include "TArvore.h"
#include "TIbxUtils.h"
#include "TInicioDesktop.h"
#include "TInstalacao.h"
#include "TfrmPrincipal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kEmpresas = 10000;
constexpr int kVinculosPorEmpresa = 10;

QString Cli() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../app/cli/zorv-cli");
}

void Preencher(const QString& arquivo) {
    TIbxUtils banco;
    banco.DefinirCaminhoBanco(arquivo);
    banco.DefinirUsuario(QStringLiteral("VASK_USER2004"));
    banco.Connect();
    const QString empresa = QStringLiteral("INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, "
                                           "NO_RAZAO_SOCIAL, IC_ESTADO_EMPRESA) VALUES (1, ?, ?, ?)");
    const QString empregado = QStringLiteral("INSERT INTO SFGTBG03_EMPREGADO (NU_PIS, NO_EMPREGADO) VALUES (?, ?)");
    const QString vinculo = QStringLiteral(
        "INSERT INTO SFGTBG04_VINCULO_EMPREGATICIO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, NU_CATEGORIA, "
        "DT_ADMISSAO_VINCULO, IC_ESTADO_MOVIMENTO, IC_VALIDACAO_VINCULO) VALUES (1, ?, ?, 1, ?, 0, 'N')");
    banco.StartTransaction();
    banco.Execute(empresa, {qint64(11222333000181), QStringLiteral("ESCRITORIO RESPONSAVEL"), QStringLiteral("R")});
    qint64 pis = 10000000000;
    for (int e = 0; e < kEmpresas; ++e) {
        const qint64 inscricao = qint64(20000000000000) + e;
        banco.Execute(empresa, {inscricao, QStringLiteral("EMPRESA %1").arg(e), QStringLiteral("E")});
        for (int v = 0; v < kVinculosPorEmpresa; ++v, ++pis) {
            banco.Execute(empregado, {pis, QStringLiteral("TRABALHADOR %1").arg(pis)});
            banco.Execute(vinculo, {inscricao, pis, TValor::Data(QDate(2010, 1, 1).addDays(v))});
        }
    }
    banco.Commit();
    banco.Desconectar();
}

double Mediana(std::vector<double> valores) {
    std::sort(valores.begin(), valores.end());
    return valores[valores.size() / 2];
}

void Imprimir(const char* nome, const std::vector<double>& ms) {
    std::printf("%-42s mediana %8.0f ms   (", nome, Mediana(ms));
    for (const double v : ms)
        std::printf(" %.0f", v);
    std::printf(" )\n");
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    QTemporaryDir pasta;
    const QString home = pasta.path();
    QProcess init;
    init.start(Cli(), {QStringLiteral("--home"), home, QStringLiteral("init")});
    if (!init.waitForFinished(120000) || init.exitCode() != 0) {
        std::fprintf(stderr, "zorv-cli init falhou: %s\n", init.readAllStandardError().constData());
        return 1;
    }
    const TInstalacao instalacao(home);
    Preencher(instalacao.ArquivoBanco());
    std::printf("Cadastro: %d empresas, %d vínculos\n", kEmpresas, kEmpresas * kVinculosPorEmpresa);

    std::vector<double> desktop;
    std::vector<double> status;
    std::vector<double> arvore;
    std::vector<double> referencia;
    int nosArvore = 0;
    for (int vez = 0; vez < 3; ++vez) {
        QElapsedTimer relogio;
        relogio.start();
        double mostrada = -1;
        TInicioDesktop inicio(instalacao);
        inicio.DefinirPrincipal([&] {
            TfrmPrincipal principal;
            principal.RestaurarGeometria();
            principal.show();
            QCoreApplication::processEvents();
            mostrada = static_cast<double>(relogio.nsecsElapsed()) / 1e6;
        });
        inicio.Executar();
        if (mostrada < 0) {
            std::fprintf(stderr, "a janela principal não abriu\n");
            return 1;
        }
        desktop.push_back(mostrada);

        QProcess cli;
        relogio.restart();
        cli.start(Cli(), {QStringLiteral("--home"), home, QStringLiteral("status")});
        cli.waitForFinished(120000);
        status.push_back(static_cast<double>(relogio.nsecsElapsed()) / 1e6);
        if (cli.exitCode() != 0)
            std::fprintf(stderr, "zorv-cli status: %s\n", cli.readAllStandardError().constData());

        TIbxUtils banco;
        banco.DefinirCaminhoBanco(instalacao.ArquivoBanco());
        banco.DefinirUsuario(QStringLiteral("VASK_USER2004"));
        banco.Connect();
        {
            TArvore construida(&banco);
            relogio.restart();
            construida.Construir();
            arvore.push_back(static_cast<double>(relogio.nsecsElapsed()) / 1e6);
            nosArvore = construida.QuantidadeRegistros();
        }
        relogio.restart();
        banco.StartTransaction();
        const int linhas =
            banco.Query(QStringLiteral("SELECT NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, IC_ESTADO_EMPRESA "
                                       "FROM SFGTBG02_EMPRESA"))
                ->Quantidade() +
            banco.Query(QStringLiteral("SELECT V.NU_TIPO_INSO_EMPRA, V.NU_INSCRICAO, V.NU_PIS, V.NU_CATEGORIA, "
                                       "V.DT_ADMISSAO_VINCULO, V.IC_ESTADO_MOVIMENTO, V.IC_VALIDACAO_VINCULO, "
                                       "E.NO_EMPREGADO FROM SFGTBG04_VINCULO_EMPREGATICIO V "
                                       "JOIN SFGTBG03_EMPREGADO E ON E.NU_PIS = V.NU_PIS"))
                ->Quantidade();
        banco.Commit();
        referencia.push_back(static_cast<double>(relogio.nsecsElapsed()) / 1e6);
        banco.Desconectar();
        if (vez == 0)
            std::printf("Linhas da referência: %d; nós da árvore: %d\n", linhas, nosArvore);
    }
    Imprimir("janela principal com a árvore (no processo)", desktop);
    Imprimir("zorv-cli status (processo inteiro)", status);
    Imprimir("árvore (TArvore::Construir)", arvore);
    Imprimir("referência: leitura bruta das linhas", referencia);
    std::printf("árvore / referência: %.2f\n", Mediana(arvore) / Mediana(referencia));
    return 0;
}
