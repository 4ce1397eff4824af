/*
 * Tests TIbxUtils against a database from TBancoTeste. The fixture creates T_TESTE before each
 * test and offers helpers to insert by id, count rows on any connection and read the engine's
 * current transaction number. Together the tests pin how transactions are owned: statements
 * outside a transaction commit on their own, a caller's transaction is never ended for it,
 * TEscopoTransacao commits only what it started, and a statement object from CriarComando has its
 * own transaction. Reads outside a transaction share one read-only transaction whose ending is
 * tested case by case. Further tests cover value round trips, the SQL log format, connection
 * failures, the singleton accessors and the refused signal shutdown.
 */
#include "EBancoDados.h"
#include "ENegocio.h"
#include "TBancoTeste.h"
#include "TEscopoTransacao.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <ibase.h>
#include <thread>
#include <vector>

namespace {

class TIbxUtilsTest : public ::testing::Test {
protected:
    // Runs on each test's own fixture, so every test starts with an empty T_TESTE. The CREATE runs
    // outside a transaction and therefore commits at once.
    void SetUp() override {
        banco().Execute("CREATE TABLE T_TESTE (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), "
                        "VALOR NUMERIC(15,2), DATA DATE, MOMENTO TIMESTAMP, FLAG CHAR(1), INSC BIGINT)");
    }
    TIbxUtils& banco() { return m_Teste.Banco(); }
    // Takes any connection, so the same count can be read from a second connection, which sees
    // only committed rows.
    int contar(TDBUtils& conexao) {
        return conexao.Query("SELECT COUNT(*) AS N FROM T_TESTE")->Campo("N").AsInteger();
    }
    // Inserting an id that already exists violates the primary key, which tests use to provoke an
    // EBancoDados.
    void inserir(int id) { banco().Execute("INSERT INTO T_TESTE (ID) VALUES (?)", {id}); }
    // The engine's number of the transaction a read runs in.
    qint64 transacaoDaLeitura(TComando* comando = nullptr) {
        // RDB$DATABASE has one row, so this returns a single transaction number; with a statement
        // object the read runs through that object. Two equal numbers mean both reads ran in the
        // same transaction.
        return banco()
            .Query("SELECT CURRENT_TRANSACTION AS T FROM RDB$DATABASE", {}, comando)
            ->Campo("T")
            .AsInt64();
    }

    // Owns the test database and the main connection; NovaConexao opens further connections to it.
    TBancoTeste m_Teste;
};

TEST_F(TIbxUtilsTest, StatementOutsideATransactionCommitsByItself) {
    inserir(1);
    EXPECT_FALSE(banco().InTransaction());
    auto outra = m_Teste.NovaConexao();
    // The second connection sees the row, which proves the insert committed by itself.
    EXPECT_EQ(contar(*outra), 1);

    auto resultado = banco().Query("SELECT ID FROM T_TESTE");
    EXPECT_FALSE(banco().InTransaction());
    EXPECT_EQ(resultado->Quantidade(), 1);
}

TEST_F(TIbxUtilsTest, InsideACallersTransactionNothingIsCommittedOrRolledBack) {
    banco().StartTransaction();
    inserir(1);
    EXPECT_TRUE(banco().InTransaction());
    banco().Query("SELECT ID FROM T_TESTE");
    EXPECT_TRUE(banco().InTransaction());

    auto outra = m_Teste.NovaConexao();
    // The row inserted in the open transaction stays invisible to the second connection until the
    // commit.
    EXPECT_EQ(contar(*outra), 0) << "an uncommitted row must not be visible elsewhere";

    // A failing statement leaves the caller's transaction open with its earlier work.
    EXPECT_THROW(inserir(1), EBancoDados);
    // After the duplicate key fails, the transaction is still open and still holds row 1, so the
    // commit below publishes both rows.
    EXPECT_TRUE(banco().InTransaction());
    inserir(2);
    banco().Commit();
    EXPECT_EQ(contar(*outra), 2);
}

TEST_F(TIbxUtilsTest, FailureOutsideATransactionRollsBackAndIsRemembered) {
    inserir(1);
    try {
        inserir(1);
        FAIL() << "duplicate key accepted";
    } catch (const EBancoDados& falha) {
        // The code the engine reports for the duplicate key is carried on the exception.
        EXPECT_EQ(falha.Codigo(), 335544665L);
    }
    EXPECT_FALSE(banco().InTransaction());
    // UltimaExcecao keeps the failure after it has been thrown and caught.
    ASSERT_TRUE(banco().UltimaExcecao().has_value());
    EXPECT_EQ(banco().UltimaExcecao()->Codigo(), 335544665L);

    EXPECT_THROW(banco().Query("SELECT NADA FROM TABELA_INEXISTENTE"), EBancoDados);
    EXPECT_FALSE(banco().InTransaction());
    // Row 1 survives, so each failure rolled back only its own statement.
    EXPECT_EQ(contar(banco()), 1);
}

TEST_F(TIbxUtilsTest, TransactionScopeCommitsOnlyWhatItStartedAndRollsBackOnFailure) {
    {
        // The scope starts a transaction because none is open; leaving it without Confirmar rolls
        // back row 1.
        TEscopoTransacao escopo(banco());
        inserir(1);
        // left without Confirmar: rolled back
    }
    EXPECT_FALSE(banco().InTransaction());
    EXPECT_EQ(contar(banco()), 0);

    banco().StartTransaction();
    {
        TEscopoTransacao interno(banco());
        // IniciouTransacao is false when the caller's transaction was already open, and Confirmar
        // then does not commit it.
        EXPECT_FALSE(interno.IniciouTransacao());
        inserir(2);
        interno.Confirmar();
    }
    EXPECT_TRUE(banco().InTransaction()) << "a scope inside a caller's transaction must not commit it";
    // The caller's rollback discards row 2 even though the inner scope confirmed it.
    banco().Rollback();
    EXPECT_EQ(contar(banco()), 0);

    {
        TEscopoTransacao escopo(banco());
        inserir(3);
        escopo.Confirmar();
    }
    EXPECT_EQ(contar(banco()), 1);
}

TEST_F(TIbxUtilsTest, StatementObjectHasItsOwnTransaction) {
    // The statement object's transaction is separate from the connection's: the connection reports
    // none and cannot see row 7, while a query through the object sees it.
    auto comando = banco().CriarComando();
    comando->StartTransaction();
    banco().Execute("INSERT INTO T_TESTE (ID) VALUES (?)", {7}, comando.get());
    EXPECT_FALSE(banco().InTransaction());
    EXPECT_EQ(contar(banco()), 0);
    EXPECT_EQ(banco().Query("SELECT COUNT(*) AS N FROM T_TESTE", {}, comando.get())->Campo("N").AsInteger(),
              1);
    comando->Rollback();
    EXPECT_EQ(contar(banco()), 0);

    comando->StartTransaction();
    banco().Execute("INSERT INTO T_TESTE (ID) VALUES (?)", {8}, comando.get());
    // Committing through the object publishes row 8 to the connection's own reads.
    comando->Commit();
    EXPECT_EQ(contar(banco()), 1);
}

// Reads outside a transaction share one read-only transaction, so a unit of work that reads row
// after row starts one transaction, not one per statement; what ends it is a table of cases.
TEST_F(TIbxUtilsTest, ReadsOutsideATransactionShareOneUntilTheUnitOfWorkEnds) {
    auto comando = banco().CriarComando();
    // Numbers the write case's inserts so that repeated ids never collide.
    int proximo = 0;
    struct TCaso {
        const char* nome;
        std::function<void()> entre;
        bool mesma;
    };
    // Only another read, or a read through a statement object with no transaction of its own,
    // keeps the same read transaction. Ending the unit of work (here or from another thread), a
    // write, a transaction, a statement object's transaction, a failed read and a reconnection
    // each end it.
    const std::vector<TCaso> casos = {
        {"another read", [&] { contar(banco()); }, true},
        {"a read of a statement object without transaction", [&] { transacaoDaLeitura(comando.get()); }, true},
        {"the end of the unit of work", [&] { banco().EncerrarLeitura(); }, false},
        {"the end of the unit of work from another thread",
         [&] { std::thread([&] { banco().EncerrarLeitura(); }).join(); },
         false},
        {"a write outside a transaction", [&] { inserir(++proximo); }, false},
        {"a transaction",
         [&] {
             banco().StartTransaction();
             banco().Commit();
         },
         false},
        {"a statement object's transaction",
         [&] {
             comando->StartTransaction();
             comando->Commit();
         },
         false},
        {"a failed read", [&] { EXPECT_THROW(banco().Query("SELECT X FROM NAO_EXISTE"), EBancoDados); }, false},
        {"a new connection",
         [&] {
             banco().Desconectar();
             banco().Connect();
         },
         false},
    };
    for (const TCaso& caso : casos) {
        // Labels any failure with the case's name.
        SCOPED_TRACE(caso.nome);
        const qint64 antes = transacaoDaLeitura();
        caso.entre();
        EXPECT_EQ(transacaoDaLeitura() == antes, caso.mesma);
        // No case may leave a transaction open as far as the caller can see.
        EXPECT_FALSE(banco().InTransaction());
    }
}

// The read transaction is read committed: each read sees what other connections committed
// before it ran and nothing they still hold; inside its own transaction a read sees that
// transaction's work.
TEST_F(TIbxUtilsTest, TheReadTransactionSeesEveryCommitAndNoPendingWork) {
    auto outra = m_Teste.NovaConexao();
    // Kept to show below that one read transaction saw both of the other connection's commits.
    const qint64 leitura = transacaoDaLeitura();
    EXPECT_EQ(contar(banco()), 0);
    // The other connection writes outside a transaction, so the row commits at once and the next
    // read sees it.
    outra->Execute("INSERT INTO T_TESTE (ID) VALUES (1)");
    EXPECT_EQ(contar(banco()), 1);
    outra->StartTransaction();
    outra->Execute("INSERT INTO T_TESTE (ID) VALUES (2)");
    // The other connection's pending insert is not seen until it commits.
    EXPECT_EQ(contar(banco()), 1);
    outra->Commit();
    EXPECT_EQ(contar(banco()), 2);
    EXPECT_EQ(transacaoDaLeitura(), leitura) << "the same read transaction saw both commits";

    banco().StartTransaction();
    inserir(3);
    // Inside its own transaction the connection sees its uncommitted row 3, while the other
    // connection still counts 2.
    EXPECT_EQ(contar(banco()), 3);
    EXPECT_EQ(contar(*outra), 2);
    banco().Rollback();
    EXPECT_EQ(contar(banco()), 2);

    // A read that moves a generator (the inconsistency numbers) works outside a transaction too.
    banco().Execute("CREATE SEQUENCE S_TESTE");
    const QString proximo = QStringLiteral("SELECT GEN_ID(S_TESTE, 1) AS N FROM RDB$DATABASE");
    EXPECT_EQ(banco().Query(proximo)->Campo("N").AsInt64(), 1);
    EXPECT_EQ(banco().Query(proximo)->Campo("N").AsInt64(), 2);
    // GEN_ID with step 0 reads the current value without moving it; the other connection sees 2,
    // so both increments made through reads took effect.
    EXPECT_EQ(outra->Query("SELECT GEN_ID(S_TESTE, 0) AS N FROM RDB$DATABASE")->Campo("N").AsInt64(), 2);
}

// While a walk reads on the read transaction, nothing ends it under the walk: not the end of a
// unit of work asked for here or by another thread, nor a transaction its receiver runs.
TEST_F(TIbxUtilsTest, NothingEndsTheReadTransactionUnderAWalk) {
    for (int id = 1; id <= 3; ++id)
        inserir(id);
    int linhas = 0;
    // Percorrer calls the receiver once per row, and returning true asks for the next row.
    banco().Percorrer("SELECT ID FROM T_TESTE ORDER BY ID", {}, [&](const TResultado::Linha& linha) {
        ++linhas;
        // Requests to end the read, from another thread and from here, must not cut the walk's
        // cursor.
        std::thread([&] { banco().EncerrarLeitura(); }).join();
        banco().EncerrarLeitura();
        // A full transaction committed inside the receiver must not end the read the walk depends
        // on either.
        banco().StartTransaction();
        banco().Execute("UPDATE T_TESTE SET NOME = 'LIDO' WHERE ID = ?", {linha.at(0)});
        banco().Commit();
        EXPECT_EQ(contar(banco()), 3);
        return true;
    });
    // All three rows are reached despite those calls, and each one was updated.
    EXPECT_EQ(linhas, 3);
    EXPECT_EQ(banco().Query("SELECT COUNT(*) AS N FROM T_TESTE WHERE NOME = 'LIDO'")->Campo("N").AsInteger(), 3);
}

TEST_F(TIbxUtilsTest, ValuesRoundTripWithTheirTypes) {
    const QDateTime momento(QDate(2004, 1, 5), QTime(13, 45, 7, 123));
    // The values cover accented text, a negative fraction, a date, a timestamp with milliseconds,
    // CHAR(1) and a 14-digit number that does not fit in 32 bits.
    banco().Execute(
        "INSERT INTO T_TESTE (ID, NOME, VALOR, DATA, MOMENTO, FLAG, INSC) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {1, QStringLiteral("JOSÉ DA CONCEIÇÃO"), -0.05, TValor::Data(QDate(2010, 9, 22)),
         TValor::DataHora(momento), QStringLiteral("A"), qint64(12345678000195)});
    banco().Execute("INSERT INTO T_TESTE (ID, NOME, VALOR, DATA) VALUES (?, ?, ?, ?)",
                    {2, TValor::Nulo(), 1234.5, TValor::Data(NullDate)});

    auto linhas = banco().Query("SELECT ID, NOME, VALOR, DATA, MOMENTO, FLAG, INSC FROM T_TESTE ORDER BY ID");
    ASSERT_EQ(linhas->Quantidade(), 2);
    EXPECT_EQ(linhas->Campo("NOME").AsString(), QStringLiteral("JOSÉ DA CONCEIÇÃO"));
    EXPECT_DOUBLE_EQ(linhas->Campo("VALOR").AsFloat(), -0.05);
    EXPECT_EQ(linhas->Campo("DATA").AsDate(), QDate(2010, 9, 22));
    // AsDateTime returns a day number, which ParaDataHora turns back into a date and a time of
    // day.
    EXPECT_EQ(TDataHora::ParaDataHora(linhas->Campo("MOMENTO").AsDateTime()).date(), momento.date());
    EXPECT_EQ(TDataHora::ParaDataHora(linhas->Campo("MOMENTO").AsDateTime()).time(), momento.time());
    EXPECT_EQ(linhas->Campo("FLAG").AsString(), QStringLiteral("A")) << "CHAR(1) must come without padding";
    EXPECT_EQ(linhas->Campo("INSC").AsInt64(), 12345678000195);
    linhas->Proximo();
    EXPECT_TRUE(linhas->Campo("NOME").IsNull());
    EXPECT_TRUE(linhas->Campo("DATA").IsNull());
    // A NULL date read as a day number gives the NullDate sentinel.
    EXPECT_EQ(linhas->Campo("DATA").AsDateTime(), NullDate);
    EXPECT_DOUBLE_EQ(linhas->Campo("VALOR").AsFloat(), 1234.5);

    // A text parameter compared with a number column is converted by the engine.
    EXPECT_EQ(banco().Query("SELECT ID FROM T_TESTE WHERE ID = ?", {QStringLiteral("0002")})->Quantidade(),
              1);
    // A concatenated key of fixed-width casts keeps its blanks.
    auto chave = banco().Query("SELECT CAST(123 AS CHAR(14)) || 'X' AS K FROM RDB$DATABASE");
    // The CHAR(14) cast pads the 3 digits with 11 blanks before 'X'; the blanks inside the
    // concatenation are kept.
    EXPECT_EQ(chave->Campo("K").AsString(), QStringLiteral("123           X"));
}

TEST_F(TIbxUtilsTest, SqlLogWritesEveryEntryInItsFormatAndNothingWhenOff) {
    const QString log = m_Teste.Pasta() + "/VASKBD.log";
    // Setting a log path alone writes nothing: with both the log and errors-only off, not even the
    // failure is logged.
    banco().DefinirArquivoLog(log);

    inserir(1);
    EXPECT_THROW(inserir(1), EBancoDados);
    EXPECT_FALSE(QFile::exists(log)) << "log off and errors off: nothing written, not even failures";

    // Errors-only mode writes just the failing statement, not the successful insert before it.
    banco().DefinirLogErros(true);
    inserir(2);
    EXPECT_THROW(inserir(2), EBancoDados);
    QFile arquivo(log);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QStringList linhas = QString::fromUtf8(arquivo.readAll()).split('\n');
    arquivo.close();
    // An entry starts with an empty line and a caption line that is empty when no caption provider
    // is set, then a timestamp line ending in 22 dashes, the SQL, the parameters numbered from 1,
    // an outcome marker and, on failure, the engine's message.
    ASSERT_GE(linhas.size(), 7);
    EXPECT_EQ(linhas[0], "");
    EXPECT_EQ(linhas[1], "");
    EXPECT_TRUE(QRegularExpression(R"(^\d\d/\d\d/\d{4} \d\d:\d\d:\d\d -{22}$)").match(linhas[2]).hasMatch())
        << linhas[2].toStdString();
    EXPECT_EQ(linhas[3], "INSERT INTO T_TESTE (ID) VALUES (?)");
    EXPECT_EQ(linhas[4], "Parâmetros: [1] = 2");
    EXPECT_EQ(linhas[5], "ERRO              ----------------------");
    EXPECT_TRUE(linhas[6].contains("violation of PRIMARY or UNIQUE KEY")) << linhas[6].toStdString();
    EXPECT_EQ(linhas.count("ERRO              ----------------------"), 1) << "only the failure is written";

    // Turning on the full log clears the errors-only flag.
    banco().AtivarLog(true);
    EXPECT_FALSE(banco().LogErros()) << "switching the log on clears the errors-only flag";
    // The file is removed so that it holds only the next entry.
    QFile::remove(log);
    // The caption provider is static and shared, so it is reset to nullptr right after use.
    TDBUtils::DefinirLegendaJanelaAtiva([] { return QStringLiteral("Janela de teste"); });
    banco().Query("SELECT ID FROM T_TESTE");
    TDBUtils::DefinirLegendaJanelaAtiva(nullptr);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    linhas = QString::fromUtf8(arquivo.readAll()).split('\n');
    EXPECT_EQ(linhas[1], "Janela de teste");
    // In the full log the SQL, a carriage return and the start time, end time and difference share
    // one newline-separated line.
    EXPECT_TRUE(QRegularExpression(
                    R"(^SELECT ID FROM T_TESTE\rTempo \d\d:\d\d:\d\d a \d\d:\d\d:\d\d Diferença 00:00:\d\d$)")
                    .match(linhas[3])
                    .hasMatch())
        << linhas[3].toStdString();
    // A statement without parameters gets no parameter line; the outcome marker follows the SQL
    // directly.
    EXPECT_EQ(linhas[4], "SUCESSO             ----------------------");
    EXPECT_EQ(linhas[5], "");
}

TEST(TIbxUtilsConexao, ConnectionFailuresExplainWhatToDoAndTouchNothing) {
    QTemporaryDir pasta;
    const QString falso = pasta.filePath("NAO_E_BANCO.FDB");
    {
        QFile arquivo(falso);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        // 20000 bytes of 'x' form a file that is not a database; its hash is compared later to
        // prove that nothing wrote to it.
        arquivo.write(QByteArray(20000, 'x'));
    }
    const auto hash = [&] {
        QFile arquivo(falso);
        arquivo.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(arquivo.readAll(), QCryptographicHash::Sha256);
    };
    const QByteArray antes = hash();

    struct Caso {
        QString caminho;
        QString explicacao;
    };
    const std::vector<Caso> casos = {
        {falso, "não é um banco de dados do sistema"},
        {pasta.filePath("AUSENTE.FDB"), "não foi encontrado"},
    };
    for (const Caso& caso : casos) {
        // Each case uses a new TIbxUtils, so a failed connection from one case cannot carry over
        // into the next.
        TIbxUtils banco;
        banco.DefinirCaminhoBanco(caso.caminho);
        banco.DefinirUsuario("VASK_USER2004");
        try {
            banco.Connect();
            ADD_FAILURE() << "connected to " << caso.caminho.toStdString();
        } catch (const EBancoDados& falha) {
            // Each failure carries an explanation whose text depends on whether the file is
            // missing or is not a database.
            EXPECT_TRUE(falha.Explicacao().contains(caso.explicacao)) << falha.Explicacao().toStdString();
        }
        EXPECT_FALSE(banco.Conectado());
    }
    EXPECT_EQ(hash(), antes);

    TIbxUtils criador;
    criador.DefinirCaminhoBanco(falso);
    // CriarBanco refuses an existing path, and the hash below shows the file was left as it was.
    EXPECT_THROW(criador.CriarBanco(), EBancoDados) << "an existing file is never overwritten";
    EXPECT_EQ(hash(), antes);
}

TEST(TDBUtilsInstancia, AccessInstanceModes) {
    try {
        // Only certain mode numbers are accepted; 3 raises ENegocio with the number in its
        // message.
        TDBUtils::AccessInstance(3);
        FAIL();
    } catch (const ENegocio& erro) {
        EXPECT_EQ(erro.Mensagem(), QStringLiteral("Parâmetro 3 ilegal em AccessInstance"));
    }
    TIbxUtils& primeira = TIbxUtils::Instancia();
    EXPECT_EQ(&primeira, &TIbxUtils::Instancia());
    // Mode 0 returns the current instance, and after LiberarInstancia it returns nullptr instead
    // of creating a new one.
    EXPECT_EQ(TDBUtils::AccessInstance(0), &primeira);
    TDBUtils::LiberarInstancia();
    EXPECT_EQ(TDBUtils::AccessInstance(0), nullptr);
}

// The shutdown the client library's own SIGTERM handler asks for is declined once refused, and
// the connection goes on.
TEST_F(TIbxUtilsTest, EncerramentoPedidoPorSinalEhRecusado) {
    // Returns true once the refusal is installed; fb_shutdown with the signal reason then returns
    // nonzero and the connection keeps working.
    ASSERT_TRUE(TIbxUtils::RecusarEncerramentoPorSinal());
    EXPECT_NE(fb_shutdown(0, fb_shutrsn_signal), 0);
    inserir(1);
    EXPECT_EQ(banco().Query("SELECT COUNT(*) AS N FROM T_TESTE")->Campo("N").AsInteger(), 1);
}

} // namespace

// Through a server too (the test command runs this file once more against one), creating where a
// database is refuses with the same explanation and leaves the database as it was.
TEST(TIbxUtilsConexao, CreatingWhereADatabaseIsRefusesAndKeepsIt) {
    // Opens a database already filled with messages, whose count shows below that the failed
    // creation left it untouched.
    TBancoTeste existente;
    const int mensagens =
        existente.Banco().Query("SELECT COUNT(*) AS N FROM SFGTBT13_MENSAGEM_SISTEMA")->Campo("N").AsInteger();
    ASSERT_GT(mensagens, 0);

    // NovaConexao(false) gives another object for the same database; after the refused creation it
    // must still not be connected.
    auto criador = existente.NovaConexao(false);
    try {
        criador->CriarBanco();
        ADD_FAILURE() << "created over " << existente.CaminhoBanco().toStdString();
    } catch (const EBancoDados& falha) {
        EXPECT_TRUE(falha.Explicacao().contains("Já existe um banco de dados")) << falha.Explicacao().toStdString();
    }
    EXPECT_FALSE(criador->Conectado());
    EXPECT_EQ(existente.Banco().Query("SELECT COUNT(*) AS N FROM SFGTBT13_MENSAGEM_SISTEMA")->Campo("N").AsInteger(),
              mensagens);
}
