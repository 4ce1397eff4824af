#pragma once

#include "TResultadoCadastro.h"

#include <QString>

class TArvore;
class TDBUtils;
class TResponsavel;
class TUtilitarios;

// The rules of the responsible party's entry, shared by the desktop frame, the first-run
// window and the command line: the order of the checks (messages with the prefix "00"), the
// confirmation and the save (the first registration in a transaction of its own; later saves
// through the move of the responsible role). The responsible party is never deleted here.
class TCadastroResponsavel {
public:
    static inline const QString Prefixo = QStringLiteral("00");

    explicit TCadastroResponsavel(TUtilitarios& utilitarios, TDBUtils* banco = nullptr,
                                  TArvore* arvore = nullptr);

    // Runs the checks in entry order; shows the first failure and answers its field's name
    // ("tipo", "inscricao", "razao", "contato", "ddd", "telefone", "email", "logradouro",
    // "bairro", "cep", "cidade", "uf"); empty when every check passes.
    QString ValidarCampos(TResponsavel& responsavel);
    // Saves the first registration (`inclusao`, state "R") or the changes of the registered
    // party: checks, confirmation 0035, the write and the success message. A caller that asked
    // 0035 itself (the first-run window) passes `confirmar` false, so the question is not
    // asked twice.
    TResultadoCadastro Salvar(TResponsavel& responsavel, bool inclusao, bool confirmar = true);

private:
    // The move of the responsible role starts from the tree's record of the current party;
    // when the tree was not built (the command line), the record is read from the database.
    void ConhecerResponsavelAtual();

    TUtilitarios& m_Utilitarios;
    TDBUtils* m_Banco;
    TArvore* m_Arvore;
};
