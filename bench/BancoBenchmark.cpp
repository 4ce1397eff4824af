// Throughput of the access layer on the embedded engine: inserting into a 20-column table
// inside one transaction, (a) with the values written into a new statement text for every
// row and (b) with one statement and bound parameters; and (c) a query answering 100 000
// rows. Run: build/bench/BancoBenchmark --benchmark_repetitions=3

#include "TBancoBenchmark.h"
#include "TIbxUtils.h"
#include "TLiteralSql.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The same row with its values written into the statement text.
QString LinhaComoTexto(TBancoBenchmark& bench) {
    const TParametros valores = bench.Linha();
    QStringList literais;
    for (const TValor& valor : valores) {
        switch (valor.TipoValor()) {
        case TValor::Tipo::Texto:
            literais << TLiteralSql::Texto(valor.AsString());
            break;
        case TValor::Tipo::Data:
            literais << TLiteralSql::Data(valor.AsDateTime(), true, false);
            break;
        case TValor::Tipo::DataHora:
            literais << TLiteralSql::Data(valor.AsDateTime(), false, false);
            break;
        case TValor::Tipo::Decimal:
            literais << TLiteralSql::Dinheiro(valor.AsFloat());
            break;
        default:
            literais << valor.AsString();
        }
    }
    QString texto = QString::fromLatin1(kInsercao);
    texto.truncate(texto.indexOf(QStringLiteral("VALUES")));
    return texto + QStringLiteral("VALUES (") + literais.join(QStringLiteral(", ")) + QStringLiteral(")");
}

constexpr int kLinhasPorRodada = 10000;

void InsercaoTextoPorLinha(benchmark::State& state) {
    TBancoBenchmark bench;
    for (auto _ : state) {
        bench.banco.StartTransaction();
        for (int i = 0; i < kLinhasPorRodada; ++i)
            bench.banco.Execute(LinhaComoTexto(bench));
        bench.banco.Commit();
    }
    state.SetItemsProcessed(state.iterations() * kLinhasPorRodada);
}
BENCHMARK(InsercaoTextoPorLinha)->Unit(benchmark::kMillisecond)->Iterations(3);

void InsercaoComParametros(benchmark::State& state) {
    TBancoBenchmark bench;
    const QString insercao = QString::fromLatin1(kInsercao);
    for (auto _ : state) {
        bench.banco.StartTransaction();
        for (int i = 0; i < kLinhasPorRodada; ++i)
            bench.banco.Execute(insercao, bench.Linha());
        bench.banco.Commit();
    }
    state.SetItemsProcessed(state.iterations() * kLinhasPorRodada);
}
BENCHMARK(InsercaoComParametros)->Unit(benchmark::kMillisecond)->Iterations(3);

void ConsultaCemMilLinhas(benchmark::State& state) {
    TBancoBenchmark bench;
    const QString insercao = QString::fromLatin1(kInsercao);
    bench.banco.StartTransaction();
    for (int i = 0; i < 100000; ++i)
        bench.banco.Execute(insercao, bench.Linha());
    bench.banco.Commit();
    for (auto _ : state) {
        auto resultado = bench.banco.Query(QStringLiteral("SELECT * FROM VINCULO_TESTE"));
        benchmark::DoNotOptimize(resultado->Quantidade());
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(ConsultaCemMilLinhas)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
