#pragma once

#include "TLeituraParticipantes.h"

#include <QString>
#include <vector>

class TAmbiente;
class TArvore;
class TDBUtils;
class TResponsavel;
class TUtilitarios;
class TVinculo;

// The eligibility check of a bond for the open collection (ValidarMovimentoVinculo), shared by
// participation marking ("PARTICIPAR", "PARTICIPAR_EMPRESA", "PARTICIPAR_RESP"), the
// simulation ("SIMULACAO") and the closing ("FECHAMENTO").
//
// Mode 1 shows the first failure at once as "FE" + code (information) and stops there; mode 2
// records every failure as a closing inconsistency (SFGTBG18, NU_ARQUIVO 3) and answers false
// at the end — except the first two rules (register validation, no payment date), which end
// the check at once in both modes. The last failure's four-digit code stays in CodigoErro();
// a database failure gives 0144. The check never raises for data reasons.
class TValidacaoMovimento {
public:
    // The payment date is the current one of the environment; the tree is consulted for
    // pending registration changes and gives the worker's name of a recorded inconsistency.
    TValidacaoMovimento(TDBUtils& banco, TArvore& arvore, TAmbiente& ambiente, TUtilitarios& utilitarios);

    // Rules in order: 1 the register validation of a bond marked inconsistent (its code);
    // 2 no payment date 0062; 3 a pending registration change under the bond's node 0139;
    // 4 no termination amount 0225; 5 payment before admission 0141; 6 (no dissídio amount,
    // category other than 5, movement other than "I3", balance origin "C" or "N") a balance file
    // written more than 15 days from the payment date 0142, and, for the marking checks of a
    // company or of everything on a bond not taking part, a termination balance other than the
    // sum of its accounts 0454; 7 termination more than 30 days after the payment date 0223;
    // 8 dissídio after the payment date 0420. A mode other than 1 or 2 raises ENegocio.
    bool ValidarMovimentoVinculo(int modo, TVinculo& vinculo, const QString& verificacao,
                                 TResponsavel* responsavel);

    const QString& CodigoErro() const { return m_CodigoErro; }

    // A run over many bonds hands in what it read of them beforehand: the bonds' accounts are
    // then taken from it instead of being read bond by bond (nullptr: read them).
    void DefinirLeitura(const TLeituraParticipantes* leitura) { m_Leitura = leitura; }

private:
    // The bond's accounts in situations 0 to 3, by the bank's account number.
    std::vector<TContaParticipante> Contas(const TVinculo& vinculo) const;
    bool AlteracaoPendente(const TVinculo& vinculo) const;
    void RegistrarInconsistencia(const QString& codigo, TVinculo& vinculo, TResponsavel* responsavel);

    TDBUtils& m_Banco;
    TArvore& m_Arvore;
    TAmbiente& m_Ambiente;
    TUtilitarios& m_Utilitarios;
    const TLeituraParticipantes* m_Leitura = nullptr;
    QString m_CodigoErro;
};
