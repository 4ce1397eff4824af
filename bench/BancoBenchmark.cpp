// Throughput of the access layer on the embedded engine: inserting into a 20-column table
// inside one transaction, (a) with the values written into a new statement text for every
// row and (b) with one statement and bound parameters; and (c) a query answering 100 000
// rows; (d) 2 000 single-row reads by key: 0 outside any transaction (as most screens and rules
// read: they share the access object's read transaction), 1 each in a write transaction of its
// own (how such reads ran before the read transaction), 2 all in one transaction (the
// reference), 3 outside any transaction with the unit of work ended after each read (the
// desktop going idle after every read: one read-only transaction each).
// Run: build/bench/BancoBenchmark --benchmark_repetitions=3

#include "TBancoBenchmark.h"
#include "TIbxUtils.h"
#include "TLiteralSql.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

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

constexpr int kLinhasLeitura = 10000;
constexpr int kLeituras = 2000;

// How the single-row reads run.
enum TModoLeitura { kForaDeTransacao, kTransacaoPorLeitura, kUmaTransacao, kUnidadePorLeitura };

void LeituraPorChave(benchmark::State& state) {
    const auto modo = static_cast<TModoLeitura>(state.range(0));
    TBancoBenchmark bench;
    const QString insercao = QString::fromLatin1(kInsercao);
    bench.banco.StartTransaction();
    for (int i = 0; i < kLinhasLeitura; ++i)
        bench.banco.Execute(insercao, bench.Linha());
    bench.banco.Commit();
    const QString consulta = QStringLiteral(
        "SELECT NOME, VALOR1 FROM VINCULO_TESTE WHERE TIPO = 1 AND INSCRICAO = 11222333000181 AND PIS = ? "
        "AND CATEGORIA = 1 AND ADMISSAO = ?");
    // The keys of the rows, in an order that is not the insertion's.
    std::vector<TParametros> chaves;
    for (int i = 0; i < kLeituras; ++i) {
        const qint64 n = 1 + (static_cast<qint64>(i) * 7919) % kLinhasLeitura;
        chaves.push_back({qint64(10000000000) + n, TValor::Data(QDate(2000, 1, 1).addDays(n % 3000))});
    }
    qsizetype achadas = 0;
    for (auto _ : state) {
        achadas = 0;
        if (modo == kUmaTransacao)
            bench.banco.StartTransaction();
        for (const TParametros& chave : chaves) {
            if (modo == kTransacaoPorLeitura)
                bench.banco.StartTransaction();
            achadas += bench.banco.Query(consulta, chave)->Quantidade();
            if (modo == kTransacaoPorLeitura)
                bench.banco.Commit();
            if (modo == kUnidadePorLeitura)
                bench.banco.EncerrarLeitura();
        }
        if (modo == kUmaTransacao)
            bench.banco.Commit();
        bench.banco.EncerrarLeitura();
    }
    if (achadas != kLeituras)
        state.SkipWithError("a key was not found");
    state.SetItemsProcessed(state.iterations() * kLeituras);
}
BENCHMARK(LeituraPorChave)
    ->Arg(kForaDeTransacao)
    ->Arg(kTransacaoPorLeitura)
    ->Arg(kUmaTransacao)
    ->Arg(kUnidadePorLeitura)
    ->ArgName("modo")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();
