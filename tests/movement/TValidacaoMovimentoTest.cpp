/*
 * Runs TValidacaoMovimento against a fixture database that holds company A, Ana's bond and an
 * opening dated kPagamento. Each test changes rows through the fixture, then calls Validar.
 * Validar builds the fixture, loads the bond and the responsible party, runs the check in the
 * given mode with a verification word, and keeps the error code. The results are then read back
 * from the fixture: the FE codes shown in mode 1 and the inconsistency rows written in mode 2.
 */
#include "TValidacaoMovimento.h"

#include "ENegocio.h"
#include "TFixturaMovimento.h"
#include "TResponsavel.h"
#include "TVinculo.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using F = TFixturaMovimento;
// The cases' day limits are counted from this payment date. An account saved on 2026-02-25 is 15
// days before it and passes, while one saved on 2026-02-24 is 16 days before and gives 0142. A
// movement on 2026-04-11 is 30 days after it and passes, while one on 2026-04-12 is 31 days after
// and gives 0223.
const QDate kPagamento(2026, 3, 12);

class TValidacaoMovimentoTest : public ::testing::Test {
public:
    // Seeds the rows every test starts from. The date 2026-02-20 is the same one the case loop
    // writes back into DT_MOVIMENTACAO_VINCULO.
    TValidacaoMovimentoTest() {
        f.Empresa(F::kEmpresaA, "EMPRESA A");
        f.Vinculo(F::kEmpresaA, F::kAna, "ANA", 0, QDate(2026, 2, 20));
        f.Abertura(kPagamento);
    }

    // Builds the fixture again on every call, so rows changed since the last call are read. It
    // looks the bond up by its key with admission kAdmissao and fails the test if the bond is not
    // found. It keeps CodigoErro in codigo, which callers check after reading the result.
    bool Validar(int modo, const QString& verificacao = QStringLiteral("PARTICIPAR")) {
        f.Construir();
        TVinculo vinculo(&f.Banco());
        EXPECT_TRUE(vinculo.ConsultarVinculo(
            {1, F::kEmpresaA, F::kAna, 1, TDataHora::DeData(TFixturaMovimento::kAdmissao)}));
        TResponsavel responsavel(&f.Banco(), &f.Arvore());
        responsavel.ConsultarResponsavel();
        TValidacaoMovimento validacao(f.Banco(), f.Arvore(), f.Ambiente(), f.Utilitarios());
        const bool aprovado = validacao.ValidarMovimentoVinculo(modo, vinculo, verificacao, &responsavel);
        codigo = validacao.CodigoErro();
        return aprovado;
    }
    // Both helpers update only Ana's row in company A, using a SET fragment with ? placeholders
    // and the values bound to them.
    void Rescisao(const QString& atribuicoes, const TParametros& parametros) {
        f.Alterar("SFGTBG06_INFORMACAO_RESCISAO", atribuicoes, parametros, F::kEmpresaA, F::kAna);
    }
    void Vinculo(const QString& atribuicoes, const TParametros& parametros) {
        f.Alterar("SFGTBG04_VINCULO_EMPREGATICIO", atribuicoes, parametros, F::kEmpresaA, F::kAna);
    }

    TFixturaMovimento f;
    QString codigo;
};

struct TCaso {
    const char* nome;
    std::function<void(TValidacaoMovimentoTest&)> preparar;
    const char* codigo; // "" when the bond passes
};

} // namespace

// Each rule alone, in mode 1: the first failure is shown as "FE" + code and nothing is recorded.
TEST_F(TValidacaoMovimentoTest, CadaRegraNoModo1) {
    // Turns a date into the parameter value bound to a ? in the SET fragments.
    const auto dias = [](const QDate& data) { return TValor::Data(data); };
    const std::vector<TCaso> casos = {
        {"apto", [](auto&) {}, ""},
        {"sem abertura", [](auto& t) { t.f.Abertura(QDate()); }, "0062"},
        {"alteração pendente", [](auto& t) { t.f.AlteracaoPendente(F::kEmpresaA, F::kAna); }, "0139"},
        {"sem valores", [](auto& t) { t.Rescisao("VR_REMUNERACAO_RESCISAO = 0", {}); }, "0225"},
        {"saldo gravado há 15 dias",
         [](auto& t) { t.f.Conta(F::kEmpresaA, F::kAna, 0, 1, 0, QDate(2026, 2, 25)); }, ""},
        {"saldo gravado há 16 dias",
         [](auto& t) { t.f.Conta(F::kEmpresaA, F::kAna, 0, 1, 0, QDate(2026, 2, 24)); }, "0142"},
        {"saldo antigo com dissídio",
         [&](auto& t) {
             // An account saved more than a year before the payment would fail the 16-day rule,
             // yet with VR_DISSIDIO set this case expects the bond to pass.
             t.f.Conta(F::kEmpresaA, F::kAna, 0, 1, 0, QDate(2025, 1, 1));
             t.Rescisao("VR_DISSIDIO = 10", {});
         },
         ""},
        {"demissão 30 dias após o pagamento",
         [&](auto& t) { t.Vinculo("DT_MOVIMENTACAO_VINCULO = ?", {dias(QDate(2026, 4, 11))}); }, ""},
        {"demissão 31 dias após o pagamento",
         [&](auto& t) { t.Vinculo("DT_MOVIMENTACAO_VINCULO = ?", {dias(QDate(2026, 4, 12))}); }, "0223"},
        {"dissídio após o pagamento",
         [&](auto& t) { t.Rescisao("DT_DISSIDIO = ?", {dias(QDate(2026, 3, 13))}); }, "0420"},
    };
    for (const TCaso& caso : casos) {
        TValidacaoMovimentoTest* t = this;
        SCOPED_TRACE(caso.nome);
        // Restores the state of the "apto" case before each case: no accounts, no pending
        // alterations, a nonzero termination amount, no dissídio, the starting movement date, the
        // opening and an empty recorder. This way no case's changes reach the next one.
        f.Banco().Execute("DELETE FROM SFGTBG10_CONTA_EMPREGADO_FGTS");
        f.Banco().Execute("DELETE FROM SFGTBG05_ALTERACAO_CADASTRAL");
        Rescisao("VR_REMUNERACAO_RESCISAO = 1500, VR_DISSIDIO = NULL, DT_DISSIDIO = NULL", {});
        Vinculo("DT_MOVIMENTACAO_VINCULO = '2026-02-20'", {});
        f.Abertura(kPagamento);
        f.Gravador().Limpar();
        caso.preparar(*t);
        // The result is true exactly when the case expects no code, and in that case the code read
        // after the call is also empty.
        EXPECT_EQ(Validar(1), std::string(caso.codigo).empty());
        EXPECT_EQ(codigo.toStdString(), caso.codigo);
        const std::vector<std::string> esperados =
            std::string(caso.codigo).empty() ? std::vector<std::string>{}
                                             : std::vector<std::string>{"FE" + std::string(caso.codigo)};
        EXPECT_EQ(f.Codigos(), esperados);
        EXPECT_TRUE(f.Inconsistencias().empty());
    }
}

TEST_F(TValidacaoMovimentoTest, PagamentoAntesDaAdmissao) {
    // The opening is dated 2015-03-01 and the movement 2015-03-20; mode 1 fails with 0141.
    f.Abertura(QDate(2015, 3, 1));
    Vinculo("DT_MOVIMENTACAO_VINCULO = '2015-03-20'", {});
    EXPECT_FALSE(Validar(1));
    EXPECT_EQ(codigo, "0141");
}

// Mode 2 goes on after a failure and records each one as a closing inconsistency with the
// bond, its company, the responsible party and the worker's name from the tree.
TEST_F(TValidacaoMovimentoTest, Modo2RegistraTodasAsFalhas) {
    // Sets three faults at once: a zero termination amount, a dissídio 8 days after the payment
    // and a movement 50 days after it. They are recorded in the order 225, 223, 420, and
    // CodigoErro keeps the last one, 0420.
    Rescisao("VR_REMUNERACAO_RESCISAO = 0, DT_DISSIDIO = '2026-03-20'", {});
    Vinculo("DT_MOVIMENTACAO_VINCULO = '2026-05-01'", {});
    EXPECT_FALSE(Validar(2, QStringLiteral("FECHAMENTO")));
    EXPECT_EQ(codigo, "0420");
    EXPECT_TRUE(f.Codigos().empty());
    const std::vector<std::pair<int, qint64>> esperadas{{225, F::kAna}, {223, F::kAna}, {420, F::kAna}};
    EXPECT_EQ(f.Inconsistencias(), esperadas);
    // Reads only the first recorded row in NU_INCONSISTENCIA order; the file number written there
    // is 3 and the category is 1.
    auto linha = f.Banco().Query(
        "SELECT NU_ARQUIVO, NO_EMPREGADO, NU_INSCRICAO_EMPRESA, NO_RAZAO_SOCIAL, NU_INSCRICAO_RSPNL_INCNA, "
        "NO_RAZAO_SOCIAL_RSPNL_INCNA, DT_ADMISSAO_INCONSISTENCIA, CO_CATEGORIA_INCONSISTENCIA "
        "FROM SFGTBG18_INCONSISTENCIA_ARQUIVO ORDER BY NU_INCONSISTENCIA");
    EXPECT_EQ(linha->Campo("NU_ARQUIVO").AsInteger(), 3);
    EXPECT_EQ(linha->Campo("NO_EMPREGADO").AsString(), "ANA");
    EXPECT_EQ(linha->Campo("NU_INSCRICAO_EMPRESA").AsInt64(), F::kEmpresaA);
    EXPECT_EQ(linha->Campo("NO_RAZAO_SOCIAL").AsString(), "EMPRESA A");
    EXPECT_EQ(linha->Campo("NU_INSCRICAO_RSPNL_INCNA").AsInt64(), F::kResponsavel);
    EXPECT_EQ(linha->Campo("NO_RAZAO_SOCIAL_RSPNL_INCNA").AsString(), "RESPONSAVEL LTDA");
    EXPECT_EQ(linha->Campo("DT_ADMISSAO_INCONSISTENCIA").AsDate(), TFixturaMovimento::kAdmissao);
    EXPECT_EQ(linha->Campo("CO_CATEGORIA_INCONSISTENCIA").AsInteger(), 1);
}

// Without a payment date the check ends at once, in mode 2 too.
TEST_F(TValidacaoMovimentoTest, SemDataDePagamentoTerminaNoModo2) {
    f.Abertura(QDate());
    // The zero amount alone would give 0225, so seeing only 62 recorded shows the check stopped
    // when the payment date was missing.
    Rescisao("VR_REMUNERACAO_RESCISAO = 0", {});
    EXPECT_FALSE(Validar(2, QStringLiteral("FECHAMENTO")));
    const std::vector<std::pair<int, qint64>> esperadas{{62, F::kAna}};
    EXPECT_EQ(f.Inconsistencias(), esperadas);
}

// A bond marked inconsistent by the register validation is checked again first; its own
// failure ends the check.
TEST_F(TValidacaoMovimentoTest, VinculoInconsistenteRepeteAValidacaoCadastral) {
    // Flags the bond through IC_VALIDACAO_VINCULO and also sets a zero amount that the movement
    // rules would reject; even so, exactly one row is expected.
    Vinculo("IC_VALIDACAO_VINCULO = 'S'", {});
    Rescisao("VR_REMUNERACAO_RESCISAO = 0", {});
    EXPECT_FALSE(Validar(2, QStringLiteral("FECHAMENTO")));
    ASSERT_EQ(f.Inconsistencias().size(), 1u);
    // The recorded number, padded to four digits, must equal codigo: for example, 225 would read
    // "0225".
    EXPECT_EQ(QString::number(f.Inconsistencias()[0].first).rightJustified(4, '0'), codigo);
}

// The balance of the termination record against the sum of the bond's accounts: only when
// marking a company or everything, and only for a bond not taking part yet.
TEST_F(TValidacaoMovimentoTest, SaldoDivergenteDasContas) {
    // Two account rows of 100.10 and 0.20 add up to 100.30, which matches the balance, so
    // PARTICIPAR_EMPRESA passes. A balance of 100.10 then gives 0454 for PARTICIPAR_EMPRESA and
    // PARTICIPAR_RESP, while PARTICIPAR and FECHAMENTO still pass. Setting IC_ESTADO_MOVIMENTO = 1
    // takes the bond out of the comparison.
    f.Conta(F::kEmpresaA, F::kAna, 0, 2, 100.10, QDate(2026, 3, 10), 1);
    f.Conta(F::kEmpresaA, F::kAna, 1, 1, 0.20, QDate(2026, 3, 10), 2);
    Rescisao("VR_SALDO_RESCISORIO = 100.30", {});
    EXPECT_TRUE(Validar(2, QStringLiteral("PARTICIPAR_EMPRESA")));
    Rescisao("VR_SALDO_RESCISORIO = 100.10", {});
    for (const char* verificacao : {"PARTICIPAR_EMPRESA", "PARTICIPAR_RESP"}) {
        EXPECT_FALSE(Validar(2, QString::fromLatin1(verificacao))) << verificacao;
        EXPECT_EQ(codigo, "0454");
    }
    EXPECT_TRUE(Validar(2, QStringLiteral("PARTICIPAR")));
    EXPECT_TRUE(Validar(2, QStringLiteral("FECHAMENTO")));
    Vinculo("IC_ESTADO_MOVIMENTO = 1", {});
    EXPECT_TRUE(Validar(2, QStringLiteral("PARTICIPAR_EMPRESA")));
}

TEST_F(TValidacaoMovimentoTest, ModoInvalidoEUmErroDeUso) {
    // Mode 3 is expected to throw ENegocio rather than return false.
    EXPECT_THROW(Validar(3), ENegocio);
}
