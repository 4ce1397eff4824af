#pragma once

#include "TChaveVinculo.h"
#include "TContaBanco.h"

#include <QString>
#include <vector>

class TArvore;
class TDBUtils;

// The confirmation of the balance accounts a load held back (bonds not in state 0), the rule of
// the window "Confirmação de Atualização de Saldo Rescisório": the user marks bonds, and for each
// marked bond its loaded accounts (found again by inscription type, inscription, PIS, category
// and admission date) replace every account it had. A bond already sent (state 2 or 3) loses its
// computed amounts; once an account is stored the balance is recomputed (TGravacaoContaSaldo), the
// bond's complements and their total are computed again and the bond is back in state 0, to be
// calculated anew. All in one transaction (started when none is active); any failure rolls it
// back. The navigation tree, when given, is built again afterwards.
class TConferenciaSaldo {
public:
    explicit TConferenciaSaldo(TDBUtils& banco, TArvore* arvore = nullptr);

    // False with "0230" when no bond is marked, "0144" when something failed (nothing changed).
    bool Confirmar(const std::vector<TContaBanco>& contas, const std::vector<TChaveVinculo>& marcados);
    const QString& CodigoErro() const { return m_CodigoErro; }
    // The accounts stored by the last confirmation.
    int ContasGravadas() const { return m_ContasGravadas; }

private:
    void ConfirmarVinculo(const std::vector<TContaBanco>& contas, const TChaveVinculo& vinculo);

    TDBUtils& m_Banco;
    TArvore* m_Arvore;
    QString m_CodigoErro;
    int m_ContasGravadas = 0;
};
