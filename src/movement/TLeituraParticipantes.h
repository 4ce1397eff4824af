#pragma once

#include "TChaveVinculo.h"
#include "TResultado.h"

#include <QDate>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

class TDBUtils;

// One worker account (SFGTBG10_CONTA_EMPREGADO_FGTS) of a bond, as the eligibility check and
// the calculation read it.
struct TContaParticipante {
    // NU_SITUACAO_CONTA_EMPREGADO; NULL matches no situation.
    bool situacaoNula = true;
    int situacao = 0;
    TDateTime gravacao = NullDate; // DT_GRAVACAO_ARQUIVO
    int situacaoPIS = 0;           // NU_SITUACAO_PIS
    double saldo = 0;              // VR_SALDO_RESCISORIO
    QDate credito;                 // DT_CREDITO_JUROS
};

// What a run over many bonds of the open collection reads about each of them, read in one query
// per table instead of a few per bond: the termination records and the worker accounts (in the
// order of the bank's account number) of the bonds taking part, or of one bond. Handed out by
// bond key; a bond absent from the reading has no record and no account.
class TLeituraParticipantes {
public:
    explicit TLeituraParticipantes(TDBUtils& banco);

    // The bonds taking part (movement state 1); an inscription type above 0 and an inscription
    // above 0 narrow them, as the participating-bond list does. Database failures are passed on.
    void LerParticipantes(int tipo, qint64 inscricao);
    // One bond, whatever its state.
    void LerVinculo(const TChaveVinculo& chave);

    // A result with the bond's termination record as its only row, or with no row; the columns
    // are those TRescisao loads from. A key with a part missing finds no record.
    std::unique_ptr<TResultado> Rescisao(const TChaveVinculo& chave) const;
    // The bond's accounts in the order of the bank's account number (empty when none).
    const std::vector<TContaParticipante>& Contas(const TChaveVinculo& chave) const;

private:
    using TChave = std::tuple<int, qint64, qint64, int, TDateTime>;
    static TChave Chave(const TChaveVinculo& chave);
    void Ler(const QString& condicao, const TParametros& parametros);

    TDBUtils& m_Banco;
    std::unique_ptr<TResultado> m_Rescisoes;
    std::map<TChave, int> m_LinhaRescisao;
    std::map<TChave, std::vector<TContaParticipante>> m_Contas;
};
