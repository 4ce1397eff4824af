/*
 * Checks the closing and load inconsistency reports built from rows of
 * SFGTBG18_INCONSISTENCIA_ARQUIVO. The fixture's Linha inserts one row per call, and zero or empty
 * arguments become NULL columns. Each test inserts rows, builds a report with Montar and compares
 * its Texto lines against the expected ones. In those lines, title lines start with "#", the
 * column header with "|", group lines with "G" and detail lines with "D". The load report takes a
 * file number, so only rows of that file appear in it.
 */
#include "TRelInconsistenciaCarga.h"
#include "TRelInconsistenciaFechamento.h"

#include "TBancoTeste.h"
#include "TImpressaoTexto.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

// Each test gets a fresh fixture, so the TBancoTeste database holds only the rows that test
// inserts.
class TRelInconsistenciasTest : public ::testing::Test {
protected:
    // One inconsistency row; the admission date NULL when `admissao` is not valid.
    void Linha(int sequencia, int mensagem, int arquivo, const QString& registro, int linha,
               const QString& conteudo, int tipoEmpresa, qint64 empresa, const QString& nomeEmpresa,
               qint64 pis, const QDate& admissao, const QString& empregado) {
        // The responsible party's type, number and name are fixed in the SQL, so every row falls
        // under the same "RESPONSÁVEL" group. A zero empresa nulls both the company type and
        // number. conteudo is tested with isNull rather than isEmpty, so an empty but non-null
        // string is stored as an empty value.
        banco.Banco().Execute(
            "INSERT INTO SFGTBG18_INCONSISTENCIA_ARQUIVO (NU_INCONSISTENCIA, NU_MENSAGEM, NU_ARQUIVO, "
            "CO_REGISTRO, "
            "NU_LINHA_ERRO, DE_CONTEUDO_CAMPO, NU_TIPO_INSCRICAO_RSPNL_INCNA, NU_INSCRICAO_RSPNL_INCNA, "
            "NO_RAZAO_SOCIAL_RSPNL_INCNA, NU_TIPO_INSCRICAO_EMPRESA, NU_INSCRICAO_EMPRESA, NO_RAZAO_SOCIAL, "
            "CO_PIS_INCONSISTENCIA, DT_ADMISSAO_INCONSISTENCIA, NO_EMPREGADO) VALUES (?, ?, ?, ?, ?, ?, 1, "
            "11222333000181, 'ESCRITORIO CENTRAL', ?, ?, ?, ?, ?, ?)",
            {sequencia, mensagem, arquivo, registro.isEmpty() ? TValor::Nulo() : TValor(registro),
             linha == 0 ? TValor::Nulo() : TValor(linha),
             conteudo.isNull() ? TValor::Nulo() : TValor(conteudo),
             empresa == 0 ? TValor::Nulo() : TValor(tipoEmpresa),
             empresa == 0 ? TValor::Nulo() : TValor(empresa),
             nomeEmpresa.isEmpty() ? TValor::Nulo() : TValor(nomeEmpresa),
             pis == 0 ? TValor::Nulo() : TValor(pis),
             admissao.isValid() ? TValor::Data(admissao) : TValor::Nulo(),
             empregado.isEmpty() ? TValor::Nulo() : TValor(empregado)});
    }

    // Each test's database; Linha writes through it and the report constructors read from it.
    TBancoTeste banco;
};

} // namespace

TEST_F(TRelInconsistenciasTest, FechamentoAgrupaPorEmpresaEPreencheAMensagemComOConteudo) {
    // With no rows the closing report yields nothing at all, not even its title lines.
    EXPECT_TRUE(TRelInconsistenciaFechamento(banco.Banco()).Montar().Vazio());
    // A null conteudo leaves nothing after the message description in the detail line.
    Linha(1, 223, 3, "", 0, QString(), 1, 33444555000172, "EMPRESA A", 10000000001, QDate(2001, 3, 1), "ANA");
    // The content's surrounding spaces are trimmed in the output. The admission date given here
    // comes out as "00000000" rather than as a formatted date.
    Linha(2, 225, 3, "", 0, "  sem valores  ", 1, 33444555000172, "EMPRESA A", 10000000002,
          QDate(1899, 12, 30), "BRUNO");
    // A type 2 company number is printed unformatted, and a zero PIS and an invalid date give
    // empty cells. Its group follows "EMPRESA A", matching the order of the rows.
    Linha(3, 225, 3, "", 0, QString(), 2, 123456789012, "OBRA B", 0, QDate(), "CARLA");
    // A payroll row is not part of the closing's report.
    Linha(4, 11, 1, "40", 7, "ABC", 1, 33444555000172, "EMPRESA A", 10000000001, QDate(2001, 3, 1), "ANA");
    // PIS 10000000001 is printed as "100.00000.00-1", and message 223 as "0223" followed by its
    // description.
    const QStringList esperado{
        "# RELATÓRIO DE INCONSISTÊNCIAS DE VALIDAÇÃO DE FECHAMENTO",
        "| CODIGO - DESCRICAO DO ERRO | PIS/PASEP | TRABALHADOR | ADMISSÃO",
        "G RESPONSÁVEL: 11.222.333/0001-81 - ESCRITORIO CENTRAL",
        "G EMPRESA: 33.444.555/0001-72 - EMPRESA A",
        "D 0223 - A data de movimentação ultrapassa em mais de 30 dias a data de recolhimento. | "
        "100.00000.00-1 | "
        "ANA | 01/03/2001",
        "D 0225 - Não há valores informados para o cálculo da rescisão (remunerações, aviso prévio, saldo "
        "rescisório, dissídio ou complemento de saldo). sem valores | 100.00000.00-2 | BRUNO | 00000000",
        "G EMPRESA: 123456789012 - OBRA B",
        "D 0225 - Não há valores informados para o cálculo da rescisão (remunerações, aviso prévio, saldo "
        "rescisório, dissídio ou complemento de saldo). |  | CARLA | ",
    };
    EXPECT_EQ(TRelInconsistenciaFechamento(banco.Banco()).Montar().Texto(), esperado);
}

TEST_F(TRelInconsistenciasTest, CargaDizOTipoDeArquivoComRegistroELinha) {
    // With empresa 0 no company group is opened, so this detail sits directly under the
    // responsible party's group.
    Linha(1, 113, 1, "77", 3, "Linha 77", 0, 0, "", 0, QDate(), "");
    Linha(2, 11, 1, "40", 7, "PIS/PASEP: 12A", 1, 33444555000172, "EMPRESA A", 10000000001, QDate(2001, 3, 1),
          "ANA");
    // File number 1 gives the "FOLHA DE PAGAMENTO" type line. The load report adds the REGISTRO
    // and LINHA DO ERRO columns that the closing report lacks.
    const QStringList esperado{
        "# RELATÓRIO DE INCONSISTÊNCIAS DE VALIDAÇÃO DE CARGA",
        "# Tipo de Arquivo: FOLHA DE PAGAMENTO",
        "| REGISTRO | LINHA DO ERRO | CODIGO - DESCRICAO DO ERRO | PIS/PASEP | TRABALHADOR | ADMISSÃO",
        "G RESPONSÁVEL: 11.222.333/0001-81 - ESCRITORIO CENTRAL",
        "D 77 | 3 | 0113 - Tipo de registro inválido. Linha 77 |  |  | ",
        "G EMPRESA: 33.444.555/0001-72 - EMPRESA A",
        "D 40 | 7 | 0011 - Campo numérico inválido. PIS/PASEP: 12A | 100.00000.00-1 | ANA | 01/03/2001",
    };
    EXPECT_EQ(TRelInconsistenciaCarga(banco.Banco()).Montar(1).Texto(), esperado);
    // Both rows belong to file 1, so the report for file 2 is empty.
    EXPECT_TRUE(TRelInconsistenciaCarga(banco.Banco()).Montar(2).Vazio());
    // TipoArquivo maps a file number to its name without reading any rows.
    EXPECT_EQ(TRelInconsistenciaCarga::TipoArquivo(5), "ARQUIVO GUIAS PROCESSADAS");
}
