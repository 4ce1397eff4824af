#include "TPesquisaLocalizar.h"
#include "../movement/TFixturaMovimento.h"

#include <gtest/gtest.h>

namespace {
using P = TPesquisaLocalizar;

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
    for (const Caso& caso : casos) {
        P pesquisa(&f.Banco());
        EXPECT_TRUE(pesquisa.Pesquisar(caso.alvo, caso.chave, caso.conteudo));
        EXPECT_EQ(Descrever(pesquisa.Linhas()), caso.esperado) << caso.conteudo.toStdString();
    }
}
