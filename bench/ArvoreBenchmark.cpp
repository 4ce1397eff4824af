// Building the navigation tree of a large register: N companies with 10 bonds each (a worker
// per bond), one account for every fourth bond and a pending name change for every fortieth,
// plus the responsible party. The argument is N; 10 000 gives 100 000 bond nodes.
//
// Run: build/bench/ArvoreBenchmark
// rss_antes_MB is the resident size with the database filled, pico_MB the peak during the
// builds. Peak of the whole run: /usr/bin/time -v build/bench/ArvoreBenchmark
//     --benchmark_filter=ConstruirArvore/10000/   ("Maximum resident set size")

#include "TArvore.h"
#include "TCriadorBanco.h"
#include "TIbxUtils.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kVinculosPorEmpresa = 10;

// A line of /proc/self/status in megabytes ("VmRSS", "VmHWM"); 0 where there is none.
double MemoriaMB(const char* campo) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefixo = QByteArray(campo) + ':';
    for (const QByteArray& linha : status.readAll().split('\n')) {
        if (linha.startsWith(prefixo))
            return linha.mid(prefixo.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Starts the peak resident size again from the current one, so that the peak read later is
// that of the build and not of filling the database.
void ReiniciarPico() {
    QFile limpar(QStringLiteral("/proc/self/clear_refs"));
    if (limpar.open(QIODevice::WriteOnly))
        limpar.write("5");
}

struct TCadastroGrande {
    QTemporaryDir pasta;
    TIbxUtils banco;

    explicit TCadastroGrande(int empresas) {
        banco.DefinirCaminhoBanco(pasta.filePath(QStringLiteral("ZORV.FDB")));
        banco.DefinirUsuario(QStringLiteral("VASK_USER2004"));
        TCriadorBanco(banco).Criar();
        Preencher(empresas);
    }

    void Preencher(int empresas) {
        const QString empresa =
            QStringLiteral("INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, "
                           "NO_RAZAO_SOCIAL, IC_ESTADO_EMPRESA) VALUES (?, ?, ?, ?)");
        const QString empregado =
            QStringLiteral("INSERT INTO SFGTBG03_EMPREGADO (NU_PIS, NO_EMPREGADO) VALUES (?, ?)");
        const QString vinculo = QStringLiteral(
            "INSERT INTO SFGTBG04_VINCULO_EMPREGATICIO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
            "NU_CATEGORIA, DT_ADMISSAO_VINCULO, IC_ESTADO_MOVIMENTO, IC_VALIDACAO_VINCULO) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)");
        const QString conta = QStringLiteral(
            "INSERT INTO SFGTBG10_CONTA_EMPREGADO_FGTS (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
            "NU_CATEGORIA, DT_ADMISSAO_VINCULO, NO_EMPREGADO, NU_EMPREGADO_TAVRA, "
            "NU_SITUACAO_CONTA_EMPREGADO, NU_SITUACAO_CONTA_EMPRESA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        const QString alteracao = QStringLiteral(
            "INSERT INTO SFGTBG05_ALTERACAO_CADASTRAL (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
            "NU_CATEGORIA, DT_ADMISSAO_VINCULO, NU_TIPO_ALTERACAO, IC_CONFIRMACAO, "
            "NU_EMPREGADO_TAVRA_ALT_CDSTL) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");

        banco.StartTransaction();
        banco.Execute(empresa, {1, qint64(99000000000000), QStringLiteral("ESCRITORIO RESPONSAVEL"),
                                QStringLiteral("R")});
        qint64 pis = 10000000000;
        for (int e = 0; e < empresas; ++e) {
            const qint64 inscricao = qint64(11000000000000) + e;
            banco.Execute(empresa,
                          {1, inscricao,
                           QStringLiteral("EMPRESA %1 COMERCIO E SERVICOS LTDA").arg(e, 6, 10, QChar(u'0')),
                           QStringLiteral("E")});
            for (int v = 0; v < kVinculosPorEmpresa; ++v) {
                ++pis;
                const TValor admissao = TValor::Data(QDate(2000, 1, 1).addDays(static_cast<int>(pis % 5000)));
                const QString nome = QStringLiteral("TRABALHADOR DA SILVA SANTOS %1").arg(pis);
                banco.Execute(empregado, {pis, nome});
                banco.Execute(vinculo, {1, inscricao, pis, 1, admissao, static_cast<int>(pis % 4),
                                        QStringLiteral("N")});
                if (pis % 4 == 0)
                    banco.Execute(conta, {1, inscricao, pis, 1, admissao, nome, pis, 1, 0});
                if (pis % 40 == 0)
                    banco.Execute(alteracao, {1, inscricao, pis, 1, admissao, 406, QStringLiteral("N"), pis});
            }
        }
        banco.Commit();
    }
};

void ConstruirArvore(benchmark::State& state) {
    const int empresas = static_cast<int>(state.range(0));
    TCadastroGrande cadastro(empresas);
    TArvore arvore(&cadastro.banco);
    const double antes = MemoriaMB("VmRSS");
    ReiniciarPico();
    // The first progress report comes when the query has answered: the rest is the walk.
    double consulta = 0;
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        const auto progresso = [&](int linha, int) {
            if (linha == 1)
                consulta += static_cast<double>(relogio.nsecsElapsed()) / 1e6;
        };
        if (!arvore.Construir(progresso))
            state.SkipWithError(arvore.Falha().toStdString().c_str());
        benchmark::DoNotOptimize(arvore.QuantidadeRegistros());
    }
    state.counters["consulta_ms"] = consulta / static_cast<double>(state.iterations());
    state.counters["rss_antes_MB"] = antes;
    state.counters["pico_MB"] = MemoriaMB("VmHWM");
    state.counters["nos"] = arvore.QuantidadeRegistros();
    state.counters["linhas"] = arvore.LinhasConsulta();
    state.counters["vinculos"] = arvore.Contar({0, 1, 2, 3});
    state.SetItemsProcessed(state.iterations() * empresas * kVinculosPorEmpresa);
}
BENCHMARK(ConstruirArvore)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
