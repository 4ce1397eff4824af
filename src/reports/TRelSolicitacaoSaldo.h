#pragma once

#include "TRelatorio.h"

#include <QList>
#include <QString>

class TDBUtils;

// The listing of the balance requests sent to the bank (file kind 7): the company rows of each
// request (SFGTBG15_ENVIO_EMPRESA) under their protocol with the workers asked for
// (SFGTBG16_ENVIO_EMPREGADO), by send date and protocol, then by company and worker name. Each
// protocol opens a group "PROTOCOLO:", each company a group with its inscription (CNPJ mask, or
// 12 digits for a CEI) and name; a worker line gives the name, PIS, admission date and
// category. A name the request did not keep is taken from the register. Database failures
// propagate as EBancoDados.
class TRelSolicitacaoSaldo {
public:
    explicit TRelSolicitacaoSaldo(TDBUtils& banco);

    // Optionally one protocol (its dots are ignored) and some company inscriptions.
    TRelatorio Montar(const QString& protocolo = QString(), const QList<qint64>& inscricoes = {}) const;

private:
    TDBUtils& m_Banco;
};
