/*
 * Tests TTratadorExcecao::Executar, which runs a callable and returns whether it finished without
 * throwing. A thrown ENegocio and a thrown int each produce a log entry and an error box through
 * the process-wide TUtilitarios. The test points the presenter and the log at its own recorder and
 * temporary file, then restores both before its assertions.
 */
#include "TTratadorExcecao.h"
#include "ENegocio.h"
#include "TAplicacaoTeste.h"
#include "TApresentadorGravador.h"
#include "TUtilitarios.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(TTratadorExcecaoTest, FalhaNaoTratadaVaiAoRegistroEACaixa) {
    AplicacaoTeste();
    QTemporaryDir pasta;
    TApresentadorGravador gravador;
    TUtilitarios& utilitarios = TUtilitarios::Instancia();
    utilitarios.DefinirApresentador(&gravador);
    utilitarios.DefinirArquivoLogErro(pasta.filePath("LogErro.log"));

    // A callable that returns normally gives true.
    EXPECT_TRUE(TTratadorExcecao::Executar([] {}));
    EXPECT_FALSE(TTratadorExcecao::Executar([] { throw ENegocio(QStringLiteral("Árvore vazia.")); }));
    EXPECT_FALSE(TTratadorExcecao::Executar([] { throw 42; }));

    // Restored before any ASSERT, so an early return cannot leave the shared object pointing at
    // this test's locals.
    utilitarios.DefinirApresentador(nullptr);
    utilitarios.DefinirArquivoLogErro(QStringLiteral("LogErro.log"));
    // There is one box for each of the two failures.
    ASSERT_EQ(gravador.Caixas().size(), 2u);
    EXPECT_EQ(gravador.Caixas()[0].legenda, QStringLiteral("ZORV Eletrônica"));
    EXPECT_EQ(gravador.Caixas()[0].icone, TIconeCaixa::Erro);
    QFile log(pasta.filePath("LogErro.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("Erro Técnico: Árvore vazia.")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Tipo de Erro: ENegocio")));
    // An int has no known exception type and is logged with this fallback text.
    EXPECT_TRUE(texto.contains(QStringLiteral("Falha de tipo desconhecido.")));
}
