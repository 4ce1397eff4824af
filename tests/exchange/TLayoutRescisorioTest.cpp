/*
 * Checks that TLayoutRescisorio's field tables tile every record of the fixed-width file. For each
 * record kind the test lists its fields in order, and VerificarCobertura walks them, demanding
 * contiguous positions from 1, positive sizes and a last field ending at kTamanhoLinha. Worker
 * records 40, 42 and 44-46 share the ChaveTrabalhador prefix, so that prefix is built once and
 * then extended per kind. Record 42's value fields and the complement groups are generated from
 * counts and sizes in the layout, so those constants are checked against the line length as well.
 */
#include "TLayoutRescisorio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using L = TLayoutRescisorio;

// The fields of a record must cover its line exactly: each starts where the one before ends,
// the first at 1 and the last (the record counter) ending at the line's length.
void VerificarCobertura(const std::string& registro, const std::vector<TCampoArquivo>& campos) {
    SCOPED_TRACE(registro);
    // Positions are 1-based, so the first field must start at 1.
    int proxima = 1;
    for (size_t i = 0; i < campos.size(); ++i) {
        EXPECT_EQ(campos[i].posicao, proxima) << "field " << i << " leaves a gap or overlaps";
        EXPECT_GT(campos[i].tamanho, 0) << "field " << i;
        // Next expected start: a field at 1 of size 2 makes it 3, and one at 3 of size 5 makes it
        // 8.
        proxima = campos[i].posicao + campos[i].tamanho;
    }
    // After the loop, proxima is one past the last covered position, so the last field must end
    // exactly at the line length.
    EXPECT_EQ(proxima - 1, L::kTamanhoLinha);
}

TEST(TLayoutRescisorioTest, CadaRegistroECobertoExatamentePorSeusCampos) {
    using C = L::Cabecalho;
    VerificarCobertura("00", {L::TipoRegistro,  C::Filler1,
                              C::TipoRemessa,   C::CodigoServico,
                              C::Fgts,          C::TipoInscricao,
                              C::Inscricao,     C::RazaoSocial,
                              C::Contato,       C::Logradouro,
                              C::Bairro,        C::CEP,
                              C::Localidade,    C::UF,
                              C::DDD,           C::Telefone,
                              C::Email,         C::Versao,
                              C::TipoArquivo,   C::DataPagamento,
                              C::Aplicacao,     C::DataHoraGeracao,
                              C::DataValidacao, C::Identificador,
                              C::Filler2,       C::Certificado,
                              L::Contador});
    using E = L::Empresa;
    VerificarCobertura(
        "10", {L::TipoRegistro,  E::TipoInscricao, E::Inscricao, E::Zeros,        E::RazaoSocial,
               E::Logradouro,    E::Bairro,        E::CEP,       E::Localidade,   E::UF,
               E::DDD,           E::Telefone,      E::Simples,   E::FPAS,         E::CNAE,
               E::CodigoBarras,  E::Banco,         E::Agencia,   E::DataQuitacao, E::DataProcessamento,
               E::DigitosBlocos, E::Filler,        L::Contador});
    using K = L::ChaveTrabalhador;
    // The key fields of a worker, in order; every worker record starts with them, so they must end
    // where the record-specific fields begin.
    const std::vector<TCampoArquivo> chave = {L::TipoRegistro, K::TipoInscricao,    K::Inscricao,
                                              K::TipoTomador,  K::InscricaoTomador, K::PIS,
                                              K::DataAdmissao, K::Categoria};
    // K::Chave stands for the whole key as one field, followed by a made-up field from 54 to the
    // end of the line, so Chave must end at 53, where the complement groups also start.
    VerificarCobertura("key", {L::TipoRegistro, K::Chave, {54, L::kTamanhoLinha - 53, 'A', ""}});
    using T = L::Trabalhador;
    // A copy, so chave stays intact for the value and complement records built from it below.
    std::vector<TCampoArquivo> trabalhador = chave;
    trabalhador.insert(trabalhador.end(), {T::Nome,
                                           T::AlteracaoCadastral,
                                           T::CTPS,
                                           T::SerieCTPS,
                                           T::DataOpcao,
                                           T::DataNascimento,
                                           T::DataMovimentacao,
                                           T::CodigoMovimentacao,
                                           T::DataDissidio,
                                           T::AvisoPrevio,
                                           T::CBO,
                                           T::Sexo,
                                           T::GrauInstrucao,
                                           T::HorasSemanais,
                                           T::CodigoSaque,
                                           T::DataInicioAviso,
                                           T::ReposicaoVagas,
                                           T::ValorDissidio,
                                           T::TipoPensao,
                                           T::PercentualPensao,
                                           T::ValorPensao,
                                           T::CPF,
                                           T::Banco,
                                           T::Agencia,
                                           T::Conta,
                                           T::DataDevidaAnterior,
                                           T::RemuneracaoAnterior,
                                           T::DataDevidaRescisao,
                                           T::RemuneracaoRescisao,
                                           T::DataDevidaAviso,
                                           T::ValorAvisoPrevio,
                                           T::DataDevidaMulta,
                                           T::BaseMulta,
                                           T::Filler,
                                           L::Contador});
    VerificarCobertura("40", trabalhador);
    std::vector<TCampoArquivo> valores = chave;
    // Each value field comes from Valor(i), for i from 0 to kQuantidade - 1, and must follow the
    // one before with no gap.
    for (int i = 0; i < L::Valores::kQuantidade; ++i)
        valores.push_back(L::Valores::Valor(i));
    valores.push_back(L::Valores::Filler);
    valores.push_back(L::Contador);
    VerificarCobertura("42", valores);
    using P = L::Complemento;
    std::vector<TCampoArquivo> complemento = chave;
    // The complement groups start right after the key, which ends at 53.
    EXPECT_EQ(P::kPrimeiraPosicao, 54);
    for (int grupo = 0; grupo < P::kGruposPorRegistro; ++grupo)
        complemento.push_back({P::kPrimeiraPosicao + grupo * P::kTamanhoGrupo, P::kTamanhoGrupo, 'N', ""});
    // The last group must end exactly at kUltimaPosicao, which ties that constant to the group
    // count and size.
    EXPECT_EQ(complemento.back().posicao + complemento.back().tamanho - 1, P::kUltimaPosicao);
    complemento.push_back(L::Contador);
    // One tiling check covers all three complement kinds, because they share this layout.
    VerificarCobertura("44 45 46", complemento);
    using E8 = L::TotaisEmpresa;
    // Company totals record; its per-kind record counters sit among the fields and must tile like
    // the rest.
    VerificarCobertura("80",
                       {L::TipoRegistro,        E8::TipoInscricao, E8::Inscricao,      E8::Noves,
                        E8::Depositos,          E8::JAM,           E8::MultasDeposito, E8::Contribuicoes,
                        E8::MultasContribuicao, E8::Remuneracoes,  E8::BasesMulta,     E8::Registros40,
                        E8::Registros42,        E8::Registros44,   E8::Registros45,    E8::Registros46,
                        E8::Registros50,        E8::Registros51,   E8::Filler,         L::Contador});
    using A = L::TotaisArquivo;
    VerificarCobertura("90", {L::TipoRegistro, A::Noves, A::Remuneracoes, A::Depositos, A::JAM,
                              A::MultasDeposito, A::Contribuicoes, A::MultasContribuicao, A::Registros40,
                              A::Registros42, A::Registros44, A::Registros45, A::Registros46, A::Registros50,
                              A::Registros51, A::Filler, L::Contador});
}

} // namespace
