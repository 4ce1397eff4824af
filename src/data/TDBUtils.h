#pragma once

#include "TComando.h"
#include "TResultado.h"
#include "TValor.h"

#include <QString>
#include <exception>
#include <functional>
#include <memory>

// The database access object's base: connection settings, the SQL log and the single
// process-wide instance. Every database statement of the system goes through Query (a
// SELECT, answered as a detached result) or Execute (anything else), always with bound
// parameters.
//
// Transaction rule: a statement run while no transaction is active starts one and commits
// it (or rolls it back when it fails); a statement run inside a caller's transaction neither
// commits nor rolls back — a failure leaves the transaction open for the caller. Reads run
// while no transaction is active share one read-only, read-committed transaction (each sees
// what was committed before it ran), kept until the unit of work ends (EncerrarLeitura), a
// transaction or a write outside one starts, or the connection closes.
class TDBUtils {
public:
    TDBUtils();
    virtual ~TDBUtils();
    TDBUtils(const TDBUtils&) = delete;
    TDBUtils& operator=(const TDBUtils&) = delete;

    // Where the database is: a file path (the embedded engine) or "host:path" (a server).
    void DefinirCaminhoBanco(const QString& caminho) { m_CaminhoBanco = caminho; }
    const QString& CaminhoBanco() const { return m_CaminhoBanco; }
    void DefinirUsuario(const QString& usuario) { m_Usuario = usuario; }
    const QString& Usuario() const { return m_Usuario; }
    // The password is never written to any log.
    void DefinirSenha(const QString& senha) { m_Senha = senha; }

    // Failed statements go to the SQL log even when the log is off.
    bool LogErros() const { return m_LogErros; }
    void DefinirLogErros(bool valor) { m_LogErros = valor; }
    // Every statement goes to the SQL log.
    bool LogAtivo() const { return m_LogAtivo; }
    // Switches the SQL log; switching it on clears LogErros.
    void AtivarLog(bool ativo);
    // The SQL log file ("VASKBD.log" in the installation folder).
    void DefinirArquivoLog(const QString& caminho) { m_ArquivoLog = caminho; }
    const QString& ArquivoLog() const { return m_ArquivoLog; }
    // What the log writes on the line after the blank one: the caption of the active window
    // (the desktop installs a provider; without one the line is empty).
    static void DefinirLegendaJanelaAtiva(std::function<QString()> provedor);

    bool Conectado() const { return m_Conectado; }

    virtual bool InTransaction() const = 0;
    virtual void ConfigurarConexao() = 0;
    // Appends one entry to the SQL log: the statement text and, when given, the failure.
    void WriteLog(const QString& texto, const std::exception* excecao);
    // Configures and opens the connection. Failures propagate (EBancoDados).
    virtual void Connect();
    virtual void Desconectar() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
    virtual void StartTransaction() = 0;
    // The end of a unit of work (a command, the user-interface thread going idle): ends the
    // read transaction of the reads run outside a transaction. Never waits: does nothing
    // while a statement runs on it, here or in another thread.
    virtual void EncerrarLeitura() {}

    // Runs a SELECT and answers every row, detached. Never answers on failure: raises
    // EBancoDados. With a statement object, runs in that object's transaction.
    virtual std::unique_ptr<TResultado> Query(const QString& sql, const TParametros& parametros = {},
                                              TComando* comando = nullptr) = 0;
    // Runs a SELECT and hands every row to the receiver as it is fetched, keeping none (tables
    // too large to hold at once); the receiver answers false to stop early. Raises EBancoDados
    // like Query. This base runs Query and walks its result; the Firebird object streams.
    using TReceptorLinha = std::function<bool(const TResultado::Linha&)>;
    virtual void Percorrer(const QString& sql, const TParametros& parametros, const TReceptorLinha& receptor,
                           TComando* comando = nullptr);
    // Runs any other statement. With a statement object, runs in that object's transaction.
    virtual void Execute(const QString& sql, const TParametros& parametros = {},
                         TComando* comando = nullptr) = 0;
    // A new statement object with its own transaction.
    virtual std::unique_ptr<TComando> CriarComando() = 0;
    // When the last statement failed for a reason the user can act on (data locked by another
    // user, database in use, server unreachable...), the plain text of that reason; else empty.
    virtual QString ExplicacaoUltimaFalha() const { return QString(); }
    // The last statement failed because another connection was changing the same rows.
    virtual bool UltimaFalhaPorOutraConexao() const { return false; }

    // The single process-wide instance: mode 0 answers it (or none), mode 1 creates it when
    // there is none, mode 2 forgets it; any other mode raises ENegocio.
    static TDBUtils* AccessInstance(int modo);
    // How mode 1 creates the instance.
    static void DefinirConstrutor(std::function<std::unique_ptr<TDBUtils>()> construtor);
    // Destroys the instance that mode 1 created (the exit of the program).
    static void LiberarInstancia();

protected:
    virtual void AbrirConexao() = 0;
    const QString& Senha() const { return m_Senha; }
    void DefinirConectado(bool valor) { m_Conectado = valor; }
    // The log text of a statement: the SQL and, when there are parameters, their values.
    static QString TextoComParametros(const QString& sql, const TParametros& parametros);

private:
    QString m_CaminhoBanco;
    QString m_Usuario;
    QString m_Senha;
    bool m_LogErros = false;
    bool m_LogAtivo = false;
    bool m_Conectado = false;
    QString m_ArquivoLog = QStringLiteral("VASKBD.log");
};
