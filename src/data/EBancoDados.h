#pragma once

#include "EExcecao.h"

// A failure reported by the database engine: the engine's own text and first error code,
// and, for the failures a user can act on (database in use, not a database, missing file,
// server unreachable, wrong login), a plain explanation of what to do.
class EBancoDados : public EExcecao {
public:
    EBancoDados(QString mensagemTecnica, long codigo, QString explicacao = QString());
    QString NomeClasse() const override { return QStringLiteral("EBancoDados"); }
    // First engine error code (0 when the failure did not come from the engine).
    long Codigo() const { return m_Codigo; }
    // Plain text for the user; empty when the failure has no particular advice.
    const QString& Explicacao() const { return m_Explicacao; }
    // The rows were being changed by another connection (another desk on a shared database).
    bool EmUsoPorOutraConexao() const;

private:
    long m_Codigo;
    QString m_Explicacao;
};
