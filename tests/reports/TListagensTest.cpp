#include "TRelAlteracoesCadastrais.h"
#include "TRelArquivosEnviados.h"
#include "TRelEmpresas.h"
#include "TRelTrabalhadores.h"

#include "TCatalogoRelatorios.h"
#include "TFixturaFechamento.h"
#include "TImpressaoTexto.h"

#include <gtest/gtest.h>

namespace {

using F = TFixturaFechamento;

std::string Texto(const TRelatorio& relatorio) {
    return relatorio.Texto().join('\n').toStdString();
}

// The register of the closing fixture: Ana and Bruno work for A, Carla for B; Davi has no bond.
class TListagensTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.Empresa(F::kEmpresaA, QStringLiteral("EMPRESA A"));
        f.Empresa(F::kEmpresaB, QStringLiteral("EMPRESA B"));
        f.Vinculo(F::kEmpresaA, F::kBruno, QStringLiteral("BRUNO"));
        f.Vinculo(F::kEmpresaA, F::kAna, QStringLiteral("ANA"));
        f.Vinculo(F::kEmpresaB, F::kCarla, QStringLiteral("CARLA"));
        f.Banco().Execute(
            "INSERT INTO SFGTBG03_EMPREGADO (NU_PIS, NO_EMPREGADO, NU_CTPS) VALUES (10000000004, "
            "'DAVI', 0)");
    }
    F f;
};

} // namespace

TEST_F(TListagensTest, ArquivosEnviadosPorProtocoloEEmpresaComTotais) {
    EXPECT_TRUE(TRelArquivosEnviados(f.Banco()).Montar().Vazio());
    ASSERT_TRUE(f.Arquivo(F::Configuracao())->Gerar());
    const QString protocolo =
        f.Banco().Query("SELECT CO_PROTOCOLO FROM SFGTBG13_PROTOCOLO")->Valor(0).AsString().trimmed();
    const QString grupo = "G DATA ENVIO: 01/06/2005     PROTOCOLO: " + protocolo;
    const QStringList esperado{
        "# RELAÇÃO DOS ARQUIVOS RESCISÓRIOS ENVIADOS ",
        "| TRABALHADOR | PIS/PASEP | ADMISSÃO | CAT | MOVIMENTAÇÃO | VALOR",
        grupo,
        "G EMPRESA: 33.444.555/0001-72 - EMPRESA A",
        "D ANA | 100.00000.00-1 | 01/03/2001 | 01 | 03/06/2005 - I1 | 716,81",
        "D BRUNO | 100.00000.00-2 | 01/03/2001 | 01 | 03/06/2005 - I1 | 716,81",
        "T TOTAL RECOLHIDO = 1.433,62",
        "G EMPRESA: 44.555.666/0001-33 - EMPRESA B",
        "D CARLA | 100.00000.00-3 | 01/03/2001 | 01 | 03/06/2005 - I1 | 716,81",
        "T TOTAL RECOLHIDO = 716,81",
    };
    EXPECT_EQ(TRelArquivosEnviados(f.Banco()).Montar().Texto(), esperado);
    // One company, the protocol written with its dots.
    const TRelatorio b =
        TRelArquivosEnviados(f.Banco()).Montar(protocolo.left(8) + "." + protocolo.mid(8), {F::kEmpresaB});
    EXPECT_EQ(b.Texto(),
              (QStringList{esperado[0], esperado[1], grupo, esperado[7], esperado[8], esperado[9]}));
    EXPECT_TRUE(TRelArquivosEnviados(f.Banco()).Montar("999").Vazio());
}

TEST_F(TListagensTest, EmpresasComResponsavelNoCabecalho) {
    const QStringList esperado{
        "# RELATÓRIO PARA CONFERÊNCIA",
        "# RELAÇÃO DAS EMPRESAS CONSTANTES NA BASE",
        "# RESPONSÁVEL: 11.222.333/0001-81 - ESCRITORIO CONTABIL CENTRAL LTDA",
        "# CONTATO: JOAO DA SILVA   TELEFONE: 61 33224455   E-MAIL: contato@contabil.com.br",
        "| INSCRIÇÃO | RAZÃO SOCIAL | LOGRADOURO | BAIRRO | CIDADE | UF | CEP | TELEFONE | CNAE | FPAS | "
        "SIMPLES",
        "D 33.444.555/0001-72 | EMPRESA A | AVENIDA GOIAS 1000 | SETOR CENTRAL | GOIANIA | GO | 74.005-010 | "
        "62 "
        "32125566 | 4120400 | 507 | 1",
        "D 44.555.666/0001-33 | EMPRESA B | AVENIDA GOIAS 1000 | SETOR CENTRAL | GOIANIA | GO | 74.005-010 | "
        "62 "
        "32125566 | 4120400 | 507 | 1",
    };
    const TRelatorio relatorio = TRelEmpresas(f.Banco()).Montar();
    EXPECT_TRUE(relatorio.paisagem);
    EXPECT_EQ(relatorio.Texto(), esperado) << Texto(relatorio);
    // A CEI is written in 12 digits.
    EXPECT_EQ(TRelEmpresas::Inscricao(TValor(2), TValor(qint64(123456789))), "000123456789");
}

TEST_F(TListagensTest, TrabalhadoresPorEmpresaNaOrdemEscolhida) {
    const QString ana =
        "D 100.00000.00-1 | ANA | 1234567/00123 | 10/05/1980 | 01 |  | 01/03/2001 | 03/06/2005 - I1 | "
        "01/03/2001 | 1";
    const QString bruno =
        "D 100.00000.00-2 | BRUNO | 1234567/00123 | 10/05/1980 | 01 |  | 01/03/2001 | 03/06/2005 - I1 "
        "| 01/03/2001 | 1";
    const QString carla =
        "D 100.00000.00-3 | CARLA | 1234567/00123 | 10/05/1980 | 01 |  | 01/03/2001 | 03/06/2005 - I1 "
        "| 01/03/2001 | 1";
    const QStringList cabecalho{
        "# RELATÓRIO PARA CONFERÊNCIA", "# RELAÇÃO DOS TRABALHADORES CONSTANTES NA BASE",
        "| PIS/PASEP | NOME | CTPS | NASCIMENTO | CAT | TOMADOR | ADMISSÃO | MOVIMENTAÇÃO | OPÇÃO | AVISO"};
    const QStringList semVinculo{"G TRABALHADORES SEM VÍNCULO",
                                 "D 100.00000.00-4 | DAVI |  |  |  |  |  |  |  | "};
    const TRelatorio porNome = TRelTrabalhadores(f.Banco()).Montar(TRelTrabalhadores::TOrdem::Nome);
    const QStringList empresas{"G EMPRESA: 33.444.555/0001-72 - EMPRESA A", ana, bruno,
                               "G EMPRESA: 44.555.666/0001-33 - EMPRESA B", carla};
    EXPECT_EQ(porNome.Texto(), cabecalho + empresas + semVinculo) << Texto(porNome);
    f.Banco().Execute("UPDATE SFGTBG03_EMPREGADO SET NO_EMPREGADO = 'ZULMIRA' WHERE NU_PIS = ?", {F::kAna});
    const TRelatorio porPis = TRelTrabalhadores(f.Banco()).Montar(TRelTrabalhadores::TOrdem::PIS);
    EXPECT_EQ(porPis.linhas[1].textos[1], "ZULMIRA");
    EXPECT_EQ(TRelTrabalhadores(f.Banco()).Montar(TRelTrabalhadores::TOrdem::Nome).linhas[1].textos[1],
              "BRUNO");
}

// Only confirmed changes are listed, grouped by company and by worker name inside it: the name
// the bank sent, the registered name and the bank's account number in 11 digits.
TEST_F(TListagensTest, AlteracoesCadastraisConfirmadasPorEmpresa) {
    auto alteracao = [&](qint64 empresa, qint64 pis, const char* nomeBanco, const char* confirmacao,
                         qint64 conta) {
        f.Banco().Execute(
            "INSERT INTO SFGTBG05_ALTERACAO_CADASTRAL (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
            "NU_CATEGORIA, DT_ADMISSAO_VINCULO, NU_TIPO_ALTERACAO, DE_CONTEUDO_ANTERIOR, "
            "IC_CONFIRMACAO, NU_EMPRESA_TAVRA_ALT_CADASTRAL, NU_EMPREGADO_TAVRA_ALT_CDSTL) "
            "VALUES (1, ?, ?, 1, ?, 406, ?, ?, 55, ?)",
            {empresa, pis, TValor::Data(F::kAdmissao), QString::fromUtf8(nomeBanco),
             QString::fromLatin1(confirmacao), conta});
    };
    EXPECT_TRUE(TRelAlteracoesCadastrais(f.Banco()).Montar().Vazio());
    alteracao(F::kEmpresaB, F::kCarla, "CARLA DE SOUZA", "S", 98765);
    alteracao(F::kEmpresaA, F::kBruno, "BRUNO  COSTA ", "S", 12345678901);
    alteracao(F::kEmpresaA, F::kAna, "ANA MARIA", "S", 7);
    alteracao(F::kEmpresaA, F::kAna, "ANNA", "N", 8); // still to be confirmed: not listed
    f.Banco().Execute("UPDATE SFGTBG03_EMPREGADO SET NO_EMPREGADO = 'ZULMIRA' WHERE NU_PIS = ?", {F::kAna});
    const TRelatorio relatorio = TRelAlteracoesCadastrais(f.Banco()).Montar();
    EXPECT_EQ(relatorio.Texto(),
              (QStringList{"# RELATÓRIO DE ALTERAÇÕES CADASTRAIS DO TRABALHADOR",
                           "| TRABALHADOR | PIS/PASEP | CONTEÚDO ANTERIOR | CONTEÚDO ATUAL | CONTA",
                           "G EMPRESA: 33.444.555/0001-72 - EMPRESA A",
                           "D BRUNO | 100.00000.00-2 | BRUNO  COSTA | BRUNO | 12345678901",
                           "D ZULMIRA | 100.00000.00-1 | ANA MARIA | ZULMIRA | 00000000007",
                           "G EMPRESA: 44.555.666/0001-33 - EMPRESA B",
                           "D CARLA | 100.00000.00-3 | CARLA DE SOUZA | CARLA | 00000098765"}))
        << Texto(relatorio);
}

TEST_F(TListagensTest, CatalogoRecusaNomesEFiltrosDesconhecidosEAvisaListagemVazia) {
    const TCatalogoRelatorios catalogo(f.Banco(), f.Instalacao().Pasta(),
                                       QDateTime(QDate(2005, 6, 1), QTime(9, 0)));
    EXPECT_EQ(catalogo.Montar("enviados", {}).mensagem, "RE0086");
    EXPECT_EQ(catalogo.Montar("guias", {}).mensagem, "RE0086");
    EXPECT_EQ(catalogo.Montar("alteracoes", {}).mensagem, "RE0086");
    EXPECT_TRUE(catalogo.Montar("nada", {}).erro.contains("Relatório desconhecido: nada"));
    EXPECT_TRUE(catalogo.Montar("empresas", {{"x", "1"}}).erro.contains("Filtro desconhecido: x"));
    EXPECT_TRUE(
        catalogo.Montar("trabalhadores", {{"ordem", "cor"}}).erro.contains("Ordem desconhecida: cor"));
    const auto empresas = catalogo.Montar("empresas", {});
    ASSERT_NE(empresas.documento, nullptr);
    EXPECT_TRUE(empresas.documento->Paisagem());
    EXPECT_EQ(empresas.documento->Paginas(), 1);
}
