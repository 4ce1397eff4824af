// The payroll import of a generated file: 10 000 and 100 000 bonds (5 bonds per company, so
// 2 000 and 20 000 companies), each bond with a "43" and a "44" record of two pairs, into a
// fresh database with the demonstration indices. One run is one Importar: the three check
// passes and the writing pass. Reported beside it, measured in the same run: the reference, the
// raw rate of one prepared INSERT with bound parameters into a 20-column table inside one
// transaction (the access layer's own benchmark table), inserting as many rows as the import
// wrote; the import's rate over the reference's; and the peak resident memory of the import.
// Run: build/bench/FolhaBenchmark

#include "../tests/payroll/TGeradorFolhaTeste.h"
#include "TAmbiente.h"
#include "TArqFolha.h"
#include "TArvore.h"
#include "TBancoBenchmark.h"
#include "TCriadorBanco.h"
#include "TIbxUtils.h"
#include "TIndicesDemonstracao.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

namespace G = TGeradorFolhaTeste;
constexpr int kVinculosPorEmpresa = 5;

// Peak resident memory of the process, in MiB.
double PicoMemoriaMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& linha : status.readAll().split('\n'))
        if (linha.startsWith("VmHWM:"))
            return linha.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Resets the peak resident memory to the current one, so the next reading is the peak of what
// runs after this call.
void ZerarPicoMemoria() {
    QFile limpar(QStringLiteral("/proc/self/clear_refs"));
    if (limpar.open(QIODevice::WriteOnly))
        limpar.write("5");
}

// The n-th CNPJ (from 0) of an ascending series: roots from 12345678, branches 0001 to 9000 of
// each root, with the check digits.
qint64 CNPJ(int n) {
    const QString base = QString::number(12345678 + n / 9000) +
                         QString::number(1 + n % 9000).rightJustified(4, QLatin1Char('0'));
    auto digito = [](const QString& numeros) {
        static const int pesos[13] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
        const int inicio = 13 - static_cast<int>(numeros.size());
        int soma = 0;
        for (int i = 0; i < numeros.size(); ++i)
            soma += numeros.at(i).digitValue() * pesos[inicio + i];
        const int resto = soma % 11;
        return QString::number(resto < 2 ? 0 : 11 - resto);
    };
    const QString com1 = base + digito(base);
    return (com1 + digito(com1)).toLongLong();
}

// The number in syllables (the name rules refuse digits and three equal letters): 0 "BA",
// 1 "CE", 10 "CEBA"...
QString Letras(int numero) {
    static const char* const silabas[10] = {"BA", "CE", "DI", "FO", "GU", "LA", "ME", "NI", "PO", "RU"};
    QString texto;
    do {
        texto.prepend(QLatin1String(silabas[numero % 10]));
        numero /= 10;
    } while (numero > 0);
    return texto;
}

// Writes the file of `vinculos` bonds; answers the number of lines.
int GerarArquivo(const QString& caminho, int vinculos) {
    QStringList linhas;
    linhas << G::Cabecalho().Linha();
    for (int i = 0; i < vinculos; ++i) {
        const int empresa = i / kVinculosPorEmpresa;
        const qint64 inscricao = CNPJ(empresa);
        if (i % kVinculosPorEmpresa == 0)
            linhas << G::Empresa(inscricao, QStringLiteral("EMPRESA %1 LTDA").arg(Letras(empresa))).Linha();
        const QString pis = G::PISValido(1234500000LL + 7LL * i);
        linhas
            << G::Trabalhador(pis, inscricao, QStringLiteral("TRABALHADOR %1 SILVA").arg(Letras(i))).Linha();
        linhas << G::Complemento(QStringLiteral("43"), pis, {{202601, 100000 + i % 1000}, {202602, 120000}},
                                 inscricao)
                      .Linha();
        linhas << G::Complemento(QStringLiteral("44"), pis, {{202511, 90000}, {202512, 95000}}, inscricao)
                      .Linha();
    }
    linhas << G::Trailer().Linha();
    G::Gravar(caminho, linhas);
    return static_cast<int>(linhas.size());
}

struct TBancoNovo {
    QTemporaryDir pasta;
    TIbxUtils banco;
    TBancoNovo() {
        banco.DefinirCaminhoBanco(pasta.filePath(QStringLiteral("FOLHA.FDB")));
        banco.DefinirUsuario(QStringLiteral("VASK_USER2004"));
        TCriadorBanco(banco).Criar();
        if (!TIndicesDemonstracao(banco).Preencher(QDate(2026, 3, 1)))
            throw std::runtime_error("demonstration indices");
        TAmbiente::Instancia().RecarregarDatas(banco);
    }
    int Contar(const char* tabela) {
        return banco.Query(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabela))
            ->Valor(0)
            .AsInteger();
    }
};

// The reference: seconds to insert that many rows with the access layer's prepared INSERT, one
// transaction, into a fresh database.
double InsercaoBrutaS(int linhas) {
    TBancoBenchmark bench;
    const QString insercao = QString::fromLatin1(kInsercao);
    QElapsedTimer relogio;
    relogio.start();
    bench.banco.StartTransaction();
    for (int i = 0; i < linhas; ++i)
        bench.banco.Execute(insercao, bench.Linha());
    bench.banco.Commit();
    return static_cast<double>(relogio.nsecsElapsed()) / 1e9;
}

void ImportarFolha(benchmark::State& estado) {
    const int vinculos = static_cast<int>(estado.range(0));
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("ZORV.re"));
    const int linhas = GerarArquivo(caminho, vinculos);
    int gravadas = 0;
    bool sucesso = false;
    double importacaoS = 0;
    double referenciaS = 0;
    double picoMemoria = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        TBancoNovo novo;
        TArvore arvore(&novo.banco);
        ZerarPicoMemoria();
        estado.ResumeTiming();
        QElapsedTimer relogio;
        relogio.start();
        TArqFolha folha(&novo.banco, &arvore);
        folha.DefinirNomeArquivo(caminho);
        sucesso = folha.Importar();
        importacaoS = static_cast<double>(relogio.nsecsElapsed()) / 1e9;
        estado.PauseTiming();
        picoMemoria = PicoMemoriaMiB();
        if (!sucesso) {
            auto r = novo.banco.Query(
                QStringLiteral("SELECT FIRST 3 NU_MENSAGEM, NU_LINHA_ERRO, DE_CONTEUDO_CAMPO "
                               "FROM SFGTBG18_INCONSISTENCIA_ARQUIVO"));
            for (r->Primeiro(); !r->Fim(); r->Proximo())
                std::fprintf(stderr, "%d linha %d %s\n", r->Valor(0).AsInteger(), r->Valor(1).AsInteger(),
                             qPrintable(r->Valor(2).AsString().trimmed()));
        }
        gravadas = novo.Contar("SFGTBG02_EMPRESA") + novo.Contar("SFGTBG03_EMPREGADO") +
                   novo.Contar("SFGTBG04_VINCULO_EMPREGATICIO") +
                   novo.Contar("SFGTBG06_INFORMACAO_RESCISAO") + novo.Contar("SFGTBG07_COMPLEMENTO_SALDO");
        referenciaS = InsercaoBrutaS(gravadas);
        estado.ResumeTiming();
    }
    if (!sucesso)
        estado.SkipWithError("the import failed");
    estado.counters["linhas_arquivo"] = linhas;
    estado.counters["linhas_gravadas"] = gravadas;
    estado.counters["linhas_gravadas_por_s"] =
        benchmark::Counter(static_cast<double>(gravadas) * static_cast<double>(estado.iterations()),
                           benchmark::Counter::kIsRate);
    estado.counters["pico_memoria_MiB"] = picoMemoria;
    const double taxa = importacaoS > 0 ? gravadas / importacaoS : 0;
    const double referencia = referenciaS > 0 ? gravadas / referenciaS : 0;
    estado.counters["referencia_insercao_linhas_por_s"] = referencia;
    estado.counters["importacao_sobre_referencia"] = referencia > 0 ? taxa / referencia : 0;
}
BENCHMARK(ImportarFolha)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
