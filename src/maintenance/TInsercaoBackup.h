#pragma once

#include "TLiteralBackup.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One statement of a backup's table file, read as data and never run as it is written:
// "INSERT INTO table (column, ...) VALUES (value, ...);" with plain upper-case names and
// values that are NULL, plain numbers or texts in apostrophes. Anything else — another kind
// of statement, a second statement, a function call, a quoted name, a comment — is not an
// insertion of a backup and is refused.
class TInsercaoBackup {
public:
    // The statement read from its text; nothing when the text is not such a statement or
    // its column and value counts differ.
    static std::optional<TInsercaoBackup> Interpretar(const QString& texto);

    const QString& Tabela() const { return m_Tabela; }
    const QStringList& Colunas() const { return m_Colunas; }
    const QList<TLiteralSqlBackup>& Valores() const { return m_Valores; }

private:
    QString m_Tabela;
    QStringList m_Colunas;
    QList<TLiteralSqlBackup> m_Valores;
};
