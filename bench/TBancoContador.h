#pragma once

// An access object for the benchmarks that counts the statements a run makes.

#include "TDBUtils.h"

#include <QHash>
#include <QString>

// Hands every statement to another access object and counts the queries, the queries that
// read the working-day calendar (SFGTBT15_DIA_UTIL), the other statements, and how often each
// statement text ran.
class TBancoContador : public TDBUtils {
public:
    explicit TBancoContador(TDBUtils& banco) : m_Banco(banco) { DefinirConectado(true); }

    bool InTransaction() const override { return m_Banco.InTransaction(); }
    void ConfigurarConexao() override {}
    void Desconectar() override {}
    void Commit() override { m_Banco.Commit(); }
    void Rollback() override { m_Banco.Rollback(); }
    void StartTransaction() override { m_Banco.StartTransaction(); }
    void EncerrarLeitura() override { m_Banco.EncerrarLeitura(); }
    std::unique_ptr<TResultado> Query(const QString& sql, const TParametros& parametros = {},
                                      TComando* comando = nullptr) override {
        ++consultas;
        ++textos[sql];
        if (sql.contains(QLatin1String("SFGTBT15_DIA_UTIL"), Qt::CaseInsensitive))
            ++consultasCalendario;
        return m_Banco.Query(sql, parametros, comando);
    }
    void Execute(const QString& sql, const TParametros& parametros = {},
                 TComando* comando = nullptr) override {
        ++comandos;
        ++textos[sql];
        m_Banco.Execute(sql, parametros, comando);
    }
    std::unique_ptr<TComando> CriarComando() override { return m_Banco.CriarComando(); }

    int consultas = 0;
    int consultasCalendario = 0;
    int comandos = 0;
    // How many times each statement text ran.
    QHash<QString, int> textos;

protected:
    void AbrirConexao() override {}

private:
    TDBUtils& m_Banco;
};
