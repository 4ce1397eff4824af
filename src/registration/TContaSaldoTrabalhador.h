#pragma once

#include "TChaveVinculo.h"
#include "TNegocio.h"

#include <QList>
#include <QString>
#include <memory>

class TRescisao;
class TTrabalhador;
class TVinculo;

// A worker's FGTS account as the bank reports it in the balance file
// (SFGTBG10_CONTA_EMPREGADO_FGTS): one row per account of a bond, with the balance used for
// the termination. Accounts in situation 3 ("account not found") are left out of the
// listings.
//
// Database failures set 0144 and answer false (or 0 for the balance sum); validations answer
// false with a message number and never raise.
class TContaSaldoTrabalhador : public TNegocio {
public:
    explicit TContaSaldoTrabalhador(TDBUtils* banco = nullptr);
    ~TContaSaldoTrabalhador() override;

    // The worker (by PIS), the termination record and the bond of the current row, created
    // and loaded on first call.
    TTrabalhador& Trabalhador();
    TRescisao& Rescisao();
    TVinculo& Vinculo();

    // `ordem`, when given, is a comma-separated list of the account columns, each optionally
    // followed by ASC or DESC; anything else raises ENegocio.
    bool ListarPorEmpresa(int tipo, qint64 inscricao, const QString& ordem = QString());
    bool ListarPorPIS(qint64 pis, const QString& ordem = QString());
    // The accounts of a bond whose situation is in the list, or other than 3 for an empty list.
    bool ListarPorVinculo(const TChaveVinculo& chave, const QList<int>& situacoes = {});
    // The accounts of the bonds whose movement state is in the list, situation other than 3;
    // a company type above 0 restricts them to that company, a non-empty list to those bank
    // account numbers.
    bool ListarPorEstadoMovimento(const QList<int>& estados, int tipo = 0, qint64 inscricao = 0,
                                  const QList<qint64>& numerosConta = {});
    // Makes the loaded row of the bond and bank account number current; false when absent.
    bool LocalizarConta(const TChaveVinculo& chave, qint64 numeroConta);

    // Some account of the bond in PIS situation 2 holds a balance.
    bool PossuiContaComSaldo(const TChaveVinculo& chave);
    // Some account of the bond holds a balance.
    bool PossuiSaldo(const TChaveVinculo& chave);
    // The sum of the bond's account balances; 0 when none or on a failure.
    double SomaSaldo(const TChaveVinculo& chave);

    // Inserts the current row; with `atualizarRescisao`, the bond's termination balance is then
    // brought up to date from its accounts. False with 0144 on a failure.
    bool Incluir(bool atualizarRescisao = false);
    // Deletes the accounts of the current company, or only of the current bond, or only of the
    // current bond's current account number; with `pouparEnviados` the bonds in movement
    // state 2 or 3 keep theirs. False with 0144 on a failure.
    bool Excluir(bool somenteVinculo, bool somenteConta, bool pouparEnviados);

    // 0216 situation above 3.
    bool ValidarSituacaoConta();
    // 0282 situation 3 with an account number.
    bool ValidarNumeroConta();
    // 0379 a balance while the situation is not 0.
    bool ValidarSaldo();
    // 0285 PIS situation outside 1-2 for an existing account; 0345 a PIS situation for a
    // missing account.
    bool ValidarSituacaoPIS();
    // 0286, 0034, 0102 (every step runs; the last failure stays).
    bool ValidarMaiorCompetencia();
    // 0346 an interest date with an employer-account situation; 0369 a date before 1967.
    bool ValidarCreditoJuros();

    const TChaveVinculo& Chave() const { return m_Chave; }
    void DefinirChave(const TChaveVinculo& chave) { m_Chave = chave; }
    qint64 NumeroEmpregadoBanco() const { return m_NumeroEmpregadoBanco; }
    void DefinirNumeroEmpregadoBanco(qint64 valor) { m_NumeroEmpregadoBanco = valor; }
    int SituacaoConta() const { return m_SituacaoConta; }
    void DefinirSituacaoConta(int valor) { m_SituacaoConta = valor; }
    int SituacaoPIS() const { return m_SituacaoPIS; }
    void DefinirSituacaoPIS(int valor) { m_SituacaoPIS = valor; }
    double SaldoRescisorio() const { return m_SaldoRescisorio; }
    void DefinirSaldoRescisorio(double valor) { m_SaldoRescisorio = valor; }
    int AnoMaiorCompetencia() const { return m_AnoMaiorCompetencia; }
    void DefinirAnoMaiorCompetencia(int valor) { m_AnoMaiorCompetencia = valor; }
    int MesMaiorCompetencia() const { return m_MesMaiorCompetencia; }
    void DefinirMesMaiorCompetencia(int valor) { m_MesMaiorCompetencia = valor; }
    TDateTime DataGravacaoArquivo() const { return m_DataGravacaoArquivo; }
    void DefinirDataGravacaoArquivo(TDateTime valor) { m_DataGravacaoArquivo = valor; }
    const QString& NomeEmpregado() const { return m_NomeEmpregado; }
    void DefinirNomeEmpregado(const QString& valor) { m_NomeEmpregado = valor; }
    int SituacaoContaEmpresa() const { return m_SituacaoContaEmpresa; }
    void DefinirSituacaoContaEmpresa(int valor) { m_SituacaoContaEmpresa = valor; }
    qint64 NumeroEmpresaBanco() const { return m_NumeroEmpresaBanco; }
    void DefinirNumeroEmpresaBanco(qint64 valor) { m_NumeroEmpresaBanco = valor; }
    TDateTime DataCreditoJuros() const { return m_DataCreditoJuros; }
    void DefinirDataCreditoJuros(TDateTime valor) { m_DataCreditoJuros = valor; }

protected:
    void Limpar() override;
    void LiberarAgregados() override;
    void CarregarRegistro() override;

private:
    bool Listar(const QString& condicao, const TParametros& parametros, const QString& ordem);
    bool Existe(const QString& condicao, const TChaveVinculo& chave);

    TChaveVinculo m_Chave;
    qint64 m_NumeroEmpregadoBanco = 0;
    int m_SituacaoConta = 0;
    int m_SituacaoPIS = 0;
    double m_SaldoRescisorio = 0;
    int m_AnoMaiorCompetencia = 0;
    int m_MesMaiorCompetencia = 0;
    TDateTime m_DataGravacaoArquivo = NullDate;
    QString m_NomeEmpregado;
    int m_SituacaoContaEmpresa = 0;
    qint64 m_NumeroEmpresaBanco = 0;
    TDateTime m_DataCreditoJuros = NullDate;

    std::unique_ptr<TTrabalhador> m_Trabalhador;
    std::unique_ptr<TRescisao> m_Rescisao;
    std::unique_ptr<TVinculo> m_Vinculo;
};
