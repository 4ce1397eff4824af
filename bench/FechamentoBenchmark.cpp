// The closing run of a collection of 10 000 participating bonds in two shapes: 20 employers of
// 500 bonds (a large company group) and 100 employers of 100 bonds (an accounting office). One
// run is one closing task (TTarefaFechamento) in test mode (SELECIONA_ARQUIVO_TELVIA=N, so the
// protocol comes from the clock): the calculation and saving of every bond, the 500-character
// records, the guides, the protocol with its lines, companies and workers, the file written and
// the commit. Terminations spread over February and March 2026 (on time and late through the
// demonstration indices); one bond in ten has three balance complements of kind 1.
//
// Each employer's guide identifier names its second; a run waits only when that identifier was
// already issued (here every employer shares digits 2 to 8 of the inscription, so each waits for
// the next second). The run's clock does not sleep: it counts the pauses and moves its time
// forward by them, so the wall time reported is the work alone and "segundos_pausa" says how long
// a real run standing in one second would wait on top of it. The clock starts at a fixed
// instant, so the file's bytes (SHA-256 on the error output) are the same on every run; a second
// SHA-256 leaves out the fields the guide identifiers enter (the bar code and its block digits of
// every record 10), so a change to when identifiers are issued shows as a change to the first
// figure alone.
// FecharRelogioReal closes on the system clock, so its wall time includes the real pauses: 100
// employers of distinct roots (none needed) and 20 branches of one root (counted).
// Also reported: the resident memory before the run, the peak resident memory of the run (VmHWM
// after a reset) and of the process (getrusage ru_maxrss), the statements per bond, and on the error output
// the statements that ran most often. Run: build-rel/bench/FechamentoBenchmark

#include "TAmbiente.h"
#include "TApresentadorContador.h"
#include "TApresentadorMensagem.h"
#include "TBancoContador.h"
#include "TConfiguracao.h"
#include "TConsultasSistema.h"
#include "TCriadorBanco.h"
#include "TEscopoTransacao.h"
#include "TIbxUtils.h"
#include "TIndicesDemonstracao.h"
#include "TInstalacao.h"
#include "TRelogio.h"
#include "TTarefaFechamento.h"
#include "TUtilitarios.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sys/resource.h>
#include <utility>
#include <vector>

namespace {

constexpr qint64 kResponsavel = 11222333000181LL;
const QDate kPagamento(2026, 3, 12);

// A figure of /proc/self/status in MiB: "VmHWM:" the peak resident memory since the last
// reset, "VmRSS:" the resident memory now.
double MemoriaMiB(const QByteArray& campo) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& linha : status.readAll().split('\n'))
        if (linha.startsWith(campo))
            return linha.mid(campo.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void ZerarPicoMemoria() {
    QFile limpar(QStringLiteral("/proc/self/clear_refs"));
    if (limpar.open(QIODevice::WriteOnly))
        limpar.write("5");
}

// The file without what the guide identifiers enter: the bar code (positions 217-260) and its
// block digits (285-288) of each record 10 are blanked.
QByteArray SemIdentificadoresGuia(QByteArray dados) {
    constexpr qsizetype kRegistro = 502; // 500 characters and CR LF
    for (qsizetype inicio = 0; inicio + kRegistro <= dados.size(); inicio += kRegistro) {
        if (dados.mid(inicio, 2) != "10")
            continue;
        dados.replace(inicio + 216, 44, QByteArray(44, ' '));
        dados.replace(inicio + 284, 4, QByteArray(4, ' '));
    }
    return dados;
}

// Peak resident memory of the whole process (creation of the register included), in MiB.
double PicoMemoriaProcessoMiB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

// A clock that stands at a fixed instant and moves only by the pauses asked for; a pause costs
// nothing but is counted. With the file identifier taken from it too, every run of the same
// collection writes the same bytes (the fingerprint printed lets a change to the closing code
// be checked against the previous code).
class TRelogioSemPausa : public TRelogio {
public:
    QDateTime Agora() const override { return kInicio.addMSecs(m_Esperado); }
    void Esperar(int milissegundos) override {
        m_Esperado += milissegundos;
        ++m_Pausas;
    }
    qint64 Esperado() const { return m_Esperado; }
    int Pausas() const { return m_Pausas; }

private:
    static inline const QDateTime kInicio{QDate(2026, 3, 12), QTime(8, 0)};
    qint64 m_Esperado = 0;
    int m_Pausas = 0;
};

// A new installation with the demonstration indices and the collection, every row written with
// one prepared statement per table in one transaction.
struct TColecao {
    QTemporaryDir pasta;
    TIbxUtils banco;

    // Employer e's inscription is 20000000000100 + e * passo: a step of 1000 keeps every employer
    // under one company root (digits 2 to 8), a step of 10^6 gives each a root of its own.
    TColecao(int empresas, int vinculosPorEmpresa, qint64 passo = 1000) {
        QDir().mkpath(pasta.filePath(QStringLiteral("VASK/BD")));
        banco.DefinirCaminhoBanco(pasta.filePath(QStringLiteral("VASK/BD/ZORV.FDB")));
        banco.DefinirUsuario(QStringLiteral("VASK_USER2004"));
        TCriadorBanco(banco).Criar();
        if (!TIndicesDemonstracao(banco).Preencher(QDate(2026, 3, 1)))
            throw std::runtime_error("demonstration indices");
        Registrar(empresas, vinculosPorEmpresa, passo);
        TAmbiente::Instancia().RecarregarDatas(banco);
    }

    void Registrar(int empresas, int vinculosPorEmpresa, qint64 passo) {
        TEscopoTransacao transacao(banco);
        const QString empresa = QStringLiteral(
            "INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, DE_LOGRADOURO, "
            "NO_BAIRRO, NO_LOCALIDADE, NU_CEP, SG_UF, NU_DDD, NU_TELEFONE, NU_SIMPLES, NU_IBGE, NU_INSS, "
            "IC_ESTADO_EMPRESA) VALUES (1, ?, ?, 'AVENIDA GOIAS 1000', 'SETOR CENTRAL', 'GOIANIA', 74005010, "
            "'GO', 62, 32125566, 1, 4120400, 507, ?)");
        const QString empregado =
            QStringLiteral("INSERT INTO SFGTBG03_EMPREGADO (NU_PIS, NO_EMPREGADO, NU_GRAU_INSTRUCAO, "
                           "NU_CTPS, NU_SERIE_CTPS, "
                           "IC_SEXO, DT_NASCIMENTO) VALUES (?, ?, 7, 1234567, 123, 2, ?)");
        const QString vinculo = QStringLiteral(
            "INSERT INTO SFGTBG04_VINCULO_EMPREGATICIO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
            "NU_CATEGORIA, DT_ADMISSAO_VINCULO, DT_OPCAO, DT_MOVIMENTACAO_VINCULO, CO_MOVIMENTACAO, "
            "IC_AVISO_PREVIO, CO_CBO, CO_SAQUE, QT_HORAS_TRBS_SMNA, IC_REPOSICAO_VAGAS, NU_TIPO_INSO_TMDR, "
            "NU_INSCRICAO_TMDR, IC_ESTADO_MOVIMENTO, IC_VALIDACAO_VINCULO) "
            "VALUES (1, ?, ?, 1, ?, ?, ?, 'I1', ?, '07150', '01', 44, 'N', 0, 0, 1, 'N')");
        const QString rescisao = QStringLiteral(
            "INSERT INTO SFGTBG06_INFORMACAO_RESCISAO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
            "NU_CATEGORIA, DT_ADMISSAO_VINCULO, VR_REMUNERACAO_ANTERIOR_RSCSO, VR_REMUNERACAO_RESCISAO, "
            "VR_AVISO_PREVIO, VR_SALDO_RESCISORIO, IC_ORIGEM_SALDO_RESCISORIO, IC_TIPO_PNSO_ALMNA) "
            "VALUES (1, ?, ?, 1, ?, ?, ?, ?, ?, ?, 'N')");
        const QString complemento = QStringLiteral(
            "INSERT INTO SFGTBG07_COMPLEMENTO_SALDO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, NU_CATEGORIA, "
            "DT_ADMISSAO_VINCULO, NU_COMPLEMENTO, AA_COMPETENCIA, MM_COMPETENCIA, VR_REMUNERACAO, "
            "VR_DEPOSITO) "
            "VALUES (1, ?, ?, 1, ?, 1, ?, ?, 125, ?)");
        banco.Execute(
            QStringLiteral(
                "INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, "
                "DE_LOGRADOURO, NO_BAIRRO, NO_LOCALIDADE, NU_CEP, SG_UF, NU_DDD, NU_TELEFONE, NO_CONTATO, "
                "CO_ENDERECO_VIRTUAL_CONTATO, IC_ESTADO_EMPRESA) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                "'R')"),
            {kResponsavel, QStringLiteral("ESCRITORIO CONTABIL CENTRAL LTDA"), QStringLiteral("SCS QUADRA 2"),
             QStringLiteral("ASA SUL"), QStringLiteral("BRASILIA"), 70302000, QStringLiteral("DF"), 61,
             33224455, QStringLiteral("JOAO DA SILVA"), QStringLiteral("contato@contabil.com.br")});
        banco.Execute(QStringLiteral("INSERT INTO SFGTBG01_ABERTURA_RECOLHIMENTO (NU_TIPO_INSO_EMPRA, "
                                     "NU_INSCRICAO, DT_PAGAMENTO) VALUES (1, ?, ?)"),
                      {kResponsavel, TValor::Data(kPagamento)});
        int i = 0;
        for (int e = 0; e < empresas; ++e) {
            const qint64 inscricao = 20000000000100LL + e * passo;
            banco.Execute(empresa, {inscricao, QStringLiteral("EMPRESA %1").arg(e), QStringLiteral("E")});
            for (int v = 0; v < vinculosPorEmpresa; ++v, ++i) {
                const qint64 pis = 10000000000LL + i;
                const TValor admissao = TValor::Data(QDate(2001, 3, 1).addDays(i % 1000));
                const QDate demissao = QDate(2026, 2, 2).addDays(i % 38);
                const int aviso = 1 + i % 3;
                const double saldo = i % 2 == 0 ? 2000.0 + i : 0.0;
                banco.Execute(empregado, {pis, QStringLiteral("TRABALHADOR %1").arg(i),
                                          TValor::Data(QDate(1980, 1, 1).addDays(i % 5000))});
                banco.Execute(vinculo, {inscricao, pis, admissao, admissao, TValor::Data(demissao), aviso});
                banco.Execute(rescisao, {inscricao, pis, admissao, 1000.0 + i % 97, 500.0 + i % 13,
                                         aviso == 2 ? 1500.0 : 0.0, saldo,
                                         saldo > 0 ? QStringLiteral("E") : QStringLiteral("N")});
                if (i % 10 == 0)
                    for (int m = 1; m <= 3; ++m)
                        banco.Execute(complemento, {inscricao, pis, admissao, 2025, m, 10.0 + m / 100.0});
            }
        }
        transacao.Confirmar();
    }
};

// The statements that ran most often, on the error output.
void MostrarMaisFrequentes(const TBancoContador& contador, int quantos) {
    std::vector<std::pair<int, QString>> lista;
    for (auto it = contador.textos.cbegin(); it != contador.textos.cend(); ++it)
        lista.emplace_back(it.value(), it.key());
    std::sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (int i = 0; i < quantos && i < static_cast<int>(lista.size()); ++i)
        std::fprintf(stderr, "%8d  %s\n", lista[static_cast<size_t>(i)].first,
                     qPrintable(lista[static_cast<size_t>(i)].second.left(160)));
}

void FecharColecao(benchmark::State& estado) {
    const int empresas = static_cast<int>(estado.range(0));
    const int vinculosPorEmpresa = static_cast<int>(estado.range(1));
    TColecao colecao(empresas, vinculosPorEmpresa);
    TBancoContador contador(colecao.banco);
    TApresentadorContador apresentador;
    TUtilitarios utilitarios;
    utilitarios.DefinirBanco(&contador);
    utilitarios.DefinirApresentador(&apresentador);
    const TConfiguracao configuracao = TConfiguracao::DeLinhas(
        {QStringLiteral("SELECIONA_ARQUIVO_TELVIA=N"), QStringLiteral("GRAVA_ARQUIVO=S")});
    const TInstalacao instalacao(colecao.pasta.path());

    bool sucesso = false;
    int pausas = 0;
    qint64 esperado = 0;
    qsizetype linhas = 0;
    QByteArray impressao;
    QByteArray impressaoSemGuias;
    double picoExecucao = 0;
    double residenteAntes = 0;
    for (auto _ : estado) {
        TRelogioSemPausa relogio;
        TProgressoTarefa progresso;
        TTarefaFechamento tarefa(&contador, utilitarios, configuracao, instalacao, relogio);
        TEmissaoIdentificadorGuia emissao;
        tarefa.Arquivo().DefinirEmissao(emissao);
        tarefa.Arquivo().DefinirIdentificador([&relogio](const QString& texto) {
            return TConsultasSistema::MontarIdentificador(relogio.Agora(), texto);
        });
        residenteAntes = MemoriaMiB("VmRSS:");
        ZerarPicoMemoria();
        sucesso = tarefa.Executar(progresso);
        picoExecucao = MemoriaMiB("VmHWM:");
        pausas = relogio.Pausas();
        esperado = relogio.Esperado();
        // With GRAVA_ARQUIVO=S the file written is kept in a dated folder once the run ends.
        const QString guardado = tarefa.Arquivo().ArquivoGuardado();
        QFile arquivo(guardado.isEmpty() ? tarefa.Arquivo().Arquivo() : guardado);
        if (arquivo.open(QIODevice::ReadOnly)) {
            const QByteArray dados = arquivo.readAll();
            linhas = dados.count('\n');
            impressao = QCryptographicHash::hash(dados, QCryptographicHash::Sha256).toHex();
            impressaoSemGuias =
                QCryptographicHash::hash(SemIdentificadoresGuia(dados), QCryptographicHash::Sha256).toHex();
        }
        if (!sucesso)
            std::fprintf(stderr, "closing failed: %s\n", qPrintable(tarefa.Mensagem()));
    }
    if (!sucesso)
        estado.SkipWithError("the closing did not succeed");
    const int vinculos = empresas * vinculosPorEmpresa;
    estado.counters["vinculos"] = vinculos;
    estado.counters["empresas"] = empresas;
    estado.counters["linhas_arquivo"] = static_cast<double>(linhas);
    estado.counters["pausas"] = pausas;
    estado.counters["segundos_pausa"] = static_cast<double>(esperado) / 1000.0;
    estado.counters["residente_antes_MiB"] = residenteAntes;
    estado.counters["pico_execucao_MiB"] = picoExecucao;
    estado.counters["pico_processo_MiB"] = PicoMemoriaProcessoMiB();
    estado.counters["consultas_por_vinculo"] = static_cast<double>(contador.consultas) / vinculos;
    estado.counters["comandos_por_vinculo"] = static_cast<double>(contador.comandos) / vinculos;
    estado.counters["mensagens"] = apresentador.dialogos;
    std::fprintf(stderr, "%d x %d: pauses: %d (%.3f s); file SHA-256 %s; without the guide bar codes %s\n",
                 empresas, vinculosPorEmpresa, pausas, static_cast<double>(esperado) / 1000.0,
                 impressao.constData(), impressaoSemGuias.constData());
    MostrarMaisFrequentes(contador, 12);
}

// The system clock, counting the pauses it makes.
class TRelogioContador : public TRelogio {
public:
    void Esperar(int milissegundos) override {
        m_Esperado += milissegundos;
        ++m_Pausas;
        TRelogio::Esperar(milissegundos);
    }
    qint64 Esperado() const { return m_Esperado; }
    int Pausas() const { return m_Pausas; }

private:
    qint64 m_Esperado = 0;
    int m_Pausas = 0;
};

// Closings on the system clock, so the wall time includes every pause a real run makes (the
// file's bytes then depend on the time of day): an accounting office (employers of distinct
// roots, no pause needed) and the branches of one company root (a pause whenever two branches
// complete within one second, only until the next second begins).
void FecharRelogioReal(benchmark::State& estado) {
    const int empresas = static_cast<int>(estado.range(0));
    const int vinculosPorEmpresa = static_cast<int>(estado.range(1));
    const bool umaRaiz = estado.range(2) != 0;
    TColecao colecao(empresas, vinculosPorEmpresa, umaRaiz ? 1000 : 1000000);
    TApresentadorContador apresentador;
    TUtilitarios utilitarios;
    utilitarios.DefinirBanco(&colecao.banco);
    utilitarios.DefinirApresentador(&apresentador);
    const TConfiguracao configuracao = TConfiguracao::DeLinhas(
        {QStringLiteral("SELECIONA_ARQUIVO_TELVIA=N"), QStringLiteral("GRAVA_ARQUIVO=S")});
    const TInstalacao instalacao(colecao.pasta.path());
    bool sucesso = false;
    int pausas = 0;
    qint64 esperado = 0;
    for (auto _ : estado) {
        TRelogioContador relogio;
        TProgressoTarefa progresso;
        TEmissaoIdentificadorGuia emissao;
        TTarefaFechamento tarefa(&colecao.banco, utilitarios, configuracao, instalacao, relogio);
        tarefa.Arquivo().DefinirEmissao(emissao);
        sucesso = tarefa.Executar(progresso);
        pausas = relogio.Pausas();
        esperado = relogio.Esperado();
        if (!sucesso)
            std::fprintf(stderr, "closing failed: %s\n", qPrintable(tarefa.Mensagem()));
    }
    if (!sucesso)
        estado.SkipWithError("the closing did not succeed");
    estado.counters["vinculos"] = empresas * vinculosPorEmpresa;
    estado.counters["empresas"] = empresas;
    estado.counters["pausas"] = pausas;
    estado.counters["segundos_pausa"] = static_cast<double>(esperado) / 1000.0;
}

} // namespace

BENCHMARK(FecharRelogioReal)
    ->Args({100, 100, 0})
    ->Args({20, 500, 1})
    ->ArgNames({"empresas", "vinculos_por_empresa", "uma_raiz"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

BENCHMARK(FecharColecao)
    ->Args({20, 500})
    ->Args({100, 100})
    ->ArgNames({"empresas", "vinculos_por_empresa"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

BENCHMARK_MAIN();
