/*
 * Builds each record of the rescission file from the TLayoutRescisorio positions: header 00,
 * company 10, worker 40, values 42, complements numbered 43 plus their type, company totals 80 and
 * file totals 90, all kTamanho long. The records that follow a worker copy the employer key from
 * the text of that worker's record 40, so record 40 must be built first. A company record is
 * written with a placeholder barcode, which CompletarEmpresa later replaces in the line text.
 * SomarVinculo rounds each amount to hundredths on its own, as the record fields do, so totals 80
 * and 90 agree with the fields written in records 40 and 42.
 */
#include "TRegistrosRescisorio.h"

#include "TCodigoBarras.h"
#include "TDecimal.h"
#include "TEmpresa.h"
#include "TEndereco.h"
#include "TLayoutRescisorio.h"
#include "TRescisao.h"
#include "TResponsavel.h"
#include "TTrabalhador.h"
#include "TVinculo.h"

#include <QLocale>

namespace {

using L = TLayoutRescisorio;

constexpr int kTamanho = L::kTamanhoLinha;

// These are the installments in the order record 42 writes them and SomarVinculo adds them. This
// order decides which Valor index each amount lands in.
constexpr TRescisao::Parcela kParcelas[4] = {TRescisao::AnteriorRescisao, TRescisao::MesRescisao,
                                             TRescisao::AvisoPrevioIndenizado, TRescisao::MultaRescisoria};

qint64 C(double valor) {
    return TDecimal::Centavos(valor);
}

// The employer key of a worker record, copied from the worker's record 40.
void CopiarChave(TRegistroArquivo& registro, const QString& linhaTrabalhador) {
    // The key is read back at its layout position in the worker line as built by Trabalhador and
    // written as text into the new record.
    const TCampoArquivo& chave = L::ChaveTrabalhador::Chave;
    registro.Texto(chave, linhaTrabalhador.mid(chave.posicao - 1, chave.tamanho));
}

} // namespace

// A barcode field made entirely of 9s, which holds the place until CompletarEmpresa writes the
// real code.
QString TRegistrosRescisorio::CodigoBarrasProvisorio() {
    return QString(L::Empresa::CodigoBarras.tamanho, QLatin1Char('9'));
}

QString TRegistrosRescisorio::VersaoCabecalho(const QString& versao) {
    // Dots are removed before trimming and cutting: " 2.5.1 " becomes "251", cut to the field's
    // size. Digitos then zero-fills it on the left.
    return QString(versao).remove(QLatin1Char('.')).trimmed().left(L::Cabecalho::Versao.tamanho);
}

TRegistroArquivo TRegistrosRescisorio::Cabecalho(TResponsavel& responsavel, const QString& versao,
                                                 TDateTime pagamento, const QDateTime& geracao,
                                                 const QString& certificado) {
    using H = L::Cabecalho;
    TRegistroArquivo r(QStringLiteral("00"), kTamanho);
    r.Digitos(H::TipoRemessa, QStringLiteral("1"));
    r.Digitos(H::CodigoServico, QStringLiteral("02"));
    r.Texto(H::Fgts, QStringLiteral("FGTS"));
    r.Numero(H::TipoInscricao, responsavel.TipoInscricao());
    r.Digitos(H::Inscricao, responsavel.Inscricao());
    r.Texto(H::RazaoSocial, responsavel.RazaoSocial().trimmed());
    r.Texto(H::Contato, responsavel.Contato());
    TEndereco& endereco = responsavel.Endereco();
    r.Texto(H::Logradouro, endereco.Logradouro());
    r.Texto(H::Bairro, endereco.Bairro());
    r.Digitos(H::CEP, endereco.CEP());
    r.Texto(H::Localidade, endereco.Localidade());
    r.Texto(H::UF, endereco.UF());
    r.Digitos(H::DDD, responsavel.DDD());
    r.Digitos(H::Telefone, responsavel.Telefone());
    r.Texto(H::Email, responsavel.Email());
    r.Digitos(H::Versao, VersaoCabecalho(versao));
    r.Texto(H::TipoArquivo, QStringLiteral("0T"));
    r.Data(H::DataPagamento, pagamento);
    r.Texto(H::Aplicacao, QStringLiteral("VASK01"));
    // The C locale keeps the date and time digits the same whatever the user's locale is.
    r.Digitos(H::DataHoraGeracao, QLocale::c().toString(geracao, QStringLiteral("ddMMyyyyHHmmss")));
    r.Preencher(H::DataValidacao, QLatin1Char('0'));
    r.Texto(H::Certificado, certificado);
    return r;
}

TRegistroArquivo TRegistrosRescisorio::Empresa(TEmpresa& empresa) {
    using E = L::Empresa;
    TRegistroArquivo r(QStringLiteral("10"), kTamanho);
    r.Numero(E::TipoInscricao, empresa.TipoInscricao());
    r.Digitos(E::Inscricao, empresa.Inscricao());
    r.Preencher(E::Zeros, QLatin1Char('0'));
    r.Texto(E::RazaoSocial, empresa.RazaoSocial().trimmed());
    TEndereco& endereco = empresa.Endereco();
    r.Texto(E::Logradouro, endereco.Logradouro());
    r.Texto(E::Bairro, endereco.Bairro());
    r.Digitos(E::CEP, endereco.CEP());
    r.Texto(E::Localidade, endereco.Localidade());
    r.Texto(E::UF, endereco.UF());
    r.Digitos(E::DDD, empresa.DDD());
    r.Digitos(E::Telefone, empresa.Telefone());
    r.Numero(E::Simples, empresa.Simples());
    r.Digitos(E::FPAS, empresa.FPAS());
    r.Digitos(E::CNAE, empresa.CNAE());
    // The placeholder 9s go in here. The bank, agency, both dates and the digit blocks are written
    // as zeros until the line is completed.
    r.Digitos(E::CodigoBarras, CodigoBarrasProvisorio());
    r.Preencher(E::Banco, QLatin1Char('0'));
    r.Preencher(E::Agencia, QLatin1Char('0'));
    r.Preencher(E::DataQuitacao, QLatin1Char('0'));
    r.Preencher(E::DataProcessamento, QLatin1Char('0'));
    r.Preencher(E::DigitosBlocos, QLatin1Char('0'));
    return r;
}

// Works on the finished line text. The barcode replaces its field, and the check digits from
// TCodigoBarras replace the digit-block field. A code longer than its field pushes everything
// after it to the right, so the digit-block position moves by the difference: a code two positions
// longer writes the digits two positions further right.
QString TRegistrosRescisorio::CompletarEmpresa(const QString& linha, const QString& codigoBarras) {
    using E = L::Empresa;
    QString completa = linha;
    completa.replace(E::CodigoBarras.posicao - 1, E::CodigoBarras.tamanho, codigoBarras);
    const qsizetype deslocamento = codigoBarras.size() - E::CodigoBarras.tamanho;
    completa.replace(E::DigitosBlocos.posicao - 1 + deslocamento, E::DigitosBlocos.tamanho,
                     TCodigoBarras::DigitosVerificadores(codigoBarras));
    return completa;
}

// The key part (K) is the one CopiarChave later copies into the records that follow this worker.
// The remaining fields come from the worker, the bond and its rescission.
TRegistroArquivo TRegistrosRescisorio::Trabalhador(TVinculo& vinculo, bool alteracaoCadastral,
                                                   double baseMulta) {
    using K = L::ChaveTrabalhador;
    using T = L::Trabalhador;
    TTrabalhador& trabalhador = vinculo.Trabalhador();
    const TRescisao& rescisao = vinculo.Rescisao();
    TRegistroArquivo r(QStringLiteral("40"), kTamanho);
    r.Numero(K::TipoInscricao, vinculo.TipoInscricao());
    r.Numero(K::Inscricao, vinculo.Inscricao());
    r.Numero(K::TipoTomador, vinculo.TipoInscricaoTomador());
    r.Numero(K::InscricaoTomador, vinculo.InscricaoTomador());
    r.Numero(K::PIS, vinculo.PIS());
    r.Data(K::DataAdmissao, vinculo.DataAdmissao());
    r.Numero(K::Categoria, vinculo.Categoria());
    r.Texto(T::Nome, trabalhador.Nome().trimmed());
    r.Texto(T::AlteracaoCadastral, alteracaoCadastral ? QStringLiteral("S") : QStringLiteral("N"));
    r.Digitos(T::CTPS, trabalhador.CTPS());
    r.Digitos(T::SerieCTPS, trabalhador.SerieCTPS());
    r.Data(T::DataOpcao, vinculo.DataOpcao());
    r.Data(T::DataNascimento, trabalhador.DataNascimento());
    r.Data(T::DataMovimentacao, vinculo.DataMovimentacao());
    r.Texto(T::CodigoMovimentacao, vinculo.CodigoMovimentacao());
    r.Data(T::DataDissidio, rescisao.DataDissidio());
    r.Numero(T::AvisoPrevio, vinculo.AvisoPrevio());
    r.Texto(T::CBO, vinculo.CBO());
    r.Numero(T::Sexo, trabalhador.Sexo());
    r.Digitos(T::GrauInstrucao, trabalhador.GrauInstrucao());
    r.Numero(T::HorasSemanais, vinculo.HorasSemanais());
    r.Texto(T::CodigoSaque, vinculo.CodigoSaque());
    r.Data(T::DataInicioAviso, vinculo.DataInicioAvisoPrevio());
    r.Texto(T::ReposicaoVagas, vinculo.ReposicaoVagas());
    r.Valor(T::ValorDissidio, rescisao.ValorDissidio());
    const QString tipoPensao = rescisao.TipoPensaoAlimenticia().trimmed();
    r.Texto(T::TipoPensao, tipoPensao);
    // The pension type decides which field carries the amount: "P" the percentage, "V" the value,
    // "N" neither, with both zero. Any other type, blank included, omits both fields, so Tamanho()
    // drops by their two lengths.
    if (tipoPensao == QLatin1String("P")) {
        r.Valor(T::PercentualPensao, rescisao.PensaoAlimenticia());
        r.Numero(T::ValorPensao, 0);
    } else if (tipoPensao == QLatin1String("V")) {
        r.Numero(T::PercentualPensao, 0);
        r.Valor(T::ValorPensao, rescisao.PensaoAlimenticia());
    } else if (tipoPensao == QLatin1String("N")) {
        r.Numero(T::PercentualPensao, 0);
        r.Numero(T::ValorPensao, 0);
    } else {
        r.Omitir(T::PercentualPensao);
        r.Omitir(T::ValorPensao);
    }
    r.Digitos(T::CPF, trabalhador.CPF());
    r.Digitos(T::Banco, vinculo.BancoConta());
    r.Digitos(T::Agencia, vinculo.Agencia());
    r.Digitos(T::Conta, vinculo.Conta());
    // Each due date comes from its installment's calculated data, using the same four installments
    // as record 42.
    r.Data(T::DataDevidaAnterior, rescisao.ParcelaCalculada(TRescisao::AnteriorRescisao).dataDevida);
    r.Valor(T::RemuneracaoAnterior, rescisao.RemuneracaoAnterior());
    r.Data(T::DataDevidaRescisao, rescisao.ParcelaCalculada(TRescisao::MesRescisao).dataDevida);
    r.Valor(T::RemuneracaoRescisao, rescisao.RemuneracaoRescisao());
    r.Data(T::DataDevidaAviso, rescisao.ParcelaCalculada(TRescisao::AvisoPrevioIndenizado).dataDevida);
    r.Valor(T::ValorAvisoPrevio, rescisao.ValorAvisoPrevio());
    r.Data(T::DataDevidaMulta, rescisao.ParcelaCalculada(TRescisao::MultaRescisoria).dataDevida);
    // baseMulta comes from the caller. SomarVinculo must get the same value for the totals to
    // match this field.
    r.Valor(T::BaseMulta, baseMulta);
    return r;
}

// Writes five amounts per installment in kParcelas order, at indices 0 to 19. Example: the
// multaContribuicao of MesRescisao is the fifth amount of the second installment, so it goes to
// index 9.
TRegistroArquivo TRegistrosRescisorio::Valores(const QString& linhaTrabalhador, const TRescisao& rescisao) {
    TRegistroArquivo r(QStringLiteral("42"), kTamanho);
    CopiarChave(r, linhaTrabalhador);
    int indice = 0;
    for (const TRescisao::Parcela parcela : kParcelas) {
        const TParcelaRescisao& p = rescisao.ParcelaCalculada(parcela);
        for (const double valor : {p.deposito, p.jam, p.multa, p.contribuicao, p.multaContribuicao})
            r.Valor(L::Valores::Valor(indice++), valor);
    }
    return r;
}

TRegistroArquivo TRegistrosRescisorio::Complemento(int tipo, const QString& linhaTrabalhador) {
    // The type 43 plus tipo means tipo 1 gives "44". Only the key is written here;
    // GrupoComplemento and FecharComplemento fill the rest.
    TRegistroArquivo r(QString::number(43 + tipo), kTamanho);
    CopiarChave(r, linhaTrabalhador);
    return r;
}

void TRegistrosRescisorio::GrupoComplemento(TRegistroArquivo& registro, int grupo, int ano, int mes,
                                            double deposito) {
    // Groups follow one another from kPrimeiraPosicao, each kTamanhoGrupo long: a 4-position year,
    // a 2-position month and a 15-position amount. Group 2 starts at kPrimeiraPosicao + 2 *
    // kTamanhoGrupo.
    const int inicio = L::Complemento::kPrimeiraPosicao + grupo * L::Complemento::kTamanhoGrupo;
    registro.Numero({inicio, 4, 'N', ""}, ano);
    registro.Numero({inicio + 4, 2, 'N', ""}, mes);
    registro.Valor({inicio + 6, 15, 'N', ""}, deposito);
}

void TRegistrosRescisorio::FecharComplemento(TRegistroArquivo& registro, int grupos) {
    // Zero-fills from the end of the last group through kUltimaPosicao. When the groups already
    // reach past that position the size is not positive and nothing is written.
    const int inicio = L::Complemento::kPrimeiraPosicao + grupos * L::Complemento::kTamanhoGrupo;
    const int tamanho = L::Complemento::kUltimaPosicao - inicio + 1;
    if (tamanho > 0)
        registro.Preencher({inicio, tamanho, 'N', ""}, QLatin1Char('0'));
}

// Takes the same totals as record 90 plus the bases of the fine. The counts of records 50 and 51
// are always written as zero.
TRegistroArquivo TRegistrosRescisorio::TotaisEmpresa(int tipoInscricao, qint64 inscricao,
                                                     const TTotaisRescisorio& totais) {
    using E = L::TotaisEmpresa;
    TRegistroArquivo r(QStringLiteral("80"), kTamanho);
    r.Numero(E::TipoInscricao, tipoInscricao);
    r.Numero(E::Inscricao, inscricao);
    r.Preencher(E::Noves, QLatin1Char('9'));
    r.Centavos(E::Depositos, totais.depositos);
    r.Centavos(E::JAM, totais.jam);
    r.Centavos(E::MultasDeposito, totais.multasDeposito);
    r.Centavos(E::Contribuicoes, totais.contribuicoes);
    r.Centavos(E::MultasContribuicao, totais.multasContribuicao);
    r.Centavos(E::Remuneracoes, totais.remuneracoes);
    r.Centavos(E::BasesMulta, totais.basesMulta);
    r.Numero(E::Registros40, totais.registros40);
    r.Numero(E::Registros42, totais.registros42);
    r.Numero(E::Registros44, totais.registros44);
    r.Numero(E::Registros45, totais.registros45);
    r.Numero(E::Registros46, totais.registros46);
    r.Numero(E::Registros50, 0);
    r.Numero(E::Registros51, 0);
    return r;
}

// Writes the record 80 totals in a different field order, without the bases of the fine, with zero
// counts for records 50 and 51.
TRegistroArquivo TRegistrosRescisorio::TotaisArquivo(const TTotaisRescisorio& totais) {
    using A = L::TotaisArquivo;
    TRegistroArquivo r(QStringLiteral("90"), kTamanho);
    r.Preencher(A::Noves, QLatin1Char('9'));
    r.Centavos(A::Remuneracoes, totais.remuneracoes);
    r.Centavos(A::Depositos, totais.depositos);
    r.Centavos(A::JAM, totais.jam);
    r.Centavos(A::MultasDeposito, totais.multasDeposito);
    r.Centavos(A::Contribuicoes, totais.contribuicoes);
    r.Centavos(A::MultasContribuicao, totais.multasContribuicao);
    r.Numero(A::Registros40, totais.registros40);
    r.Numero(A::Registros42, totais.registros42);
    r.Numero(A::Registros44, totais.registros44);
    r.Numero(A::Registros45, totais.registros45);
    r.Numero(A::Registros46, totais.registros46);
    r.Numero(A::Registros50, 0);
    r.Numero(A::Registros51, 0);
    return r;
}

// Each amount is rounded to hundredths before it is added, just as Valor writes it field by field.
// The totals are therefore the sum of the written fields, not a rounding of the raw sum. Record
// counts are not touched here.
void TRegistrosRescisorio::SomarVinculo(TTotaisRescisorio& totais, const TRescisao& rescisao,
                                        double baseMulta) {
    // The remuneration total is made of the three remuneration amounts that record 40 writes.
    totais.remuneracoes += C(rescisao.RemuneracaoAnterior()) + C(rescisao.RemuneracaoRescisao()) +
                           C(rescisao.ValorAvisoPrevio());
    for (const TRescisao::Parcela parcela : kParcelas) {
        const TParcelaRescisao& p = rescisao.ParcelaCalculada(parcela);
        totais.depositos += C(p.deposito);
        totais.jam += C(p.jam);
        totais.multasDeposito += C(p.multa);
        totais.contribuicoes += C(p.contribuicao);
        totais.multasContribuicao += C(p.multaContribuicao);
    }
    totais.basesMulta += C(baseMulta);
}
