#pragma once

#include "TColunaBackup.h"

#include <QList>
#include <QString>
#include <QStringList>

class TDBUtils;

// The columns of a table read from the database's system tables, in their position order.
// Database failures propagate (EBancoDados).
class TEstruturaTabela {
public:
    // Every column of the table; empty when the table does not exist.
    static QList<TColunaBackup> Ler(TDBUtils& banco, const QString& tabela);
    // The columns the backup carries (large objects and arrays left out).
    static QList<TColunaBackup> Copiaveis(TDBUtils& banco, const QString& tabela);
    // The names of the user-defined generators of the database.
    static QStringList Geradores(TDBUtils& banco);
    // Whether a name is a plain upper-case identifier (letters, digits, '_' and '$').
    static bool IdentificadorSimples(const QString& nome);
};
