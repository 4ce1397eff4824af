// The load of a processed-guides file of 10 000 bonds (100 employers of 100 workers each, one
// record 40 and one 42 per bond) into a fresh database whose responsible party is the file's: the
// checks of every line and the storing in one transaction (100 company guides, 10 000 worker lines,
// the bond-state move asked for every bond). One run is one Carregar from the file's bytes.
// Reported beside it: the peak resident memory of the load.
// Run: build/bench/GuiasBenchmark

#include "../tests/exchange/TArquivoGuiaTeste.h"
#include "TArqRetornoGuia.h"
#include "TCriadorBanco.h"
#include "TIbxUtils.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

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

void ZerarPicoMemoria() {
    QFile limpar(QStringLiteral("/proc/self/clear_refs"));
    if (limpar.open(QIODevice::WriteOnly))
        limpar.write("5");
}

// The digits followed by their modulus-11 check digit, the weights aligned to the right.
QString ComDigito(const QString& numeros, const int* pesos, int quantidade) {
    int soma = 0;
    const int inicio = quantidade - static_cast<int>(numeros.size());
    for (int i = 0; i < numeros.size(); ++i)
        soma += numeros.at(i).digitValue() * pesos[inicio + i];
    const int resto = soma % 11;
    return numeros + QString::number(resto < 2 ? 0 : 11 - resto);
}

qint64 CNPJ(int n) {
    static const int pesos[13] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    const QString base = QString::number(12345678 + n) + QStringLiteral("0001");
    return ComDigito(ComDigito(base, pesos, 13), pesos, 13).toLongLong();
}

qint64 PIS(int n) {
    static const int pesos[10] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    return ComDigito(QString::number(1234500000LL + 7LL * n), pesos, 10).toLongLong();
}

QByteArray Arquivo(int empresas, int trabalhadores) {
    TArquivoGuiaTeste arquivo;
    for (int e = 0; e < empresas; ++e) {
        TArquivoGuiaTeste::TEmpresa empresa;
        empresa.inscricao = CNPJ(e);
        empresa.nome = QStringLiteral("EMPRESA");
        empresa.codigoBarras = QStringLiteral("8580000000716810239200506011525372303%1").arg(e, 7, 10, QLatin1Char('0'));
        for (int t = 0; t < trabalhadores; ++t) {
            TArquivoGuiaTeste::TTrabalhador trabalhador;
            trabalhador.pis = PIS(e * trabalhadores + t);
            trabalhador.nome = QStringLiteral("TRABALHADOR");
            empresa.trabalhadores.push_back(trabalhador);
        }
        arquivo.empresas.push_back(empresa);
    }
    return TArquivoGuiaTeste::Bytes(arquivo.Linhas());
}

void CarregarGuias(benchmark::State& estado) {
    const QByteArray bytes = Arquivo(100, 100);
    bool sucesso = false;
    int gravadas = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        QTemporaryDir pasta;
        TIbxUtils banco;
        banco.DefinirCaminhoBanco(pasta.filePath(QStringLiteral("GUIAS.FDB")));
        banco.DefinirUsuario(QStringLiteral("VASK_USER2004"));
        TCriadorBanco(banco).Criar();
        banco.Execute(QStringLiteral("INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, "
                                     "NO_RAZAO_SOCIAL, IC_ESTADO_EMPRESA) VALUES (1, 11222333000181, "
                                     "'ESCRITORIO CONTABIL CENTRAL LTDA', 'R')"));
        ZerarPicoMemoria();
        estado.ResumeTiming();
        TArqRetornoGuia carga(&banco, TArqRetornoGuia::kProcessadas);
        sucesso = carga.Carregar(bytes);
        estado.PauseTiming();
        if (!sucesso) {
            auto r = banco.Query(QStringLiteral("SELECT FIRST 3 NU_MENSAGEM, NU_LINHA_ERRO, DE_CONTEUDO_CAMPO "
                                                "FROM SFGTBG18_INCONSISTENCIA_ARQUIVO"));
            for (r->Primeiro(); !r->Fim(); r->Proximo())
                std::fprintf(stderr, "%d linha %d %s\n", r->Valor(0).AsInteger(), r->Valor(1).AsInteger(),
                             qPrintable(r->Valor(2).AsString().trimmed()));
        }
        gravadas = banco.Query(QStringLiteral("SELECT COUNT(*) FROM SFGTBG09_GUIA_INDIVIDUAL"))->Valor(0).AsInteger();
        estado.ResumeTiming();
    }
    if (!sucesso)
        estado.SkipWithError("the load failed");
    estado.counters["linhas_trabalhador"] = gravadas;
    estado.counters["pico_memoria_MiB"] = PicoMemoriaMiB();
}
BENCHMARK(CarregarGuias)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
