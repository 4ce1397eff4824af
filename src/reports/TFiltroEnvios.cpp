/*
 * Turns the optional protocol and inscription filters into SQL conditions, and pushes their bound
 * values in the same order as the placeholders they add.
 */
#include "TFiltroEnvios.h"

#include <QStringList>

TFiltroEnvios::TFiltroEnvios(const QString& protocolo, const QList<qint64>& inscricoes)
    : m_Protocolo(QString(protocolo).remove(QLatin1Char('.')).trimmed()), m_Inscricoes(inscricoes) {}

void TFiltroEnvios::Aplicar(QString& sql, TParametros& parametros) const {
    if (!m_Protocolo.isEmpty()) {
        sql += QStringLiteral(" AND REPLACE(P.CO_PROTOCOLO, '.', '') = ?");
        parametros.push_back(m_Protocolo);
    }
    if (!m_Inscricoes.isEmpty()) {
        // Each inscription gets one placeholder, e.g. three give "IN (?, ?, ?)"; an empty list
        // adds no condition at all.
        sql += QStringLiteral(" AND E.NU_INSCRICAO_ENVIO IN (") +
               QStringList(m_Inscricoes.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
               QStringLiteral(")");
        for (const qint64 inscricao : m_Inscricoes)
            parametros.push_back(inscricao);
    }
}
