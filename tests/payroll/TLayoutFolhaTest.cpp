/*
 * Checks that TLayoutFolha's field tables tile every record line exactly, with no gap, no overlap
 * and no zero-width field. Each record type gets one list of its fields in position order.
 */
#include "TLayoutFolha.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using L = TLayoutFolha;

// The fields of a record must cover its line exactly: each starts where the one before ends,
// the first at 1 and the last ending at the line's length.
void VerificarCobertura(const std::string& registro, const std::vector<TCampoArquivo>& campos) {
    // Labels every failure below with the record name, so a report shows which list broke.
    SCOPED_TRACE(registro);
    // proxima is the 1-based position where the next field must start. Example: fields at (1,
    // width 2) and (3, width 5) move proxima to 3 and then to 8, so the line must be 7 long. An
    // empty list leaves proxima at 1 and expects a length of 0.
    int proxima = 1;
    for (size_t i = 0; i < campos.size(); ++i) {
        EXPECT_EQ(campos[i].posicao, proxima) << "field " << i << " leaves a gap or overlaps";
        EXPECT_GT(campos[i].tamanho, 0) << "field " << i;
        proxima = campos[i].posicao + campos[i].tamanho;
    }
    // After the loop, proxima is one past the last covered position, so proxima - 1 must equal the
    // line length.
    EXPECT_EQ(proxima - 1, L::kTamanhoLinha);
}

TEST(TLayoutFolhaTest, CadaRegistroECobertoExatamentePorSeusCampos) {
    using C = L::Cabecalho;
    VerificarCobertura("00", {L::TipoRegistro, C::Filler1, C::TipoRemessa, C::TipoInscricao, C::Inscricao,
                              C::RazaoSocial, C::Contato, C::Logradouro, C::Bairro, C::CEP, C::Localidade,
                              C::UF, C::Telefone, C::Email, C::DataPagamento, C::Filler2, L::FimRegistro});
    using E = L::Empresa;
    VerificarCobertura("10", {L::TipoRegistro, E::TipoInscricao, E::Inscricao, E::FillerZeros, E::RazaoSocial,
                              E::Logradouro, E::Bairro, E::CEP, E::Localidade, E::UF, E::Telefone, E::CNAE,
                              E::Simples, E::FPAS, E::Filler, L::FimRegistro});
    using K = L::ChaveTrabalhador;
    using T = L::Trabalhador;
    // Fields are listed in line order. The tomador fields sit between the key's inscription and
    // its PIS, so the key is not one contiguous block.
    VerificarCobertura("40", {L::TipoRegistro,
                              K::TipoInscricao,
                              K::Inscricao,
                              T::TipoTomador,
                              T::InscricaoTomador,
                              K::PIS,
                              K::DataAdmissao,
                              K::Categoria,
                              T::Nome,
                              T::CTPS,
                              T::SerieCTPS,
                              T::Sexo,
                              T::GrauInstrucao,
                              T::DataNascimento,
                              T::HorasSemanais,
                              T::CBO,
                              T::DataOpcao,
                              T::CodigoMovimentacao,
                              T::DataMovimentacao,
                              T::CodigoSaque,
                              T::AvisoPrevio,
                              T::DataAviso,
                              T::ReposicaoVagas,
                              T::DataDissidio,
                              T::ValorDissidio,
                              T::RemuneracaoAnterior,
                              T::RemuneracaoRescisao,
                              T::ValorAviso,
                              T::TipoPensao,
                              T::PercentualPensao,
                              T::ValorPensao,
                              T::CPF,
                              T::Banco,
                              T::Agencia,
                              T::Conta,
                              T::SaldoInformado,
                              T::Filler,
                              L::FimRegistro});
    using P = L::Complemento;
    // Records "43", "44" and "45" share one layout, so one check covers all three. Fillers take
    // the place of the worker record's tomador fields. The key fields are the same objects as in
    // "40", so they have the same positions.
    std::vector<TCampoArquivo> complemento = {L::TipoRegistro, K::TipoInscricao,   K::Inscricao,
                                              P::FillerTipo,   P::FillerInscricao, K::PIS,
                                              K::DataAdmissao, K::Categoria};
    // Each slot adds its competence and then its value, in slot order, which is the sequence the
    // coverage check walks.
    for (int par = 0; par < P::kPares; ++par) {
        complemento.push_back(P::Competencia(par));
        complemento.push_back(P::Valor(par));
    }
    complemento.push_back(P::Filler);
    complemento.push_back(L::FimRegistro);
    VerificarCobertura("43 44 45", complemento);
    VerificarCobertura("90", {L::TipoRegistro, L::Trailer::Noves, L::Trailer::Filler, L::FimRegistro});
}

} // namespace
