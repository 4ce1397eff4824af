#pragma once

#include "TDataHora.h"

#include <QtGlobal>

class TDBUtils;

// The deletes of employment bonds shared by the company and the worker entities, in the order
// the schema requires: a bond's account rows (SFGTBG10), balance complements (SFGTBG07),
// termination data (SFGTBG06) and registration changes (SFGTBG05), then the bond itself
// (SFGTBG04), then the worker rows (SFGTBG03) that no bond refers to any more.
//
// Each operation is all or nothing: it runs in its own transaction when none is active, or in
// the caller's (which then commits or rolls back). A database failure is passed on
// (EBancoDados); nothing is caught here.
class TExclusaoVinculos {
public:
    // Works on the given access object, or on the process-wide one when none is given.
    explicit TExclusaoVinculos(TDBUtils* banco = nullptr);

    // One bond (full key) and its dependent rows; then the worker row of that PIS when the
    // worker has no bond left.
    void ExcluirVinculo(int tipo, qint64 inscricao, qint64 pis, int categoria, TDateTime admissao);
    // Every bond of a company (type and number) and their dependent rows; then every worker
    // row that no bond refers to any more.
    void ExcluirPorEmpresa(int tipo, qint64 inscricao);
    // Every worker row that no bond refers to.
    void ExcluirTrabalhadoresSemVinculo();

private:
    TDBUtils& Banco() const;

    TDBUtils* m_Banco;
};
