/*
 * Holds one employment bond's balance complements and the totals shown beside them, reading them
 * through a shared TComplementoSaldo object. Carregar resets every field, reads the bond, and
 * caches texts, termination amounts and complement rows, which the const getters then answer from
 * memory. The validation and edit methods reset that shared object to the stored key before each
 * use, since its fields are overwritten from call to call. Incluir and Excluir run inside a
 * transaction and then call Carregar again, so the cached rows and totals follow what was
 * committed. Carregar should therefore run first, because the other methods rely on the key it
 * stores.
 */
#include "TComplementosTrabalhador.h"

#include "EBancoDados.h"
#include "TComplementoSaldo.h"
#include "TDBUtils.h"
#include "TEmpresa.h"
#include "TEscopoTransacao.h"
#include "TFormatacao.h"
#include "TRescisao.h"
#include "TTrabalhador.h"
#include "TVinculo.h"

// The month is padded to two digits and the year to four: month 3 of 2021 gives "03/2021".
QString TLinhaComplemento::Competencia() const {
    return QStringLiteral("%1/%2").arg(mes, 2, 10, QLatin1Char('0')).arg(ano, 4, 10, QLatin1Char('0'));
}

TComplementosTrabalhador::TComplementosTrabalhador(TDBUtils& banco)
    : m_Banco(banco), m_Complemento(std::make_unique<TComplementoSaldo>(&banco)) {}

TComplementosTrabalhador::~TComplementosTrabalhador() = default;

// Any kind outside 1 to 3 is treated as kind 1: kind 2 gives 42 + 2 = "44", while kind 0 or 7
// gives "43".
QString TComplementosTrabalhador::Prefixo(int tipo) {
    return QString::number(42 + (tipo >= 1 && tipo <= 3 ? tipo : 1));
}

// Stores the code and answers false, so callers can write "return Falhar(code)".
bool TComplementosTrabalhador::Falhar(const QString& codigo) {
    m_CodigoErro = codigo;
    return false;
}

// Every cached field is reset before anything is read, so a failed read leaves no data from an
// earlier bond behind.
bool TComplementosTrabalhador::Carregar(const TChaveVinculo& chave) {
    m_CodigoErro.clear();
    m_Chave = chave;
    m_Linhas.clear();
    m_TextoEmpresa.clear();
    m_TextoTrabalhador.clear();
    m_EstadoMovimento = 0;
    m_ValorDissidio = m_SaldoRescisorio = m_JAMSaldoRescisorio = 0;
    m_DepositoComplementos = m_DepositoZorv = 0;

    TVinculo vinculo(&m_Banco);
    if (!vinculo.ConsultarVinculo(chave))
        return Falhar(QStringLiteral("0144"));
    m_EstadoMovimento = vinculo.EstadoMovimento();
    const QString inscricao = chave.tipoInscricao == 1
                                  ? TFormatacao::MascaraCNPJ(QString::number(chave.inscricao))
                                  : QString::number(chave.inscricao);
    m_TextoEmpresa = inscricao + QStringLiteral(" - ") + vinculo.Empresa().RazaoSocial().trimmed();
    m_TextoTrabalhador = TFormatacao::MascaraPIS(QString::number(chave.pis)) + QStringLiteral(" - ") +
                         vinculo.Trabalhador().Nome().trimmed();

    const TRescisao& rescisao = vinculo.Rescisao();
    m_ValorDissidio = rescisao.ValorDissidio();
    m_SaldoRescisorio = rescisao.SaldoRescisorio();
    m_JAMSaldoRescisorio = rescisao.JAMSaldoRescisorio();
    m_DepositoComplementos = rescisao.DepositoComplementoSaldo();
    // Adds the deposit and JAM of the three calculated parts, for example (100 + 2) + (50 + 1) +
    // (30 + 0.5) = 183.5. TotalSaldo counts this sum only for a bond already sent.
    for (const TRescisao::Parcela parcela :
         {TRescisao::AnteriorRescisao, TRescisao::MesRescisao, TRescisao::AvisoPrevioIndenizado}) {
        const TParcelaRescisao& calculada = rescisao.ParcelaCalculada(parcela);
        m_DepositoZorv += calculada.deposito + calculada.jam;
    }

    m_Complemento->DefinirChave(chave);
    // A false answer that carries no error code is not treated as a failure, and the rows are
    // walked anyway.
    if (!m_Complemento->ListarComplementos(chave) && !m_Complemento->CodigoErro().isEmpty())
        return Falhar(m_Complemento->CodigoErro());
    // The bond is left-joined with its complements: a bond without any gives one row of kind 0.
    for (; !m_Complemento->Fim(); m_Complemento->Proximo()) {
        // Only kinds 1 to 3 become rows, so the kind-0 row of a bond without complements is
        // skipped.
        if (m_Complemento->TipoComplemento() < 1 || m_Complemento->TipoComplemento() > 3)
            continue;
        m_Linhas.push_back({m_Complemento->TipoComplemento(), m_Complemento->AnoCompetencia(),
                            m_Complemento->MesCompetencia(), m_Complemento->Remuneracao(),
                            m_Complemento->Deposito()});
    }
    m_Complemento->DefinirChave(chave);
    return true;
}

QString TComplementosTrabalhador::TextoEmpresa() const {
    return m_TextoEmpresa;
}

QString TComplementosTrabalhador::TextoTrabalhador() const {
    return m_TextoTrabalhador;
}

// Copies the rows of one kind in the order they were loaded. An unknown kind gives an empty list.
std::vector<TLinhaComplemento> TComplementosTrabalhador::Complementos(int tipo) const {
    std::vector<TLinhaComplemento> linhas;
    for (const TLinhaComplemento& linha : m_Linhas)
        if (linha.tipo == tipo)
            linhas.push_back(linha);
    return linhas;
}

// Sums only the deposits, not the remunerations. A kind with no rows gives 0.
double TComplementosTrabalhador::TotalTipo(int tipo) const {
    double total = 0;
    for (const TLinhaComplemento& linha : m_Linhas)
        if (linha.tipo == tipo)
            total += linha.deposito;
    return total;
}

// The dissídio amount wins whenever it is above zero. With dissídio 0, balance 1000 and JAM 20 the
// base is 1020.
double TComplementosTrabalhador::SaldoBase() const {
    return m_ValorDissidio > 0 ? m_ValorDissidio : m_SaldoRescisorio + m_JAMSaldoRescisorio;
}

double TComplementosTrabalhador::TotalDepositoZorv() const {
    return m_DepositoZorv;
}

// With base 1020, complements 200 and collection deposits 183.5, a sent bond totals 1403.5 and one
// not yet sent totals 1220.
double TComplementosTrabalhador::TotalSaldo() const {
    return SaldoBase() + m_DepositoComplementos + (Enviado() ? m_DepositoZorv : 0);
}

bool TComplementosTrabalhador::ValidarComplementoPermitido() {
    m_CodigoErro.clear();
    // The shared complement object may hold another key from an earlier call, so the stored key is
    // set again first.
    m_Complemento->DefinirChave(m_Chave);
    if (!m_Complemento->ValidarComplementoPermitido())
        return Falhar(m_Complemento->CodigoErro());
    return true;
}

// The key's parameters come first, then kind, year and month, matching the order of the
// placeholders in the query. Any stored row makes the answer true.
bool TComplementosTrabalhador::ExisteCompetencia(int tipo, int ano, int mes) {
    TParametros parametros = m_Chave.Parametros();
    parametros.insert(parametros.end(), {tipo, ano, mes});
    return !m_Banco
                .Query(
                    QStringLiteral("SELECT FIRST 1 NU_COMPLEMENTO FROM SFGTBG07_COMPLEMENTO_SALDO WHERE ") +
                        TChaveVinculo::Condicao() +
                        QStringLiteral(
                            " AND NU_COMPLEMENTO = ? AND AA_COMPETENCIA = ? AND MM_COMPETENCIA = ?"),
                    parametros)
                ->Vazio();
}

// The cheap local checks run before the complement rule and the database lookup. Only exceptions
// from the duplicate lookup are turned into 0144 here.
bool TComplementosTrabalhador::ValidarNovaCompetencia(int tipo, int mes, int ano, double remuneracao) {
    m_CodigoErro.clear();
    if (mes <= 0)
        return Falhar(QStringLiteral("0278"));
    if (ano <= 0)
        return Falhar(QStringLiteral("0279"));
    if (!(remuneracao > 0))
        return Falhar(QStringLiteral("0274"));
    m_Complemento->DefinirChave(m_Chave);
    m_Complemento->DefinirTipoComplemento(tipo);
    m_Complemento->DefinirMesCompetencia(mes);
    m_Complemento->DefinirAnoCompetencia(ano);
    m_Complemento->DefinirRemuneracao(remuneracao);
    if (!m_Complemento->ValidarCompetencia(true))
        return Falhar(m_Complemento->CodigoErro());
    // A duplicate is checked per kind, so the same month and year may exist under another kind.
    try {
        if (ExisteCompetencia(tipo, ano, mes))
            return Falhar(QStringLiteral("0292"));
    } catch (const EBancoDados&) {
        return Falhar(QStringLiteral("0144"));
    }
    return true;
}

int TComplementosTrabalhador::PrimeiroAnoCompetencia() {
    m_Complemento->DefinirChave(m_Chave);
    return m_Complemento->PrimeiroAnoCompetencia();
}

int TComplementosTrabalhador::UltimoAnoCompetencia(int anoAtual) {
    m_Complemento->DefinirChave(m_Chave);
    return m_Complemento->UltimoAnoCompetencia(anoAtual);
}

// Both the insert and the total update must succeed before the transaction is confirmed. An early
// return leaves the scope unconfirmed.
bool TComplementosTrabalhador::Incluir(int tipo, int ano, int mes, double remuneracao) {
    m_CodigoErro.clear();
    try {
        TEscopoTransacao transacao(m_Banco);
        m_Complemento->DefinirChave(m_Chave);
        m_Complemento->DefinirTipoComplemento(tipo);
        m_Complemento->DefinirAnoCompetencia(ano);
        m_Complemento->DefinirMesCompetencia(mes);
        m_Complemento->DefinirRemuneracao(remuneracao);
        if (!m_Complemento->Incluir() || !m_Complemento->AtualizarTotal()) {
            const QString codigo = m_Complemento->CodigoErro();
            // A failure that gives no code of its own is reported as 0144.
            return Falhar(codigo.isEmpty() ? QStringLiteral("0144") : codigo);
        }
        transacao.Confirmar();
    } catch (const EBancoDados&) {
        return Falhar(QStringLiteral("0144"));
    }
    // The answer is the reload's result, so a reload failure reports 0144 even though the insert
    // was committed.
    return Carregar(m_Chave);
}

// Any false answer from the delete becomes 0144, whatever code the complement object left.
bool TComplementosTrabalhador::Excluir(int tipo, int ano, int mes) {
    m_CodigoErro.clear();
    try {
        TEscopoTransacao transacao(m_Banco);
        m_Complemento->DefinirChave(m_Chave);
        m_Complemento->DefinirTipoComplemento(tipo);
        m_Complemento->DefinirAnoCompetencia(ano);
        m_Complemento->DefinirMesCompetencia(mes);
        if (!m_Complemento->Excluir(false, true))
            return Falhar(QStringLiteral("0144"));
        transacao.Confirmar();
    } catch (const EBancoDados&) {
        return Falhar(QStringLiteral("0144"));
    }
    // As in Incluir, the rows and totals are read again after the commit.
    return Carregar(m_Chave);
}
