/*
 * Reads fields of a payroll line and fills the register's entities from them. The small readers
 * (Texto, Inteiro, Inteiro64, Valor, Data, Informado) turn one TCampoArquivo slice into a typed
 * value, with their own rules for blanks, zeros and non-digits. LerResponsavel, LerEmpresa and
 * LerTrabalhador use these readers to fill a responsible party, a company, or a worker with its
 * bond and termination. None of them writes to the database; TGravacaoFolha does that afterwards.
 */
#include "TLeituraFolha.h"

#include "TArquivo.h"
#include "TConversao.h"
#include "TEmpresa.h"
#include "TEndereco.h"
#include "TLayoutFolha.h"
#include "TRescisao.h"
#include "TResponsavel.h"
#include "TTrabalhador.h"
#include "TValidacao.h"
#include "TVinculo.h"

QString TLeituraFolha::Texto(const QString& linha, const TCampoArquivo& campo) {
    QString texto = TArquivo::Campo(linha, campo);
    // Only trailing spaces are removed; leading spaces stay.
    while (!texto.isEmpty() && texto.back() == QLatin1Char(' '))
        texto.chop(1);
    return texto;
}

int TLeituraFolha::Inteiro(const QString& linha, const TCampoArquivo& campo) {
    const QString texto = TArquivo::Campo(linha, campo);
    // A field with any non-digit, such as "1A", reads as 0.
    return TValidacao::SoDigitos(texto) ? texto.toInt() : 0;
}

qint64 TLeituraFolha::Inteiro64(const QString& linha, const TCampoArquivo& campo) {
    const QString texto = TArquivo::Campo(linha, campo);
    // The 64-bit reader is used for the 14-digit inscriptions and the 11-digit PIS, which do not
    // fit in an int.
    return TValidacao::SoDigitos(texto) ? texto.toLongLong() : 0;
}

double TLeituraFolha::Valor(const QString& linha, const TCampoArquivo& campo) {
    // The digits are divided by 100, so 000000000012345 gives 123.45. A field that does not read
    // gives 0.0.
    return static_cast<double>(Inteiro64(linha, campo)) / 100.0;
}

TDateTime TLeituraFolha::Data(const QString& linha, const TCampoArquivo& campo) {
    const QString texto = TArquivo::Campo(linha, campo);
    // A blank field gives NullDate. Non-digits or a length other than 8 give DataInvalida, without
    // any parsing.
    if (TValidacao::EmBranco(texto))
        return NullDate;
    if (!TValidacao::SoDigitos(texto) || texto.size() != 8)
        return DataInvalida;
    return TConversao::DataDeTexto(texto, QStringLiteral("ddmmyyyy"));
}

QString TLeituraFolha::Informado(const QString& linha, const TCampoArquivo& campo) {
    const QString texto = TArquivo::Campo(linha, campo);
    // Only an all-digit field equal to zero becomes empty. Other text, including leading zeros or
    // non-digits, is returned as it is.
    return TValidacao::SoDigitos(texto) && texto.toLongLong() == 0 ? QString() : texto;
}

void TLeituraFolha::LerTelefone(const QString& linha, const TCampoArquivo& campo,
                                TEstabelecimento& estabelecimento) {
    const QString telefone = TArquivo::Campo(linha, campo);
    // The first four characters give the area code and the rest the number, both without leading
    // zeros: "001133334444" gives "11" and "33334444".
    estabelecimento.DefinirDDD(QString::number(telefone.left(4).toInt()));
    estabelecimento.DefinirTelefone(QString::number(telefone.mid(4).toLongLong()));
}

void TLeituraFolha::LerResponsavel(const QString& linha, TResponsavel& responsavel) {
    using C = TLayoutFolha::Cabecalho;
    responsavel.DefinirTipoInscricao(Inteiro(linha, C::TipoInscricao));
    responsavel.DefinirInscricao(Texto(linha, C::Inscricao));
    responsavel.DefinirRazaoSocial(Texto(linha, C::RazaoSocial));
    responsavel.DefinirContato(Texto(linha, C::Contato));
    responsavel.DefinirEmail(Texto(linha, C::Email));
    // Every header is read as state "R"; GravarEmpresa later moves the matching company from 'R'
    // to 'A'.
    responsavel.DefinirEstado(QStringLiteral("R"));
    LerTelefone(linha, C::Telefone, responsavel);
    TEndereco& endereco = responsavel.Endereco();
    endereco.DefinirLogradouro(Texto(linha, C::Logradouro));
    endereco.DefinirBairro(Texto(linha, C::Bairro));
    endereco.DefinirCEP(Texto(linha, C::CEP));
    endereco.DefinirLocalidade(Texto(linha, C::Localidade));
    // The state code is upper-cased; other address fields are kept as read.
    endereco.DefinirUF(TValidacao::Maiusculas(Texto(linha, C::UF)));
    responsavel.DefinirDataPagamento(Data(linha, C::DataPagamento));
}

void TLeituraFolha::LerEmpresa(const QString& linha, TEmpresa& empresa) {
    using E = TLayoutFolha::Empresa;
    empresa.DefinirTipoInscricao(Inteiro(linha, E::TipoInscricao));
    empresa.DefinirInscricao(Texto(linha, E::Inscricao));
    empresa.DefinirRazaoSocial(Texto(linha, E::RazaoSocial));
    LerTelefone(linha, E::Telefone, empresa);
    empresa.DefinirCNAE(Texto(linha, E::CNAE));
    empresa.DefinirSimples(Inteiro(linha, E::Simples));
    empresa.DefinirFPAS(Texto(linha, E::FPAS));
    TEndereco& endereco = empresa.Endereco();
    endereco.DefinirLogradouro(Texto(linha, E::Logradouro));
    endereco.DefinirBairro(Texto(linha, E::Bairro));
    endereco.DefinirCEP(Texto(linha, E::CEP));
    endereco.DefinirLocalidade(Texto(linha, E::Localidade));
    endereco.DefinirUF(TValidacao::Maiusculas(Texto(linha, E::UF)));
}

void TLeituraFolha::LerTrabalhador(const QString& linha, TTrabalhador& trabalhador) {
    using K = TLayoutFolha::ChaveTrabalhador;
    using T = TLayoutFolha::Trabalhador;
    // PIS goes to the worker as text and again to the bond as a number.
    trabalhador.DefinirPIS(Texto(linha, K::PIS));
    trabalhador.DefinirNome(Texto(linha, T::Nome));
    trabalhador.DefinirCTPS(Informado(linha, T::CTPS));
    trabalhador.DefinirSerieCTPS(Informado(linha, T::SerieCTPS));
    trabalhador.DefinirSexo(Inteiro(linha, T::Sexo));
    const int grau = Inteiro(linha, T::GrauInstrucao);
    // A grade of 0 (also what an unreadable field gives) becomes empty; otherwise it loses its
    // leading zeros, so "05" becomes "5".
    trabalhador.DefinirGrauInstrucao(grau == 0 ? QString() : QString::number(grau));
    trabalhador.DefinirDataNascimento(Data(linha, T::DataNascimento));
    trabalhador.DefinirCPF(Informado(linha, T::CPF));

    TVinculo& vinculo = trabalhador.Vinculo();
    vinculo.DefinirTipoInscricao(Inteiro(linha, K::TipoInscricao));
    vinculo.DefinirInscricao(Inteiro64(linha, K::Inscricao));
    vinculo.DefinirPIS(Inteiro64(linha, K::PIS));
    vinculo.DefinirCategoria(Inteiro(linha, K::Categoria));
    vinculo.DefinirDataAdmissao(Data(linha, K::DataAdmissao));
    vinculo.DefinirTipoInscricaoTomador(Inteiro(linha, T::TipoTomador));
    vinculo.DefinirInscricaoTomador(Inteiro64(linha, T::InscricaoTomador));
    vinculo.DefinirHorasSemanais(Inteiro(linha, T::HorasSemanais));
    vinculo.DefinirCBO(TValidacao::Maiusculas(Texto(linha, T::CBO)));
    vinculo.DefinirDataOpcao(Data(linha, T::DataOpcao));
    vinculo.DefinirCodigoMovimentacao(TValidacao::Maiusculas(Texto(linha, T::CodigoMovimentacao)));
    vinculo.DefinirDataMovimentacao(Data(linha, T::DataMovimentacao));
    vinculo.DefinirCodigoSaque(Texto(linha, T::CodigoSaque));
    vinculo.DefinirAvisoPrevio(Inteiro(linha, T::AvisoPrevio));
    vinculo.DefinirDataInicioAvisoPrevio(Data(linha, T::DataAviso));
    vinculo.DefinirReposicaoVagas(Texto(linha, T::ReposicaoVagas));
    vinculo.DefinirBancoConta(Informado(linha, T::Banco));
    vinculo.DefinirAgencia(Informado(linha, T::Agencia));
    vinculo.DefinirConta(Informado(linha, T::Conta));
    // Every bond read here starts at movement state 0 and is not inconsistent; the stored state is
    // read separately by GravarTrabalhador.
    vinculo.DefinirEstadoMovimento(0);
    vinculo.DefinirInconsistente(false);

    TRescisao& rescisao = vinculo.Rescisao();
    rescisao.DefinirDataDissidio(Data(linha, T::DataDissidio));
    rescisao.DefinirValorDissidio(Valor(linha, T::ValorDissidio));
    rescisao.DefinirRemuneracaoAnterior(Valor(linha, T::RemuneracaoAnterior));
    rescisao.DefinirRemuneracaoRescisao(Valor(linha, T::RemuneracaoRescisao));
    rescisao.DefinirValorAvisoPrevio(Valor(linha, T::ValorAviso));
    const QString tipoPensao = TValidacao::Maiusculas(Texto(linha, T::TipoPensao));
    rescisao.DefinirTipoPensaoAlimenticia(tipoPensao);
    // The pension is cleared first, so a type other than "P" or "V" leaves it at 0.
    rescisao.DefinirPensaoAlimenticia(0);
    if (tipoPensao == u"P")
        rescisao.DefinirPensaoAlimenticia(Valor(linha, T::PercentualPensao));
    else if (tipoPensao == u"V")
        rescisao.DefinirPensaoAlimenticia(Valor(linha, T::ValorPensao));
    // The balance the company reports, with two implied decimals.
    rescisao.InformarSaldoEmpresa(Valor(linha, T::SaldoInformado));
}
