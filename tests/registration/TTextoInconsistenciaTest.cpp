/*
 * Checks that TTextoInconsistencia::Texto fills the "&" mark in a catalogue message with a field's
 * content, first from plain string pairs and then from TInconsistencia rows. The second test
 * inserts two rows through TInconsistencia on a TBancoTeste database, lists them with
 * ListarFechamento and walks the listing with Fim and Proximo.
 */
#include "TTextoInconsistencia.h"
#include "TBancoTeste.h"
#include "TInconsistencia.h"

#include <gtest/gtest.h>

TEST(TTextoInconsistenciaTest, TheMarkTakesTheTrimmedContent) {
    struct TCaso {
        const char* mensagem;
        const char* conteudo;
        const char* esperado;
    };
    // Each mark takes the trimmed content, as in "& antes e & depois" with "X". Empty or blank
    // content drops the mark and the blank before it, leaving the period. A message without a mark
    // ignores the content, and a blank message gives "".
    const TCaso casos[] = {
        {"Campo numérico inválido. &", "CEP                 ", "Campo numérico inválido. CEP"},
        {"Índice não encontrado. &  ", "   03/2026", "Índice não encontrado. 03/2026"},
        {"Data de recolhimento não informada. &", "", "Data de recolhimento não informada."},
        {"Data de recolhimento não informada. &", "      ", "Data de recolhimento não informada."},
        {"& antes e & depois", "X", "X antes e X depois"},
        {"Sem marca.", "IGNORADO", "Sem marca."},
        {"", "CONTEUDO", ""},
        {"   ", "", ""},
    };
    for (const TCaso& caso : casos)
        EXPECT_EQ(
            TTextoInconsistencia::Texto(QString::fromUtf8(caso.mensagem), QString::fromUtf8(caso.conteudo)),
            QString::fromUtf8(caso.esperado))
            << caso.mensagem << " / " << caso.conteudo;
}

// A listed row: its catalogue text filled with its stored content (padded to 70 characters).
TEST(TTextoInconsistenciaTest, ListedRowsCarryTheirText) {
    TBancoTeste teste;
    TInconsistencia inconsistencia(&teste.Banco());
    // Before any row is loaded, the text is empty rather than a failure.
    EXPECT_EQ(TTextoInconsistencia::Texto(inconsistencia), "") << "no row loaded";
    inconsistencia.DefinirArquivo(3);
    inconsistencia.DefinirMensagem(372);
    inconsistencia.DefinirConteudoCampo("02/2026");
    ASSERT_EQ(inconsistencia.Incluir(), 1);
    inconsistencia.DefinirMensagem(141);
    inconsistencia.DefinirConteudoCampo("");
    ASSERT_EQ(inconsistencia.Incluir(), 1);

    TInconsistencia lista(&teste.Banco());
    ASSERT_TRUE(lista.ListarFechamento());
    QStringList textos;
    // Texto reads the current row, so it is called once per position while the walk advances.
    for (; !lista.Fim(); lista.Proximo())
        textos << TTextoInconsistencia::Texto(lista);
    EXPECT_EQ(textos,
              (QStringList{"Índice do FGTS não encontrado na tabela de índices vigente. Verifique se a "
                           "tabela de índices do FGTS está atualizada. 02/2026",
                           "Data de recolhimento anterior à data de admissão do trabalhador."}));
}
