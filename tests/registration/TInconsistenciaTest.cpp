/*
 * Tests TInconsistencia against a test database. Each test fills a record through the Definir
 * setters, writes it with Incluir and reads SFGTBG18_INCONSISTENCIA_ARQUIVO back to check what was
 * stored. Incluir returns 1 on success and 396 for an unknown message number, and writes nothing
 * in that case. The object keeps its fields between calls, so one instance can insert twice with
 * only some setters changed. The listing calls load rows into the same object, whose accessors
 * then read the current row.
 */
#include "TInconsistencia.h"
#include "TBancoTeste.h"
#include "TDadosCadastro.h"

#include <gtest/gtest.h>

using namespace TDadosCadastro;

namespace {

// Fixture owning a fresh test database. Linha fetches the stored row for one sequence number so a
// test can inspect the columns Incluir wrote.
class TInconsistenciaTest : public ::testing::Test {
protected:
    TIbxUtils& banco() { return m_Teste.Banco(); }
    // Returns the query result for the row whose NU_INCONSISTENCIA equals the given sequence;
    // callers check Quantidade before reading fields.
    std::unique_ptr<TResultado> Linha(int sequencia) {
        return banco().Query("SELECT * FROM SFGTBG18_INCONSISTENCIA_ARQUIVO WHERE NU_INCONSISTENCIA = ?",
                             {sequencia});
    }
    TBancoTeste m_Teste;
};

TEST_F(TInconsistenciaTest, InsertDrawsTheGeneratorAndWritesSeventyCharacters) {
    TInconsistencia inconsistencia(&banco());
    inconsistencia.DefinirArquivo(1);
    inconsistencia.DefinirMensagem(144);
    inconsistencia.DefinirRegistro("10");
    inconsistencia.DefinirLinha(7);
    inconsistencia.DefinirConteudoCampo("CAMPO CURTO");
    inconsistencia.DefinirInscricaoEmpresa(kCNPJ1);
    inconsistencia.DefinirTipoInscricaoEmpresa("1");
    inconsistencia.DefinirPIS("12345678901");
    inconsistencia.DefinirDataAdmissao("01032005");
    inconsistencia.DefinirCategoria("1");
    inconsistencia.DefinirNomeEmpregado("JOSE DA SILVA");
    ASSERT_EQ(inconsistencia.Incluir(), 1);
    // Sequencia is read after Incluir because the number is drawn from the generator when the row
    // is written.
    const int primeira = inconsistencia.Sequencia();
    EXPECT_GT(primeira, 0);

    auto linha = Linha(primeira);
    ASSERT_EQ(linha->Quantidade(), 1);
    // The content is padded with spaces to 70 characters: "CAMPO CURTO" has 11 characters, so 59
    // spaces follow it.
    EXPECT_EQ(linha->Campo("DE_CONTEUDO_CAMPO").AsString(), QString("CAMPO CURTO").leftJustified(70, ' '));
    EXPECT_EQ(linha->Campo("NU_LINHA_ERRO").AsInteger(), 7);
    EXPECT_EQ(linha->Campo("NU_INSCRICAO_EMPRESA").AsInt64(), kCNPJ1.toLongLong());
    // The DDMMYYYY text "01032005" is stored as the date 1 March 2005.
    EXPECT_EQ(linha->Campo("DT_ADMISSAO_INCONSISTENCIA").AsDate(), QDate(2005, 3, 1));
    EXPECT_EQ(linha->Campo("CO_PIS_INCONSISTENCIA").AsInt64(), 12345678901LL);
    EXPECT_EQ(linha->Campo("NU_ARQUIVO").AsInteger(), 1);
    EXPECT_EQ(linha->Campo("NU_MENSAGEM").AsInteger(), 144);

    // 90 X's plus "FIM" make 93 characters; only the first 70 are kept, so "FIM" is lost.
    inconsistencia.DefinirConteudoCampo(QString(90, 'X') + "FIM");
    inconsistencia.DefinirLinha(0);
    inconsistencia.DefinirInscricaoEmpresa("   ");
    inconsistencia.DefinirDataAdmissao("");
    ASSERT_EQ(inconsistencia.Incluir(), 1);
    EXPECT_EQ(inconsistencia.Sequencia(), primeira + 1) << "the generator numbers the rows";
    linha = Linha(inconsistencia.Sequencia());
    EXPECT_EQ(linha->Campo("DE_CONTEUDO_CAMPO").AsString(), QString(70, 'X'));
    EXPECT_TRUE(linha->Campo("NU_LINHA_ERRO").IsNull());
    EXPECT_TRUE(linha->Campo("NU_INSCRICAO_EMPRESA").IsNull());
    EXPECT_TRUE(linha->Campo("DT_ADMISSAO_INCONSISTENCIA").IsNull());
}

// An unknown message number is refused before any write, so the table stays empty.
TEST_F(TInconsistenciaTest, UnknownMessageAnswers396AndWritesNothing) {
    TInconsistencia inconsistencia(&banco());
    inconsistencia.DefinirArquivo(1);
    inconsistencia.DefinirMensagem(99999);
    EXPECT_EQ(inconsistencia.Incluir(), 396);
    EXPECT_EQ(Contar(banco(), "SFGTBG18_INCONSISTENCIA_ARQUIVO"), 0);
}

// With a statement object, Incluir runs inside that object's transaction: a rollback removes the
// row and a commit keeps it. The same TInconsistencia inserts again after the rollback.
TEST_F(TInconsistenciaTest, ThroughAStatementObjectTheRowFollowsItsTransaction) {
    auto comando = banco().CriarComando();
    comando->StartTransaction();
    TInconsistencia inconsistencia(&banco());
    inconsistencia.DefinirArquivo(1);
    inconsistencia.DefinirMensagem(144);
    ASSERT_EQ(inconsistencia.Incluir(comando.get()), 1);
    comando->Rollback();
    EXPECT_EQ(Contar(banco(), "SFGTBG18_INCONSISTENCIA_ARQUIVO"), 0);

    comando->StartTransaction();
    ASSERT_EQ(inconsistencia.Incluir(comando.get()), 1);
    comando->Commit();
    EXPECT_EQ(Contar(banco(), "SFGTBG18_INCONSISTENCIA_ARQUIVO"), 1);
}

TEST_F(TInconsistenciaTest, RegisterValidationListingAndDeletion) {
    TInconsistencia inconsistencia(&banco());
    EXPECT_FALSE(inconsistencia.ListarFechamento()) << "no rows of kind 3";

    // RegistrarCadastro takes the message code as text ("0144" becomes message 144) and files the
    // record under Arquivo 3.
    ASSERT_EQ(inconsistencia.RegistrarCadastro("0144", "1", "MARIA", "15062010", "1", "12345678901",
                                               "EMPRESA UM", kCNPJ1, "1", "RESPONSAVEL", kCNPJ2),
              1);
    EXPECT_EQ(inconsistencia.Arquivo(), 3);
    EXPECT_EQ(inconsistencia.RegistrarCadastro("9999", "1", "", "", "", "", "", "", "", "", ""), 396);

    TInconsistencia outra(&banco());
    outra.DefinirArquivo(1);
    outra.DefinirMensagem(1);
    ASSERT_EQ(outra.Incluir(), 1);

    TInconsistencia lista(&banco());
    ASSERT_TRUE(lista.ListarFechamento());
    EXPECT_EQ(lista.Quantidade(), 1);
    EXPECT_EQ(lista.Mensagem(), 144);
    EXPECT_EQ(lista.NomeEmpregado(), "MARIA");
    EXPECT_EQ(lista.DataAdmissao(), "15062010");
    // The responsible inscription comes back as the decimal text of its integer value, hence the
    // comparison with QString::number.
    EXPECT_EQ(lista.InscricaoResponsavel(), QString::number(kCNPJ2.toLongLong()));
    // The listing also carries the message text for the row's message number.
    EXPECT_EQ(lista.Campo("DE_MENSAGEM").AsString(),
              "Erro ao acessar a base de dados. A operação não foi realizada.");
    lista.DefinirFiltroArquivo("");
    ASSERT_TRUE(lista.Listar());
    EXPECT_EQ(lista.Quantidade(), 2) << "an empty filter lists every kind";
    // ListarFolha sees only the kind-1 row written through outra, which is why it still succeeds
    // after kind 3 is deleted.
    ASSERT_TRUE(lista.ListarFolha());
    EXPECT_EQ(lista.Quantidade(), 1);

    // The static ExcluirInconsistencias removes every row of one kind; ExcluirPorArquivo removes
    // the rows of the kind set with DefinirArquivo, and after both the table is empty.
    EXPECT_TRUE(TInconsistencia::ExcluirInconsistencias(3, &banco()));
    EXPECT_FALSE(lista.ListarFechamento());
    EXPECT_TRUE(lista.ListarFolha());
    lista.DefinirArquivo(1);
    EXPECT_TRUE(lista.ExcluirPorArquivo());
    EXPECT_EQ(Contar(banco(), "SFGTBG18_INCONSISTENCIA_ARQUIVO"), 0);
}

} // namespace
