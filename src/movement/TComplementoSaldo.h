#pragma once

#include "TChaveVinculo.h"
#include "TNegocio.h"

#include <QString>
#include <memory>
#include <vector>

class TIndicesCalculo;
class TRescisao;
class TVinculo;

// A balance complement of an employment bond (SFGTBG07_COMPLEMENTO_SALDO): a monthly deposit
// the employer declares as missing from the worker's FGTS balance, of one of three kinds
// (1 not paid, 2 paid and not processed, 3 paid and not credited to the worker), with its
// competence, remuneration and computed deposit. The sum of a bond's deposits is the
// VR_DEPOSITO_CMPLO_SALDO of its termination record.
//
// The deposit rate table (SFGTBT14_ALIQUOTA_CALCULO_DPSTO) is read once, when the object is
// created, ordered by category, year and month. Database failures set 0144 and answer false (or
// -1 for a deposit); validations answer false with a message number and never raise.
class TComplementoSaldo : public TNegocio {
public:
    enum Tipo { NaoRecolhido = 1, RecolhidoNaoProcessado = 2, RecolhidoNaoIndividualizado = 3 };

    // One row of the rate table: a category's deposit rate (percent) from a competence on.
    struct TAliquota {
        int categoria = 0;
        int ano = 0;
        int mes = 0;
        double aliquota = 0;
    };

    explicit TComplementoSaldo(TDBUtils* banco = nullptr);
    ~TComplementoSaldo() override;

    // The bond and the termination record of the current key, created and loaded on first call.
    TVinculo& Vinculo();
    TRescisao& Rescisao();

    // Every complement of the bond (the bond left-joined with its complements, so a bond without
    // complements gives one row of kind 0), ordered by kind, year and month; loads the first.
    bool ListarComplementos(const TChaveVinculo& chave);
    // The complements of one kind of the bond, ordered by year and month; loads the first.
    bool ListarComplementosTipo(const TChaveVinculo& chave, int tipo);
    // Whether the bond has some complement; false with 0144 on a failure.
    bool PossuiComplementos(const TChaveVinculo& chave);

    // The deposit of the current competence: the remuneration times the category's rate in force,
    // brought through the currency changes and, for a competence before the pro-rata edition,
    // plus JAM (a missing JAM index is recorded as closing inconsistency 372 and adds nothing).
    // -1 for a competence that is not a month, or on a database failure (0144).
    double CalcularDeposito();
    // Computes the deposit and inserts the current competence; 0372 when the deposit is
    // negative, 0144 on a failure.
    bool Incluir();
    // Computes the deposit again and updates the remuneration and deposit of the current
    // competence (key, kind, year and month); 0372 when negative, 0144 on a failure.
    bool Alterar();
    // Deletes the current competence, or (`todos`) every complement of the bond; then, with
    // `atualizarTotal`, the bond's total. 0144 on a failure.
    bool Excluir(bool todos, bool atualizarTotal);
    // Sets the bond's VR_DEPOSITO_CMPLO_SALDO to the sum of its complement deposits.
    bool AtualizarTotal();
    // The same for every bond with complements; a type or inscription below 0 means every
    // company, a PIS below 0 every bond of the company.
    bool AtualizarTotais(int tipo, qint64 inscricao, qint64 pis, int categoria, TDateTime admissao);
    // Computes again the deposit of every complement of the bonds not yet sent (movement state 0
    // or 1) — of one company and one PIS when they are not below 0 — and then their totals, all
    // in one transaction (after new index tables). A negative deposit undoes it all: 0372.
    bool RecalcularTodos(int tipo, qint64 inscricao, qint64 pis);

    // 0277 when the bond takes no complements: a dissídio date, category 5 or movement "I3".
    bool ValidarComplementoPermitido();
    // 0034 month outside 1-12 or a year of fewer than four digits, 0102 a year up to 1966,
    // 0395 before the option month, 0411 after the termination month. With `vazioPermitido`,
    // month and year both zero pass.
    bool ValidarCompetencia(bool vazioPermitido);
    // The years a competence of the bond may have under that rule: from 1967, or the year of
    // the bond's option date when later, to the year of its termination (`anoAtual` when the
    // bond has none, and never before the first year).
    int PrimeiroAnoCompetencia();
    int UltimoAnoCompetencia(int anoAtual);
    // 0355 a remuneration without a competence, 0356 a competence without a remuneration.
    bool ValidarRemuneracao();

    const std::vector<TAliquota>& TabelaAliquotas() const { return m_Aliquotas; }

    const TChaveVinculo& Chave() const { return m_Chave; }
    // A new key frees the bond and termination record of the previous one.
    void DefinirChave(const TChaveVinculo& chave);
    int TipoComplemento() const { return m_TipoComplemento; }
    void DefinirTipoComplemento(int valor) { m_TipoComplemento = valor; }
    int AnoCompetencia() const { return m_AnoCompetencia; }
    void DefinirAnoCompetencia(int valor) { m_AnoCompetencia = valor; }
    int MesCompetencia() const { return m_MesCompetencia; }
    void DefinirMesCompetencia(int valor) { m_MesCompetencia = valor; }
    double Remuneracao() const { return m_Remuneracao; }
    void DefinirRemuneracao(double valor) { m_Remuneracao = valor; }
    double Deposito() const { return m_Deposito; }
    void DefinirDeposito(double valor) { m_Deposito = valor; }

protected:
    void Limpar() override;
    void LiberarAgregados() override;
    void CarregarRegistro() override;

private:
    // The deposit of a competence of a category for a worker who opted at `opcao`; -1 for a
    // competence that is not a month.
    double Deposito(const TChaveVinculo& chave, int ano, int mes, double remuneracao, TDateTime opcao);
    double AliquotaEmVigor(int categoria, int ano, int mes) const;
    bool Executar(const QString& sql, const TParametros& parametros);
    bool Listar(const QString& sql, const TParametros& parametros);

    std::vector<TAliquota> m_Aliquotas;
    std::unique_ptr<TIndicesCalculo> m_Indices;

    TChaveVinculo m_Chave;
    int m_TipoComplemento = 0;
    int m_AnoCompetencia = 0;
    int m_MesCompetencia = 0;
    double m_Remuneracao = 0;
    double m_Deposito = 0;

    std::unique_ptr<TVinculo> m_Vinculo;
    std::unique_ptr<TRescisao> m_Rescisao;
};
