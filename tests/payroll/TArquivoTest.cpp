/*
 * Tests TArquivo's reading of a text file and its recording of inconsistencies in the test
 * database. The fixture binds a TArquivo to the database of a TBancoTeste, sets file kind 1 and a
 * path ARQ.TXT inside the test folder, and Gravar writes raw bytes there before a test calls
 * AbrirLeitura. The cases cover Windows-1252 decoding with CRLF or LF line ends, the reason left
 * in MotivoFalha when a path is refused, binary detection, and inconsistencies stored in
 * SFGTBG18_INCONSISTENCIA_ARQUIVO and cleared again by file kind.
 */
#include "TArquivo.h"

#include "EArquivoInterrompido.h"
#include "TBancoTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class TArquivoTest : public ::testing::Test {
public:
    TArquivoTest() : arquivo(&m_Teste.Banco()) {
        arquivo.DefinirTipoArquivo(1);
        arquivo.DefinirNomeArquivo(QDir(m_Teste.Pasta()).filePath(QStringLiteral("ARQ.TXT")));
    }
    // Truncates on every call, so a loop can rewrite the same file between reads. A failed ASSERT
    // here returns only from Gravar, not from the test.
    void Gravar(const QByteArray& bytes) {
        QFile f(arquivo.NomeArquivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    TIbxUtils& Banco() { return m_Teste.Banco(); }

private:
    // Must stay declared before arquivo: members are built in declaration order, and arquivo's
    // initializer already takes m_Teste.Banco().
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
    // Campo counts positions from 1. Position 2, length 3 of "AÇÃO" is "ÇÃO".
    EXPECT_EQ(TArquivo::Campo(arquivo.Linhas().at(1), {2, 3, 'A', ""}), QStringLiteral("ÇÃO"));
    // Characters 3 to 5 of "00123" are "123", which Rotulado puts after its label.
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

// Only a regular file is read: a device would never end and a FIFO would block, so they are
// refused by what they are, before a byte is read.
TEST_F(TArquivoTest, SoArquivoComumEAberto) {
    const QString pasta = QFileInfo(arquivo.NomeArquivo()).absolutePath();
    const QString fifo = QDir(pasta).filePath(QStringLiteral("FIFO.re"));
    // The FIFO and the symbolic link below are made in the test folder. The link checks that a
    // link to a device is refused by its target, not by its own name.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString atalho = QDir(pasta).filePath(QStringLiteral("ZERO.re"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), atalho));
    for (const QString& caminho :
         {QStringLiteral("/dev/zero"), QStringLiteral("/dev/null"), fifo, atalho, pasta}) {
        SCOPED_TRACE(caminho.toStdString());
        arquivo.DefinirNomeArquivo(caminho);
        EXPECT_FALSE(arquivo.AbrirLeitura());
        EXPECT_FALSE(arquivo.Aberto());
        EXPECT_EQ(arquivo.MotivoFalha(), QStringLiteral("não é um arquivo comum"));
    }
}

TEST_F(TArquivoTest, ArquivoMaiorQueOLimiteNaoELido) {
    Gravar("A");
    {
        QFile f(arquivo.NomeArquivo());
        ASSERT_TRUE(f.resize(TArquivo::kTamanhoMaximo + 1)); // sparse: nothing is written
    }
    EXPECT_FALSE(arquivo.AbrirLeitura());
    EXPECT_EQ(arquivo.MotivoFalha(), QStringLiteral("maior que o limite de 512 MB"));
    // After removal, the same path fails with a different reason, so MotivoFalha tells a missing
    // file apart from an oversized one.
    QFile::remove(arquivo.NomeArquivo());
    EXPECT_FALSE(arquivo.AbrirLeitura());
    EXPECT_EQ(arquivo.MotivoFalha(), QStringLiteral("arquivo inexistente"));
}

// The five bytes Windows-1252 leaves undefined make the file binary; every defined byte reads.
TEST_F(TArquivoTest, BytesIndefinidosDoWindows1252TornamOArquivoBinario) {
    // NUL is in the list too, so it also marks the file binary.
    for (const char byte : {'\x81', '\x8D', '\x8F', '\x90', '\x9D', '\x00'}) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(byte)));
        Gravar(QByteArray("AB") + byte + "C\r\n");
        ASSERT_TRUE(arquivo.AbrirLeitura());
        EXPECT_TRUE(arquivo.Binario());
        arquivo.Fechar();
    }
    QByteArray definidos;
    // Every other byte from 1 to 255 goes into one line. CR and LF are left out so nothing splits
    // it, and the equal length below shows each byte decodes to exactly one character.
    for (int b = 1; b < 256; ++b)
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D && b != '\n' && b != '\r')
            definidos += static_cast<char>(b);
    Gravar(definidos);
    ASSERT_TRUE(arquivo.AbrirLeitura());
    EXPECT_FALSE(arquivo.Binario());
    ASSERT_EQ(arquivo.Linhas().size(), 1);
    EXPECT_EQ(arquivo.Linhas().at(0).size(), definidos.size());
}

TEST_F(TArquivoTest, InconsistenciaLevaALinhaEMensagemForaDoCatalogoInterrompe) {
    TDadosInconsistencia dados;
    dados.conteudo = QStringLiteral("Sexo: 3");
    dados.registro = QStringLiteral("40");
    arquivo.RegistrarInconsistencia(dados, 122, 7);
    // The code is kept zero-padded to four digits: 122 gives "0122".
    EXPECT_EQ(arquivo.CodigoErro(), "0122");
    // Code 9999 throws EArquivoInterrompido and leaves "0396" as the result message. The single
    // row found below shows it was not stored.
    EXPECT_THROW(arquivo.RegistrarInconsistencia(dados, 9999, 8), EArquivoInterrompido);
    EXPECT_EQ(arquivo.MensagemResultado(), "0396");
    ASSERT_TRUE(arquivo.ConfirmarInconsistencias());
    auto r =
        Banco().Query("SELECT NU_MENSAGEM, NU_LINHA_ERRO, CO_REGISTRO FROM SFGTBG18_INCONSISTENCIA_ARQUIVO "
                      "WHERE NU_ARQUIVO = 1");
    ASSERT_EQ(r->Quantidade(), 1);
    EXPECT_EQ(r->Valor(0).AsInteger(), 122);
    EXPECT_EQ(r->Valor(1).AsInteger(), 7);
    // Trimmed before comparing, so padding in the stored column does not matter.
    EXPECT_EQ(r->Valor(2).AsString().trimmed(), "40");
    // Cleared by file kind.
    EXPECT_TRUE(arquivo.LimparInconsistencias());
    EXPECT_TRUE(Banco().Query("SELECT 1 FROM SFGTBG18_INCONSISTENCIA_ARQUIVO")->Vazio());
}

} // namespace
