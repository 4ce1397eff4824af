#pragma once

#include "EBancoDados.h"
#include "TIbxUtils.h"

#include <QString>

// An access object over a real test database that refuses, with a database failure, the
// statements whose text contains a chosen piece (after letting a number of them through):
// how the tests break an operation in the middle.
class TBancoComFalha : public TDBUtils {
public:
    explicit TBancoComFalha(TIbxUtils& real) : m_Real(real) {}

    // Every later statement containing `trecho` fails, after `permitidas` of them ran.
    void FalharEm(const QString& trecho, int permitidas = 0) {
        m_Trecho = trecho;
        m_Permitidas = permitidas;
    }
    int Falhas() const { return m_Falhas; }

    bool InTransaction() const override { return m_Real.InTransaction(); }
    void ConfigurarConexao() override {}
    void Desconectar() override {}
    void Commit() override { m_Real.Commit(); }
    void Rollback() override { m_Real.Rollback(); }
    void StartTransaction() override { m_Real.StartTransaction(); }
    void EncerrarLeitura() override { m_Real.EncerrarLeitura(); }
    std::unique_ptr<TResultado> Query(const QString& sql, const TParametros& parametros = {},
                                      TComando* comando = nullptr) override {
        Verificar(sql);
        return m_Real.Query(sql, parametros, comando);
    }
    void Execute(const QString& sql, const TParametros& parametros = {},
                 TComando* comando = nullptr) override {
        Verificar(sql);
        m_Real.Execute(sql, parametros, comando);
    }
    std::unique_ptr<TComando> CriarComando() override { return m_Real.CriarComando(); }

protected:
    void AbrirConexao() override {}

private:
    void Verificar(const QString& sql) {
        if (m_Trecho.isEmpty() || !sql.contains(m_Trecho))
            return;
        if (m_Permitidas > 0) {
            --m_Permitidas;
            return;
        }
        ++m_Falhas;
        throw EBancoDados(QStringLiteral("falha provocada pelo teste: ") + sql, 335544321);
    }

    TIbxUtils& m_Real;
    QString m_Trecho;
    int m_Permitidas = 0;
    int m_Falhas = 0;
};
