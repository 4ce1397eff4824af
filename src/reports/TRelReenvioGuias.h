#pragma once

#include "TRelatorio.h"

#include <QList>
#include <QString>

class TDBUtils;

// The listing of the requests to resend processed guides (file kind 6): each request's
// protocol opens a group "DATA ENVIO:" / "PROTOCOLO:", and each guide asked for is a line with
// the company's inscription type in words ("CNPJ" or "CEI"), its inscription (CNPJ mask, or 12
// digits for a CEI), the payment date and the typed bar-code line in its four blocks, in the
// order the guides were requested. Database failures propagate as EBancoDados.
class TRelReenvioGuias {
public:
    explicit TRelReenvioGuias(TDBUtils& banco);

    // Optionally one protocol (its dots are ignored) and some company inscriptions.
    TRelatorio Montar(const QString& protocolo = QString(), const QList<qint64>& inscricoes = {}) const;

    // The typed line as "00000000000 0 00000000000 0 00000000000 0 00000000000 0"; a shorter
    // text fills the blocks from the left as far as it goes.
    static QString MascaraCodigoBarras(const QString& linha);

private:
    TDBUtils& m_Banco;
};
