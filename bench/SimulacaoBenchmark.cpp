// The simulation of an open collection of 1 000, 10 000 and 100 000 participating bonds
// (companies of 100 bonds, terminations spread over February and March so that parts are both on
// time and late through the demonstration indices; every other bond has a balance loaded from the
// bank, with its account): eligibility check, calculation and minimum balance of every bond, the
// company and worker rows. One run is one SimularMovimento over a tree built beforehand. The
// statements of a run go through a counting access object, so the run reports how many queries it
// made and how many of them read the working-day calendar (SFGTBT15_DIA_UTIL), which must be one.
// Reported beside it, measured in the same run: the reference, a raw fetch of the rows the run
// reads (the participating bonds, their termination rows and their accounts, one query each),
// and the run's time per bond, which stays the same from 1 000 to 100 000 bonds when the cost is
// linear. Run: build/bench/SimulacaoBenchmark --benchmark_repetitions=3

#include "TAmbiente.h"
#include "TApresentadorContador.h"
#include "TApresentadorMensagem.h"
#include "TArvore.h"
#include "TBancoContador.h"
#include "TCriadorBanco.h"
#include "TEscopoTransacao.h"
#include "TIbxUtils.h"
#include "TIndicesDemonstracao.h"
#include "TSimulacao.h"
#include "TUtilitarios.h"

#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

constexpr int kVinculosPorEmpresa = 100;
constexpr qint64 kResponsavel = 11222333000181LL;
const QDate kPagamento(2026, 3, 12);

struct TColecao {
    QTemporaryDir pasta;
    TIbxUtils banco;
    int empresas;

    explicit TColecao(int vinculos) : empresas(vinculos / kVinculosPorEmpresa) {
        banco.DefinirCaminhoBanco(pasta.filePath(QStringLiteral("SIMULACAO.FDB")));
        banco.DefinirUsuario(QStringLiteral("VASK_USER2004"));
        TCriadorBanco(banco).Criar();
        if (!TIndicesDemonstracao(banco).Preencher(QDate(2026, 3, 1)))
            throw std::runtime_error("demonstration indices");
        Registrar();
        TAmbiente::Instancia().RecarregarDatas(banco);
    }

    // One prepared INSERT per table, every row in one transaction.
    void Registrar() {
        TEscopoTransacao transacao(banco);
        const QString empresa = QStringLiteral(
            "INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, NU_INSS, "
            "IC_ESTADO_EMPRESA) VALUES (1, ?, ?, 507, ?)");
        const QString empregado =
            QStringLiteral("INSERT INTO SFGTBG03_EMPREGADO (NU_PIS, NO_EMPREGADO) VALUES (?, ?)");
        const QString vinculo = QStringLiteral(
            "INSERT INTO SFGTBG04_VINCULO_EMPREGATICIO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
            "NU_CATEGORIA, "
            "DT_ADMISSAO_VINCULO, DT_OPCAO, DT_MOVIMENTACAO_VINCULO, CO_MOVIMENTACAO, IC_AVISO_PREVIO, "
            "IC_ESTADO_MOVIMENTO, IC_VALIDACAO_VINCULO) VALUES (1, ?, ?, 1, ?, ?, ?, 'I1', ?, 1, 'N')");
        const QString rescisao = QStringLiteral(
            "INSERT INTO SFGTBG06_INFORMACAO_RESCISAO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
            "NU_CATEGORIA, "
            "DT_ADMISSAO_VINCULO, VR_REMUNERACAO_ANTERIOR_RSCSO, VR_REMUNERACAO_RESCISAO, VR_AVISO_PREVIO, "
            "VR_SALDO_RESCISORIO, IC_ORIGEM_SALDO_RESCISORIO, IC_TIPO_PNSO_ALMNA) VALUES (1, ?, ?, 1, ?, ?, "
            "?, ?, ?, ?, "
            "'N')");
        const QString conta = QStringLiteral(
            "INSERT INTO SFGTBG10_CONTA_EMPREGADO_FGTS (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
            "NU_CATEGORIA, DT_ADMISSAO_VINCULO, NU_EMPREGADO_TAVRA, NU_SITUACAO_CONTA_EMPREGADO, "
            "NU_SITUACAO_PIS, VR_SALDO_RESCISORIO, DT_GRAVACAO_ARQUIVO, DT_CREDITO_JUROS) "
            "VALUES (1, ?, ?, 1, ?, ?, 1, 2, ?, ?, ?)");
        const QString abertura = QStringLiteral(
            "INSERT INTO SFGTBG01_ABERTURA_RECOLHIMENTO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, DT_PAGAMENTO) "
            "VALUES (1, ?, ?)");
        banco.Execute(empresa, {kResponsavel, QStringLiteral("RESPONSAVEL LTDA"), QStringLiteral("R")});
        banco.Execute(abertura, {kResponsavel, TValor::Data(kPagamento)});
        int i = 0;
        for (int e = 0; e < empresas; ++e) {
            const qint64 inscricao = 20000000000100LL + e * 1000LL;
            banco.Execute(empresa, {inscricao, QStringLiteral("EMPRESA %1").arg(e), QStringLiteral("E")});
            for (int v = 0; v < kVinculosPorEmpresa; ++v, ++i) {
                const qint64 pis = 10000000000LL + i;
                const TValor admissao = TValor::Data(QDate(2001, 3, 1).addDays(i % 1000));
                // From 02/02 to 11/03/2026: every notice type, some with an indemnified notice.
                const QDate demissao = QDate(2026, 2, 2).addDays(i % 38);
                const int aviso = 1 + i % 3;
                // Even bonds: a balance loaded from the bank ("C", with its account, written a
                // few days before the payment date, its interest credited in January). Odd: none.
                const double saldo = i % 2 == 0 ? 2000.0 + i : 0.0;
                banco.Execute(empregado, {pis, QStringLiteral("TRABALHADOR %1").arg(i)});
                banco.Execute(vinculo, {inscricao, pis, admissao, admissao, TValor::Data(demissao), aviso});
                banco.Execute(rescisao, {inscricao, pis, admissao, 1000.0 + i % 97, 500.0 + i % 13,
                                         aviso == 2 ? 1500.0 : 0.0, saldo,
                                         saldo > 0 ? QStringLiteral("C") : QStringLiteral("N")});
                if (saldo > 0)
                    banco.Execute(conta, {inscricao, pis, admissao, 900000000LL + i, saldo,
                                          TValor::Data(kPagamento.addDays(-5)),
                                          TValor::Data(QDate(2026, 1, 10))});
            }
        }
        transacao.Confirmar();
    }
};

TColecao& Colecao(int vinculos) {
    static std::map<int, std::unique_ptr<TColecao>> colecoes;
    auto& colecao = colecoes[vinculos];
    if (!colecao)
        colecao = std::make_unique<TColecao>(vinculos);
    return *colecao;
}

// The reference: the rows the run reads, fetched raw, one query each, in one transaction.
double LeituraBrutaMs(TIbxUtils& banco) {
    const char* consultas[] = {
        "SELECT * FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE IC_ESTADO_MOVIMENTO = 1",
        "SELECT R.* FROM SFGTBG06_INFORMACAO_RESCISAO R JOIN SFGTBG04_VINCULO_EMPREGATICIO V "
        "ON V.NU_TIPO_INSO_EMPRA = R.NU_TIPO_INSO_EMPRA AND V.NU_INSCRICAO = R.NU_INSCRICAO "
        "AND V.NU_PIS = R.NU_PIS AND V.NU_CATEGORIA = R.NU_CATEGORIA "
        "AND V.DT_ADMISSAO_VINCULO = R.DT_ADMISSAO_VINCULO WHERE V.IC_ESTADO_MOVIMENTO = 1",
        "SELECT C.* FROM SFGTBG10_CONTA_EMPREGADO_FGTS C JOIN SFGTBG04_VINCULO_EMPREGATICIO V "
        "ON V.NU_TIPO_INSO_EMPRA = C.NU_TIPO_INSO_EMPRA AND V.NU_INSCRICAO = C.NU_INSCRICAO "
        "AND V.NU_PIS = C.NU_PIS AND V.NU_CATEGORIA = C.NU_CATEGORIA "
        "AND V.DT_ADMISSAO_VINCULO = C.DT_ADMISSAO_VINCULO WHERE V.IC_ESTADO_MOVIMENTO = 1",
    };
    QElapsedTimer relogio;
    relogio.start();
    TEscopoTransacao transacao(banco);
    size_t linhas = 0;
    for (const char* consulta : consultas)
        linhas += static_cast<size_t>(banco.Query(QString::fromLatin1(consulta))->Quantidade());
    transacao.Confirmar();
    benchmark::DoNotOptimize(linhas);
    return static_cast<double>(relogio.nsecsElapsed()) / 1e6;
}

void SimularColecao(benchmark::State& estado) {
    const int vinculos = static_cast<int>(estado.range(0));
    TColecao& colecao = Colecao(vinculos);
    TBancoContador contador(colecao.banco);
    TArvore arvore(&contador);
    if (!arvore.Construir()) {
        estado.SkipWithError(qPrintable(arvore.Falha()));
        return;
    }
    TApresentadorContador apresentador;
    TUtilitarios utilitarios;
    utilitarios.DefinirBanco(&contador);
    utilitarios.DefinirApresentador(&apresentador);

    TResultadoSimulacao resultado = TResultadoSimulacao::Vazia;
    size_t trabalhadores = 0;
    size_t empresas = 0;
    double simulacaoMs = 0;
    double referenciaMs = 0;
    for (auto _ : estado) {
        contador.consultas = contador.consultasCalendario = contador.comandos = 0;
        QElapsedTimer relogio;
        relogio.start();
        TSimulacao simulacao(contador, arvore, TAmbiente::Instancia(), utilitarios);
        resultado = simulacao.SimularMovimento(TEscopoSimulacao::Todos);
        simulacaoMs = static_cast<double>(relogio.nsecsElapsed()) / 1e6;
        trabalhadores = simulacao.Trabalhadores().size();
        empresas = simulacao.Empresas().size();
        benchmark::DoNotOptimize(resultado);
        estado.PauseTiming();
        referenciaMs = LeituraBrutaMs(colecao.banco);
        estado.ResumeTiming();
    }
    if (resultado != TResultadoSimulacao::Listada)
        estado.SkipWithError("the simulation did not list the collection");
    estado.counters["vinculos"] = vinculos;
    estado.counters["linhas_trabalhador"] = static_cast<double>(trabalhadores);
    estado.counters["linhas_empresa"] = static_cast<double>(empresas);
    estado.counters["consultas_por_execucao"] = contador.consultas;
    estado.counters["leituras_calendario_por_execucao"] = contador.consultasCalendario;
    estado.counters["comandos_por_execucao"] = contador.comandos;
    estado.counters["mensagens"] = apresentador.dialogos;
    estado.counters["us_por_vinculo"] = simulacaoMs * 1000 / vinculos;
    estado.counters["referencia_leitura_ms"] = referenciaMs;
    estado.counters["simulacao_sobre_referencia"] = referenciaMs > 0 ? simulacaoMs / referenciaMs : 0;
}

} // namespace

BENCHMARK(SimularColecao)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
