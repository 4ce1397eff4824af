#pragma once

#include "TResultadoCadastro.h"

#include <QString>

class TArvore;
class TDBUtils;
class TEmpresa;
class TUtilitarios;

// The rules of the company entry, shared by the desktop frame and the command line: the
// order of the checks (messages with the prefix "10"), the key check of an inclusion, the
// confirmation and the save, the delete with its question.
class TCadastroEmpresa {
public:
    static inline const QString Prefixo = QStringLiteral("10");

    explicit TCadastroEmpresa(TUtilitarios& utilitarios, TDBUtils* banco = nullptr, TArvore* arvore = nullptr);

    // Runs the checks in entry order; shows the first failure and answers its field's name
    // ("tipo", "inscricao", "razao", "logradouro", "bairro", "cep", "cidade", "uf", "ddd",
    // "telefone", "cnae", "fpas", "simples"); empty when every check passes.
    QString ValidarCampos(TEmpresa& empresa);
    // Saves a new company (`inclusao`) or the changes of a registered one: key check (0207),
    // checks, confirmation 0035, then the write and the success message.
    TResultadoCadastro Salvar(TEmpresa& empresa, bool inclusao);
    // Deletes the company with its bonds after the question (0446 when bonds take part in the
    // open collection, 0002 when it has workers, else 0036; "No" is the default).
    TResultadoCadastro Excluir(TEmpresa& empresa);

private:
    TUtilitarios& m_Utilitarios;
    TDBUtils* m_Banco;
    TArvore* m_Arvore;
};
