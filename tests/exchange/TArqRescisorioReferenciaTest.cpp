#include "TArqRescisorio.h"

#include "TFixturaFechamento.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using F = TFixturaFechamento;

// The file of one employer with one bond, names with accents, sent through the channel at the
// fixture's clock, compared byte for byte with the committed reference. On a difference the
// bytes produced are left beside the test program as "<reference>.atual".
TEST(TArqRescisorioReferenciaTest, OneEmployerOneBondMatchesTheReferenceByteForByte) {
    F f;
    f.Empresa(F::kEmpresaA, QStringLiteral("CONSTRUÇÃO AÇÃO LTDA"));
    f.Vinculo(F::kEmpresaA, F::kAna, QStringLiteral("JOSÉ CONCEIÇÃO"));
    auto arquivo = f.Arquivo(F::Configuracao());
    ASSERT_TRUE(arquivo->Gerar()) << arquivo->MensagemResultado().toStdString();
    ASSERT_EQ(f.Canal().envios.size(), 1u);
    const QByteArray produzido = f.Canal().envios[0].conteudo;

    const QString nome = QStringLiteral("rescisorio_um_vinculo.VSK");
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

} // namespace
