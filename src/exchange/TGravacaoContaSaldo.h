#pragma once

#include "TChaveVinculo.h"

class TDBUtils;
struct TContaBanco;

// How a worker account the bank reported is stored for its bond (the balance load and the
// conference of held-back accounts share it): the account row is inserted and, unless the bond
// has category 5, movement code "I3" or a dissídio amount, the bond's termination balance is
// recomputed from its accounts (TTrabalhador::AtualizarSaldoRescisorio). When the bank holds
// the PIS in situation 2 under a name other than the registered one, a registration change of
// type 406 waits for the user's decision (IC_CONFIRMACAO "N"); a change already recorded for
// that account keeps the decision it has. Every failure raises EBancoDados; the caller's
// transaction rolls back.
class TGravacaoContaSaldo {
public:
    explicit TGravacaoContaSaldo(TDBUtils& banco);

    // The bond's movement state; false when the bond is not registered.
    bool EstadoVinculo(const TChaveVinculo& chave, int& estado);
    // Deletes the bond's accounts; with `pouparEnviados` nothing of a bond in state 2 or 3.
    void ExcluirContas(const TChaveVinculo& chave, bool pouparEnviados);
    // Inserts the account as described above.
    void Gravar(const TContaBanco& conta);

    // The registration changes recorded so far.
    int Alteracoes() const { return m_Alteracoes; }

private:
    TDBUtils& m_Banco;
    int m_Alteracoes = 0;
};
