// The deposit calculation of a collection of 10 000 participating bonds, late, so every bond goes
// through the pro-rata, guide and JAM indices: one calculation object per run (the working-day
// calendar, the opening, the company and the index rows read once), the bonds listed as the
// closing lists them and each termination record read once. The time of one run includes those
// reads. Run: build/bench/CalculoBenchmark --benchmark_repetitions=3

#include "TCalculo.h"
#include "TCriadorBanco.h"
#include "TEscopoTransacao.h"
#include "TIbxUtils.h"
#include "TVinculo.h"

#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kVinculos = 10000;
constexpr qint64 kCNPJ = 11222333000181LL;

// Holds the generated database for every run. The temporary folder is declared before the database
// handle, so the handle is destroyed before the folder and its file are removed.
struct TColecao {
    QTemporaryDir pasta;
    TIbxUtils banco;

    TColecao() {
        banco.DefinirCaminhoBanco(pasta.filePath(QStringLiteral("CALCULO.FDB")));
        banco.DefinirUsuario(QStringLiteral("VASK_USER2004"));
        // The schema has to exist before the transaction below opens and before any row is
        // inserted.
        TCriadorBanco(banco).Criar();
        // Every insert in this constructor goes through this one transaction, which is committed
        // only by Confirmar at the end.
        TEscopoTransacao transacao(banco);
        banco.Execute(
            QStringLiteral(
                "INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_SIMPLES, "
                "NU_INSS, NO_RAZAO_SOCIAL, IC_ESTADO_EMPRESA) VALUES (1, ?, 1, 507, 'EMPRESA', 'E')"),
            {kCNPJ});
        // The payment date, 12 July 2010, falls after every termination date generated below (3 to
        // 28 May 2010).
        const QDate pagamento(2010, 7, 12);
        const QDate edital(2010, 7, 1);
        banco.Execute(
            QStringLiteral("INSERT INTO SFGTBG01_ABERTURA_RECOLHIMENTO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, "
                           "DT_PAGAMENTO) VALUES (1, ?, ?)"),
            {kCNPJ, TValor::Data(pagamento)});
        // Weekdays only, from 2009 through 2011. dayOfWeek runs from 1 for Monday to 7 for Sunday,
        // so values above 5 skip Saturdays and Sundays.
        for (QDate dia(2009, 1, 1); dia <= QDate(2011, 12, 31); dia = dia.addDays(1)) {
            if (dia.dayOfWeek() > 5)
                continue;
            banco.Execute(QStringLiteral("INSERT INTO SFGTBT15_DIA_UTIL (DT_UTIL) VALUES (?)"),
                          {TValor::Data(dia)});
            // Each weekday of May and June 2010 gets a guide index row, with that day as the due
            // date and the same edital and payment dates.
            if (dia.year() == 2010 && (dia.month() == 5 || dia.month() == 6))
                banco.Execute(QStringLiteral("INSERT INTO SFGTBT16_INDICE_GUIA_RESCISORIA (DT_EDITAL_GUIA, "
                                             "DT_VENCIMENTO, DT_RCLTO_INDICE_RESCISORIA, VR_INDICE, "
                                             "VR_INDICE_MULTA_RESCISORIA) VALUES (?, ?, ?, 0.0875, 0.52)"),
                              {TValor::Data(edital), TValor::Data(dia), TValor::Data(pagamento)});
        }
        // One simplified index row per month, January 1990 to June 2010 inclusive: 20 years of 12
        // months plus 6, so 246 rows.
        for (QDate competencia(1990, 1, 1); competencia <= QDate(2010, 6, 1);
             competencia = competencia.addMonths(1))
            banco.Execute(
                QStringLiteral("INSERT INTO SFGTBT17_INDICE_SIMPLIFICADO (DT_EDITAL_SIMPLIFICADO, "
                               "DT_COMPETENCIA_SIMPLIFICADO, IN_JAM_OPCAO_ATE_0971, IN_JAM_OPCAO_MAIOR_0971, "
                               "IN_SMPLO_1_OPCAO_MAIOR_0971, IN_SMPLO_2_OPCAO_MAIOR_0971) "
                               "VALUES (?, ?, 0.01, 0.012345, 1.05, 1.06)"),
                {TValor::Data(edital), TValor::Data(competencia)});
        // A single pro-rata row, keyed only by the payment date.
        banco.Execute(
            QStringLiteral(
                "INSERT INTO SFGTBT18_INDICE_PRORATA (DT_EDITAL_PRORATA, DT_RECOLHIMENTO_PRORATA, "
                "IN_ATRASO_2_MESES, IN_ATRASO_1_MES, IN_ATRASO_MES) VALUES (?, ?, 0.085, 0.086, 0.087)"),
            {TValor::Data(edital), TValor::Data(pagamento)});
        for (int i = 0; i < kVinculos; ++i) {
            // The PIS values run from 10000000000 to 10000009999, so no two employee rows share a
            // key.
            const qint64 pis = 10000000000LL + i;
            // Admission dates cycle through 1000 days starting 1 March 2001. For example, i = 1234
            // gives 1 March 2001 plus 234 days.
            const TValor admissao = TValor::Data(QDate(2001, 3, 1).addDays(i % 1000));
            // Terminations spread over May 2010 and every notice type, some with an indemnified notice.
            const QDate rescisao = QDate(2010, 5, 3).addDays(i % 26);
            // Notice types cycle 1, 2, 3. Only type 2 gets a notice value of 1500 in the
            // termination row.
            const int aviso = 1 + i % 3;
            banco.Execute(
                QStringLiteral("INSERT INTO SFGTBG03_EMPREGADO (NU_PIS, NO_EMPREGADO) VALUES (?, 'NOME')"),
                {pis});
            banco.Execute(
                QStringLiteral("INSERT INTO SFGTBG04_VINCULO_EMPREGATICIO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, "
                               "NU_PIS, NU_CATEGORIA, DT_ADMISSAO_VINCULO, CO_MOVIMENTACAO, DT_OPCAO, "
                               "IC_AVISO_PREVIO, IC_ESTADO_MOVIMENTO, DT_MOVIMENTACAO_VINCULO) "
                               "VALUES (1, ?, ?, 1, ?, 'I1', ?, ?, 1, ?)"),
                {kCNPJ, pis, admissao, admissao, aviso, TValor::Data(rescisao)});
            // For i = 100 the row holds a previous remuneration of 1000 + 100 % 97 = 1003, a
            // termination remuneration of 500 + 100 % 13 = 509 and a balance of 2100.
            banco.Execute(
                QStringLiteral(
                    "INSERT INTO SFGTBG06_INFORMACAO_RESCISAO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, "
                    "NU_PIS, NU_CATEGORIA, DT_ADMISSAO_VINCULO, VR_REMUNERACAO_ANTERIOR_RSCSO, "
                    "VR_REMUNERACAO_RESCISAO, VR_AVISO_PREVIO, VR_SALDO_RESCISORIO, "
                    "IC_ORIGEM_SALDO_RESCISORIO, IC_TIPO_PNSO_ALMNA) VALUES (1, ?, ?, 1, ?, ?, ?, ?, "
                    "?, 'E', 'N')"),
                {kCNPJ, pis, admissao, 1000.0 + i % 97, 500.0 + i % 13, aviso == 2 ? 1500.0 : 0.0,
                 2000.0 + i});
        }
        transacao.Confirmar();
    }
};

// The function-local static builds the collection on the first call only. That call comes before
// the timed loop, so the setup is never timed and is reused across repetitions.
TColecao& Colecao() {
    static TColecao colecao;
    return colecao;
}

void CalcularColecao(benchmark::State& estado) {
    TColecao& colecao = Colecao();
    int calculados = 0;
    for (auto _ : estado) {
        // Both objects are built inside the loop, so each timed run starts from new objects and
        // repeats their reads.
        TCalculo calculo(&colecao.banco);
        TVinculo vinculos(&colecao.banco);
        vinculos.ListarVinculosNoMovimento(true, 0, 0, 0, 0, NullDate);
        // Reset on every run, so the counter reports the last run alone.
        calculados = 0;
        // Counts only the bonds for which Calcular answers true.
        for (; !vinculos.Fim(); vinculos.Proximo())
            if (calculo.Calcular(vinculos))
                ++calculados;
        // Keeps the count observable, so the loop is not optimised away.
        benchmark::DoNotOptimize(calculados);
    }
    estado.counters["vinculos_calculados"] = calculados;
}

} // namespace

// One iteration per repetition: each reported time is a single pass over the 10 000 bonds.
BENCHMARK(CalcularColecao)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
