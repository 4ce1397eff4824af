/*
 * Builds the balance answer from a balance request. Responder feeds each request line to one
 * TMontagem according to its first character: "0" header, "1" employer, "2" worker. Other lines
 * are ignored, and the answer always ends with the trailer. TMontagem numbers every record by its
 * place in the answer and keeps the current employer open until the next employer or the trailer
 * closes it with its totals "8". It accumulates account counts and balances per employer and for
 * the whole file. The byte overload reads through TArquivo and encodes the answer in Windows-1252
 * with CR LF.
 */
#include "TRespostaSaldo.h"

#include "TArquivo.h"
#include "TDataHora.h"
#include "TLayoutSaldo.h"
#include "TLayoutSolicitacaoSaldo.h"
#include "TRegistroArquivo.h"

#include <QStringEncoder>

namespace {

using L = TLayoutSaldo;
using S = TLayoutSolicitacaoSaldo;

// kPosicoes is the length of the cycle of account outcomes. kSaldoBase is the base balance in
// cents.
constexpr int kPosicoes = 3;
constexpr qint64 kSaldoBase = 100000;

qint64 Numero(const QString& linha, const TCampoArquivo& campo) {
    // A field that is not numeric reads as 0, because toLongLong returns 0 when it fails.
    return TArquivo::Campo(linha, campo).toLongLong();
}

class TMontagem {
public:
    TMontagem(QStringList& linhas, TDateTime data) : m_Linhas(linhas), m_Data(data) {}

    void Adicionar(TRegistroArquivo& registro) {
        // The sequence is the record's 1-based place in the whole answer, header included; for
        // example, the first employer after the header gets 2.
        registro.Numero(L::Sequencial, m_Linhas.size() + 1);
        m_Linhas << registro.Linha();
    }

    void Cabecalho(const QString& pedido) {
        using C = L::Cabecalho;
        TRegistroArquivo registro(QStringLiteral("0"), L::kTamanhoLinha);
        registro.Numero(C::TipoRemessa, 2);
        registro.Numero(C::CodigoServico, 5);
        registro.Texto(C::CodigoCabecalho, QStringLiteral("SALD"));
        registro.Numero(C::TipoInscricao, Numero(pedido, S::Cabecalho::TipoInscricao));
        registro.Numero(C::Inscricao, Numero(pedido, S::Cabecalho::Inscricao));
        registro.Data(C::DataGravacao, m_Data);
        registro.Texto(C::NomeArquivo, QStringLiteral("SALDO RESCISORIO"));
        Adicionar(registro);
    }

    void AbrirEmpresa(const QString& pedido) {
        using E = L::Empresa;
        // Closing the previous employer first puts each employer's totals "8" right after its own
        // accounts. On the first call nothing is open, so nothing is written.
        FecharEmpresa();
        m_Tipo = static_cast<int>(Numero(pedido, S::Empresa::TipoInscricao));
        m_Inscricao = Numero(pedido, S::Empresa::Inscricao);
        TRegistroArquivo registro(QStringLiteral("1"), L::kTamanhoLinha);
        registro.Numero(E::NumeroEmpresa, m_Inscricao);
        registro.Texto(E::Nome, QStringLiteral("EMPREGADOR %1").arg(m_Inscricao));
        registro.Data(E::DataCredito, m_Data);
        registro.Data(E::DataContabil, m_Data);
        registro.Numero(E::TipoInscricao, m_Tipo);
        registro.Numero(E::Inscricao, m_Inscricao);
        registro.Numero(E::Situacao, 0);
        Adicionar(registro);
        m_Aberta = true;
        ++m_Empresas;
    }

    void Conta(const QString& pedido) {
        using C = L::Conta;
        const qint64 pis = Numero(pedido, S::Trabalhador::PIS);
        // m_Contas is never reset per employer, so the cycle runs across the whole file: the
        // fourth account of the file is at position 0 again, even if it belongs to another
        // employer.
        const int posicao = m_Contas % kPosicoes;
        TRegistroArquivo registro(QStringLiteral("2"), L::kTamanhoLinha);
        registro.Numero(C::NumeroEmpresa, m_Inscricao);
        registro.Digitos(C::DataAdmissao, TArquivo::Campo(pedido, S::Trabalhador::DataAdmissao));
        registro.Numero(C::Categoria, Numero(pedido, S::Trabalhador::Categoria));
        registro.Numero(C::TipoInscricao, m_Tipo);
        registro.Numero(C::Inscricao, m_Inscricao);
        registro.Numero(C::PIS, pis);
        // Position 2 is the account not found: no employee number or name, zero balance, account
        // situation 3. It is still counted in the employer's quantity, but its balance is never
        // added to the sums.
        if (posicao == 2) {
            registro.Numero(C::NumeroEmpregado, 0);
            registro.Centavos(C::Saldo, 0);
            registro.Numero(C::SituacaoPIS, 0);
            registro.Numero(C::SituacaoConta, 3);
            registro.Numero(C::AnoCompetencia, 0);
            registro.Numero(C::MesCompetencia, 0);
        } else {
            // For example, PIS 12345678901 gives 100000 + 78901 = 178901 cents, that is 1789.01.
            // The competence is the month before the file's date.
            const qint64 saldo = kSaldoBase + pis % 100000;
            const QDate competencia = TDataHora::ParaData(m_Data).addMonths(-1);
            registro.Numero(C::NumeroEmpregado, pis);
            registro.Texto(C::Nome, TRespostaSaldo::NomeBanco(posicao));
            registro.Centavos(C::Saldo, saldo);
            // PIS situation 1 goes with the holder's name at position 0; situation 2 goes with the
            // divergent name at position 1.
            registro.Numero(C::SituacaoPIS, posicao == 0 ? 1 : 2);
            registro.Numero(C::SituacaoConta, 0);
            registro.Numero(C::AnoCompetencia, competencia.year());
            registro.Numero(C::MesCompetencia, competencia.month());
            m_SaldoEmpresa += saldo;
        }
        Adicionar(registro);
        ++m_Contas;
        ++m_ContasEmpresa;
    }

    void FecharEmpresa() {
        // Writing nothing when no employer is open lets AbrirEmpresa and Trailer call this
        // unconditionally. The employer's sum moves into the file total and the per-employer
        // counters restart at zero.
        if (!m_Aberta)
            return;
        TRegistroArquivo registro(QStringLiteral("8"), L::kTamanhoLinha);
        registro.Numero(L::TotaisEmpresa::Quantidade, m_ContasEmpresa);
        registro.Centavos(L::TotaisEmpresa::Total, m_SaldoEmpresa);
        Adicionar(registro);
        ++m_Totais;
        m_SaldoArquivo += m_SaldoEmpresa;
        m_SaldoEmpresa = 0;
        m_ContasEmpresa = 0;
        m_Aberta = false;
    }

    void Trailer() {
        using T = L::Trailer;
        // A request with no employer line gets no totals "8", and the trailer's employer and
        // totals counts are zero.
        FecharEmpresa();
        TRegistroArquivo registro(QStringLiteral("9"), L::kTamanhoLinha);
        registro.Numero(T::Empresas, m_Empresas);
        registro.Numero(T::Contas, m_Contas);
        registro.Numero(T::TotaisEmpresa, m_Totais);
        registro.Centavos(T::Total, m_SaldoArquivo);
        Adicionar(registro);
    }

private:
    QStringList& m_Linhas;
    TDateTime m_Data;
    bool m_Aberta = false;
    int m_Tipo = 0;
    qint64 m_Inscricao = 0;
    int m_Empresas = 0;
    int m_Contas = 0;
    int m_Totais = 0;
    int m_ContasEmpresa = 0;
    qint64 m_SaldoEmpresa = 0;
    qint64 m_SaldoArquivo = 0;
};

} // namespace

QString TRespostaSaldo::NomeBanco(int posicao) {
    return posicao == 0 ? QStringLiteral("TITULAR DA CONTA") : QStringLiteral("NOME DIVERGENTE NO BANCO");
}

QStringList TRespostaSaldo::Responder(const QStringList& solicitacao) const {
    QStringList linhas;
    // One assembly serves the whole request, and the answer's single date fills the header, the
    // employers' dates and the competences.
    TMontagem montagem(linhas, TDataHora::DeData(m_DataGravacao));
    for (const QString& pedido : solicitacao) {
        if (pedido.startsWith(QLatin1Char('0')))
            montagem.Cabecalho(pedido);
        else if (pedido.startsWith(QLatin1Char('1')))
            montagem.AbrirEmpresa(pedido);
        else if (pedido.startsWith(QLatin1Char('2')))
            montagem.Conta(pedido);
    }
    // The trailer is written even for an empty request, so the answer always has at least one
    // line.
    montagem.Trailer();
    return linhas;
}

QByteArray TRespostaSaldo::Responder(const QByteArray& solicitacao) const {
    TArquivo arquivo;
    arquivo.DefinirBytes(solicitacao);
    QStringEncoder codificador("windows-1252");
    QByteArray bytes;
    for (const QString& linha : Responder(arquivo.Linhas()))
        bytes += codificador.encode(linha) + "\r\n";
    return bytes;
}
