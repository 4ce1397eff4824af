#pragma once

#include "TRelatorio.h"
#include "TValor.h"

class TDBUtils;

// The listing of the companies in the register (landscape): the responsible party in the
// header (inscription, name, contact, telephone, e-mail), then one line per employer
// (IC_ESTADO_EMPRESA "E" or "A") ordered by inscription. Inscriptions of type 1 with the CNPJ
// mask, others in 12 digits. Database failures propagate as EBancoDados.
class TRelEmpresas {
public:
    explicit TRelEmpresas(TDBUtils& banco);
    TRelatorio Montar() const;

    // Type 1 with the CNPJ mask, any other type in 12 digits; empty for NULL.
    static QString Inscricao(const TValor& tipo, const TValor& numero);

private:
    TDBUtils& m_Banco;
};
