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

    // What the inscription typed in a new company's entry stands for.
    enum class TInscricaoInformada {
        Livre,       // no type chosen, a zero number, or a key that is not registered
        Responsavel, // the responsible party only ("R")
        Empresa,     // a registered company ("E" or "A"); 0207 was shown
    };

    explicit TCadastroEmpresa(TUtilitarios& utilitarios, TDBUtils* banco = nullptr, TArvore* arvore = nullptr);

    // The check made when the user leaves the inscription of a new company (with a type chosen
    // and a number other than zero): a key that holds a company shows 0207; a key of the
    // responsible party only, with `copiar`, copies the party's corporate name, telephone, DDD
    // and address into the company and empties CNAE, FPAS and SIMPLES. A database failure
    // shows 0144 and answers Livre (the save checks the key again).
    TInscricaoInformada ConferirInscricao(TEmpresa& empresa, bool copiar = true);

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
