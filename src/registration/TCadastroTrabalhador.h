#pragma once

#include "TResultadoCadastro.h"

#include <QString>

class TDBUtils;
class TTrabalhador;
class TUtilitarios;

// The rules of the worker entry (worker, bond and termination data), shared by the desktop
// frame and the command line: the register checks in their order (messages with the prefix
// "40"), the questions and the save of an inclusion or an alteration, the delete of one bond.
class TCadastroTrabalhador {
public:
    static inline const QString Prefixo = QStringLiteral("40");

    explicit TCadastroTrabalhador(TUtilitarios& utilitarios, TDBUtils* banco = nullptr);

    // Runs the register checks; shows the first failure and answers its field's name (see
    // TVinculo::SequenciaCadastro); empty when every check passes.
    QString ValidarCampos(TTrabalhador& trabalhador);
    // Inclusion: checks, question 0146, the write (0208 when the bond exists). Alteration:
    // checks; question 0414 first when the termination balance differs from the total of the
    // bond's account balances and the caller can offer the choice of accounts (`Sim` then
    // saves nothing: the caller opens the choice); question 0371 (default "No") when complements
    // after the termination month would be deleted, otherwise 0147; then the write, all in one
    // transaction.
    TResultadoCadastro Salvar(TTrabalhador& trabalhador, bool inclusao, bool selecaoContasPossivel = false);
    // Deletes this bond (and the worker when it was its last bond) after the question (0445
    // when it takes part in the open collection, otherwise 0036; "No" is the default).
    TResultadoCadastro Excluir(TTrabalhador& trabalhador);

    // The worker's complements after the termination month must be deleted by the save.
    bool PossuiComplementosAposRescisao(TTrabalhador& trabalhador);

    // Whether the last save stopped because the user answered "Yes" to 0414 (the caller then
    // opens the choice of the accounts that make the termination balance).
    bool SelecaoContasPedida() const { return m_SelecaoContasPedida; }

private:
    int Perguntar(const QString& numero, int botaoPadrao);
    void Erro(const QString& numero);

    TUtilitarios& m_Utilitarios;
    TDBUtils* m_Banco;
    bool m_SelecaoContasPedida = false;
};
