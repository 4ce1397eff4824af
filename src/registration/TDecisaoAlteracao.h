#pragma once

class TArvore;
class TDBUtils;
class TUtilitarios;

// The user's decision about a registration change node of the navigation tree (the worker name
// the bank holds differs from the registered one). Asks "990301" (Yes, No and Cancel; No by
// default): Yes shows "990302" and confirms the bank's account; No replaces the registered name
// by the bank's, when it passes the worker-name rule ("99" + the rule's number as an error
// otherwise); Cancel changes nothing. A recorded decision rebuilds the tree, so the decided
// change node is gone and the worker shows its name.
class TDecisaoAlteracao {
public:
    TDecisaoAlteracao(TDBUtils& banco, TArvore& arvore, TUtilitarios& utilitarios);

    // Decides about the change node `no` and answers the node to select afterwards: the
    // change's bond (its parent). A node that is not a change node is answered unchanged.
    int Decidir(int no);

private:
    TDBUtils& m_Banco;
    TArvore& m_Arvore;
    TUtilitarios& m_Utilitarios;
};
