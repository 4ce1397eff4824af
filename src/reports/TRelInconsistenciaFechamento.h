#pragma once

#include "TRelatorio.h"

class TDBUtils;

// The report of the inconsistencies of the last closing (file kind 3), offered
// when a closing could not be completed: the responsible party and company
// groups and, per row, the message number with its text ('&' replaced by the
// row's field content; message 201 followed by the pro-rata window), the PIS,
// the worker and the admission date. No record or line columns. An empty report
// when there is no row or the rows cannot be read.
class TRelInconsistenciaFechamento {
public:
    explicit TRelInconsistenciaFechamento(TDBUtils& banco);
    TRelatorio Montar() const;

private:
    TDBUtils& m_Banco;
};
