/*
 * Fills company and worker guide objects from fixed-width rescission-file lines, one setter per
 * field. Each value passes through one of four local readers: trimmed text, 64-bit integer,
 * amount, or date. The date reader turns anything that is not a real date into NullDate. The
 * company reader takes its due date from the caller. The worker reader takes two lines, its key
 * and details from one and its installment values from the other.
 */
#include "TLeituraGuia.h"

#include "TArquivo.h"
#include "TCodigoBarras.h"
#include "TGuiaEmpresa.h"
#include "TGuiaTrabalhador.h"
#include "TLayoutRescisorio.h"
#include "TLeituraFolha.h"

namespace {

using L = TLayoutRescisorio;

// Trims both ends, so blank-padded alphanumeric fields come back without their padding.
QString Texto(const QString& linha, const TCampoArquivo& campo) {
    return TArquivo::Campo(linha, campo).trimmed();
}

qint64 Numero(const QString& linha, const TCampoArquivo& campo) {
    return TLeituraFolha::Inteiro64(linha, campo);
}

double Valor(const QString& linha, const TCampoArquivo& campo) {
    return TLeituraFolha::Valor(linha, campo);
}

// Dates go through TDataHora::EhData, so a date that fails the check is stored as NullDate instead
// of the value the parser produced.
TDateTime Data(const QString& linha, const TCampoArquivo& campo) {
    const TDateTime data = TLeituraFolha::Data(linha, campo);
    return TDataHora::EhData(data) ? data : NullDate;
}

} // namespace

// The record itself has no due date, so it arrives as dataRecolhimento and is stored unchanged.
void TLeituraGuia::LerEmpresa(const QString& linha, TDateTime dataRecolhimento, TGuiaEmpresa& guia) {
    using E = L::Empresa;
    guia.LimparCampos();
    // The raw, untrimmed bar-code field goes to LinhaDigitavel, so its exact width reaches the
    // conversion.
    guia.DefinirCodigoBarras(TCodigoBarras::LinhaDigitavel(TArquivo::Campo(linha, E::CodigoBarras)));
    guia.DefinirTipoInscricao(static_cast<int>(Numero(linha, E::TipoInscricao)));
    guia.DefinirInscricao(Numero(linha, E::Inscricao));
    guia.DefinirRazaoSocial(Texto(linha, E::RazaoSocial));
    guia.DefinirLogradouro(Texto(linha, E::Logradouro));
    guia.DefinirBairro(Texto(linha, E::Bairro));
    guia.DefinirCEP(Numero(linha, E::CEP));
    guia.DefinirLocalidade(Texto(linha, E::Localidade));
    guia.DefinirUF(Texto(linha, E::UF));
    guia.DefinirDDD(Numero(linha, E::DDD));
    guia.DefinirTelefone(Numero(linha, E::Telefone));
    guia.DefinirSimples(Numero(linha, E::Simples));
    guia.DefinirFPAS(Numero(linha, E::FPAS));
    guia.DefinirCNAE(Numero(linha, E::CNAE));
    // Bank and agency are narrowed from the 64-bit reader to int, as are the registration type.
    guia.DefinirBancoPagamento(static_cast<int>(Numero(linha, E::Banco)));
    guia.DefinirAgencia(static_cast<int>(Numero(linha, E::Agencia)));
    guia.DefinirDataRecolhimento(dataRecolhimento);
    guia.DefinirDataQuitacao(Data(linha, E::DataQuitacao));
    guia.DefinirDataProcessamento(Data(linha, E::DataProcessamento));
}

void TLeituraGuia::LerTrabalhador(const QString& codigoBarras, const QString& linhaTrabalhador,
                                  const QString& linhaValores, TGuiaTrabalhador& guia) {
    using K = L::ChaveTrabalhador;
    using T = L::Trabalhador;
    // Short alias: every key and detail field below reads from the worker line, and only the
    // values loop uses linhaValores.
    const QString& l = linhaTrabalhador;
    guia.LimparCampos();
    guia.DefinirCodigoBarras(codigoBarras);
    guia.DefinirPIS(Numero(l, K::PIS));
    guia.DefinirDataAdmissao(Data(l, K::DataAdmissao));
    guia.DefinirCategoria(static_cast<int>(Numero(l, K::Categoria)));
    guia.DefinirTipoInscricaoTomador(static_cast<int>(Numero(l, K::TipoTomador)));
    guia.DefinirInscricaoTomador(Numero(l, K::InscricaoTomador));
    guia.DefinirNome(Texto(l, T::Nome));
    guia.DefinirCTPS(Numero(l, T::CTPS));
    guia.DefinirSerieCTPS(Numero(l, T::SerieCTPS));
    guia.DefinirDataOpcao(Data(l, T::DataOpcao));
    guia.DefinirDataNascimento(Data(l, T::DataNascimento));
    guia.DefinirDataMovimentacao(Data(l, T::DataMovimentacao));
    guia.DefinirCodigoMovimentacao(Texto(l, T::CodigoMovimentacao));
    guia.DefinirDataDissidio(Data(l, T::DataDissidio));
    guia.DefinirAvisoPrevio(static_cast<int>(Numero(l, T::AvisoPrevio)));
    guia.DefinirRemuneracaoAnterior(Valor(l, T::RemuneracaoAnterior));
    guia.DefinirRemuneracaoRescisao(Valor(l, T::RemuneracaoRescisao));
    guia.DefinirValorAvisoPrevio(Valor(l, T::ValorAvisoPrevio));
    // The record's BaseMulta field is what feeds the guide's rescission balance.
    guia.DefinirSaldoRescisorio(Valor(l, T::BaseMulta));
    // Installments 0 to kQuantidadeValores-1 each read the field that L::Valores::Valor(i) gives
    // for that index on the values line.
    for (int i = 0; i < TGuiaTrabalhador::kQuantidadeValores; ++i)
        guia.DefinirValorParcela(i, Valor(linhaValores, L::Valores::Valor(i)));
}
