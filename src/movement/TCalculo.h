#pragma once

#include "TChaveVinculo.h"
#include "TDataHora.h"
#include "TParcelaCalculo.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <utility>

class TDBUtils;
class TDiaUtil;
class TIndicesCalculo;
class TLeituraParticipantes;
class TRescisao;
class TVinculo;

// The deposit calculation of a terminated employment bond: for the payment date of the open
// collection, the four parts (month before the termination 406, termination month 407,
// indemnified notice 408, termination fine 400), each with its due date on a working day, its
// deposit, JAM, social contribution and late-payment fines, from the bond's termination record,
// its company, its worker accounts and the official index tables.
//
// One object serves a whole run: the working-day calendar is read when it is created, the
// payment date, the companies and the index rows the first time they are needed, so each bond
// costs the read of its termination record (and, for a balance loaded from the bank, of its
// first account). Each run overwrites the four part records.
//
// A failed run answers false and leaves the last error: 372 (an index is missing or not
// positive) or 475 (a negative amount). Database failures are passed on (EBancoDados).
class TCalculo {
public:
    enum Parcela { AnteriorRescisao = 0, MesRescisao = 1, AvisoPrevio = 2, MultaRescisoria = 3 };
    static constexpr int kErroIndice = 372;
    static constexpr int kErroNegativo = 475;

    // Works on the given access object or on the process-wide one current at creation. Reads the
    // working-day calendar.
    explicit TCalculo(TDBUtils* banco = nullptr);
    ~TCalculo();
    TCalculo(const TCalculo&) = delete;
    TCalculo& operator=(const TCalculo&) = delete;

    // Computes the four parts of the bond (which must be loaded: key, termination date, notice,
    // movement code, category and option date); its termination record is read from the
    // database. True when all four parts are ok. Writes nothing but the closing inconsistency
    // of a missing JAM index, once per competence however many parts look it up.
    bool Calcular(TVinculo& vinculo);
    // The same from the bond's termination record already loaded (nothing of it is read again).
    bool Calcular(TVinculo& vinculo, const TRescisao& rescisao);
    // Calcular and, when all four parts are ok, writes them into the bond's termination record,
    // reloads the record of the bond and answers the total; -1 when the calculation failed
    // (nothing is written).
    double CalcularGravar(TVinculo& vinculo);

    // Who records a missing JAM index of a bond (message 372, with the competence) in place of the
    // calculation itself: a file run that keeps its inconsistencies apart from the transaction it
    // may roll back. Without one, the calculation records it as a closing inconsistency.
    using TRegistroIndiceAusente = std::function<void(const TChaveVinculo& chave, TDateTime competencia)>;
    void DefinirRegistroIndiceAusente(TRegistroIndiceAusente registro) {
        m_RegistroIndiceAusente = std::move(registro);
    }

    // A run over many bonds hands in what it read of them beforehand: the first account of a
    // balance loaded from the bank is then taken from it (nullptr: read it bond by bond).
    void DefinirLeitura(const TLeituraParticipantes* leitura) { m_Leitura = leitura; }

    // The sum of the twenty amounts of the four parts.
    double Total() const;
    // The complete base of the termination fine of the latest run.
    double BaseMulta() const { return m_BaseMulta; }
    // The JAM on the bank's balance of the latest run.
    double JAMSaldo() const { return m_JAMSaldo; }
    // 0, 372 or 475.
    int CodigoErro() const { return m_CodigoErro; }
    const TParcelaCalculo& ParcelaCalculada(Parcela parcela) const {
        return m_Parcelas.at(static_cast<size_t>(parcela));
    }

    // The working day after (proximo) or before the date, the date itself when it is one or
    // when the calendar has none within seven days.
    TDateTime DiaUtilAjustado(bool proximo, TDateTime data) const;
    // The regular due date of the date's month: the 7th of the next month shifted back to a
    // working day.
    TDateTime DataVencimento(TDateTime data) const;

    // The payment date of the open collection (SFGTBG01_ABERTURA_RECOLHIMENTO), read on first
    // use; NullDate without an opening.
    TDateTime DataPagamento();
    // Reads the payment date again and forgets the companies and index rows read so far (a new
    // opening or new index tables).
    void Recarregar();
    // The index edition of a payment date: the first day of its month from the 10th on, else
    // the first day of the month before.
    static TDateTime DataEditalIndices(TDateTime pagamento);

private:
    struct TDadosEmpresa {
        int fpas = 0;
        int simples = 0;
    };
    struct TDadosRescisao;
    struct TContexto;

    const TDadosEmpresa& Empresa(int tipo, qint64 inscricao);
    TDadosRescisao LerRescisao(const TChaveVinculo& chave);
    static TDadosRescisao DadosRescisao(const TRescisao& rescisao);
    bool CalcularDados(TVinculo& vinculo, const TDadosRescisao& rescisao);
    // DT_CREDITO_JUROS of the bond's first account (by the bank's account number) in a
    // situation other than 3; invalid when none.
    QDate CreditoPrimeiraConta(const TChaveVinculo& chave);
    double BaseMultaInicial(const TContexto& contexto, const TDadosRescisao& rescisao);
    void DefinirVencimentos(const TContexto& contexto, TDateTime rescisao, TDateTime dissidio, int aviso);
    void DefinirContribuicao(const TContexto& contexto, const TDadosEmpresa& empresa, TDateTime rescisao);
    bool CalcularParcela(size_t indice, const TContexto& contexto);
    // The guide index of a late part; false (the part fails) when it cannot be had.
    bool IndiceGuia(size_t parcela, const TContexto& contexto, TDateTime competenciaJAM, double& valor);
    double IndiceProrata(const TContexto& contexto, TDateTime competencia, TDateTime competenciaJAM);
    // The JAM index, or -1 (the missing row recorded).
    double IndiceJAM(const TContexto& contexto, TDateTime competencia);

    TDBUtils& m_Banco;
    std::unique_ptr<TDiaUtil> m_DiaUtil;
    std::unique_ptr<TIndicesCalculo> m_Indices;
    std::unique_ptr<TRescisao> m_Rescisao;
    TRegistroIndiceAusente m_RegistroIndiceAusente;
    const TLeituraParticipantes* m_Leitura = nullptr;
    // The competences of the run whose missing JAM index was recorded.
    QList<TDateTime> m_IndicesAusentes;
    std::map<std::pair<int, qint64>, TDadosEmpresa> m_Empresas;
    bool m_PagamentoLido = false;
    double m_ValorDissidio = 0;
    TDateTime m_DataPagamento = NullDate;

    int m_CodigoErro = 0;
    std::array<TParcelaCalculo, 4> m_Parcelas{};
    double m_JAMSaldo = 0;
    double m_BaseMulta = 0;
};
