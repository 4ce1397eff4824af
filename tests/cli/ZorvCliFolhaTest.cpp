// The payroll import through the command line, from a new installation with the demonstration
// index tables: a valid file is imported, a faulty one is refused and its report lists the fault.

#include "../payroll/TGeradorFolhaTeste.h"
#include "TExecucaoCli.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

namespace G = TGeradorFolhaTeste;

std::vector<TRegistroFolhaTeste> Registros() {
    const QString pis = G::PISValido(1234567891);
    return {G::Cabecalho(), G::Empresa(), G::Trabalhador(pis),
            G::Complemento(QStringLiteral("43"), pis, {{202601, 100000}, {202602, 120000}}), G::Trailer()};
}

QJsonObject Json(const TExecucaoCli& execucao) {
    return QJsonDocument::fromJson(execucao.saida.toUtf8()).object();
}

} // namespace

TEST(ZorvCliFolha, ImportaArquivoValidoERecusaArquivoComFalha) {
    QTemporaryDir pasta;
    const QString home = pasta.path();
    ASSERT_EQ(TExecucaoCli::Rodar(home, {"init"}).codigo, 0);
    const TExecucaoCli indices = TExecucaoCli::Rodar(home, {"indices", "demo", "--edital", "2026-03"});
    ASSERT_EQ(indices.codigo, 0) << indices.erro.toStdString();

    const QString arquivo = QDir(home).filePath(QStringLiteral("ZORV.re"));
    G::Gravar(arquivo, G::Linhas(Registros()));
    const TExecucaoCli importar = TExecucaoCli::Rodar(home, {"importar-folha", arquivo});
    ASSERT_EQ(importar.codigo, 0) << importar.saida.toStdString() << importar.erro.toStdString();
    EXPECT_TRUE(importar.saida.contains("0074 - Importação concluída com sucesso."))
        << importar.saida.toStdString();
    EXPECT_TRUE(importar.erro.contains("100%")) << importar.erro.toStdString();

    const TExecucaoCli trabalhadores = TExecucaoCli::Rodar(home, {"trabalhadores", "--json"});
    EXPECT_TRUE(trabalhadores.saida.contains("MARIA DA SILVA")) << trabalhadores.saida.toStdString();

    auto registros = Registros();
    registros[2].Definir(TLayoutFolha::Trabalhador::Sexo, 3);
    G::Gravar(arquivo, G::Linhas(registros));
    const TExecucaoCli recusado =
        TExecucaoCli::Rodar(home, {"importar-folha", arquivo, "--relatorio", "--json"});
    EXPECT_EQ(recusado.codigo, 1);
    const QJsonObject saida = Json(recusado);
    EXPECT_EQ(saida["resultado"].toString(), "recusado") << recusado.saida.toStdString();
    const QJsonArray inconsistencias = saida["inconsistencias"].toArray();
    ASSERT_EQ(inconsistencias.size(), 1) << recusado.saida.toStdString();
    const QJsonObject falha = inconsistencias[0].toObject();
    EXPECT_EQ(falha["mensagem"].toString(), "0122");
    EXPECT_EQ(falha["registro"].toString(), "40");
    EXPECT_EQ(falha["linha"].toInt(), 3);
    EXPECT_EQ(falha["conteudo"].toString(), "Sexo: 3");

    EXPECT_EQ(TExecucaoCli::Rodar(home, {"importar-folha"}).codigo, 2);
}
