// The printed documents of a closed collection of 2 000 bonds (20 employers of 100 bonds): the
// 20 company guides (two copies with their bar codes on each page) and the 2 000 worker
// receipts, read from the stored guides and written to two PDF files. One run reads both and
// writes both. Reported: pages, file sizes, the resident memory before the run and its peak
// during the run (VmHWM after a reset), and the same for a collection of half the size, so that
// a memory figure that grows with the pages shows at once. Run: build/bench/ImpressaoBenchmark

#include "TCabecalhoImpressao.h"
#include "TCodigoBarras.h"
#include "TCriadorBanco.h"
#include "TDocumentoComprovante.h"
#include "TDocumentoGuia.h"
#include "TEscopoTransacao.h"
#include "TIbxUtils.h"
#include "TRelComprovanteTrabalhador.h"
#include "TRelGuiaEmpresa.h"
#include "TSaidaPdf.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// Reads /proc/self/status and returns the number after the given field name (for example "VmRSS:"
// or "VmHWM:"), which the kernel reports in kB, divided by 1024. A line "VmHWM:   204800 kB" gives
// 200. It returns 0 if the file cannot be opened or the field is absent, as off Linux.
double MemoriaMiB(const QByteArray& campo) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& linha : status.readAll().split('\n'))
        if (linha.startsWith(campo))
            return linha.mid(campo.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Writing "5" to clear_refs resets the process's peak resident size (VmHWM) to its current
// resident size. A later VmHWM reading then covers only what ran after the reset. If the file
// cannot be opened, nothing happens and the peak keeps its earlier value.
void ZerarPicoMemoria() {
    QFile limpar(QStringLiteral("/proc/self/clear_refs"));
    if (limpar.open(QIODevice::WriteOnly))
        limpar.write("5");
}

// A new database holding the stored guides of the collection, written in one transaction.
struct TGuiasColecao {
    // Declared before banco, so banco is destroyed first and the database is closed before the
    // temporary folder and its file are removed.
    QTemporaryDir pasta;
    TIbxUtils banco;

    // The schema is created first. Then every guide and worker line is inserted inside one
    // transaction scope, and the rows are committed only at Confirmar at the end.
    TGuiasColecao(int empresas, int vinculosPorEmpresa) {
        banco.DefinirCaminhoBanco(pasta.filePath(QStringLiteral("ZORV.FDB")));
        banco.DefinirUsuario(QStringLiteral("VASK_USER2004"));
        TCriadorBanco(banco).Criar();
        TEscopoTransacao transacao(banco);
        const QString guia = QStringLiteral(
            "INSERT INTO SFGTBG08_GUIA_TOTALIZADORA (CO_BARRAS, NU_TIPO_INSCRICAO_GUIA, NU_INSCRICAO_GUIA, "
            "NO_RAZAO_SOCIAL, DE_LOGRADOURO, NU_DDD, NU_TELEFONE, NU_CEP, NO_BAIRRO, NO_LOCALIDADE, "
            "SG_UF_GUIA_TOTALIZADORA, NU_FPAS_GUIA, NU_SIMPLES_GUIA, NU_CNAE_GUIA, DT_RECOLHIMENTO) VALUES "
            "(?, 1, ?, "
            "?, 'AVENIDA GOIAS 1000', 62, 32125566, 74005010, 'SETOR CENTRAL', 'GOIANIA', 'GO', 507, 1, "
            "4120400, ?)");
        const QString linha = QStringLiteral(
            "INSERT INTO SFGTBG09_GUIA_INDIVIDUAL (CO_BARRAS, NU_PIS_GUIA, DT_ADMISSAO_GUIA, "
            "NU_CATEGORIA_GUIA, "
            "NO_EMPREGADO, DT_OPCAO, DT_MOVIMENTACAO, CO_MOVIMENTACAO_GUIA, IC_AVISO_PREVIO, DT_NASCIMENTO, "
            "NU_CTPS, "
            "NU_SERIE_CTPS, NU_TIPO_INSO_TMDR_GUIA, NU_INSCRICAO_TMDR_GUIA, VR_REMUNERACAO_ANTERIOR_RSCSO, "
            "VR_REMUNERACAO_RESCISAO, VR_AVISO_PREVIO, VR_MULTA_RESCISORIA, VR_DEPOSITO_ANTERIOR_RESCISAO, "
            "VR_DEPOSITO_RESCISAO, VR_DEPOSITO_MULTA_RESCISORIA, VR_CNTRO_ANTERIOR_RESCISAO, "
            "VR_CNTRO_RESCISAO, "
            "VR_CNTRO_MULTA_RESCISORIA) VALUES (?, ?, ?, 1, ?, ?, ?, 'I1', 1, ?, 1234567, 123, 0, 0, ?, 500, "
            "0, "
            "?, ?, 40, ?, 6.17, 2.5, ?)");
        const QDate pagamento(2026, 3, 12);
        int i = 0;
        for (int e = 0; e < empresas; ++e) {
            // Employers are spaced 1000 apart: e = 0 gives 20000000000100, and e = 1 gives
            // 20000000001100.
            const qint64 inscricao = 20000000000100LL + e * 1000LL;
            // Amount, "0239", the due date and a payment identifier per employer.
            const QString resto = QStringLiteral("%1").arg(716810 + e, 11, 10, QChar(u'0')) +
                                  QStringLiteral("023920260312") + QStringLiteral("0716") +
                                  QStringLiteral("%1").arg(28800 + e, 5, 10, QChar(u'0')) +
                                  QStringLiteral("00000001");
            // resto has 11 + 12 + 4 + 5 + 8 = 40 digits, so "858", its modulus-11 check digit and
            // resto make a 44-digit code. The converted line is stored as CO_BARRAS and joins each
            // company guide to its worker lines.
            const QString codigo =
                QStringLiteral("858") +
                QString::number(TCodigoBarras::DigitoModulo11(QStringLiteral("858") + resto)) + resto;
            const QString linhaDigitavel = TCodigoBarras::LinhaDigitavel(codigo.left(44));
            banco.Execute(guia, {linhaDigitavel, inscricao, QStringLiteral("EMPRESA %1").arg(e),
                                 TValor::Data(pagamento)});
            // i runs across all employers, so it numbers the bonds 0 to empresas ×
            // vinculosPorEmpresa − 1 and each worker gets a unique PIS of 10000000000 + i.
            // Admission dates cycle over 1000 days, terminations over 38 days from 2 Feb 2026,
            // births over 5000 days, and pay from 1000 to 1096.
            for (int v = 0; v < vinculosPorEmpresa; ++v, ++i) {
                const TValor admissao = TValor::Data(QDate(2001, 3, 1).addDays(i % 1000));
                const double remuneracao = 1000.0 + i % 97;
                banco.Execute(linha, {linhaDigitavel, 10000000000LL + i, admissao,
                                      QStringLiteral("TRABALHADOR %1").arg(i), admissao,
                                      TValor::Data(QDate(2026, 2, 2).addDays(i % 38)),
                                      TValor::Data(QDate(1980, 1, 1).addDays(i % 5000)), remuneracao, 1138.76,
                                      remuneracao * 0.08, 455.5, 113.88});
            }
        }
        transacao.Confirmar();
    }
};

// The collection and its database are built once, before the timed loop, so only reading the
// guides and writing the PDFs is measured.
void ImprimirColecao(benchmark::State& estado) {
    const int empresas = static_cast<int>(estado.range(0));
    const int vinculosPorEmpresa = static_cast<int>(estado.range(1));
    TGuiasColecao colecao(empresas, vinculosPorEmpresa);
    // A fixed issue date and time keeps the printed header the same on every run.
    const TCabecalhoImpressao cabecalho =
        TCabecalhoImpressao::Do(colecao.banco, QDateTime(QDate(2026, 3, 12), QTime(9, 0)));
    const QString guias = colecao.pasta.filePath(QStringLiteral("guias.pdf"));
    const QString comprovantes = colecao.pasta.filePath(QStringLiteral("comprovantes.pdf"));
    double residenteAntes = 0;
    double picoExecucao = 0;
    int paginas = 0;
    bool sucesso = true;
    for (auto _ : estado) {
        residenteAntes = MemoriaMiB("VmRSS:");
        ZerarPicoMemoria();
        QString erro;
        const TDocumentoGuia documentoGuias(TRelGuiaEmpresa(colecao.banco).Guias(), cabecalho);
        // Gravar is written before && so it is still called after an earlier failure, while
        // sucesso keeps any earlier false.
        sucesso = TSaidaPdf::Gravar(documentoGuias, guias, erro) && sucesso;
        const TDocumentoComprovante documentoComprovantes(
            TRelComprovanteTrabalhador(colecao.banco).Comprovantes(), cabecalho);
        sucesso = TSaidaPdf::Gravar(documentoComprovantes, comprovantes, erro) && sucesso;
        paginas = documentoGuias.Paginas() + documentoComprovantes.Paginas();
        // Read after both files are written and while both documents are still alive, so the peak
        // covers the whole run.
        picoExecucao = MemoriaMiB("VmHWM:");
        if (!sucesso)
            std::fprintf(stderr, "%s\n", qPrintable(erro));
    }
    if (!sucesso)
        estado.SkipWithError("a PDF could not be written");
    // The counters hold the last iteration's figures. The file sizes come from the PDFs still in
    // the collection's folder.
    estado.counters["vinculos"] = empresas * vinculosPorEmpresa;
    estado.counters["paginas"] = paginas;
    estado.counters["guias_KiB"] = static_cast<double>(QFileInfo(guias).size()) / 1024.0;
    estado.counters["comprovantes_KiB"] = static_cast<double>(QFileInfo(comprovantes).size()) / 1024.0;
    estado.counters["residente_antes_MiB"] = residenteAntes;
    estado.counters["pico_execucao_MiB"] = picoExecucao;
}

} // namespace

// 20 × 50 = 1000 and 20 × 100 = 2000 bonds, so the memory figures of half and full size sit side
// by side. Each is run once, timed by wall clock.
BENCHMARK(ImprimirColecao)
    ->Args({20, 50})
    ->Args({20, 100})
    ->ArgNames({"empresas", "vinculos_por_empresa"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// Text needs the graphical application object; no display is needed.
int main(int argc, char** argv) {
    // Set before the application object is constructed, so Qt picks the offscreen platform and
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacao(argc, argv);
    // QGuiApplication takes argc by reference and may remove its own options first, so the
    // benchmark library parses only what remains.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
