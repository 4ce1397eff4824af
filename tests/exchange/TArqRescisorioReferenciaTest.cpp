#include "TArqRescisorio.h"

#include "TFixturaFechamento.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using F = TFixturaFechamento;

// Compares the bytes sent with a committed reference of tests/exchange/data; on a difference
// the bytes produced are left beside the test program as "<reference>.atual".
void CompararComReferencia(F& f, const QString& nome) {
    auto arquivo = f.Arquivo(F::Configuracao());
    ASSERT_TRUE(arquivo->Gerar()) << arquivo->MensagemResultado().toStdString();
    ASSERT_EQ(f.Canal().envios.size(), 1u);
    const QByteArray produzido = f.Canal().envios[0].conteudo;

    QFile referencia(QStringLiteral(ZORV_DADOS_EXCHANGE "/") + nome);
    ASSERT_TRUE(referencia.open(QIODevice::ReadOnly)) << referencia.fileName().toStdString();
    const QByteArray esperado = referencia.readAll();
    if (produzido != esperado) {
        QFile atual(nome + QStringLiteral(".atual"));
        if (atual.open(QIODevice::WriteOnly))
            atual.write(produzido);
    }
    EXPECT_EQ(produzido.size(), esperado.size());
    EXPECT_TRUE(produzido == esperado) << "see " << nome.toStdString() << ".atual";
}

// The file of one employer with one bond, names with accents, sent through the channel at the
// fixture's clock.
TEST(TArqRescisorioReferenciaTest, OneEmployerOneBondMatchesTheReferenceByteForByte) {
    F f;
    f.Empresa(F::kEmpresaA, QStringLiteral("CONSTRUÇÃO AÇÃO LTDA"));
    f.Vinculo(F::kEmpresaA, F::kAna, QStringLiteral("JOSÉ CONCEIÇÃO"));
    CompararComReferencia(f, QStringLiteral("rescisorio_um_vinculo.VSK"));
}

// Two employers (two bonds and one bond): the reference was typed field by field from the
// record tables by data/tipar_rescisorio.py, so a field the writer puts in a wrong place, a
// total summed over the wrong employer or a guide made from the wrong amount shows.
TEST(TArqRescisorioReferenciaTest, TwoEmployersMatchTheFileTypedFromTheRecordTables) {
    F f;
    f.Empresa(F::kEmpresaA, QStringLiteral("CONSTRUÇÃO AÇÃO LTDA"));
    f.Vinculo(F::kEmpresaA, F::kAna, QStringLiteral("ANA LÚCIA"));
    f.Vinculo(F::kEmpresaA, F::kBruno, QStringLiteral("BRUNO MOTTA"));
    f.Empresa(F::kEmpresaB, QStringLiteral("OBRAS BETA LTDA"));
    f.Vinculo(F::kEmpresaB, F::kCarla, QStringLiteral("CARLA ÍRIS"));
    CompararComReferencia(f, QStringLiteral("rescisorio_duas_empresas.VSK"));
}

} // namespace
