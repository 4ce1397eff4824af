// The backup and the restore of a register of 100 000 bonds (100 employers of 1 000 workers,
// each bond with its termination row and one balance account): the archive written from the
// database, then the archive restored into a new database. Reported: the wall time of each,
// the rows carried, the archive's size, the resident memory before the run and the peak
// resident memory during it (VmHWM after a reset), which stays flat because the tables are
// streamed row by row, never held whole. Run: build/bench/BackupBenchmark

#include "TBackup.h"
#include "TConfiguracao.h"
#include "TCriadorBanco.h"
#include "TEscopoTransacao.h"
#include "TEstruturaTabela.h"
#include "TIbxUtils.h"
#include "TIndicesDemonstracao.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// 100 employers of 1 000 bonds make the 100 000 rows each table receives in Preencher.
constexpr int kEmpresas = 100;
constexpr int kVinculosPorEmpresa = 1000;

// Reads a /proc/self/status field whose name includes the colon, e.g. "VmHWM:"; the kB value
// divided by 1024 gives MiB, and 0 comes back when the file cannot be read or the field is absent.
double MemoriaMiB(const QByteArray& campo) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& linha : status.readAll().split('\n'))
        if (linha.startsWith(campo))
            return linha.mid(campo.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Writing "5" to clear_refs resets the peak resident size to the current one, so VmHWM read later
// covers only what follows.
void ZerarPicoMemoria() {
    QFile limpar(QStringLiteral("/proc/self/clear_refs"));
    if (limpar.open(QIODevice::WriteOnly))
        limpar.write("5");
}

// Each instance is a new database in its own temporary folder, removed with the object; the TEMP
// subfolder receives the files of Gerar and Extrair.
struct TBase {
    QTemporaryDir pasta;
    TIbxUtils banco;

    // Path and user must be set before Criar creates the database.
    TBase() {
        QDir().mkpath(pasta.filePath(QStringLiteral("TEMP")));
        banco.DefinirCaminhoBanco(pasta.filePath(QStringLiteral("ZORV.FDB")));
        banco.DefinirUsuario(QStringLiteral("VASK_USER2004"));
        TCriadorBanco(banco).Criar();
    }
    QString Temp() const { return pasta.filePath(QStringLiteral("TEMP")); }
};

// A value of a column for row number n, made from its type.
TValor Valor(const TColunaBackup& coluna, qint64 n) {
    switch (coluna.tipo) {
    case TColunaBackup::Tipo::Inteiro:
        // Columns named NU_TIPO… get 1, matching the type 1 of the employer rows; other integers
        // cycle, e.g. n = 45 000 gives 15 000.
        return coluna.nome.startsWith(QLatin1String("NU_TIPO")) ? TValor(1) : TValor(n % 30000);
    case TColunaBackup::Tipo::Numerico:
        // Decimal as text with one place: n = 1234 gives 1234 % 997 = 237, i.e. "23.7".
        return TValor(QString::number(static_cast<double>(n % 997) / 10.0, 'f', 1));
    case TColunaBackup::Tipo::Flutuante:
        return TValor(1.0 + static_cast<double>(n) / 7.0);
    case TColunaBackup::Tipo::Texto:
        return TValor(QStringLiteral("S"));
    case TColunaBackup::Tipo::Data:
        // Dates cycle over 9 000 days from 2000-01-01.
        return TValor::Data(QDate(2000, 1, 1).addDays(n % 9000));
    default:
        // Column types not listed get null.
        return TValor::Nulo();
    }
}

// A row for number n: the key columns distinct, one employer per thousand bonds.
TParametros Linha(const QList<TColunaBackup>& colunas, qint64 n) {
    TParametros valores;
    valores.reserve(static_cast<size_t>(colunas.size()));
    for (const TColunaBackup& coluna : colunas) {
        const QString& nome = coluna.nome;
        // Key columns override the type-based values: PIS is unique per n, the inscription changes
        // every 1 000 rows (n = 2500 gives base + 2), and category and admission are fixed, so
        // only PIS keeps the keys distinct.
        if (nome == QLatin1String("NU_PIS"))
            valores.emplace_back(qint64(10000000000) + n);
        else if (nome == QLatin1String("NU_INSCRICAO"))
            valores.emplace_back(qint64(20000000000100) + n / kVinculosPorEmpresa);
        else if (nome == QLatin1String("NU_CATEGORIA"))
            valores.emplace_back(1);
        else if (nome == QLatin1String("DT_ADMISSAO_VINCULO"))
            valores.push_back(TValor::Data(QDate(2001, 2, 3)));
        else if (nome == QLatin1String("NO_EMPREGADO"))
            valores.emplace_back(QStringLiteral("TRABALHADOR D'AVILA %1").arg(n));
        else
            valores.push_back(Valor(coluna, n));
    }
    return valores;
}

void Preencher(TIbxUtils& banco) {
    // The demonstration index tables are filled before the transaction opens; a failure throws and
    // stops the run.
    if (!TIndicesDemonstracao(banco).Preencher(QDate(2026, 3, 1)))
        throw std::runtime_error("demonstration indices");
    // All inserts share one transaction, committed by Confirmar after the employers.
    TEscopoTransacao transacao(banco);
    // All four tables receive the same 100 000 values of n, so their rows share the same keys
    // across tables.
    for (const QString tabela : {"SFGTBG03_EMPREGADO", "SFGTBG04_VINCULO_EMPREGATICIO",
                                 "SFGTBG06_INFORMACAO_RESCISAO", "SFGTBG10_CONTA_EMPREGADO_FGTS"}) {
        // The statement is built from the columns TEstruturaTabela::Copiaveis reports for the
        // table, one placeholder per column.
        const QList<TColunaBackup> colunas = TEstruturaTabela::Copiaveis(banco, tabela);
        QStringList nomes, marcadores;
        for (const TColunaBackup& coluna : colunas) {
            nomes << coluna.nome;
            marcadores << QStringLiteral("?");
        }
        const QString sql =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(tabela, nomes.join(QStringLiteral(", ")), marcadores.join(QStringLiteral(", ")));
        for (qint64 n = 0; n < qint64(kEmpresas) * kVinculosPorEmpresa; ++n) {
            const TParametros valores = Linha(colunas, n);
            banco.Execute(sql, valores);
        }
    }
    // One employer per inscription used above; employer 0 gets state "A" and the rest "E".
    for (int e = 0; e < kEmpresas; ++e)
        banco.Execute(
            QStringLiteral("INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, "
                           "IC_ESTADO_EMPRESA) VALUES (1, ?, ?, ?)"),
            {qint64(20000000000100) + e, QStringLiteral("EMPRESA %1").arg(e),
             e == 0 ? QStringLiteral("A") : QStringLiteral("E")});
    transacao.Confirmar();
}

TBase& Origem() {
    // Built and filled once per process on first use and shared by both benchmarks; it is never
    // deleted.
    static TBase* base = [] {
        auto* nova = new TBase;
        Preencher(nova->banco);
        return nova;
    }();
    return *base;
}

void Backup(benchmark::State& estado) {
    TBase& origem = Origem();
    const QString arquivo = origem.pasta.filePath(QStringLiteral("backup.zip"));
    double antes = 0, pico = 0;
    for (auto _ : estado) {
        // Read inside the loop, so the counters report the last iteration's values.
        antes = MemoriaMiB("VmRSS:");
        ZerarPicoMemoria();
        TBackup backup(origem.banco);
        if (!backup.Gerar(arquivo, origem.Temp(), TConfiguracao::SenhaBackupPadrao))
            estado.SkipWithError(backup.TextoErro().toUtf8().constData());
        pico = MemoriaMiB("VmHWM:");
    }
    estado.counters["vinculos"] = kEmpresas * kVinculosPorEmpresa;
    estado.counters["arquivo_MiB"] = static_cast<double>(QFileInfo(arquivo).size()) / 1048576.0;
    estado.counters["residente_antes_MiB"] = antes;
    estado.counters["pico_execucao_MiB"] = pico;
}

void Restauracao(benchmark::State& estado) {
    TBase& origem = Origem();
    const QString arquivo = origem.pasta.filePath(QStringLiteral("restaurar.zip"));
    // The archive is made before the timed loop, so the measured time is only extraction and
    // restore.
    if (!TBackup(origem.banco).Gerar(arquivo, origem.Temp(), TConfiguracao::SenhaBackupPadrao)) {
        estado.SkipWithError("backup");
        return;
    }
    double antes = 0, pico = 0;
    for (auto _ : estado) {
        // Creating the destination database, and destroying it further down, are kept out of the
        // timing.
        estado.PauseTiming();
        auto destino = std::make_unique<TBase>();
        estado.ResumeTiming();
        antes = MemoriaMiB("VmRSS:");
        ZerarPicoMemoria();
        TBackup backup(destino->banco);
        // Restaurar runs only when Extrair succeeded; false, false is a same-version restore
        // without revalidation.
        if (!backup.Extrair(arquivo, destino->Temp(), TConfiguracao::SenhaBackupPadrao) ||
            !backup.Restaurar(destino->Temp(), false, false))
            estado.SkipWithError(backup.TextoErro().toUtf8().constData());
        pico = MemoriaMiB("VmHWM:");
        estado.PauseTiming();
        destino.reset();
        estado.ResumeTiming();
    }
    estado.counters["vinculos"] = kEmpresas * kVinculosPorEmpresa;
    estado.counters["residente_antes_MiB"] = antes;
    estado.counters["pico_execucao_MiB"] = pico;
}

} // namespace

// One iteration each, reported in seconds.
BENCHMARK(Backup)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(Restauracao)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_MAIN();
