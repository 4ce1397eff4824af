#pragma once

#include "TDBUtils.h"

#include <QHash>
#include <QString>

// The access object of the import's checks: a query that reads reference tables only (the
// system's SFGTBT tables: categories, occupations, movement and withdrawal codes, rates, states
// and the like, which an import never changes) is asked of the database once per run, and the
// same query with the same values is then answered from the rows kept. Every other statement,
// and every transaction call, goes to the access object it wraps.
class TRespostasReferencia : public TDBUtils {
public:
    explicit TRespostasReferencia(TDBUtils& banco);

    bool InTransaction() const override { return m_Banco.InTransaction(); }
    void ConfigurarConexao() override {}
    void Desconectar() override {}
    void Commit() override { m_Banco.Commit(); }
    void Rollback() override { m_Banco.Rollback(); }
    void StartTransaction() override { m_Banco.StartTransaction(); }
    std::unique_ptr<TResultado> Query(const QString& sql, const TParametros& parametros = {},
                                      TComando* comando = nullptr) override;
    void Execute(const QString& sql, const TParametros& parametros = {}, TComando* comando = nullptr) override {
        m_Banco.Execute(sql, parametros, comando);
    }
    std::unique_ptr<TComando> CriarComando() override { return m_Banco.CriarComando(); }
    QString ExplicacaoUltimaFalha() const override { return m_Banco.ExplicacaoUltimaFalha(); }

    // Whether a statement is a SELECT whose every table is a reference table.
    static bool SoReferencia(const QString& sql);
    // Queries asked of the database so far (the others were answered from memory).
    int Consultas() const { return m_Consultas; }

protected:
    void AbrirConexao() override {}

private:
    TDBUtils& m_Banco;
    QHash<QString, TResultado> m_Respostas;
    // Statement texts already classified.
    QHash<QString, bool> m_Referencia;
    int m_Consultas = 0;
};
