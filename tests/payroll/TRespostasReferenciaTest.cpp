#include "TRespostasReferencia.h"

#include "TBancoTeste.h"

#include <gtest/gtest.h>

// Only a SELECT whose every table is a reference table is answered from memory.
TEST(TRespostasReferenciaTest, SoConsultasDeTabelasDeReferencia) {
    struct TCaso {
        const char* sql;
        bool referencia;
    };
    const TCaso casos[] = {
        {"SELECT COUNT(*) FROM SFGTBT05_OCUPACAO_NIVEL_4 WHERE CO_CBO = ?", true},
        {"  select sg_uf from sfgtbt08_unidade_federacao where sg_uf = ?", true},
        {"SELECT A.X FROM SFGTBT14_ALIQUOTA_CALCULO_DPSTO A JOIN SFGTBT04_CATEGORIA_EMPREGADO C ON C.N = A.N", true},
        {"SELECT * FROM SFGTBT01_FPAS F, SFGTBT02_TIPO_OPCAO_SIMPLES S", true},
        // The register's own tables change during an import.
        {"SELECT COUNT(*) FROM SFGTBG03_EMPREGADO WHERE NU_PIS = ?", false},
        {"SELECT * FROM SFGTBT01_FPAS F, SFGTBG02_EMPRESA E", false},
        {"SELECT V.X FROM SFGTBT04_CATEGORIA_EMPREGADO C JOIN SFGTBG04_VINCULO_EMPREGATICIO V ON V.N = C.N", false},
        {"SELECT 1 FROM SFGTBT04_CATEGORIA_EMPREGADO WHERE EXISTS (SELECT 1 FROM SFGTBG04_VINCULO_EMPREGATICIO)",
         false},
        {"SELECT GEN_ID(GEN_SFGTBG18_ARQUIVO_ID, 0) FROM RDB$DATABASE", false},
        {"UPDATE SFGTBT05_OCUPACAO_NIVEL_4 SET CO_CBO = ?", false},
        {"SELECT CURRENT_DATE FROM ZORV_INDICES_DEMONSTRACAO", false},
    };
    for (const TCaso& caso : casos)
        EXPECT_EQ(TRespostasReferencia::SoReferencia(QString::fromLatin1(caso.sql)), caso.referencia) << caso.sql;
}

// A reference query is asked once per value; its answer comes back whole, from its first row;
// the register's queries always reach the database.
TEST(TRespostasReferenciaTest, PerguntaUmaVezPorValor) {
    TBancoTeste teste;
    TRespostasReferencia respostas(teste.Banco());
    const QString uf = QStringLiteral("SELECT SG_UF FROM SFGTBT08_UNIDADE_FEDERACAO WHERE SG_UF = ?");
    for (int vez = 0; vez < 3; ++vez) {
        auto sp = respostas.Query(uf, {QStringLiteral("SP")});
        ASSERT_EQ(sp->Quantidade(), 1);
        EXPECT_FALSE(sp->Fim());
        EXPECT_EQ(sp->Campo(QStringLiteral("SG_UF")).AsString(), QStringLiteral("SP"));
        sp->Proximo(); // moving one answer's cursor leaves the kept rows alone
        EXPECT_TRUE(respostas.Query(uf, {QStringLiteral("XX")})->Vazio());
    }
    EXPECT_EQ(respostas.Consultas(), 2);

    const QString empresas = QStringLiteral("SELECT COUNT(*) FROM SFGTBG02_EMPRESA");
    EXPECT_EQ(respostas.Query(empresas)->Valor(0).AsInteger(), 0);
    respostas.Execute(QStringLiteral("INSERT INTO SFGTBG02_EMPRESA (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, "
                                     "NO_RAZAO_SOCIAL, IC_ESTADO_EMPRESA) VALUES (1, 11222333000181, 'R', 'R')"));
    EXPECT_EQ(respostas.Query(empresas)->Valor(0).AsInteger(), 1);
    EXPECT_EQ(respostas.Consultas(), 4);
}
