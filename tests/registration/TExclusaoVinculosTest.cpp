/*
 * Checks TExclusaoVinculos on the test database. Deleting one bond by its key removes its rows
 * from each bond table, and removes the worker only with the last bond. Deleting by company
 * removes all of that company's bonds, plus workers left without a bond, including one that never
 * had any. Inside a transaction opened by the caller, nothing is committed.
 */
#include "TExclusaoVinculos.h"
#include "TBancoTeste.h"
#include "TDadosCadastro.h"

#include <gtest/gtest.h>

using namespace TDadosCadastro;

namespace {

// Unlike the TEmpresa tests, no company rows are inserted here. InserirVinculo alone provides the
// rows these deletes act on.
class TExclusaoVinculosTest : public ::testing::Test {
protected:
    TIbxUtils& banco() { return m_Teste.Banco(); }
    TBancoTeste m_Teste;
    const qint64 m_EmpresaA = kCNPJ1.toLongLong();
    const qint64 m_EmpresaB = kCNPJ2.toLongLong();
};

// Worker 111 has two bonds with A that differ only by category, so the category in the key decides
// which one goes. After the first delete each table keeps two rows for A and the worker stays.
// After the second delete, worker 111 is gone.
TEST_F(TExclusaoVinculosTest, OneBondTakesItsRowsAndTheWorkerOnlyWithItsLastBond) {
    InserirVinculo(banco(), 1, m_EmpresaA, 111, 1);
    InserirVinculo(banco(), 1, m_EmpresaA, 111, 2); // the same worker, another category
    InserirVinculo(banco(), 1, m_EmpresaA, 222, 1);

    TExclusaoVinculos exclusao(&banco());
    exclusao.ExcluirVinculo(1, m_EmpresaA, 111, 1, TDataHora::DeData(kAdmissao));
    for (const QString& tabela : TabelasDoVinculo())
        EXPECT_EQ(ContarDaEmpresa(banco(), tabela, 1, m_EmpresaA), 2) << tabela.toStdString();
    EXPECT_TRUE(TrabalhadorExiste(banco(), 111)) << "a bond of the worker remains";

    exclusao.ExcluirVinculo(1, m_EmpresaA, 111, 2, TDataHora::DeData(kAdmissao));
    EXPECT_FALSE(TrabalhadorExiste(banco(), 111)) << "its last bond went";
    EXPECT_TRUE(TrabalhadorExiste(banco(), 222));
    for (const QString& tabela : TabelasDoVinculo())
        EXPECT_EQ(ContarDaEmpresa(banco(), tabela, 1, m_EmpresaA), 1) << tabela.toStdString();
}

TEST_F(TExclusaoVinculosTest, CompanyTakesEveryBondAndOnlyWorkersLeftWithout) {
    InserirVinculo(banco(), 1, m_EmpresaA, 111);
    InserirVinculo(banco(), 1, m_EmpresaA, 222);
    InserirVinculo(banco(), 1, m_EmpresaB, 111);
    // Worker 333 never had a bond, yet the company delete removes it too.
    InserirTrabalhador(banco(), 333); // already without a bond

    TExclusaoVinculos(&banco()).ExcluirPorEmpresa(1, m_EmpresaA);
    for (const QString& tabela : TabelasDoVinculo()) {
        EXPECT_EQ(ContarDaEmpresa(banco(), tabela, 1, m_EmpresaA), 0) << tabela.toStdString();
        EXPECT_EQ(ContarDaEmpresa(banco(), tabela, 1, m_EmpresaB), 1) << tabela.toStdString();
    }
    EXPECT_TRUE(TrabalhadorExiste(banco(), 111));
    EXPECT_FALSE(TrabalhadorExiste(banco(), 222));
    EXPECT_FALSE(TrabalhadorExiste(banco(), 333));
}

// The call leaves the caller's transaction open, and the rollback restores both the bond and the
// worker.
TEST_F(TExclusaoVinculosTest, InsideACallersTransactionNothingIsCommitted) {
    InserirVinculo(banco(), 1, m_EmpresaA, 111);
    banco().StartTransaction();
    TExclusaoVinculos(&banco()).ExcluirPorEmpresa(1, m_EmpresaA);
    EXPECT_TRUE(banco().InTransaction());
    banco().Rollback();
    EXPECT_EQ(ContarDaEmpresa(banco(), "SFGTBG04_VINCULO_EMPREGATICIO", 1, m_EmpresaA), 1);
    EXPECT_TRUE(TrabalhadorExiste(banco(), 111));
}

} // namespace
