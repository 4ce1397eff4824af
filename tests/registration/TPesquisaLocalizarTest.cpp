/*
 * Tests TPesquisaLocalizar, which looks up companies or workers by name or by a registration
 * number in a movement fixture database. Each case builds a fresh search object, calls Pesquisar
 * with a target, a key kind and the typed text, and compares the returned rows, flattened to text
 * by Descrever, with the expected list in order. Pesquisar returns true in every case, including
 * when nothing matches. An empty list therefore means no match, not a failure.
 */
#include "TPesquisaLocalizar.h"
#include "../movement/TFixturaMovimento.h"

#include <gtest/gtest.h>

namespace {
using P = TPesquisaLocalizar;

// Turns result rows into comparable text. A row with pis 0 is a company and prints as
// "type/inscription name"; any other row is a worker and prints as "pis name @inscription". The
// layout therefore also shows which kind of row came back.
QStringList Descrever(const std::vector<P::TLinha>& linhas) {
    QStringList textos;
    for (const P::TLinha& l : linhas)
        textos << (l.pis == 0
                       ? QStringLiteral("%1/%2 %3").arg(l.tipoInscricao).arg(l.inscricao).arg(l.razaoSocial)
                       : QStringLiteral("%1 %2 @%3").arg(l.pis).arg(l.nome).arg(l.inscricao));
    return textos;
}
} // namespace

TEST(TPesquisaLocalizarTest, EmpresasETrabalhadoresPorNomeOuNumero) {
    TFixturaMovimento f;
    f.Empresa(TFixturaMovimento::kEmpresaA, "PADARIA CENTRAL");
    f.Empresa(TFixturaMovimento::kEmpresaB, "MERCADO CENTRAL");
    f.Vinculo(TFixturaMovimento::kEmpresaA, TFixturaMovimento::kAna, "ANA LIMA", 0, QDate(2024, 5, 10));
    f.Vinculo(TFixturaMovimento::kEmpresaB, TFixturaMovimento::kAna, "ANA LIMA", 0, QDate(2024, 5, 10));
    f.Vinculo(TFixturaMovimento::kEmpresaB, TFixturaMovimento::kBruno, "BRUNO ALVES", 0, QDate(2024, 5, 10));

    struct Caso {
        P::Alvo alvo;
        P::Chave chave;
        QString conteudo;
        QStringList esperado;
    };
    // Names match as substrings without case ("padaria" finds the upper-case name). The expected
    // lists put MERCADO before PADARIA, so order is part of the check. Number keys must match the
    // kind the company was registered with: a CNPJ searched as CEI finds nothing, as do text with
    // letters, a PIS for a company and a CNPJ for a worker.
    const Caso casos[] = {
        {P::Empresa,
         P::Nome,
         "CENTRAL",
         {"1/44555666000133 MERCADO CENTRAL", "1/33444555000172 PADARIA CENTRAL"}},
        {P::Empresa, P::Nome, "padaria", {"1/33444555000172 PADARIA CENTRAL"}}, // again in upper case
        {P::Empresa, P::CNPJ, "33444555000172", {"1/33444555000172 PADARIA CENTRAL"}},
        {P::Empresa, P::CEI, "33444555000172", {}}, // registered as a CNPJ
        {P::Empresa, P::CNPJ, "3344A", {}},
        {P::Empresa, P::PIS, "10000000001", {}},
        // The responsible party only ("R") is no company.
        {P::Empresa, P::CNPJ, "11222333000181", {}},
        {P::Trabalhador,
         P::Nome,
         "lima",
         {"10000000001 ANA LIMA @33444555000172", "10000000001 ANA LIMA @44555666000133"}},
        {P::Trabalhador, P::PIS, "10000000002", {"10000000002 BRUNO ALVES @44555666000133"}},
        {P::Trabalhador, P::PIS, "99999999999", {}},
        {P::Trabalhador, P::CNPJ, "44555666000133", {}},
    };
    // A new TPesquisaLocalizar per case keeps rows from one search out of the next comparison. The
    // streamed conteudo names the failing case.
    for (const Caso& caso : casos) {
        P pesquisa(&f.Banco());
        EXPECT_TRUE(pesquisa.Pesquisar(caso.alvo, caso.chave, caso.conteudo));
        EXPECT_EQ(Descrever(pesquisa.Linhas()), caso.esperado) << caso.conteudo.toStdString();
    }
}

// A CNPJ, CEI or PIS is found as the program shows it (masked), bare, without its leading
// zeros, or by its leading digits: the CNPJ's 8-digit root lists every establishment.
TEST(TPesquisaLocalizarTest, NumeroComMascaraOuPelaRaiz) {
    TFixturaMovimento f;
    f.Empresa(TFixturaMovimento::kEmpresaA, "PADARIA CENTRAL");
    // A second establishment under the same 8-digit root as kEmpresaA, so a root search must list
    // both.
    f.Empresa(33444555000253, "PADARIA FILIAL");
    f.Empresa(TFixturaMovimento::kEmpresaB, "MERCADO CENTRAL");
    // A stored number with fewer than 14 digits, to show that typed leading zeros ("00.123.456")
    // still match it.
    f.Empresa(123456000190, "ZEROS NA FRENTE");
    // Written directly with type 2 so that one company is registered by CEI.
    f.Banco().Execute("INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, "
                      "NU_INSS, IC_ESTADO_EMPRESA) VALUES (2, 123456789012, 'OBRA NORTE', 507, 'E')");
    f.Vinculo(TFixturaMovimento::kEmpresaA, TFixturaMovimento::kAna, "ANA LIMA", 0, QDate(2024, 5, 10));
    f.Vinculo(TFixturaMovimento::kEmpresaB, TFixturaMovimento::kBruno, "BRUNO ALVES", 0, QDate(2024, 5, 10));

    struct Caso {
        P::Alvo alvo;
        P::Chave chave;
        QString conteudo;
        QStringList esperado;
    };
    // The mask is dropped before matching. "33.444.555/0002" is a longer prefix and keeps only the
    // filial. "33.444.556" is a root no company has. The trailing "-1" gives fifteen digits and
    // matches nothing. "1234" finds the CEI by its leading digits. For PIS, "100.00000.00" is a
    // prefix both workers share, while "-3" completes it to a number nobody has.
    const Caso casos[] = {
        {P::Empresa, P::CNPJ, "33.444.555/0001-72", {"1/33444555000172 PADARIA CENTRAL"}},
        {P::Empresa,
         P::CNPJ,
         "33.444.555",
         {"1/33444555000172 PADARIA CENTRAL", "1/33444555000253 PADARIA FILIAL"}},
        {P::Empresa,
         P::CNPJ,
         " 33444555 ",
         {"1/33444555000172 PADARIA CENTRAL", "1/33444555000253 PADARIA FILIAL"}},
        {P::Empresa, P::CNPJ, "33.444.555/0002", {"1/33444555000253 PADARIA FILIAL"}},
        {P::Empresa, P::CNPJ, "00.123.456/0001-90", {"1/123456000190 ZEROS NA FRENTE"}},
        {P::Empresa, P::CNPJ, "00123456", {"1/123456000190 ZEROS NA FRENTE"}},
        {P::Empresa, P::CNPJ, "123456000190", {"1/123456000190 ZEROS NA FRENTE"}},
        {P::Empresa, P::CNPJ, "33.444.556", {}},
        {P::Empresa, P::CNPJ, "33.444.555/0001-72-1", {}},
        {P::Empresa, P::CEI, "123456789012", {"2/123456789012 OBRA NORTE"}},
        {P::Empresa, P::CEI, "12.345.67890/12", {"2/123456789012 OBRA NORTE"}},
        {P::Empresa, P::CEI, "1234", {"2/123456789012 OBRA NORTE"}},
        {P::Empresa, P::CEI, "33.444.555", {}}, // a CNPJ's root is no CEI
        {P::Trabalhador, P::PIS, "100.00000.00-1", {"10000000001 ANA LIMA @33444555000172"}},
        {P::Trabalhador,
         P::PIS,
         "100.00000.00",
         {"10000000001 ANA LIMA @33444555000172", "10000000002 BRUNO ALVES @44555666000133"}},
        {P::Trabalhador, P::PIS, "100.00000.00-3", {}},
        {P::Trabalhador, P::PIS, "PIS 1", {}},
    };
    for (const Caso& caso : casos) {
        P pesquisa(&f.Banco());
        EXPECT_TRUE(pesquisa.Pesquisar(caso.alvo, caso.chave, caso.conteudo));
        EXPECT_EQ(Descrever(pesquisa.Linhas()), caso.esperado) << caso.conteudo.toStdString();
    }
}
