#pragma once

#include "TRelatorio.h"

class TDBUtils;
class TInconsistencia;

// The listing of the inconsistencies found while reading an exchange file (file
// kinds 1 payroll, 2 balance file, 4 guides for payment, 5 processed guides,
// and the later return files): "RESPONSÁVEL: " and "EMPRESA: " groups, then per
// row the record, the line, the message number with its text ('&' replaced by
// the row's field content), the PIS, the worker and the admission date. An
// empty report when there is no row or the rows cannot be read.
class TRelInconsistenciaCarga {
public:
    explicit TRelInconsistenciaCarga(TDBUtils& banco);

    TRelatorio Montar(int arquivo) const;

    // The caption of a file kind ("FOLHA DE PAGAMENTO", ...); empty for other
    // kinds.
    static QString TipoArquivo(int arquivo);

    // The groups and lines of the rows of a listing already made, shared with the
    // closing's report: without the record and line columns when `comRegistro` is
    // false.
    static void Linhas(TInconsistencia& inconsistencias, bool comRegistro, TRelatorio& relatorio,
                       const QString& janelaProrata);

private:
    TDBUtils& m_Banco;
};
