/*
 * Test helpers that assemble fixed-width payroll files. TRegistroFolhaTeste holds one line that
 * starts as blanks, with the record type in front and a closing '*', and writes values into the
 * fields that TLayoutFolha describes. The TGeradorFolhaTeste functions build default header,
 * company, worker, complement and trailer records. A test calls these builders, changes only the
 * fields it is about with Definir or Bruto, turns the records into text with Linhas, and writes
 * the file with Gravar.
 */
#pragma once

#include "TCampoArquivo.h"
#include "TLayoutFolha.h"

#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <utility>
#include <vector>

// Builds payroll files for the tests from field values: each record starts valid (a
// responsible party, one company, its workers with two complement pairs) and a test changes
// the fields it is about. Numeric values are right-aligned with zeros, text left-aligned with
// blanks, both at the field's width as the layout declares it.
class TRegistroFolhaTeste {
public:
    // The line starts at the layout's full length filled with blanks, so any field left unset
    // stays blank. The two-character type goes at the front and the last position always holds
    // '*'.
    explicit TRegistroFolhaTeste(const QString& tipo)
        : m_Linha(TLayoutFolha::kTamanhoLinha, QLatin1Char(' ')) {
        m_Linha.replace(0, 2, tipo);
        m_Linha[TLayoutFolha::kTamanhoLinha - 1] = QLatin1Char('*');
    }
    TRegistroFolhaTeste& Definir(const TCampoArquivo& campo, const QString& valor) {
        // Truncation is on, so a value longer than the field keeps only its leftmost characters
        // and the line length never changes. Example at width 5: "123" becomes "00123" in a
        // numeric field and "123  " in a text field, and "1234567" becomes "12345".
        const QString texto = campo.tipo == 'N' ? valor.rightJustified(campo.tamanho, QLatin1Char('0'), true)
                                                : valor.leftJustified(campo.tamanho, QLatin1Char(' '), true);
        // Field positions are 1-based, hence posicao - 1.
        m_Linha.replace(campo.posicao - 1, campo.tamanho, texto);
        return *this;
    }
    TRegistroFolhaTeste& Definir(const TCampoArquivo& campo, qint64 valor) {
        return Definir(campo, QString::number(valor));
    }
    // Writes text as it stands (also into a numeric field, for the faults).
    TRegistroFolhaTeste& Bruto(const TCampoArquivo& campo, const QString& texto) {
        // Pads with blanks on the right whatever the field type. A numeric field can therefore
        // hold letters or trailing blanks that Definir would have turned into zeros.
        m_Linha.replace(campo.posicao - 1, campo.tamanho,
                        texto.leftJustified(campo.tamanho, QLatin1Char(' '), true));
        return *this;
    }
    const QString& Linha() const { return m_Linha; }

private:
    QString m_Linha;
};

namespace TGeradorFolhaTeste {

using L = TLayoutFolha;
// Default inscriptions. kResponsavel goes into the header, kEmpresa is the default of Empresa,
// Trabalhador and Complemento, and kEmpresa2 gives tests a second, different company key.
inline constexpr qint64 kResponsavel = 11222333000181LL;
inline constexpr qint64 kEmpresa = 12345678000195LL;
inline constexpr qint64 kEmpresa2 = 12345679000130LL;

// Eleven digits: the ten given and the PIS check digit.
inline QString PISValido(qint64 base) {
    static const int pesos[10] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    // The base is expected to have at most ten digits, and a shorter base gets leading zeros. The
    // weights then apply to those ten digits from left to right.
    const QString texto = QString::number(base).rightJustified(10, QLatin1Char('0'));
    int soma = 0;
    for (int i = 0; i < 10; ++i)
        soma += texto.at(i).digitValue() * pesos[i];
    const int resto = soma % 11;
    // Example: base 1234567890 gives a sum of 231, and 231 % 11 = 0, so the result is
    // "12345678900". Base 1 becomes "0000000001" with a sum of 2, so the rest is 2 and the check
    // digit is 11 - 2 = 9, giving "00000000019".
    return texto + QString::number(resto < 2 ? 0 : 11 - resto);
}

inline TRegistroFolhaTeste Cabecalho() {
    using C = L::Cabecalho;
    TRegistroFolhaTeste r(QStringLiteral("00"));
    // Numbers such as 2 and 1 are zero-padded to their field width. Fillers are never set and stay
    // blank.
    r.Definir(C::TipoRemessa, 2).Definir(C::TipoInscricao, 1).Definir(C::Inscricao, kResponsavel);
    r.Definir(C::RazaoSocial, QStringLiteral("RESPONSAVEL LTDA"))
        .Definir(C::Contato, QStringLiteral("JOAO SOUZA"));
    r.Definir(C::Logradouro, QStringLiteral("RUA DAS FLORES 10"))
        .Definir(C::Bairro, QStringLiteral("CENTRO"));
    r.Definir(C::CEP, QStringLiteral("70040010")).Definir(C::Localidade, QStringLiteral("BRASILIA"));
    r.Definir(C::UF, QStringLiteral("DF")).Definir(C::Telefone, QStringLiteral("006133334444"));
    r.Definir(C::Email, QStringLiteral("contato@responsavel.com.br"));
    r.Definir(C::DataPagamento, QStringLiteral("12032026"));
    return r;
}

// Tests pass another inscription and name here to build a second company. That company's workers
// then need the same inscription passed to Trabalhador and Complemento.
inline TRegistroFolhaTeste Empresa(qint64 inscricao = kEmpresa,
                                   const QString& nome = QStringLiteral("EMPRESA A LTDA")) {
    using E = L::Empresa;
    TRegistroFolhaTeste r(QStringLiteral("10"));
    r.Definir(E::TipoInscricao, 1).Definir(E::Inscricao, inscricao).Definir(E::FillerZeros, 0);
    r.Definir(E::RazaoSocial, nome).Definir(E::Logradouro, QStringLiteral("AVENIDA CENTRAL 200"));
    r.Definir(E::Bairro, QStringLiteral("ASA SUL")).Definir(E::CEP, QStringLiteral("70040010"));
    r.Definir(E::Localidade, QStringLiteral("BRASILIA")).Definir(E::UF, QStringLiteral("DF"));
    r.Definir(E::Telefone, QStringLiteral("006133335555")).Definir(E::CNAE, QStringLiteral("0111301"));
    r.Definir(E::Simples, 1).Definir(E::FPAS, 515);
    return r;
}

// Fills the key fields that a worker record and its complement records share. Both builders pass
// the same admission value, so a worker and its complements agree on the key whenever they get the
// same PIS and inscription.
inline void Chave(TRegistroFolhaTeste& r, qint64 inscricao, const QString& pis, const QString& admissao) {
    using K = L::ChaveTrabalhador;
    r.Definir(K::TipoInscricao, 1).Definir(K::Inscricao, inscricao).Definir(K::PIS, pis);
    r.Definir(K::DataAdmissao, admissao).Definir(K::Categoria, 1);
}

// A category-1 employee admitted on 02/03/2015 and dismissed without cause on 11/03/2026.
inline TRegistroFolhaTeste Trabalhador(const QString& pis, qint64 inscricao = kEmpresa,
                                       const QString& nome = QStringLiteral("MARIA DA SILVA")) {
    using T = L::Trabalhador;
    TRegistroFolhaTeste r(QStringLiteral("40"));
    Chave(r, inscricao, pis, QStringLiteral("02032015"));
    // Unused numeric fields are set to 0 so they hold zeros instead of the blanks left by the
    // constructor.
    r.Definir(T::TipoTomador, 0).Definir(T::InscricaoTomador, 0).Definir(T::Nome, nome);
    r.Definir(T::CTPS, QStringLiteral("1234567")).Definir(T::SerieCTPS, QStringLiteral("12345"));
    r.Definir(T::Sexo, 2).Definir(T::GrauInstrucao, 5).Definir(T::DataNascimento, QStringLiteral("01011980"));
    r.Definir(T::HorasSemanais, 44).Definir(T::CBO, QStringLiteral("000101"));
    r.Definir(T::DataOpcao, QStringLiteral("02032015")).Definir(T::CodigoMovimentacao, QStringLiteral("I1"));
    r.Definir(T::DataMovimentacao, QStringLiteral("11032026")).Definir(T::CodigoSaque, QStringLiteral("01"));
    r.Definir(T::AvisoPrevio, 1).Definir(T::DataAviso, 0).Definir(T::ReposicaoVagas, QStringLiteral("N"));
    r.Definir(T::DataDissidio, 0).Definir(T::ValorDissidio, 0);
    r.Definir(T::RemuneracaoAnterior, 150000).Definir(T::RemuneracaoRescisao, 50000);
    r.Definir(T::ValorAviso, 0).Definir(T::TipoPensao, QStringLiteral("N")).Definir(T::PercentualPensao, 0);
    r.Definir(T::ValorPensao, 0).Definir(T::CPF, 0).Definir(T::Banco, 0).Definir(T::Agencia, 0);
    r.Definir(T::Conta, 0).Definir(T::SaldoInformado, 0);
    return r;
}

// A complement record ("43", "44" or "45") with the given (competence, cents) pairs.
inline TRegistroFolhaTeste Complemento(const QString& tipo, const QString& pis,
                                       const std::vector<std::pair<int, qint64>>& pares,
                                       qint64 inscricao = kEmpresa) {
    using C = L::Complemento;
    TRegistroFolhaTeste r(tipo);
    Chave(r, inscricao, pis, QStringLiteral("02032015"));
    r.Definir(C::FillerTipo, 0).Definir(C::FillerInscricao, 0);
    // Every one of the kPares slots is written. Slots past the given pairs get competence 0 and
    // value 0, and any given pairs beyond kPares are ignored. Example: two pairs fill slots 0 and
    // 1 and zero all the others.
    for (int par = 0; par < C::kPares; ++par) {
        const auto [competencia, valor] = par < static_cast<int>(pares.size())
                                              ? pares[static_cast<size_t>(par)]
                                              : std::pair<int, qint64>{0, 0};
        r.Definir(C::Competencia(par), competencia).Definir(C::Valor(par), valor);
    }
    return r;
}

inline TRegistroFolhaTeste Trailer() {
    TRegistroFolhaTeste r(QStringLiteral("90"));
    // Only the nines field is set here. Apart from the type and the closing '*', the rest of the
    // line stays blank.
    r.Definir(L::Trailer::Noves, QString(51, QLatin1Char('9')));
    return r;
}

// Keeps the order of the records, which becomes the line order in the file.
inline QStringList Linhas(const std::vector<TRegistroFolhaTeste>& registros) {
    QStringList linhas;
    for (const auto& r : registros)
        linhas << r.Linha();
    return linhas;
}

// Writes the lines in Windows-1252, each ended by `fim`.
inline void Gravar(const QString& caminho, const QStringList& linhas,
                   const QString& fim = QStringLiteral("\r\n")) {
    QFile arquivo(caminho);
    // Truncate empties any existing file. The file is closed when arquivo leaves scope at the end
    // of the function.
    arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // One encoder serves all lines. fim is appended before encoding, so the last line also ends
    // with it; passing "\n" produces LF-only files.
    QStringEncoder codificador("windows-1252");
    for (const QString& linha : linhas)
        arquivo.write(codificador.encode(linha + fim));
}

} // namespace TGeradorFolhaTeste
