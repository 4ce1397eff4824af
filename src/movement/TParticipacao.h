#pragma once

#include <QList>
#include <QString>
#include <memory>

class TAmbiente;
class TArvore;
class TDBUtils;
class TLimpezaComplementos;
class TResponsavel;
class TUtilitarios;
struct TRecArvore;

// Participation of bonds in the open collection, on the records of the navigation tree:
// marking (each bond passes the eligibility check and goes from state 0 to 1), unmarking
// (1 to 0) and removing a closing (2 or 3 back to 0, clearing what the closing computed).
// Nodes are the tree's record positions. Messages carry the prefix "FE" and go through the
// utility object; bond states change in the database and on the tree's records together.
class TParticipacao {
public:
    // The complement clean-up of a closing removal is skipped when none is given.
    TParticipacao(TDBUtils& banco, TArvore& arvore, TAmbiente& ambiente, TUtilitarios& utilitarios,
                  TLimpezaComplementos* limpezaComplementos = nullptr);
    ~TParticipacao();

    // The "Marcar Participação" command on a node. Refused, before any question, with the
    // message box "O item selecionado não pode ser modificado." where the main window does not
    // offer the command (TRegrasComandos: the root and a company need a bond in state 0, a bond
    // must not be taking part, sent or processed), and with FE0062 without an open collection.
    // The root marks everything, a company its bonds, a bond itself, each after its warning.
    // When some bond of a company (or of everything) fails, FE0224 asks whether to see the
    // inconsistency report: "Sim" sets AbrirRelatorio(), "Não" shows FE0400. The node stays
    // current. Answers false when refused or when a database failure stopped it (FE0144).
    bool MarcarParticipacao(int no);
    // The "Desmarcar Participação" command, refused with the same box unless the node is taking
    // part (a bond of image 11, a company of image 9, the root with a bond in state 1): the
    // root unmarks every company shown as taking part, a company its bonds in state 1, a bond
    // itself. Answers false when refused or when a database failure stopped it (FE0144).
    bool DesmarcarParticipacao(int no);
    // The "Retirar Fechamento" command, after a confirmation, in one transaction: the computed
    // amounts are cleared, the complements cleaned up, the bonds in state 2 or 3 (of the
    // root, the company or the one bond) go to 0 and their registration changes are deleted.
    // Answers false when not confirmed or when anything failed (FE0144; all rolled back).
    bool RetirarFechamento(int no);

    // The warning number asked before marking a node (root, company or bond), or empty.
    QString Aviso(int no);
    // Marks one bond (check "PARTICIPAR", mode 1); skipped when sent or processed, or, unless
    // `prosseguir`, when its account needs confirmation. Answers whether it was marked.
    bool MarcarVinculo(int no, bool prosseguir);
    // Marks every bond of a company not sent nor processed (and, unless `prosseguir`, whose
    // account needs no confirmation) that passes the check (mode 2). Answers whether every
    // checked bond passed.
    bool MarcarEmpresa(int no, bool prosseguir,
                       const QString& verificacao = QStringLiteral("PARTICIPAR_EMPRESA"));
    // Marks every company ("PARTICIPAR_RESP"); answers whether some bond failed.
    bool MarcarTodos(bool prosseguir);
    // Every bond of the company whose state is in the list goes to state 0.
    void DesmarcarEmpresa(int no, const QList<int>& estados);
    void DesmarcarVinculo(int no);

    // FE0224 was answered "Sim": the closing inconsistency report is to be shown.
    bool AbrirRelatorio() const { return m_AbrirRelatorio; }

private:
    // The command is offered on the node (as the main window offers it); otherwise the refusal
    // box is shown.
    bool Permitido(int no, unsigned comando);
    bool Perguntar(const QString& numero);
    void PerguntarRelatorio();
    bool SaldoDivergente(const TRecArvore& registro);
    void RetirarNo(const TRecArvore& registro);
    TResponsavel& Responsavel();
    const TRecArvore* Registro(int no) const;

    TDBUtils& m_Banco;
    TArvore& m_Arvore;
    TAmbiente& m_Ambiente;
    TUtilitarios& m_Utilitarios;
    TLimpezaComplementos* m_LimpezaComplementos;
    std::unique_ptr<TResponsavel> m_Responsavel;
    bool m_AbrirRelatorio = false;
};
