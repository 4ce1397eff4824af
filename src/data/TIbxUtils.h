#pragma once

#include "EBancoDados.h"
#include "TDBUtils.h"

#include <memory>
#include <optional>

// The database access object over the Firebird client library: one connection, one
// default transaction, one read transaction for the reads outside it, statements prepared
// once and kept for reuse while the connection lives. Used by one thread at a time (the
// user-interface thread, or the worker thread of a file task while the interface waits);
// EncerrarLeitura may come from any thread.
class TIbxUtils : public TDBUtils {
public:
    TIbxUtils();
    ~TIbxUtils() override;

    // The process-wide access object (created on first request).
    static TIbxUtils& Instancia();
    // The client library shuts its engine down when the process gets SIGTERM or SIGINT, and the
    // program then goes on without its database. A program that ends itself cleanly on these
    // signals calls this once: a shutdown asked for by a signal is declined, and the program's
    // own exit disconnects. False when the library did not take the refusal.
    static bool RecusarEncerramentoPorSinal();

    void ConfigurarConexao() override;
    // Rolls back the default transaction when active and closes the connection.
    void Desconectar() override;
    bool InTransaction() const override;
    // Starting a transaction (default or a statement object's) ends the read transaction.
    void StartTransaction() override;
    void Commit() override;
    void Rollback() override;
    void EncerrarLeitura() override;

    std::unique_ptr<TResultado> Query(const QString& sql, const TParametros& parametros = {},
                                      TComando* comando = nullptr) override;
    void Percorrer(const QString& sql, const TParametros& parametros, const TReceptorLinha& receptor,
                   TComando* comando = nullptr) override;
    void Execute(const QString& sql, const TParametros& parametros = {},
                 TComando* comando = nullptr) override;
    std::unique_ptr<TComando> CriarComando() override;

    // Creates a new, empty database at the configured location and stays connected to it.
    // Refuses (EBancoDados) when a database already exists there (a file, or one the server opens).
    void CriarBanco();

    // The failure of the last Query or Execute, when it failed (every statement clears it).
    const std::optional<EBancoDados>& UltimaExcecao() const { return m_UltimaExcecao; }
    QString ExplicacaoUltimaFalha() const override {
        return m_UltimaExcecao ? m_UltimaExcecao->Explicacao() : QString();
    }
    bool UltimaFalhaPorOutraConexao() const override {
        return m_UltimaExcecao && m_UltimaExcecao->EmUsoPorOutraConexao();
    }

protected:
    void AbrirConexao() override;

private:
    class TTransacao;
    class TComandoFirebird;
    class TPreparado;
    struct TConexao;

    template <typename Trabalho>
    auto NaTransacao(TComando* comando, const QString& sql, const TParametros& parametros, bool leitura,
                     Trabalho trabalho);
    template <typename Trabalho>
    auto NaLeitura(const QString& sql, const TParametros& parametros, Trabalho trabalho);

    TTransacao& TransacaoDe(TComando* comando);
    bool ExisteNoServidor();
    // Remembers the failure; logs it with the statement's text when a log is on.
    void Registrar(const EBancoDados& falha, const QString& sql, const TParametros& parametros);

    std::unique_ptr<TConexao> m_Conexao;
    std::optional<EBancoDados> m_UltimaExcecao;
};
