#include "TSimulacao.h"

#include "TCalculo.h"
#include "TDetalhesRecolhimento.h"
#include "TFixturaMovimento.h"
#include "TRescisao.h"
#include "TResponsavel.h"
#include "TSaldoRescisorioMinimo.h"
#include "TValidacaoMovimento.h"
#include "TVinculo.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using F = TFixturaMovimento;
const QDate kPagamento(2026, 3, 12);
// Terminations the day before the payment date: every part is on time, so the amounts need only
// the working-day calendar (8 % deposit; the "I1" fine 40 % + 10 % contribution on the deposits).
const QDate kDemissao(2026, 3, 11);

TDateTime Dia(const QDate& data) {
    return TDataHora::DeData(data);
}

// Two companies and three participating bonds: Ana (1500.00) and Bruno (1000.00) in company A,
// Carla (2000.00) in company B.
class TSimulacaoTest : public ::testing::Test {
public:
    TSimulacaoTest() {
        std::vector<QDate> dias;
        for (QDate dia(2026, 1, 1); dia <= QDate(2026, 5, 31); dia = dia.addDays(1))
            if (dia.dayOfWeek() <= 5)
                dias.push_back(dia);
        f.DiasUteis(dias);
        f.Recolhimentos(QDate(2026, 3, 1), {kPagamento});
        f.Empresa(F::kEmpresaA, "EMPRESA A");
        f.Empresa(F::kEmpresaB, "EMPRESA B");
        f.Vinculo(F::kEmpresaA, F::kAna, "ANA", 1, kDemissao);
        f.Vinculo(F::kEmpresaA, F::kBruno, "BRUNO", 1, kDemissao);
        f.Vinculo(F::kEmpresaB, F::kCarla, "CARLA", 1, kDemissao);
        Rescisao(F::kEmpresaA, F::kBruno, "VR_REMUNERACAO_RESCISAO = 1000", {});
        Rescisao(F::kEmpresaB, F::kCarla, "VR_REMUNERACAO_RESCISAO = 2000", {});
        f.Abertura(kPagamento);
    }
    ~TSimulacaoTest() override { f.Banco().Execute("DELETE FROM SFGTBT15_DIA_UTIL"); }

    void Rescisao(qint64 inscricao, qint64 pis, const QString& atribuicoes, const TParametros& parametros) {
        f.Alterar("SFGTBG06_INFORMACAO_RESCISAO", atribuicoes, parametros, inscricao, pis);
    }
    void Vinculo(qint64 inscricao, qint64 pis, const QString& atribuicoes, const TParametros& parametros) {
        f.Alterar("SFGTBG04_VINCULO_EMPREGATICIO", atribuicoes, parametros, inscricao, pis);
    }
    TResultadoSimulacao Simular(TEscopoSimulacao escopo = TEscopoSimulacao::Todos, qint64 inscricao = 0,
                                qint64 pis = 0) {
        f.Construir();
        f.Gravador().Limpar();
        return simulacao.SimularMovimento(escopo, inscricao > 0 ? 1 : 0,
                                          pis > 0 ? Dia(F::kAdmissao) : NullDate, pis > 0 ? 1 : 0, pis,
                                          inscricao);
    }
    // (inscription, total) of the company rows.
    std::vector<std::pair<qint64, double>> Empresas() const {
        std::vector<std::pair<qint64, double>> linhas;
        for (const auto& e : simulacao.Empresas())
            linhas.emplace_back(e.inscricao, e.total);
        return linhas;
    }
    // (PIS, total) of the worker rows.
    std::vector<std::pair<qint64, double>> Trabalhadores() const {
        std::vector<std::pair<qint64, double>> linhas;
        for (const auto& t : simulacao.Trabalhadores())
            linhas.emplace_back(t.pis, t.total);
        return linhas;
    }

    TFixturaMovimento f;
    TSimulacao simulacao{f.Banco(), f.Arvore(), f.Ambiente(), f.Utilitarios()};
};

using Linhas = std::vector<std::pair<qint64, double>>;
using Inconsistencias = std::vector<std::pair<int, qint64>>;
using Codigos = std::vector<std::string>;

} // namespace

// Ana: 120.00 + fine 48.00 + contribution 12.00 = 180.00; Bruno: 80.00 + 32.00 + 8.00 = 120.00;
// Carla: 160.00 + 64.00 + 16.00 = 240.00.
TEST_F(TSimulacaoTest, ColecaoComVinculoReprovado) {
    // An inconsistency of an earlier closing check is gone after the run.
    f.Banco().Execute(
        "INSERT INTO SFGTBG18_INCONSISTENCIA_ARQUIVO (NU_INCONSISTENCIA, NU_ARQUIVO, NU_MENSAGEM) "
        "VALUES (GEN_ID(GEN_SFGTBG18_ARQUIVO_ID, 1), 3, 62)");
    // Carla declares nothing: the eligibility check refuses her (0225).
    Rescisao(F::kEmpresaB, F::kCarla, "VR_REMUNERACAO_RESCISAO = 0", {});

    EXPECT_EQ(Simular(), TResultadoSimulacao::Inconsistente);
    EXPECT_EQ(Empresas(), (Linhas{{F::kEmpresaA, 300.0}, {F::kEmpresaB, 0.0}}));
    EXPECT_EQ(Trabalhadores(), (Linhas{{F::kAna, 180.0}, {F::kBruno, 120.0}}));
    EXPECT_EQ(f.Inconsistencias(), (Inconsistencias{{225, F::kCarla}}));
    EXPECT_EQ(simulacao.NosInconsistentes(), QList<int>{f.No(F::kEmpresaB, F::kCarla)});
    EXPECT_EQ(f.Codigos(), Codigos{"FE0368"});
    EXPECT_TRUE(f.Registro(F::kEmpresaB, F::kCarla).inconsistente) << "the tree marks the failing bond";
    EXPECT_FALSE(f.Registro(F::kEmpresaA, F::kAna).inconsistente);

    const TLinhaEmpresaSimulacao& empresa = simulacao.Empresas().front();
    EXPECT_EQ(empresa.razaoSocial, "EMPRESA A");
    EXPECT_EQ(empresa.dataPagamento, Dia(kPagamento));
    const TLinhaTrabalhadorSimulacao& ana = simulacao.Trabalhadores().front();
    EXPECT_EQ(ana.nome, "ANA");
    EXPECT_EQ(ana.dataMovimentacao, Dia(kDemissao));
    EXPECT_EQ(ana.remuneracao407, 1500.0);
    EXPECT_EQ(ana.remuneracao406 + ana.remuneracao408 + ana.remuneracao400, 0.0);

    // Carla fixed: the rows are listed, the previous inconsistency is gone, nothing is shown.
    Rescisao(F::kEmpresaB, F::kCarla, "VR_REMUNERACAO_RESCISAO = 2000", {});
    EXPECT_EQ(Simular(), TResultadoSimulacao::Listada);
    EXPECT_EQ(Empresas(), (Linhas{{F::kEmpresaA, 300.0}, {F::kEmpresaB, 240.0}}));
    EXPECT_EQ(Trabalhadores(), (Linhas{{F::kAna, 180.0}, {F::kBruno, 120.0}, {F::kCarla, 240.0}}));
    EXPECT_TRUE(f.Inconsistencias().empty());
    EXPECT_TRUE(simulacao.NosInconsistentes().isEmpty());
    EXPECT_TRUE(f.Codigos().empty());
    EXPECT_EQ(simulacao.TrabalhadoresDaEmpresa(F::kEmpresaA).size(), 2u);
    // A run over the tree that still shows the earlier mark clears it.
    f.Arvore().DefinirInconsistente(1, F::kEmpresaB, F::kCarla, 1, Dia(F::kAdmissao), true);
    EXPECT_EQ(simulacao.SimularMovimento(TEscopoSimulacao::Todos), TResultadoSimulacao::Listada);
    EXPECT_FALSE(f.Registro(F::kEmpresaB, F::kCarla).inconsistente);
    // Nothing was saved and no bond changed state.
    EXPECT_EQ(f.Banco()
                  .Query("SELECT COUNT(*) FROM SFGTBG06_INFORMACAO_RESCISAO WHERE VR_DEPOSITO_RESCISAO > 0")
                  ->Valor(0)
                  .AsInteger(),
              0);
    EXPECT_EQ(f.EstadoGravado(F::kEmpresaB, F::kCarla), 1);
}

// The scope of a run and the runs that end before listing.
TEST_F(TSimulacaoTest, EscoposEFinsAntecipados) {
    struct TCaso {
        const char* nome;
        std::function<void(TSimulacaoTest&)> preparar;
        TEscopoSimulacao escopo;
        qint64 inscricao;
        qint64 pis;
        TResultadoSimulacao resultado;
        Linhas empresas;
        Linhas trabalhadores;
        Codigos codigos;
    };
    const auto estado = [](qint64 inscricao, qint64 pis, int valor) {
        return [=](TSimulacaoTest& t) { t.Vinculo(inscricao, pis, "IC_ESTADO_MOVIMENTO = ?", {valor}); };
    };
    const std::vector<TCaso> casos = {
        {"empresa",
         [](auto&) {},
         TEscopoSimulacao::Empresa,
         F::kEmpresaB,
         0,
         TResultadoSimulacao::Listada,
         {{F::kEmpresaB, 240.0}},
         {{F::kCarla, 240.0}},
         {}},
        {"vínculo",
         [](auto&) {},
         TEscopoSimulacao::Vinculo,
         F::kEmpresaA,
         F::kBruno,
         TResultadoSimulacao::Listada,
         {{F::kEmpresaA, 120.0}},
         {{F::kBruno, 120.0}},
         {}},
        {"vínculo fora do movimento",
         estado(F::kEmpresaA, F::kBruno, 0),
         TEscopoSimulacao::Vinculo,
         F::kEmpresaA,
         F::kBruno,
         TResultadoSimulacao::SemParticipantes,
         {},
         {},
         {"FE0108"}},
        {"empresa fora do movimento",
         estado(F::kEmpresaB, F::kCarla, 0),
         TEscopoSimulacao::Empresa,
         F::kEmpresaB,
         0,
         TResultadoSimulacao::SemParticipantes,
         {},
         {},
         {"FE0108"}},
        {"ninguém participa",
         [](auto& t) {
             t.f.Banco().Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 0");
         },
         TEscopoSimulacao::Todos,
         0,
         0,
         TResultadoSimulacao::SemParticipantes,
         {},
         {},
         {"FE0108"}},
        // Without an opening every bond is skipped with FE0062; the first bond's company is listed.
        {"sem data de recolhimento",
         [](auto& t) { t.f.Abertura(QDate()); },
         TEscopoSimulacao::Todos,
         0,
         0,
         TResultadoSimulacao::Listada,
         {{F::kEmpresaA, 0.0}},
         {},
         {"FE0062", "FE0062", "FE0062"}},
        // The tree shows the bond taking part but the database no longer does: nothing is loaded.
        {"lista vazia",
         [](auto&) {},
         TEscopoSimulacao::Empresa,
         F::kEmpresaB,
         0,
         TResultadoSimulacao::Vazia,
         {},
         {},
         {"FE0238"}},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        f.Banco().Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 1");
        f.Abertura(kPagamento);
        f.Banco().Execute("INSERT INTO SFGTBG18_INCONSISTENCIA_ARQUIVO (NU_INCONSISTENCIA, NU_ARQUIVO, "
                          "NU_MENSAGEM) VALUES (GEN_ID(GEN_SFGTBG18_ARQUIVO_ID, 1), 3, 62)");
        caso.preparar(*this);
        f.Construir();
        if (std::string(caso.nome) == "lista vazia")
            Vinculo(F::kEmpresaB, F::kCarla, "IC_ESTADO_MOVIMENTO = 0", {});
        f.Gravador().Limpar();
        const TResultadoSimulacao resultado = simulacao.SimularMovimento(
            caso.escopo, caso.inscricao > 0 ? 1 : 0, caso.pis > 0 ? Dia(F::kAdmissao) : NullDate,
            caso.pis > 0 ? 1 : 0, caso.pis, caso.inscricao);
        EXPECT_EQ(resultado, caso.resultado);
        EXPECT_EQ(Empresas(), caso.empresas);
        EXPECT_EQ(Trabalhadores(), caso.trabalhadores);
        EXPECT_EQ(f.Codigos(), caso.codigos);
        // The deletion of the closing inconsistencies comes first, whatever the end.
        EXPECT_TRUE(f.Inconsistencias().empty());
    }
}

// A fine base below the category's minimum is recorded (449) and still listed and counted; a
// base equal to the minimum passes. The minimum in force is the latest competence not after the
// termination month, whatever order the rows were stored in.
TEST_F(TSimulacaoTest, SaldoMinimoDaCategoria) {
    f.Banco().Execute("DELETE FROM SFGTBT14_ALIQUOTA_CALCULO_DPSTO WHERE NU_CATEGORIA = 1");
    const auto taxa = [&](int ano, int mes, double minimo) {
        f.Banco().Execute(
            "INSERT INTO SFGTBT14_ALIQUOTA_CALCULO_DPSTO (NU_CATEGORIA, AA_COMPETENCIA_ALIQUOTA, "
            "MM_COMPETENCIA_ALIQUOTA, PC_ALIQUOTA, VR_REMUNERACAO_MINIMA, "
            "VR_SALDO_RESCISORIO_MINIMO) VALUES (1, ?, ?, 8, 0, ?)",
            {ano, mes, minimo});
    };
    taxa(2026, 4, 1000.00); // not yet in force
    taxa(1967, 1, 0.00);
    taxa(2026, 3, 120.00);
    taxa(2025, 1, 50.00);

    TSaldoRescisorioMinimo minimo(f.Banco());
    EXPECT_EQ(minimo.Minimo(1, Dia(QDate(2026, 3, 31))), 120.00);
    EXPECT_EQ(minimo.Minimo(1, Dia(QDate(2026, 2, 28))), 50.00);
    EXPECT_EQ(minimo.Minimo(1, Dia(QDate(1966, 12, 31))), 0.00);
    EXPECT_EQ(minimo.Minimo(99, Dia(QDate(2026, 3, 31))), 0.00);
    EXPECT_FALSE(minimo.AbaixoDoMinimo(1, Dia(kDemissao), 0.0));

    EXPECT_EQ(Simular(), TResultadoSimulacao::Inconsistente);
    // Ana's fine base is 120.00 (= minimum), Bruno's 80.00 (below).
    EXPECT_EQ(f.Inconsistencias(), (Inconsistencias{{449, F::kBruno}}));
    EXPECT_EQ(Trabalhadores(), (Linhas{{F::kAna, 180.0}, {F::kBruno, 120.0}, {F::kCarla, 240.0}}));
    EXPECT_EQ(Empresas(), (Linhas{{F::kEmpresaA, 300.0}, {F::kEmpresaB, 240.0}}));
    EXPECT_EQ(simulacao.NosInconsistentes(), QList<int>{f.No(F::kEmpresaA, F::kBruno)});
    EXPECT_EQ(f.Codigos(), Codigos{"FE0368"});
}

// A calculation that fails with a total of zero or more is rejected as the closing rejects it
// (422, and the missing index's own 372 when the JAM row is missing); a negative total stops the
// run with FE0372.
TEST_F(TSimulacaoTest, CalculoQueFalha) {
    // Bruno dismissed in February: his termination month is late and no guide index exists.
    Vinculo(F::kEmpresaA, F::kBruno, "DT_MOVIMENTACAO_VINCULO = ?", {TValor::Data(QDate(2026, 2, 20))});
    EXPECT_EQ(Simular(), TResultadoSimulacao::Inconsistente);
    EXPECT_EQ(f.Inconsistencias(), (Inconsistencias{{422, F::kBruno}}));
    EXPECT_EQ(Trabalhadores(), (Linhas{{F::kAna, 180.0}, {F::kCarla, 240.0}}));
    EXPECT_EQ(Empresas(), (Linhas{{F::kEmpresaA, 180.0}, {F::kEmpresaB, 240.0}}));

    // Ana's previous month is negative (-500.00, late through the pro-rata index): 475 and a
    // negative total. The run stops at her, before any company row.
    Rescisao(F::kEmpresaA, F::kAna, "VR_REMUNERACAO_ANTERIOR_RSCSO = -500", {});
    EXPECT_EQ(Simular(), TResultadoSimulacao::TotalNegativo);
    EXPECT_EQ(f.Codigos(), Codigos{"FE0372"});
    EXPECT_TRUE(Empresas().empty());
    EXPECT_TRUE(Trabalhadores().empty());
}

// A bond whose bank balance misses its JAM row is listed (the balance goes uncorrected) with
// one 372; the details shown afterwards calculate it again and record nothing more.
TEST_F(TSimulacaoTest, IndiceAusenteRegistradoUmaVez) {
    Rescisao(F::kEmpresaA, F::kAna, "VR_SALDO_RESCISORIO = 3000, IC_ORIGEM_SALDO_RESCISORIO = 'C'", {});
    f.Conta(F::kEmpresaA, F::kAna, 1, 1, 3000, kPagamento);
    f.Alterar("SFGTBG10_CONTA_EMPREGADO_FGTS", "DT_CREDITO_JUROS = ?", {TValor::Data(QDate(2026, 1, 10))},
              F::kEmpresaA, F::kAna);

    EXPECT_EQ(Simular(), TResultadoSimulacao::Listada);
    ASSERT_EQ(Trabalhadores().size(), 3u);
    EXPECT_EQ(f.Inconsistencias(), (Inconsistencias{{372, F::kAna}}));

    TDetalhesRecolhimento detalhes(f.Banco(), f.Ambiente(), f.Utilitarios());
    for (const TLinhaTrabalhadorSimulacao& linha : simulacao.Trabalhadores()) {
        TVinculo vinculo(&f.Banco());
        ASSERT_TRUE(vinculo.ConsultarVinculo(linha.Chave()));
        EXPECT_TRUE(detalhes.Preencher(vinculo));
    }
    EXPECT_EQ(f.Inconsistencias(), (Inconsistencias{{372, F::kAna}}));
}

// The details of a worker are the calculation's four parts, with the totals and the texts of
// the company and the worker; a failed calculation shows its six-digit code and keeps the
// figures of the previous fill.
TEST_F(TSimulacaoTest, DetalhesDoTrabalhador) {
    Rescisao(F::kEmpresaA, F::kAna,
             "VR_REMUNERACAO_ANTERIOR_RSCSO = 1234.56, VR_SALDO_RESCISORIO = 3000, "
             "IC_ORIGEM_SALDO_RESCISORIO = 'E'",
             {});
    f.Construir();
    TVinculo ana(&f.Banco());
    ASSERT_TRUE(ana.ConsultarVinculo({1, F::kEmpresaA, F::kAna, 1, Dia(F::kAdmissao)}));
    TCalculo calculo(&f.Banco());
    ASSERT_TRUE(calculo.Calcular(ana));

    TDetalhesRecolhimento detalhes(f.Banco(), f.Ambiente(), f.Utilitarios());
    ASSERT_TRUE(detalhes.Preencher(ana));
    const TFigurasDetalhes& figuras = detalhes.Figuras();
    const double bases[4] = {1234.56, 1500.00, 0.00, calculo.BaseMulta()};
    double soma = 0;
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TParcelaCalculo& parcela = calculo.ParcelaCalculada(static_cast<TCalculo::Parcela>(i));
        const TParteDetalhes& parte = figuras.partes[i];
        EXPECT_EQ(parte.base, bases[i]);
        EXPECT_EQ(parte.deposito, parcela.deposito);
        EXPECT_EQ(parte.jam, parcela.jam);
        EXPECT_EQ(parte.multa, parcela.multa);
        EXPECT_EQ(parte.contribuicao, parcela.contribuicao);
        EXPECT_EQ(parte.multaContribuicao, parcela.multaContribuicao);
        EXPECT_EQ(parte.dataDevida, parcela.dataDevida);
        soma += parte.deposito + parte.jam;
    }
    // Previous month late (pro-rata index, a month behind the edital): 98.76 deposit, a fine.
    EXPECT_EQ(figuras.partes[0].deposito, 98.76);
    EXPECT_GT(figuras.partes[0].multa, 0.0);
    EXPECT_EQ(figuras.partes[2].dataDevida, NullDate);
    EXPECT_EQ(figuras.partes[3].titulo, "Multa Rescisória");
    EXPECT_EQ(figuras.partes[3].rotuloBase, "Saldo Base p/ Fins Rescisório:");
    EXPECT_NEAR(figuras.totalTrabalhador, soma, 0.001);
    EXPECT_EQ(figuras.totalRecolher, calculo.Total());
    EXPECT_EQ(figuras.empresa, "33.444.555/0001-72 - EMPRESA A");
    EXPECT_EQ(figuras.pis, "100.00000.00-1");
    EXPECT_EQ(figuras.nome, "ANA");
    EXPECT_EQ(figuras.movimentacao, "11/03/2026 - I1");
    EXPECT_EQ(figuras.avisoPrevio, "1 - Trabalhado");
    EXPECT_EQ(figuras.dataPagamento, Dia(kPagamento));
    EXPECT_TRUE(f.Gravador().Dialogos().empty());

    // Bruno late without a guide index: 372 with the pro-rata window, figures kept.
    Vinculo(F::kEmpresaA, F::kBruno, "DT_MOVIMENTACAO_VINCULO = ?", {TValor::Data(QDate(2026, 2, 20))});
    TVinculo bruno(&f.Banco());
    ASSERT_TRUE(bruno.ConsultarVinculo({1, F::kEmpresaA, F::kBruno, 1, Dia(F::kAdmissao)}));
    EXPECT_FALSE(detalhes.Preencher(bruno));
    EXPECT_EQ(detalhes.CodigoErro(), 372);
    EXPECT_EQ(f.Codigos(), Codigos{"000372"});
    EXPECT_TRUE(f.Gravador().Dialogos().front().texto.contains("(entre 10/03/2026 e 09/04/2026)"))
        << f.Gravador().Dialogos().front().texto.toStdString();
    EXPECT_EQ(detalhes.Figuras().nome, "ANA");
}

// The run reads the termination rows and the accounts of all its bonds at once; the details
// window, the participation and the closing read them bond by bond. On a varied collection both
// readings give the same checks, the same inconsistencies and the same amounts to the cent.
TEST_F(TSimulacaoTest, LeituraDeTodosIgualALeituraPorVinculo) {
    const auto demissao = [](const QDate& data) { return TValor::Data(data); };
    // Ana: nothing more. Bruno: a bank balance whose interest credit has no JAM row (372, listed).
    Rescisao(F::kEmpresaA, F::kBruno, "VR_SALDO_RESCISORIO = 3000, IC_ORIGEM_SALDO_RESCISORIO = 'C'", {});
    f.Conta(F::kEmpresaA, F::kBruno, 1, 2, 3000, kPagamento.addDays(-5));
    f.Alterar("SFGTBG10_CONTA_EMPREGADO_FGTS", "DT_CREDITO_JUROS = ?", {TValor::Data(QDate(2026, 1, 10))},
              F::kEmpresaA, F::kBruno);
    // Carla: her balance file is older than 15 days (0142).
    f.Conta(F::kEmpresaB, F::kCarla, 1, 1, 0, kPagamento.addDays(-40));
    struct TOutro {
        qint64 pis;
        const char* nome;
        qint64 inscricao;
        std::function<void(TSimulacaoTest&, qint64)> preparar;
    };
    const std::vector<TOutro> outros = {
        // Accounts only in situations 3 and NULL: the check sees the 3, the calculation neither.
        {10000000004, "DIEGO", F::kEmpresaA,
         [](TSimulacaoTest& t, qint64 pis) {
             t.Rescisao(F::kEmpresaA, pis, "VR_SALDO_RESCISORIO = 800, IC_ORIGEM_SALDO_RESCISORIO = 'C'", {});
             t.f.Conta(F::kEmpresaA, pis, 3, 2, 800, kPagamento.addDays(-3), 5);
             t.f.Banco().Execute(
                 "INSERT INTO SFGTBG10_CONTA_EMPREGADO_FGTS (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
                 "NU_CATEGORIA, DT_ADMISSAO_VINCULO, NU_EMPREGADO_TAVRA, DT_GRAVACAO_ARQUIVO, "
                 "DT_CREDITO_JUROS) VALUES (1, ?, ?, 1, ?, 1, ?, ?)",
                 {F::kEmpresaA, pis, TValor::Data(F::kAdmissao), TValor::Data(kPagamento.addDays(-90)),
                  TValor::Data(QDate(2025, 12, 1))});
         }},
        // Two accounts stored out of order: the lower account number comes first (recent file).
        {10000000005, "ELISA", F::kEmpresaA,
         [](TSimulacaoTest& t, qint64 pis) {
             t.Rescisao(F::kEmpresaA, pis, "VR_SALDO_RESCISORIO = 1200, IC_ORIGEM_SALDO_RESCISORIO = 'C'", {});
             t.f.Conta(F::kEmpresaA, pis, 0, 2, 700, kPagamento.addDays(-60), 9);
             t.f.Conta(F::kEmpresaA, pis, 1, 2, 500, kPagamento.addDays(-2), 2);
         }},
        // A registration change waiting under the bond (0139; its account has no file date, 0142).
        {10000000006, "FABIO", F::kEmpresaB,
         [](TSimulacaoTest& t, qint64 pis) { t.f.AlteracaoPendente(F::kEmpresaB, pis); }},
        // Dismissed in February: late without a guide index (422).
        {10000000007, "GABRIELA", F::kEmpresaB,
         [&](TSimulacaoTest& t, qint64 pis) {
             t.Vinculo(F::kEmpresaB, pis, "DT_MOVIMENTACAO_VINCULO = ?", {demissao(QDate(2026, 2, 20))});
         }},
        // A dissídio before the payment date: the fine's base is its amount.
        {10000000008, "HUGO", F::kEmpresaB,
         [](TSimulacaoTest& t, qint64 pis) {
             t.Rescisao(F::kEmpresaB, pis, "DT_DISSIDIO = ?, VR_DISSIDIO = 4321.09",
                        {TValor::Data(QDate(2026, 3, 5))});
         }},
        // No termination row at all (0225).
        {10000000009, "IRENE", F::kEmpresaB,
         [](TSimulacaoTest& t, qint64 pis) {
             t.f.Banco().Execute("DELETE FROM SFGTBG06_INFORMACAO_RESCISAO WHERE NU_PIS = ?", {pis});
         }},
        // Not taking part: in neither reading.
        {10000000010, "JOAO", F::kEmpresaB,
         [](TSimulacaoTest& t, qint64 pis) {
             t.Vinculo(F::kEmpresaB, pis, "IC_ESTADO_MOVIMENTO = 0", {});
             t.Rescisao(F::kEmpresaB, pis, "VR_REMUNERACAO_RESCISAO = 0", {});
         }},
        // Declared amounts of every part, a worked notice.
        {10000000011, "KATIA", F::kEmpresaA,
         [](TSimulacaoTest& t, qint64 pis) {
             t.Rescisao(F::kEmpresaA, pis,
                        "VR_REMUNERACAO_ANTERIOR_RSCSO = 987.65, VR_AVISO_PREVIO = 321.09, "
                        "VR_SALDO_RESCISORIO = 4567.89, IC_ORIGEM_SALDO_RESCISORIO = 'E'",
                        {});
         }},
    };
    for (const TOutro& outro : outros) {
        f.Vinculo(outro.inscricao, outro.pis, outro.nome, 1, kDemissao);
        outro.preparar(*this, outro.pis);
    }

    f.Construir();
    f.Gravador().Limpar();
    ASSERT_EQ(simulacao.SimularMovimento(TEscopoSimulacao::Todos), TResultadoSimulacao::Inconsistente);
    const Inconsistencias daSimulacao = f.Inconsistencias();
    ASSERT_EQ(daSimulacao, (Inconsistencias{{372, F::kBruno},
                                            {142, F::kCarla},
                                            {139, 10000000006},
                                            {142, 10000000006},
                                            {422, 10000000007},
                                            {225, 10000000009}}));

    // The same bonds, read and checked one by one as the closing does.
    f.Banco().Execute("DELETE FROM SFGTBG18_INCONSISTENCIA_ARQUIVO WHERE NU_ARQUIVO = 3");
    TResponsavel responsavel(&f.Banco(), &f.Arvore());
    responsavel.ConsultarResponsavel();
    TValidacaoMovimento validacao(f.Banco(), f.Arvore(), f.Ambiente(), f.Utilitarios());
    TCalculo calculo(&f.Banco());
    TVinculo vinculos(&f.Banco());
    ASSERT_TRUE(vinculos.ListarVinculosNoMovimento(true, 0, 0, 0, 0, NullDate));
    std::vector<TLinhaTrabalhadorSimulacao> porVinculo;
    Inconsistencias falhasDoCalculo;
    for (; !vinculos.Fim(); vinculos.Proximo()) {
        if (!validacao.ValidarMovimentoVinculo(2, vinculos, "SIMULACAO", &responsavel))
            continue;
        if (!calculo.Calcular(vinculos)) {
            falhasDoCalculo.emplace_back(422, vinculos.PIS());
            continue;
        }
        TLinhaTrabalhadorSimulacao linha;
        linha.pis = vinculos.PIS();
        linha.total = calculo.Total();
        linha.remuneracao406 = vinculos.Rescisao().RemuneracaoAnterior();
        linha.remuneracao407 = vinculos.Rescisao().RemuneracaoRescisao();
        linha.remuneracao408 = vinculos.Rescisao().ValorAvisoPrevio();
        linha.remuneracao400 = vinculos.Rescisao().SaldoRescisorio();
        porVinculo.push_back(linha);
    }
    Inconsistencias lidasUmaAUma = f.Inconsistencias();
    lidasUmaAUma.insert(lidasUmaAUma.end(), falhasDoCalculo.begin(), falhasDoCalculo.end());
    std::sort(lidasUmaAUma.begin(), lidasUmaAUma.end());
    Inconsistencias esperadas = daSimulacao;
    std::sort(esperadas.begin(), esperadas.end());
    EXPECT_EQ(lidasUmaAUma, esperadas);

    ASSERT_EQ(simulacao.Trabalhadores().size(), porVinculo.size());
    for (size_t i = 0; i < porVinculo.size(); ++i) {
        const TLinhaTrabalhadorSimulacao& lida = simulacao.Trabalhadores()[i];
        SCOPED_TRACE(lida.pis);
        EXPECT_EQ(lida.pis, porVinculo[i].pis);
        EXPECT_EQ(lida.total, porVinculo[i].total);
        EXPECT_EQ(lida.remuneracao406, porVinculo[i].remuneracao406);
        EXPECT_EQ(lida.remuneracao407, porVinculo[i].remuneracao407);
        EXPECT_EQ(lida.remuneracao408, porVinculo[i].remuneracao408);
        EXPECT_EQ(lida.remuneracao400, porVinculo[i].remuneracao400);
    }
    // Ana, Bruno, Diego, Elisa, Hugo and Katia are listed.
    EXPECT_EQ(simulacao.Trabalhadores().size(), 6u);
}
