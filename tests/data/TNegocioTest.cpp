/*
 * Tests TNegocio's movement over a query result using TNegocioGravador, a subclass that records
 * each row loaded through CarregarRegistro and counts LiberarAgregados calls. The fixture fills
 * T_NOMES with three names in id order. The tests pin how many times moving frees sub-objects and
 * loads rows, what happens with an empty result, that every operation raises when no result is
 * set, and that replacing the result frees the old sub-objects.
 */
#include "TNegocio.h"
#include "ENegocio.h"
#include "TBancoTeste.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// A business object that records which rows it loaded and how often its sub-objects were freed.
class TNegocioGravador : public TNegocio {
public:
    explicit TNegocioGravador(TDBUtils* banco) : TNegocio(banco) {}

    // Forwards to Consultar so that tests can load a query into the object.
    void Carregar(const QString& sql, const TParametros& parametros = {}) { Consultar(sql, parametros); }

    QStringList carregados;
    int liberacoes = 0;

protected:
    void Limpar() override { carregados.clear(); }
    void LiberarAgregados() override { ++liberacoes; }
    void CarregarRegistro() override {
        // Calls the base load first, then records the row's NOME.
        TNegocio::CarregarRegistro();
        carregados << Campo("NOME").AsString();
    }
};

class TNegocioTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco().Execute("CREATE TABLE T_NOMES (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))");
        int id = 0;
        for (const char* nome : {"ANA", "BRUNO", "CARLA"})
            banco().Execute("INSERT INTO T_NOMES (ID, NOME) VALUES (?, ?)", {++id, nome});
    }
    TIbxUtils& banco() { return m_Teste.Banco(); }
    TBancoTeste m_Teste;
};

TEST_F(TNegocioTest, WalkingLoadsEachRowAndFreesSubObjectsFirst) {
    TNegocioGravador negocio(&banco());
    negocio.Carregar("SELECT ID, NOME FROM T_NOMES ORDER BY ID");
    EXPECT_EQ(negocio.Quantidade(), 3);
    // Primeiro and then Proximo until Fim visits every row, with an empty body.
    for (negocio.Primeiro(); !negocio.Fim(); negocio.Proximo()) {
    }
    EXPECT_EQ(negocio.carregados, QStringList({"ANA", "BRUNO", "CARLA", "CARLA"}))
        << "moving past the last row reloads the last row, as a dataset does";
    // Eight frees come from four moves (Primeiro and three Proximo), each freeing once, plus the
    // four loads, each freeing again.
    EXPECT_EQ(negocio.liberacoes, 8) << "every move frees first and every load frees again";

    negocio.carregados.clear();
    // Localizar loads only the matching row.
    EXPECT_TRUE(negocio.Localizar("NOME", "BRUNO"));
    EXPECT_EQ(negocio.carregados, QStringList({"BRUNO"}));
    EXPECT_EQ(negocio.Campo("ID").AsInteger(), 2);
    // A failed search leaves the object at its end, and both searches and PossuiCampo compare
    // names by exact case.
    EXPECT_FALSE(negocio.Localizar("NOME", "bruno")) << "the comparison is exact";
    EXPECT_TRUE(negocio.Fim());
    EXPECT_TRUE(negocio.PossuiCampo("NOME"));
    EXPECT_FALSE(negocio.PossuiCampo("nome"));
}

TEST_F(TNegocioTest, EmptyResultFreesButLoadsNothing) {
    TNegocioGravador negocio(&banco());
    negocio.Carregar("SELECT ID, NOME FROM T_NOMES WHERE ID = ?", {99});
    const int antes = negocio.liberacoes;
    negocio.Primeiro();
    // On an empty result, Primeiro frees once but loads nothing, and Campo then reads as null.
    EXPECT_EQ(negocio.liberacoes, antes + 1);
    EXPECT_TRUE(negocio.carregados.isEmpty());
    EXPECT_TRUE(negocio.Fim());
    EXPECT_TRUE(negocio.Campo("NOME").IsNull());
}

TEST_F(TNegocioTest, WithoutAResultEveryOperationRaises) {
    TNegocioGravador negocio(&banco());
    // Each of these operations, with no result set, must raise ENegocio with the same message.
    const std::vector<std::function<void()>> operacoes = {
        [&] { negocio.Fim(); },
        [&] { negocio.Campo("NOME"); },
        [&] { negocio.Quantidade(); },
        [&] { negocio.Primeiro(); },
        [&] { negocio.Proximo(); },
        [&] { negocio.Localizar("NOME", "ANA"); },
        [&] { negocio.PossuiCampo("X"); },
        [&] { negocio.Resultado(); },
    };
    for (const auto& operacao : operacoes) {
        try {
            operacao();
            ADD_FAILURE() << "no exception";
        } catch (const ENegocio& erro) {
            EXPECT_EQ(erro.Mensagem(), QStringLiteral("DataSet não inicializado"));
        }
    }
    // Setting a null result is allowed and leaves the object without one.
    negocio.DefinirResultado(nullptr);
    EXPECT_FALSE(negocio.PossuiResultado());
}

TEST_F(TNegocioTest, ReplacingTheResultFreesTheSubObjectsOfTheOldOne) {
    TNegocioGravador negocio(&banco());
    negocio.Carregar("SELECT ID, NOME FROM T_NOMES");
    const int antes = negocio.liberacoes;
    negocio.Carregar("SELECT ID, NOME FROM T_NOMES WHERE ID = ?", {1});
    // Loading a new result frees the old result's sub-objects once, and a column missing from the
    // new result raises ENegocio.
    EXPECT_EQ(negocio.liberacoes, antes + 1);
    EXPECT_EQ(negocio.Quantidade(), 1);
    EXPECT_THROW(negocio.Campo("INEXISTENTE"), ENegocio);
}

} // namespace
