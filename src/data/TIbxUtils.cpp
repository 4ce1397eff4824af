#include "TIbxUtils.h"

#include "TFirebird.h"
#include "TMensagemFirebird.h"

#include <ibase.h>

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QTime>
#include <mutex>

using namespace Firebird;

namespace {
// Prepared statements kept per connection; the cache is emptied when it grows past this.
constexpr int kMaximoComandosPreparados = 200;

QByteArray TextoSql(const QString& sql) {
    return sql.toUtf8();
}
} // namespace

// A transaction of the connection: read committed (a statement sees what was committed
// before it ran), waiting a few seconds for a row another user holds. Read-write, or
// read-only for the connection's read transaction: the engine starts and ends a read-only
// transaction without writing its state to disk at once.
class TIbxUtils::TTransacao {
public:
    enum class TModo { Escrita, Leitura };

    explicit TTransacao(TIbxUtils::TConexao& conexao, TModo modo = TModo::Escrita)
        : m_Conexao(conexao), m_Modo(modo) {}
    ~TTransacao() { Abandonar(); }
    bool Ativa() const { return m_Transacao != nullptr; }
    ITransaction* Handle() const { return m_Transacao; }
    // A read-write transaction first ends the connection's read transaction.
    void Iniciar();
    void Confirmar();
    void Desfazer();
    // Rolls back without raising (closing the connection, destroying a statement object).
    void Abandonar() noexcept;
    // Commits without raising; a commit that fails leaves the transaction to the engine.
    void Concluir() noexcept;

private:
    TIbxUtils::TConexao& m_Conexao;
    TModo m_Modo;
    ITransaction* m_Transacao = nullptr;
};

struct TIbxUtils::TConexao {
    IAttachment* anexo = nullptr;
    std::vector<unsigned char> parametros;
    QHash<QString, IStatement*> preparados;
    std::unique_ptr<TTransacao> padrao;

    // The read transaction: serves every SELECT run while the transaction it would run in is
    // not active, so that a unit of work reading row after row starts and ends one transaction
    // instead of one per statement. Read committed, so each statement sees what was committed
    // before it ran, the work of other connections included. The lock lets another thread end
    // it (the user-interface thread going idle while a task's thread reads) without ever
    // touching it during a statement; `leiturasEmCurso` counts the statements running on it
    // (a walk whose receiver reads again nests).
    std::unique_ptr<TTransacao> leitura;
    std::recursive_mutex travaLeitura;
    int leiturasEmCurso = 0;

    TConexao()
        : padrao(std::make_unique<TTransacao>(*this)),
          leitura(std::make_unique<TTransacao>(*this, TTransacao::TModo::Leitura)) {}

    // Ends the read transaction unless a statement runs on it or another thread holds it.
    void EncerrarLeitura() noexcept {
        const std::unique_lock<std::recursive_mutex> trava(travaLeitura, std::try_to_lock);
        if (trava.owns_lock() && leiturasEmCurso == 0)
            leitura->Concluir();
    }

    IAttachment* Anexo() const {
        if (anexo == nullptr)
            throw EBancoDados(QStringLiteral("O banco de dados não está conectado."), 0);
        return anexo;
    }

    void LiberarPreparados() noexcept {
        for (IStatement* comando : std::as_const(preparados)) {
            try {
                TFirebird::Status status;
                comando->free(&status);
            } catch (...) {
                comando->release();
            }
        }
        preparados.clear();
    }

    // A prepared statement for the text, from the cache when it was prepared before.
    // Data definition statements are not kept (and empty the cache, whose statements could
    // hold the objects being changed): the caller frees them after use.
    IStatement* Preparar(const QString& sql, ITransaction* transacao, bool& manter) {
        if (IStatement* existente = preparados.value(sql, nullptr)) {
            manter = true;
            return existente;
        }
        TFirebird::Status status;
        const QByteArray texto = TextoSql(sql);
        IStatement* comando = Anexo()->prepare(&status, transacao, 0, texto.constData(), 3,
                                               IStatement::PREPARE_PREFETCH_METADATA);
        manter = comando->getType(&status) != isc_info_sql_stmt_ddl;
        if (!manter) {
            LiberarPreparados();
            return comando;
        }
        if (preparados.size() >= kMaximoComandosPreparados)
            LiberarPreparados();
        preparados.insert(sql, comando);
        return comando;
    }
};

void TIbxUtils::TTransacao::Iniciar() {
    const bool leitura = m_Modo == TModo::Leitura;
    if (!leitura)
        m_Conexao.EncerrarLeitura();
    TFirebird::Status status;
    IXpbBuilder* tpb = TFirebird::Util()->getXpbBuilder(&status, IXpbBuilder::TPB, nullptr, 0);
    // No wait: rows another desk is changing on a shared database are reported at once (the
    // "being changed by another user" explanation), not after the other desk's work ends.
    for (auto marca : {isc_tpb_read_committed, isc_tpb_rec_version, leitura ? isc_tpb_read : isc_tpb_write,
                       isc_tpb_nowait})
        tpb->insertTag(&status, static_cast<unsigned char>(marca));
    try {
        m_Transacao = m_Conexao.Anexo()->startTransaction(&status, tpb->getBufferLength(&status),
                                                          tpb->getBuffer(&status));
    } catch (...) {
        tpb->dispose();
        throw;
    }
    tpb->dispose();
}

void TIbxUtils::TTransacao::Confirmar() {
    if (m_Transacao == nullptr)
        return;
    TFirebird::Status status;
    m_Transacao->commit(&status);
    m_Transacao = nullptr;
}

void TIbxUtils::TTransacao::Desfazer() {
    if (m_Transacao == nullptr)
        return;
    TFirebird::Status status;
    m_Transacao->rollback(&status);
    m_Transacao = nullptr;
}

void TIbxUtils::TTransacao::Abandonar() noexcept {
    if (m_Transacao == nullptr)
        return;
    try {
        Desfazer();
    } catch (...) {
        m_Transacao->release();
        m_Transacao = nullptr;
    }
}

void TIbxUtils::TTransacao::Concluir() noexcept {
    if (m_Transacao == nullptr)
        return;
    try {
        Confirmar();
    } catch (...) {
        m_Transacao->release();
        m_Transacao = nullptr;
    }
}

class TIbxUtils::TComandoFirebird : public TComando {
public:
    explicit TComandoFirebird(TIbxUtils::TConexao& conexao) : m_Transacao(conexao) {}
    bool InTransaction() const override { return m_Transacao.Ativa(); }
    void StartTransaction() override {
        Proteger([this] { m_Transacao.Iniciar(); });
    }
    void Commit() override {
        Proteger([this] { m_Transacao.Confirmar(); });
    }
    void Rollback() override {
        Proteger([this] { m_Transacao.Desfazer(); });
    }
    TTransacao& Transacao() { return m_Transacao; }

private:
    template <typename F> static void Proteger(F acao) {
        try {
            acao();
        } catch (const FbException& falha) {
            throw TFirebird::Converter(falha);
        }
    }
    TTransacao m_Transacao;
};

TIbxUtils::TIbxUtils() : m_Conexao(std::make_unique<TConexao>()) {}

TIbxUtils::~TIbxUtils() {
    try {
        Desconectar();
    } catch (...) {
        // Closing at destruction: nothing left to report to.
    }
}

namespace {
// The engine asks before it shuts down; a non-zero answer declines.
int RecusarSinal(const int motivo, const int /*mascara*/, void* /*contexto*/) {
    return motivo == fb_shutrsn_signal ? 1 : 0;
}
} // namespace

bool TIbxUtils::RecusarEncerramentoPorSinal() {
    static const bool registrado = [] {
        ISC_STATUS_ARRAY status = {};
        return fb_shutdown_callback(status, &RecusarSinal, fb_shut_confirmation, nullptr) == 0 &&
               status[1] == 0;
    }();
    return registrado;
}

TIbxUtils& TIbxUtils::Instancia() {
    if (TDBUtils::AccessInstance(0) == nullptr)
        TDBUtils::DefinirConstrutor([] { return std::make_unique<TIbxUtils>(); });
    return dynamic_cast<TIbxUtils&>(*TDBUtils::AccessInstance(1));
}

void TIbxUtils::ConfigurarConexao() {
    try {
        TFirebird::Status status;
        IXpbBuilder* dpb = TFirebird::Util()->getXpbBuilder(&status, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&status, isc_dpb_user_name, Usuario().toUtf8().constData());
        dpb->insertString(&status, isc_dpb_password, Senha().toUtf8().constData());
        dpb->insertString(&status, isc_dpb_lc_ctype, "UTF8");
        if (!TFirebird::EhServidor(CaminhoBanco()))
            dpb->insertString(&status, isc_dpb_config, "Providers=Engine12");
        const unsigned char* inicio = dpb->getBuffer(&status);
        m_Conexao->parametros.assign(inicio, inicio + dpb->getBufferLength(&status));
        dpb->dispose();
    } catch (const FbException& falha) {
        throw TFirebird::Converter(falha, CaminhoBanco());
    }
}

void TIbxUtils::AbrirConexao() {
    Desconectar();
    if (!TFirebird::EhServidor(CaminhoBanco()))
        TFirebird::PrepararAmbienteEmbutido();
    try {
        TFirebird::Status status;
        const QByteArray caminho = CaminhoBanco().toUtf8();
        m_Conexao->anexo = TFirebird::Provedor()->attachDatabase(
            &status, caminho.constData(), static_cast<unsigned>(m_Conexao->parametros.size()),
            m_Conexao->parametros.data());
    } catch (const FbException& falha) {
        throw TFirebird::Converter(falha, CaminhoBanco());
    }
}

// A server does not say "the file exists" when asked to create it over an existing database:
// the database is looked for first. Any failure to attach (no such file, no rights) leaves the
// creation to report its own failure.
bool TIbxUtils::ExisteNoServidor() {
    try {
        AbrirConexao();
    } catch (const EBancoDados&) {
        return false;
    }
    Desconectar();
    return true;
}

void TIbxUtils::CriarBanco() {
    DefinirConectado(false);
    const bool servidor = TFirebird::EhServidor(CaminhoBanco());
    if (!servidor && QFileInfo::exists(CaminhoBanco()))
        throw EBancoDados(
            QStringLiteral("O arquivo %1 já existe.").arg(CaminhoBanco()), 0,
            QStringLiteral("Já existe um banco de dados em %1; ele não foi alterado.").arg(CaminhoBanco()));
    ConfigurarConexao();
    if (servidor && ExisteNoServidor())
        throw EBancoDados(
            QStringLiteral("O banco de dados %1 já existe.").arg(CaminhoBanco()), 0,
            QStringLiteral("Já existe um banco de dados em %1; ele não foi alterado.").arg(CaminhoBanco()));
    Desconectar();
    if (!servidor)
        TFirebird::PrepararAmbienteEmbutido();
    try {
        TFirebird::Status status;
        IXpbBuilder* dpb =
            TFirebird::Util()->getXpbBuilder(&status, IXpbBuilder::DPB, m_Conexao->parametros.data(),
                                             static_cast<unsigned>(m_Conexao->parametros.size()));
        dpb->insertInt(&status, isc_dpb_page_size, 8192);
        dpb->insertString(&status, isc_dpb_set_db_charset, "UTF8");
        dpb->insertInt(&status, isc_dpb_sql_dialect, 3);
        const QByteArray caminho = CaminhoBanco().toUtf8();
        try {
            m_Conexao->anexo = TFirebird::Provedor()->createDatabase(
                &status, caminho.constData(), dpb->getBufferLength(&status), dpb->getBuffer(&status));
        } catch (...) {
            dpb->dispose();
            throw;
        }
        dpb->dispose();
    } catch (const FbException& falha) {
        throw TFirebird::Converter(falha, CaminhoBanco());
    }
    DefinirConectado(true);
}

void TIbxUtils::Desconectar() {
    DefinirConectado(false);
    if (m_Conexao->anexo == nullptr)
        return;
    {
        const std::lock_guard<std::recursive_mutex> trava(m_Conexao->travaLeitura);
        m_Conexao->leitura->Concluir();
    }
    m_Conexao->padrao->Abandonar();
    m_Conexao->LiberarPreparados();
    try {
        TFirebird::Status status;
        m_Conexao->anexo->detach(&status);
    } catch (const FbException&) {
        m_Conexao->anexo->release();
    }
    m_Conexao->anexo = nullptr;
}

void TIbxUtils::EncerrarLeitura() {
    m_Conexao->EncerrarLeitura();
}

bool TIbxUtils::InTransaction() const {
    return m_Conexao->padrao->Ativa();
}

void TIbxUtils::StartTransaction() {
    try {
        m_Conexao->padrao->Iniciar();
    } catch (const FbException& falha) {
        throw TFirebird::Converter(falha, CaminhoBanco());
    }
}

void TIbxUtils::Commit() {
    try {
        m_Conexao->padrao->Confirmar();
    } catch (const FbException& falha) {
        throw TFirebird::Converter(falha, CaminhoBanco());
    }
}

void TIbxUtils::Rollback() {
    try {
        m_Conexao->padrao->Desfazer();
    } catch (const FbException& falha) {
        throw TFirebird::Converter(falha, CaminhoBanco());
    }
}

std::unique_ptr<TComando> TIbxUtils::CriarComando() {
    return std::make_unique<TComandoFirebird>(*m_Conexao);
}

TIbxUtils::TTransacao& TIbxUtils::TransacaoDe(TComando* comando) {
    if (comando == nullptr)
        return *m_Conexao->padrao;
    auto* proprio = dynamic_cast<TComandoFirebird*>(comando);
    if (proprio == nullptr)
        throw EBancoDados(QStringLiteral("Objeto de comando de outra camada de acesso."), 0);
    return proprio->Transacao();
}

void TIbxUtils::Registrar(const EBancoDados& falha, const QString& sql, const TParametros& parametros) {
    m_UltimaExcecao = falha;
    if (LogAtivo() || LogErros())
        WriteLog(TextoComParametros(sql, parametros), &falha);
}

// Runs a statement's work on the given transaction: starts it when it was not active and
// then commits it; on failure rolls back what it started, remembers and logs the failure
// and raises it as EBancoDados. A read (`leitura`) whose transaction is not active runs on
// the connection's read transaction instead.
template <typename Trabalho>
auto TIbxUtils::NaTransacao(TComando* comando, const QString& sql, const TParametros& parametros,
                            bool leitura, Trabalho trabalho) {
    m_UltimaExcecao.reset();
    TTransacao& transacao = TransacaoDe(comando);
    if (leitura && !transacao.Ativa())
        return NaLeitura(sql, parametros, trabalho);
    const bool estavaAtiva = transacao.Ativa();
    try {
        if (!estavaAtiva)
            transacao.Iniciar();
        auto resultado = trabalho(transacao);
        if (!estavaAtiva)
            transacao.Confirmar();
        return resultado;
    } catch (const FbException& falhaFirebird) {
        const EBancoDados falha = TFirebird::Converter(falhaFirebird, CaminhoBanco());
        if (!estavaAtiva)
            transacao.Abandonar();
        Registrar(falha, sql, parametros);
        throw falha;
    } catch (const EBancoDados& falha) {
        if (!estavaAtiva)
            transacao.Abandonar();
        Registrar(falha, sql, parametros);
        throw;
    } catch (...) {
        // A receiver of Percorrer that stopped the walk with its own failure.
        if (!estavaAtiva)
            transacao.Abandonar();
        throw;
    }
}

// Runs a read's work on the connection's read transaction, starting it when it is not active
// and leaving it active for the reads that follow. A failure ends it (unless an outer walk
// still reads on it), is remembered and logged, and raises EBancoDados.
template <typename Trabalho>
auto TIbxUtils::NaLeitura(const QString& sql, const TParametros& parametros, Trabalho trabalho) {
    const std::lock_guard<std::recursive_mutex> trava(m_Conexao->travaLeitura);
    TTransacao& transacao = *m_Conexao->leitura;
    struct TEmCurso {
        int& leituras;
        explicit TEmCurso(int& contador) : leituras(++contador) {}
        ~TEmCurso() { --leituras; }
        TEmCurso(const TEmCurso&) = delete;
        TEmCurso& operator=(const TEmCurso&) = delete;
    } emCurso(m_Conexao->leiturasEmCurso);
    const auto encerrarAposFalha = [&] {
        if (m_Conexao->leiturasEmCurso == 1)
            transacao.Abandonar();
    };
    try {
        if (!transacao.Ativa())
            transacao.Iniciar();
        return trabalho(transacao);
    } catch (const FbException& falhaFirebird) {
        const EBancoDados falha = TFirebird::Converter(falhaFirebird, CaminhoBanco());
        encerrarAposFalha();
        Registrar(falha, sql, parametros);
        throw falha;
    } catch (const EBancoDados& falha) {
        encerrarAposFalha();
        Registrar(falha, sql, parametros);
        throw;
    }
}

// A statement prepared for one run: kept in the connection's cache, or (data definition)
// freed when the run ends.
class TIbxUtils::TPreparado {
public:
    TPreparado(TConexao& conexao, const QString& sql, ITransaction* transacao)
        : m_Comando(conexao.Preparar(sql, transacao, m_Manter)) {}
    ~TPreparado() {
        if (m_Manter)
            return;
        try {
            TFirebird::Status status;
            m_Comando->free(&status);
        } catch (...) {
            m_Comando->release();
        }
    }
    TPreparado(const TPreparado&) = delete;
    TPreparado& operator=(const TPreparado&) = delete;
    IStatement* operator->() const { return m_Comando; }

private:
    bool m_Manter = true;
    IStatement* m_Comando;
};

std::unique_ptr<TResultado> TIbxUtils::Query(const QString& sql, const TParametros& parametros,
                                             TComando* comando) {
    // The text of the log is built only when a log is on (it costs more than a short query).
    return NaTransacao(comando, sql, parametros, true, [&](TTransacao& transacao) {
        const QTime inicio = LogAtivo() ? QTime::currentTime() : QTime();
        TFirebird::Status status;
        TPreparado preparado(*m_Conexao, sql, transacao.Handle());
        TMensagemFirebird entrada(parametros);
        IMessageMetadata* metadadosSaida = preparado->getOutputMetadata(&status);
        auto resultado = std::make_unique<TResultado>();
        IResultSet* cursor = nullptr;
        try {
            TMensagemFirebird::Saida saida(metadadosSaida);
            resultado = std::make_unique<TResultado>(saida.Colunas(), std::vector<TResultado::Linha>());
            cursor = preparado->openCursor(&status, transacao.Handle(), entrada.Metadados(), entrada.Buffer(),
                                           metadadosSaida, 0);
            while (cursor->fetchNext(&status, saida.Buffer()) == IStatus::RESULT_OK)
                resultado->AdicionarLinha(saida.Decodificar());
            cursor->close(&status);
        } catch (...) {
            if (cursor != nullptr)
                cursor->release();
            metadadosSaida->release();
            throw;
        }
        metadadosSaida->release();
        resultado->Primeiro();

        if (LogAtivo()) {
            const QTime fim = QTime::currentTime();
            const QString formato = QStringLiteral("HH:mm:ss");
            const int decorrido = std::abs(inicio.msecsTo(fim));
            WriteLog(TextoComParametros(sql, parametros) + QStringLiteral("\rTempo ") +
                         inicio.toString(formato) + QStringLiteral(" a ") + fim.toString(formato) +
                         QStringLiteral(" Diferença ") +
                         QTime::fromMSecsSinceStartOfDay(decorrido).toString(formato),
                     nullptr);
        }
        return resultado;
    });
}

void TIbxUtils::Percorrer(const QString& sql, const TParametros& parametros, const TReceptorLinha& receptor,
                          TComando* comando) {
    NaTransacao(comando, sql, parametros, true, [&](TTransacao& transacao) {
        TFirebird::Status status;
        TPreparado preparado(*m_Conexao, sql, transacao.Handle());
        TMensagemFirebird entrada(parametros);
        IMessageMetadata* metadadosSaida = preparado->getOutputMetadata(&status);
        IResultSet* cursor = nullptr;
        try {
            TMensagemFirebird::Saida saida(metadadosSaida);
            cursor = preparado->openCursor(&status, transacao.Handle(), entrada.Metadados(), entrada.Buffer(),
                                           metadadosSaida, 0);
            while (cursor->fetchNext(&status, saida.Buffer()) == IStatus::RESULT_OK)
                if (!receptor(saida.Decodificar()))
                    break;
            cursor->close(&status);
        } catch (...) {
            if (cursor != nullptr)
                cursor->release();
            metadadosSaida->release();
            throw;
        }
        metadadosSaida->release();
        if (LogAtivo())
            WriteLog(TextoComParametros(sql, parametros), nullptr);
        return true;
    });
}

void TIbxUtils::Execute(const QString& sql, const TParametros& parametros, TComando* comando) {
    NaTransacao(comando, sql, parametros, false, [&](TTransacao& transacao) {
        TFirebird::Status status;
        TPreparado preparado(*m_Conexao, sql, transacao.Handle());
        TMensagemFirebird entrada(parametros);
        preparado->execute(&status, transacao.Handle(), entrada.Metadados(), entrada.Buffer(), nullptr,
                           nullptr);
        if (LogAtivo())
            WriteLog(TextoComParametros(sql, parametros), nullptr);
        return true;
    });
}
