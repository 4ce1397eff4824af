#pragma once

#include "TValor.h"

#include <QList>
#include <QString>

// The filters of the sent-file listings: optionally one protocol (its dots are ignored) and
// some company inscriptions. Adds their conditions, with bound parameters, to a statement
// whose protocol is aliased P and whose company rows are aliased E.
class TFiltroEnvios {
public:
    TFiltroEnvios(const QString& protocolo, const QList<qint64>& inscricoes);

    // Appends " AND ..." for each filter given and the values they bind.
    void Aplicar(QString& sql, TParametros& parametros) const;

private:
    QString m_Protocolo;
    QList<qint64> m_Inscricoes;
};
