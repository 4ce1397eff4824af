#include "TAberturaMovimento.h"

#include "TFixturaMovimento.h"

#include <gtest/gtest.h>

namespace {

using F = TFixturaMovimento;

TDateTime Dia(int ano, int mes, int dia) {
    return TDataHora::DeData(QDate(ano, mes, dia));
}

// Edital 03/2026: collection dates 10, 11 and 12 March (and Saturday 21 March, published as a
// collection date); working days 10 to 13 and 16 to 20 March.
class TAberturaMovimentoTest : public ::testing::Test {
protected:
    TAberturaMovimentoTest() {
        f.Empresa(F::kEmpresaA, "EMPRESA A");
        f.Vinculo(F::kEmpresaA, F::kAna, "ANA", 2, QDate(2026, 2, 20));
        f.Vinculo(F::kEmpresaA, F::kBruno, "BRUNO", 0, QDate(2026, 2, 20));
        f.DiasUteis(
            {{2026, 3, 10}, {2026, 3, 11}, {2026, 3, 12}, {2026, 3, 13}, {2026, 3, 16}, {2026, 3, 20}});
        f.Recolhimentos(QDate(2026, 3, 1), {{2026, 3, 10}, {2026, 3, 11}, {2026, 3, 12}, {2026, 3, 21}});
        f.Abertura(QDate());
        f.Construir();
    }
    int Aberturas() {
        return f.Banco().Query("SELECT COUNT(*) FROM SFGTBG01_ABERTURA_RECOLHIMENTO")->Valor(0).AsInteger();
    }

    TFixturaMovimento f;
    TAberturaMovimento abertura{f.Banco(), f.Arvore(), f.Ambiente(), f.Utilitarios()};
};

} // namespace

// The refusals in their order: not a date, empty, then (absent from the collection dates)
// not a working day inside the window, outside the window, or silently a working day inside.
TEST_F(TAberturaMovimentoTest, Recusas) {
    const struct {
        const char* nome;
        TDateTime data;
        std::vector<std::string> codigos;
    } casos[] = {
        {"não é data", DataInvalida, {"FE0063"}},
        {"antes de 1900", Dia(1899, 12, 31), {"FE0063"}},
        {"vazia", NullDate, {"FE0062"}},
        {"sábado na janela", Dia(2026, 3, 14), {"FE0397"}},
        {"fora da janela", Dia(2026, 4, 10), {"FE0201"}},
        {"sábado fora da janela", Dia(2026, 3, 7), {"FE0201"}},
        {"dia útil na janela fora da tabela", Dia(2026, 3, 13), {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        f.Gravador().Limpar();
        abertura.NovaAbertura();
        EXPECT_FALSE(abertura.Salvar(caso.data));
        EXPECT_EQ(f.Codigos(), caso.codigos);
        EXPECT_EQ(Aberturas(), 0);
        EXPECT_TRUE(abertura.Editando());
        EXPECT_FALSE(TDataHora::EhData(f.Ambiente().DataPagamento()));
        abertura.Cancelar();
    }
}

TEST_F(TAberturaMovimentoTest, JanelaDoEditalNaMensagem) {
    EXPECT_FALSE(abertura.Salvar(Dia(2026, 4, 10)));
    ASSERT_EQ(f.Gravador().Dialogos().size(), 1u);
    EXPECT_TRUE(f.Gravador().Dialogos()[0].texto.endsWith("10/03/2026 à 09/04/2026"))
        << f.Gravador().Dialogos()[0].texto.toStdString();
}

TEST_F(TAberturaMovimentoTest, TabelaVaziaRecusaTodaData) {
    f.Banco().Execute("DELETE FROM SFGTBT18_INDICE_PRORATA");
    f.Ambiente().RecarregarDatas(f.Banco());
    for (const TDateTime data : {Dia(2026, 3, 11), Dia(2026, 3, 14)}) {
        f.Gravador().Limpar();
        EXPECT_FALSE(abertura.Salvar(data));
        EXPECT_EQ(f.Codigos(), std::vector<std::string>{"FE0201"});
    }
}

// A collection date of the table is accepted whatever the window and calendar say; the save
// writes the one opening row (or overwrites it), sets the current payment date and leaves the
// edit mode; then the complement of the first bond not yet sent is offered.
TEST_F(TAberturaMovimentoTest, GravaAAbertura) {
    abertura.Mostrar();
    EXPECT_FALSE(abertura.FechamentoHabilitado());
    abertura.NovaAbertura();
    f.Gravador().DefinirResposta(TBotaoMensagem::ResultadoSim);
    ASSERT_TRUE(abertura.Salvar(Dia(2026, 3, 21)));
    EXPECT_FALSE(abertura.Editando());
    EXPECT_TRUE(abertura.SimulacaoHabilitada());
    EXPECT_TRUE(abertura.FechamentoHabilitado());
    EXPECT_EQ(f.Ambiente().DataPagamento(), Dia(2026, 3, 21));
    EXPECT_TRUE(f.Gravador().Dialogos().empty()) << "the question comes after the edit mode ended";
    EXPECT_EQ(abertura.OferecerComplemento(), f.No(F::kEmpresaA, F::kBruno));
    ASSERT_EQ(f.Gravador().Dialogos().size(), 1u);
    EXPECT_EQ(f.Gravador().Dialogos()[0].texto, "Deseja Incluir Complemento Saldo?");
    EXPECT_EQ(abertura.NoComplemento(), f.No(F::kEmpresaA, F::kBruno));
    EXPECT_EQ(f.Arvore().IndiceAtual(), f.No(F::kEmpresaA, F::kBruno));

    f.Banco().Execute("UPDATE SFGTBG01_ABERTURA_RECOLHIMENTO SET NU_INSCRICAO = 1");
    f.Gravador().DefinirResposta(TBotaoMensagem::ResultadoNao);
    ASSERT_TRUE(abertura.Salvar(Dia(2026, 3, 11)));
    EXPECT_EQ(abertura.OferecerComplemento(), -1);
    EXPECT_EQ(abertura.NoComplemento(), -1);
    auto linha = f.Banco().Query("SELECT NU_TIPO_INSO_EMPRA, NU_INSCRICAO, DT_PAGAMENTO FROM "
                                 "SFGTBG01_ABERTURA_RECOLHIMENTO");
    ASSERT_EQ(linha->Quantidade(), 1);
    EXPECT_EQ(linha->Campo("NU_TIPO_INSO_EMPRA").AsInteger(), 1);
    EXPECT_EQ(linha->Campo("NU_INSCRICAO").AsInt64(), F::kResponsavel);
    EXPECT_EQ(linha->Campo("DT_PAGAMENTO").AsDate(), QDate(2026, 3, 11));

    abertura.NovaAbertura();
    abertura.Cancelar();
    EXPECT_EQ(abertura.DataExibida(), Dia(2026, 3, 11));
}
