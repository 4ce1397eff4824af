#pragma once

#include "TChaveVinculo.h"
#include "TNegocio.h"
#include "TParcelaRescisao.h"
#include "TSequenciaValidacao.h"

#include <QString>
#include <array>
#include <memory>

class TVinculo;

// The termination record of one employment bond (SFGTBG06_INFORMACAO_RESCISAO): the bases the
// employer declares for the termination and the four parts the calculation computes from them.
// Its validation rules read the bond's termination date, movement code and notice type.
//
// Validations answer false with a message number and never raise; a database failure sets
// 0144.
class TRescisao : public TNegocio {
public:
    enum Parcela { AnteriorRescisao = 0, MesRescisao = 1, AvisoPrevioIndenizado = 2, MultaRescisoria = 3 };

    explicit TRescisao(TDBUtils* banco = nullptr);
    ~TRescisao() override;

    // Loads the record of a bond; false when there is none, or with 0144 on a failure.
    bool ConsultarRescisao(const TChaveVinculo& chave);
    // The columns a record is loaded from, each with the given table alias ("R." or empty), for a
    // query that reads the records of many bonds at once (a row of its result loads a record
    // through DefinirResultado).
    static QString Colunas(const QString& prefixo = QString());

    // The bond of the record: the bond that owns this record, or one created on first use and
    // loaded by the record's key when the record itself was loaded.
    TVinculo& Vinculo();
    // Makes the given bond (which owns this record) the record's bond.
    void DefinirVinculoDono(TVinculo* vinculo) { m_VinculoDono = vinculo; }

    // Writes the declared columns of a new row, or updates them on the row, of the given bond.
    // A database failure is passed on.
    void IncluirInformacoes(const TChaveVinculo& chave);
    void AlterarInformacoes(const TChaveVinculo& chave);

    // Writes the computed parts held by the record (ParcelaCalculada) and the JAM on the
    // balance into the row of the given bond. A database failure is passed on.
    void GravarValoresCalculados(const TChaveVinculo& chave);

    // Rule 1, run only when a dissídio date is given: 0472, 0048, 0047, 0409, 0473.
    bool ValidarDataDissidio();
    // Rule 2: 0474, 0191, 0444, 0482, 0136; a zero amount without a date is stored as exactly 0.
    bool ValidarValorDissidio();
    // Rule 3: a termination by the end of a fixed term ("I3") with no remuneration declared:
    // 0455 with the flag, else 0225.
    bool ValidarValoresI3(bool codigo0455);
    // Rule 4: 0186, 0425; then 0447 or 0448 (replacing an earlier code) below the minimum.
    bool ValidarRemuneracaoAnterior();
    // Rule 5: 0187; 0447 or 0448 below the minimum.
    bool ValidarRemuneracaoRescisao();
    // Rule 6: 0391, 0392, 0428; 0447 or 0448 below the minimum.
    bool ValidarValorAvisoPrevio();
    // Rule 7: 0081 empty, 0082 not "N", "P" or "V".
    bool ValidarTipoPensao();
    // Rule 8 (strict): type "P" without a percentage: 0183; type "N" zeroes the amount.
    bool ValidarPercentualPensao();
    // Rule 9 (entry): type "P" (any case) without a percentage: 0183; above 100: 0378.
    bool ValidarPercentualPensaoEntrada();
    // Rule 10 (strict): type "V" without an amount: 0210; type "N" zeroes the amount.
    bool ValidarValorPensao();
    // Rule 11 (entry): type "V" (any case) without an amount: 0210.
    bool ValidarValorPensaoEntrada();
    // Rule 12: a termination other than "I3" with no amount at all: 0225.
    bool ValidarValoresInformados();
    // The register's sequence: 1 (only with a dissídio date), 2, 3 without the flag, 4, 5, 6, 7,
    // 8, 10; the first failure stops.
    bool ValidarInformacoes();
    // The same checks in the same order, each with the name of the field it checks
    // ("dataDissidio", "valorDissidio", "remuneracaoAnterior", "remuneracaoRescisao",
    // "valorAvisoPrevio", "tipoPensao", "valorPensao"), for the entry screen's focus.
    TSequenciaValidacao SequenciaInformacoes();

    // The termination balance the employer informs: origin "E" when it is above 0, else "N".
    void InformarSaldoEmpresa(double saldo);

    // The deposit rate in force for a category at a date (the latest SFGTBT14 row whose
    // competence is not after the date's month) and its minimum: the remuneration minimum or,
    // with `minimoRemuneracao` false, the termination balance minimum. False when no row
    // applies (the caller then checks no minimum) or with 0144 on a failure.
    bool ConsultarAliquotaMinimo(int categoria, TDateTime data, bool minimoRemuneracao, double& minimo,
                                 double& aliquota);

    // Empties the computed amounts of the records of bonds already sent (states 2 and 3): a
    // negative type or inscription means every company, a negative PIS every bond of the
    // company. False with 0144 on a failure.
    bool LimparValoresCalculados(int tipo, int categoria, TDateTime admissao, qint64 pis, qint64 inscricao);

    const TChaveVinculo& Chave() const { return m_Chave; }
    void DefinirChave(const TChaveVinculo& chave) { m_Chave = chave; }
    TDateTime DataDissidio() const { return m_DataDissidio; }
    void DefinirDataDissidio(TDateTime valor) { m_DataDissidio = valor; }
    double ValorDissidio() const { return m_ValorDissidio; }
    void DefinirValorDissidio(double valor) { m_ValorDissidio = valor; }
    double RemuneracaoAnterior() const { return m_RemuneracaoAnterior; }
    void DefinirRemuneracaoAnterior(double valor) { m_RemuneracaoAnterior = valor; }
    double RemuneracaoRescisao() const { return m_RemuneracaoRescisao; }
    void DefinirRemuneracaoRescisao(double valor) { m_RemuneracaoRescisao = valor; }
    double ValorAvisoPrevio() const { return m_ValorAvisoPrevio; }
    void DefinirValorAvisoPrevio(double valor) { m_ValorAvisoPrevio = valor; }
    double SaldoRescisorio() const { return m_SaldoRescisorio; }
    void DefinirSaldoRescisorio(double valor) { m_SaldoRescisorio = valor; }
    // "C" from the bank's balance file, "E" informed by the employer, "N" none (also for NULL).
    const QString& OrigemSaldoRescisorio() const { return m_OrigemSaldoRescisorio; }
    void DefinirOrigemSaldoRescisorio(const QString& valor) { m_OrigemSaldoRescisorio = valor; }
    double JAMSaldoRescisorio() const { return m_JAMSaldoRescisorio; }
    void DefinirJAMSaldoRescisorio(double valor) { m_JAMSaldoRescisorio = valor; }
    double DepositoComplementoSaldo() const { return m_DepositoComplementoSaldo; }
    void DefinirDepositoComplementoSaldo(double valor) { m_DepositoComplementoSaldo = valor; }
    // "N" none, "P" percentage, "V" amount.
    const QString& TipoPensaoAlimenticia() const { return m_TipoPensaoAlimenticia; }
    void DefinirTipoPensaoAlimenticia(const QString& valor) { m_TipoPensaoAlimenticia = valor; }
    double PensaoAlimenticia() const { return m_PensaoAlimenticia; }
    void DefinirPensaoAlimenticia(double valor) { m_PensaoAlimenticia = valor; }
    const TParcelaRescisao& ParcelaCalculada(Parcela parcela) const {
        return m_Parcelas.at(static_cast<size_t>(parcela));
    }
    void DefinirParcelaCalculada(Parcela parcela, const TParcelaRescisao& valor) {
        m_Parcelas.at(static_cast<size_t>(parcela)) = valor;
    }

protected:
    void Limpar() override;
    void LiberarAgregados() override;
    void CarregarRegistro() override;

private:
    // 0447 (rate 2) or 0448 (rate 8) when a positive amount is below the remuneration minimum
    // in force at the date; true when no code was set.
    bool VerificarMinimo(double valor, TDateTime data);
    bool MovimentoI3();

    TChaveVinculo m_Chave;
    TDateTime m_DataDissidio = NullDate;
    double m_ValorDissidio = 0;
    double m_RemuneracaoAnterior = 0;
    double m_RemuneracaoRescisao = 0;
    double m_ValorAvisoPrevio = 0;
    double m_SaldoRescisorio = 0;
    QString m_OrigemSaldoRescisorio = QStringLiteral("N");
    double m_JAMSaldoRescisorio = 0;
    double m_DepositoComplementoSaldo = 0;
    QString m_TipoPensaoAlimenticia;
    double m_PensaoAlimenticia = 0;
    std::array<TParcelaRescisao, 4> m_Parcelas{};
    bool m_Carregado = false;

    TVinculo* m_VinculoDono = nullptr;
    std::unique_ptr<TVinculo> m_Vinculo;
};
