#include "TArquivo.h"

#include "EArquivoInterrompido.h"
#include "TBancoTeste.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class TArquivoTest : public ::testing::Test {
public:
    TArquivoTest() : arquivo(&m_Teste.Banco()) {
        arquivo.DefinirTipoArquivo(1);
        arquivo.DefinirNomeArquivo(QDir(m_Teste.Pasta()).filePath(QStringLiteral("ARQ.TXT")));
    }
    void Gravar(const QByteArray& bytes) {
        QFile f(arquivo.NomeArquivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    TIbxUtils& Banco() { return m_Teste.Banco(); }

private:
    TBancoTeste m_Teste;

public:
    TArquivo arquivo;
};

TEST_F(TArquivoTest, LeWindows1252ComFinsDeLinhaCRLFOuLF) {
    Gravar(QByteArray("JO\xC3O\r\nA\xC7\xC3O\nFIM"));
    ASSERT_TRUE(arquivo.AbrirLeitura());
    EXPECT_EQ(arquivo.Linhas(),
              (QStringList{QStringLiteral("JOÃO"), QStringLiteral("AÇÃO"), QStringLiteral("FIM")}));
    EXPECT_FALSE(arquivo.Binario());
    EXPECT_EQ(TArquivo::Campo(arquivo.Linhas().at(1), {2, 3, 'A', ""}), QStringLiteral("ÇÃO"));
    EXPECT_EQ(TArquivo::Rotulado(QStringLiteral("00123"), {3, 3, 'N', "Número: "}),
              QStringLiteral("Número: 123"));
}

TEST_F(TArquivoTest, CaminhoInvalidoNaoAbre) {
    arquivo.DefinirNomeArquivo(QString());
    EXPECT_FALSE(arquivo.AbrirLeitura());
    arquivo.DefinirNomeArquivo(QStringLiteral("/pasta/que/nao/existe/ZORV.re"));
    EXPECT_FALSE(arquivo.AbrirLeitura());
    EXPECT_FALSE(arquivo.Aberto());
}

TEST_F(TArquivoTest, InconsistenciaLevaALinhaEMensagemForaDoCatalogoInterrompe) {
    TDadosInconsistencia dados;
    dados.conteudo = QStringLiteral("Sexo: 3");
    dados.registro = QStringLiteral("40");
    arquivo.RegistrarInconsistencia(dados, 122, 7);
    EXPECT_EQ(arquivo.CodigoErro(), "0122");
    EXPECT_THROW(arquivo.RegistrarInconsistencia(dados, 9999, 8), EArquivoInterrompido);
    EXPECT_EQ(arquivo.MensagemResultado(), "0396");
    ASSERT_TRUE(arquivo.ConfirmarInconsistencias());
    auto r =
        Banco().Query("SELECT NU_MENSAGEM, NU_LINHA_ERRO, CO_REGISTRO FROM SFGTBG18_INCONSISTENCIA_ARQUIVO "
                      "WHERE NU_ARQUIVO = 1");
    ASSERT_EQ(r->Quantidade(), 1);
    EXPECT_EQ(r->Valor(0).AsInteger(), 122);
    EXPECT_EQ(r->Valor(1).AsInteger(), 7);
    EXPECT_EQ(r->Valor(2).AsString().trimmed(), "40");
    // Cleared by file kind.
    EXPECT_TRUE(arquivo.LimparInconsistencias());
    EXPECT_TRUE(Banco().Query("SELECT 1 FROM SFGTBG18_INCONSISTENCIA_ARQUIVO")->Vazio());
}

} // namespace
