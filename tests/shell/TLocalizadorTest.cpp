/*
 * Drives TLocalizador::Localizar over a small collection with keys of the form KIND-VALUE,
 * checking where the cursor ends up and which dialogs are shown. A match moves the cursor to the
 * first matching row and shows nothing. No match leaves the cursor where it was and shows one
 * catalogue message whose code starts with the given prefix. An unknown kind or a missing column
 * raises ENegocio, leaves the cursor alone and shows no dialog. SetUp wires TUtilitarios to a
 * recording presenter and a test database, so the catalogue text can be read and the dialogs
 * inspected.
 */
#include "TLocalizador.h"
#include "ENegocio.h"
#include "TApresentadorGravador.h"
#include "TBancoTeste.h"
#include "TResultado.h"
#include "TUtilitarios.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Built anew for each case because Localizar moves the cursor. Row 0's inscription 111222333000181
// contains row 1's 11222333000181 as digits, and rows 1 and 3 both contain "Central". Row 2 holds
// NULLs for the inscription, the name and the PIS.
TResultado Colecao() {
    const QStringList colunas = {"NU_INSCRICAO", "NO_RAZAO_SOCIAL", "NO_EMPREGADO", "NU_PIS"};
    std::vector<TResultado::Linha> linhas = {
        {qint64(111222333000181), "Padaria Pão Quente Ltda", QString::fromUtf8("João da Silva"),
         qint64(12345678901)},
        {qint64(11222333000181), "Mercado Central", "Maria Souza", qint64(10987654321)},
        {TValor(), "Oficina do Zé", TValor(), TValor()},
        {qint64(33000167000101), "Central de Cargas", QString::fromUtf8("José Araújo"), qint64(1234567890)},
    };
    return TResultado(colunas, std::move(linhas));
}

class TLocalizadorTest : public ::testing::Test {
protected:
    // Both must be set before any Localizar call, because a miss looks up its text in the database
    // and shows it through the presenter.
    void SetUp() override {
        m_Utilitarios.DefinirApresentador(&m_Gravador);
        m_Utilitarios.DefinirBanco(&m_Teste.Banco());
    }

    // The members are destroyed in reverse order, so m_Utilitarios goes first, before the recorder
    // and the database it points to.
    TBancoTeste m_Teste;
    TApresentadorGravador m_Gravador;
    TUtilitarios m_Utilitarios;
};

TEST_F(TLocalizadorTest, FindsTheFirstMatchingRowOrStaysWhereItWas) {
    struct Caso {
        QString chave;
        int linha; // -1: not found
    };
    // The part before the hyphen picks the column and the rest is the value. For PIS the value is
    // compared as a number, so "01234567890" still finds 1234567890 in row 3.
    const std::vector<Caso> casos = {
        {"INSCRICAO-11222333000181", 1}, // exact, not the row that merely contains it
        {"INSCRICAO-1122233300018", -1}, // a prefix is no match
        {"INSCRICAO-0", -1},             // a NULL inscription is no number
        {"RAZAO-CENTRAL", 1},            // first of two containing it
        {"RAZAO-central", 1},            // upper case both
        {QString::fromUtf8("RAZAO-PÃO"), 0},
        {"RAZAO-XYZ", -1},
        {QString::fromUtf8("NOME-josé araújo"), 3}, // upper case both, accents kept
        {"NOME-JOSE ARAUJO", -1},
        {"NOME-", 0}, // every text contains the empty text
        {"PIS/PASEP-1234567890", 3},
        {"PIS/PASEP-01234567890", 3}, // read as a number
        {"PIS/PASEP-123456789", -1},
        {"PIS/PASEP-abc", -1},
    };
    for (const auto& caso : casos) {
        TResultado resultado = Colecao();
        // Starting on row 2 makes an unmoved cursor different from any expected match, since no
        // case expects row 2.
        resultado.IrPara(2);
        // Only this case's dialogs are counted.
        m_Gravador.Limpar();

        // The prefix "10" joined to the message number 0092 gives the code "100092" checked below.
        const bool achou = TLocalizador::Localizar(resultado, caso.chave, "10", m_Utilitarios);

        EXPECT_EQ(achou, caso.linha >= 0) << caso.chave.toStdString();
        EXPECT_EQ(resultado.Posicao(), caso.linha >= 0 ? caso.linha : 2) << caso.chave.toStdString();
        if (caso.linha >= 0) {
            EXPECT_TRUE(m_Gravador.Dialogos().empty()) << caso.chave.toStdString();
        } else {
            ASSERT_EQ(m_Gravador.Dialogos().size(), 1u) << caso.chave.toStdString();
            EXPECT_EQ(m_Gravador.Dialogos()[0].texto, QString::fromUtf8("100092 - Registro não encontrado."));
            EXPECT_EQ(m_Gravador.Dialogos()[0].tipo, TTipoMensagem::Informacao);
            EXPECT_EQ(m_Gravador.Dialogos()[0].botoes, TBotaoMensagem::OK);
        }
    }
}

TEST_F(TLocalizadorTest, EmptyResultShowsNotFound) {
    TResultado vazio(QStringList{"NO_EMPREGADO"}, {});
    EXPECT_FALSE(TLocalizador::Localizar(vazio, "NOME-X", "40", m_Utilitarios));
    ASSERT_EQ(m_Gravador.Dialogos().size(), 1u);
    // With the prefix "40", the same not-found message carries the code "400092".
    EXPECT_TRUE(m_Gravador.Dialogos()[0].texto.startsWith("400092"));
}

TEST_F(TLocalizadorTest, UnknownKindOrMissingColumnRaises) {
    TResultado resultado = Colecao();
    resultado.IrPara(3);
    // An unknown kind, a known kind in lower case and an empty key are all rejected with the same
    // message.
    for (const QString chave : {"PROTOCOLO-123", "CNPJ-1", "nome-JOSE", ""}) {
        try {
            TLocalizador::Localizar(resultado, chave, "10", m_Utilitarios);
            ADD_FAILURE() << "no exception for " << chave.toStdString();
        } catch (const ENegocio& erro) {
            EXPECT_EQ(erro.Mensagem(), QString::fromUtf8("Campo não localizado na Coleção."));
        }
        // The exception leaves the cursor on row 3.
        EXPECT_EQ(resultado.Posicao(), 3);
    }

    // PIS/PASEP is a known kind, but NU_PIS is missing here, so it raises before any dialog is
    // shown.
    TResultado semColuna(QStringList{"NO_EMPREGADO"}, {{"Ana"}});
    EXPECT_THROW(TLocalizador::Localizar(semColuna, "PIS/PASEP-1", "10", m_Utilitarios), ENegocio);
    EXPECT_TRUE(m_Gravador.Dialogos().empty());
}

} // namespace
