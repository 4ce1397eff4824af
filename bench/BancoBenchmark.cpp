// Throughput of the access layer on the embedded engine: inserting into a 20-column table
// inside one transaction, (a) with the values written into a new statement text for every
// row and (b) with one statement and bound parameters; and (c) a query answering 100 000
// rows. Run: build/bench/BancoBenchmark --benchmark_repetitions=3

#include "TIbxUtils.h"
#include "TLiteralSql.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const char* const kTabela =
    "CREATE TABLE VINCULO_TESTE ("
    "TIPO SMALLINT NOT NULL, INSCRICAO BIGINT NOT NULL, PIS BIGINT NOT NULL, "
    "CATEGORIA SMALLINT NOT NULL, ADMISSAO DATE NOT NULL, "
    "BANCO INTEGER, AGENCIA INTEGER, "
    "OPCAO DATE, MOVIMENTO DATE, GRAVACAO TIMESTAMP, "
    "VALOR1 NUMERIC(15,2), VALOR2 NUMERIC(15,2), VALOR3 NUMERIC(15,2), VALOR4 NUMERIC(15,2), "
    "ESTADO CHAR(1), SEXO CHAR(1), UF CHAR(2), "
    "CBO VARCHAR(6), CONTA VARCHAR(13), NOME VARCHAR(70), "
    "PRIMARY KEY (TIPO, INSCRICAO, PIS, CATEGORIA, ADMISSAO))";

const char* const kInsercao =
    "INSERT INTO VINCULO_TESTE (TIPO, INSCRICAO, PIS, CATEGORIA, ADMISSAO, BANCO, AGENCIA, "
    "OPCAO, MOVIMENTO, GRAVACAO, VALOR1, VALOR2, VALOR3, VALOR4, ESTADO, SEXO, UF, CBO, "
    "CONTA, NOME) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

struct TBancoBenchmark {
    QTemporaryDir pasta;
    TIbxUtils banco;
    qint64 proximo = 0;

    TBancoBenchmark() {
        banco.DefinirCaminhoBanco(pasta.filePath(QStringLiteral("BENCH.FDB")));
        banco.DefinirUsuario(QStringLiteral("VASK_USER2004"));
        banco.CriarBanco();
        banco.Execute(QString::fromLatin1(kTabela));
    }

    TParametros Linha() {
        const qint64 n = ++proximo;
        const QDate admissao = QDate(2000, 1, 1).addDays(n % 3000);
        return {1,
                qint64(11222333000181),
                qint64(10000000000) + n,
                1,
                TValor::Data(admissao),
                104,
                static_cast<int>(n % 10000),
                TValor::Data(admissao),
                TValor::Data(admissao.addYears(3)),
                TValor::DataHora(QDateTime(QDate(2026, 12, 12), QTime(10, 0))),
                1234.56,
                -0.05,
                98765.43,
                0.0,
                QStringLiteral("A"),
                QStringLiteral("1"),
                QStringLiteral("SP"),
                QStringLiteral("005121"),
                QStringLiteral("0000012345678"),
                QStringLiteral("JOSÉ DA CONCEIÇÃO ARAÚJO %1").arg(n)};
    }

    // The same row with its values written into the statement text.
    QString LinhaComoTexto() {
        const TParametros valores = Linha();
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
};

constexpr int kLinhasPorRodada = 10000;

void InsercaoTextoPorLinha(benchmark::State& state) {
    TBancoBenchmark bench;
    for (auto _ : state) {
        bench.banco.StartTransaction();
        for (int i = 0; i < kLinhasPorRodada; ++i)
            bench.banco.Execute(bench.LinhaComoTexto());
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
