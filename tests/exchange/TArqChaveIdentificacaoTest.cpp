// The identification-key occurrence file: a typed file stored whole, a second load of the same
// file replacing the first, and every single fault refused with its code and nothing stored.

#include "TArqChaveIdentificacao.h"
#include "TArquivoChaveTeste.h"
#include "TBancoComFalha.h"
#include "TEmpregadoHmlgo.h"
#include "TEmpresaHmlgo.h"
#include "TFixturaFechamento.h"
#include "TResponsavelHmlgo.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using F = TFixturaFechamento;
using A = TArquivoChaveTeste;

// The responsible party's file lists kEmpresa, which has both workers, and kOutraEmpresa, which
// has none.
constexpr qint64 kEmpresa = 33444555000181LL;
constexpr qint64 kOutraEmpresa = 44555666000181LL;
constexpr qint64 kAna = 10000000016LL;
constexpr qint64 kBruno = 10000000024LL;
// The receipt time set on each load; the responsible row stores it as its return date and time.
const QDateTime kRecebido{QDate(2005, 6, 5), QTime(9, 0)};

class TArqChaveIdentificacaoTest : public ::testing::Test {
protected:
    // Builds the valid file. Ana is accepted and carries a key. Bruno is rejected and has a blank
    // key. A second company has no workers. The first company's name is longer than the 30
    // characters that are stored.
    TArqChaveIdentificacaoTest() {
        A::TTrabalhador ana{kAna, QStringLiteral("ANA LUCIA"), QDate(2001, 3, 1), 1,
                            QStringLiteral("ABCDE12345FGHIJ67890KLM"), QStringLiteral("MOVIMENTO ACATADO")};
        A::TTrabalhador bruno{kBruno, QStringLiteral("BRUNO MOTTA"), QDate(1999, 12, 31), 1, QString(),
                              QStringLiteral("MOVIMENTO REJEITADO. MOTIVO: DATA DE MOVIMENTACAO INVALIDA")};
        arquivo.empresas.push_back({kEmpresa, QStringLiteral("CONSTRUTORA DE OBRAS E SERVICOS GERAIS SA"),
                                    20050601102030123LL, {ana, bruno}});
        arquivo.empresas.push_back({kOutraEmpresa, QStringLiteral("OBRAS BETA LTDA"), 20050601102030456LL, {}});
    }

    // Loads the encoded lines into the given database, or into the fixture's database when none is
    // given. The result message is kept in resultado, so tests can check it after the load object
    // is gone.
    bool Carregar(const QStringList& linhas, TDBUtils* banco = nullptr) {
        TArqChaveIdentificacao carga(banco != nullptr ? banco : &f.Banco());
        carga.DefinirRecebimento(kRecebido);
        const bool sucesso = carga.Carregar(A::Bytes(linhas));
        resultado = carga.MensagemResultado();
        return sucesso;
    }

    // Returns the message numbers recorded for file number 4. As a side effect, linhaErro is set
    // to the line of the last row read, which is the line of the only fault when exactly one is
    // recorded.
    std::vector<int> Inconsistencias() {
        std::vector<int> mensagens;
        auto linhas = f.Banco().Query("SELECT NU_MENSAGEM, NU_LINHA_ERRO FROM SFGTBG18_INCONSISTENCIA_ARQUIVO "
                                      "WHERE NU_ARQUIVO = 4 ORDER BY NU_INCONSISTENCIA");
        for (int i = 0; i < linhas->Quantidade(); ++i) {
            mensagens.push_back(linhas->LinhaEm(i).at(0).AsInteger());
            linhaErro = linhas->LinhaEm(i).at(1).AsInteger();
        }
        return mensagens;
    }

    // Every stored row of the three tables, as text.
    QString Gravado() {
        QString texto;
        for (const char* sql : {"SELECT * FROM SFGTBG19_RESPONSAVEL_HMLGO ORDER BY 1",
                                "SELECT * FROM SFGTBG20_EMPRESA_HMLGO ORDER BY 1, 2",
                                "SELECT * FROM SFGTBG21_EMPREGADO_HMLGO ORDER BY 1, 4, 9"}) {
            auto linhas = f.Banco().Query(sql);
            for (int i = 0; i < linhas->Quantidade(); ++i) {
                for (const TValor& valor : linhas->LinhaEm(i))
                    texto += valor.AsString() + QLatin1Char('|');
                texto += QLatin1Char('\n');
            }
        }
        return texto;
    }

    F f;
    A arquivo;
    QString resultado;
    // Left unchanged when a query returns no inconsistency.
    int linhaErro = 0;
};

TEST_F(TArqChaveIdentificacaoTest, AFileIsStoredWholeWithItsAcceptedAndRejectedMovements) {
    QStringList linhas = arquivo.Linhas();
    // The blanks appended after the record's 500 characters must not make the line fail.
    linhas[1] += QStringLiteral("     "); // blanks after the 500 characters are not part of the record
    TArqChaveIdentificacao carga(&f.Banco());
    carga.DefinirRecebimento(kRecebido);
    ASSERT_TRUE(carga.Carregar(A::Bytes(linhas))) << Inconsistencias().size();
    EXPECT_EQ(carga.Identificacao(), "20050601102030000042");
    EXPECT_EQ(carga.EmpresasGravadas(), 2);
    EXPECT_EQ(carga.TrabalhadoresGravados(), 2);
    // Only Ana's movement carries a key, so one key is stored for the two workers.
    EXPECT_EQ(carga.ChavesGravadas(), 1);

    TResponsavelHmlgo responsavel(&f.Banco());
    ASSERT_TRUE(responsavel.Listar());
    EXPECT_EQ(responsavel.Linha().identificador, "20050601102030000042");
    EXPECT_EQ(responsavel.Linha().inscricao, 11222333000181LL);
    EXPECT_EQ(responsavel.Linha().razaoSocial, "ESCRITORIO CONTABIL CENTRAL LT");
    EXPECT_EQ(responsavel.Linha().retorno.date(), kRecebido.date());
    EXPECT_EQ(responsavel.Linha().retorno.time(), kRecebido.time());
    EXPECT_EQ(responsavel.Linha().estado, 1);
    EXPECT_EQ(responsavel.Linha().mensagem, arquivo.mensagem) << "the two parts joined";

    TEmpresaHmlgo empresa(&f.Banco());
    ASSERT_TRUE(empresa.Listar("20050601102030000042"));
    EXPECT_EQ(empresa.Linha().linhaEmpresa, 2);
    EXPECT_EQ(empresa.Linha().inscricao, kEmpresa);
    EXPECT_EQ(empresa.Linha().razaoSocial, "CONSTRUTORA DE OBRAS E SERVICO") << "the first 30 of 40";
    EXPECT_EQ(empresa.Linha().identificadorGuia, 20050601102030123LL);
    EXPECT_EQ(empresa.Linha().mensagem, "EMPRESA PROCESSADA");
    EXPECT_EQ(empresa.Quantidade(), 2);

    TEmpregadoHmlgo empregado(&f.Banco());
    ASSERT_TRUE(empregado.ListarPorEmpresa("20050601102030000042", 2));
    ASSERT_EQ(empregado.Quantidade(), 2);
    EXPECT_EQ(empregado.Linha().pis, kAna);
    EXPECT_EQ(empregado.Linha().linhaEmpregado, 3);
    EXPECT_EQ(empregado.Linha().identificadorGuia, 20050601102030123LL) << "from its company";
    EXPECT_EQ(empregado.Linha().admissao, QDate(2001, 3, 1));
    EXPECT_EQ(empregado.Linha().chave, "ABCDE12345FGHIJ67890KLM");
    EXPECT_EQ(empregado.Linha().validadeGuia, QDate(2005, 9, 30));
    EXPECT_EQ(empregado.Linha().dataMovimentacao, QDate(2005, 6, 3));
    EXPECT_EQ(empregado.Linha().codigoMovimentacao, "I1");
    empregado.Proximo();
    EXPECT_EQ(empregado.Linha().nome, "BRUNO MOTTA");
    // Bruno's rejected movement is stored with a blank key and no validity date, but with its
    // message code and full message.
    EXPECT_EQ(empregado.Linha().chave.trimmed(), "");
    EXPECT_FALSE(empregado.Linha().validadeGuia.isValid());
    EXPECT_EQ(empregado.Linha().codigoMensagem, "0123");
    EXPECT_EQ(empregado.Linha().mensagem, "MOVIMENTO REJEITADO. MOTIVO: DATA DE MOVIMENTACAO INVALIDA");
    EXPECT_TRUE(empregado.ListarPorPIS(kBruno));
    EXPECT_TRUE(Inconsistencias().empty());

    // Deleting the file takes its companies and workers.
    ASSERT_TRUE(responsavel.Excluir("20050601102030000042"));
    // Deleting the responsible row leaves all three tables empty.
    EXPECT_EQ(Gravado(), "");
}

TEST_F(TArqChaveIdentificacaoTest, ASecondLoadOfTheSameFileReplacesTheFirstAndLeavesOtherFiles) {
    // A copy of the file with another identification is loaded first, so the test can show that
    // reloading one file leaves the other's rows.
    A outro = arquivo;
    outro.identificacao = QStringLiteral("20050515080000000007");
    ASSERT_TRUE(Carregar(outro.Linhas()));
    ASSERT_TRUE(Carregar(arquivo.Linhas()));
    const QString primeira = Gravado();

    // Changes one worker's message and drops the second company, then reloads the same
    // identification.
    arquivo.empresas[0].trabalhadores[1].mensagem = QStringLiteral("OUTRA MENSAGEM");
    arquivo.empresas.pop_back();
    ASSERT_TRUE(Carregar(arquivo.Linhas()));
    EXPECT_NE(Gravado(), primeira);
    // Still two responsible rows, one per identification: the reload replaced its own rows instead
    // of adding new ones.
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG19_RESPONSAVEL_HMLGO"), 2);
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG20_EMPRESA_HMLGO WHERE NU_IDENTIFICADOR_ARQUIVO = ?",
                       {"20050601102030000042"}),
              1)
        << "the company the new load lacks is gone with the old load";
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG21_EMPREGADO_HMLGO WHERE DE_MENSAGEM = 'OUTRA MENSAGEM'"), 1);
    // The other identification's two companies are untouched by the reload.
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG20_EMPRESA_HMLGO WHERE NU_IDENTIFICADOR_ARQUIVO = ?",
                       {"20050515080000000007"}),
              2);
}

// Each case breaks one thing of the valid file: the load refuses it with the code at the line,
// and the rows of an earlier load stay exactly as they were.
TEST_F(TArqChaveIdentificacaoTest, EachSingleFaultIsRefusedWithItsCodeAndNothingIsStored) {
    // A valid earlier load is stored first. Every refused case must leave exactly these rows.
    ASSERT_TRUE(Carregar(arquivo.Linhas()));
    const QString antes = Gravado();
    struct TCaso {
        const char* nome;
        std::function<void(QStringList&)> quebrar;
        int mensagem;
        int linha; // 0: the file as a whole
    };
    // Builds a change that writes texto into one line at posicao through A::Put.
    const auto trocar = [](int linha, int posicao, const char* texto) {
        return [=](QStringList& l) { A::Put(l[linha], posicao, texto); };
    };
    const TCaso casos[] = {
        {"line of 499", [](QStringList& l) { l[2].chop(1); }, 385, 3},
        {"line ending in blanks", trocar(3, 496, "     "), 385, 4},
        {"unknown record", trocar(2, 1, "20"), 113, 3},
        {"no header first", [](QStringList& l) { l.removeFirst(); }, 385, 1},
        {"second header", [](QStringList& l) { l.insert(1, l[0]); }, 135, 2},
        {"worker after the header", [](QStringList& l) { l.removeAt(1); }, 135, 2},
        {"binary", [](QStringList& l) { l[2][300] = QChar(0); }, 385, 0},
        {"empty", [](QStringList& l) { l.clear(); }, 385, 0},
        {"responsible type", trocar(0, 3, "3"), 129, 1},
        {"responsible inscription not digits", trocar(0, 4, "1122233300018X"), 11, 1},
        {"responsible check digits", trocar(2, 4, "11222333000182"), 21, 3},
        {"another responsible party", trocar(0, 4, "33444555000181"), 487, 1},
        {"company inscription", trocar(1, 19, "33444555000182"), 21, 2},
        {"PIS not digits", trocar(2, 33, "1000000001X"), 11, 3},
        {"PIS check digit", trocar(2, 33, "10000000017"), 109, 3},
        {"admission not a date", trocar(2, 44, "20011301"), 212, 3},
        {"admission too early", trocar(2, 44, "18991231"), 43, 3},
        {"category", trocar(3, 52, "A1"), 11, 4},
        {"responsible name", trocar(0, 18, "ESCRITORIO  CONTABIL"), 486, 1},
        {"company name", trocar(4, 33, "OBRAS BETA LTDA @"), 486, 5},
        {"worker name", trocar(3, 54, "BRUNO MOTTTA"), 486, 4},
        {"identification blank", trocar(0, 48, "                    "), 451, 1},
        {"application code", trocar(0, 68, "X"), 11, 1},
        {"message code", trocar(3, 153, "01A3"), 11, 4},
        {"guide identifier", trocar(1, 87, "2005060110203012X"), 11, 2},
        {"movement date", trocar(2, 107, "20050231"), 212, 3},
        {"validity date", trocar(2, 142, "2005093X"), 212, 3},
        {"sequence repeated", trocar(3, 496, "00003"), 135, 4},
        {"sequence not digits", trocar(3, 496, "0000X"), 11, 4},
    };
    // Each case breaks a fresh copy of the valid file. It must be refused with exactly one
    // inconsistency at the expected line, a result message, and the stored rows unchanged.
    for (const TCaso& caso : casos) {
        QStringList linhas = arquivo.Linhas();
        caso.quebrar(linhas);
        EXPECT_FALSE(Carregar(linhas)) << caso.nome;
        const std::vector<int> mensagens = Inconsistencias();
        EXPECT_EQ(mensagens, std::vector<int>{caso.mensagem}) << caso.nome;
        EXPECT_EQ(linhaErro, caso.linha) << caso.nome;
        EXPECT_FALSE(resultado.isEmpty()) << caso.nome;
        EXPECT_EQ(Gravado(), antes) << caso.nome;
    }
}

TEST_F(TArqChaveIdentificacaoTest, AFailedInsertOrACancelRollsEverythingBack) {
    ASSERT_TRUE(Carregar(arquivo.Linhas()));
    const QString antes = Gravado();
    // Changes a message, so that a reload that got through would differ from antes.
    arquivo.empresas[0].trabalhadores[0].mensagem = QStringLiteral("MUDOU");

    // Wraps the fixture's database so that an insert into SFGTBG21 fails during the next load.
    TBancoComFalha falha(f.Banco());
    falha.FalharEm(QStringLiteral("INSERT INTO SFGTBG21"), 1);
    EXPECT_FALSE(Carregar(arquivo.Linhas(), &falha));
    // The failed insert gives result and sole inconsistency 144. The earlier load's rows, which
    // the reload had deleted first, are back.
    EXPECT_EQ(resultado, "0144");
    EXPECT_EQ(Inconsistencias(), std::vector<int>{144});
    EXPECT_EQ(Gravado(), antes) << "the deletion of the earlier load is undone too";

    // Reports a cancel only while the last marked step is 3. Unlike a flag that stays raised,
    // marking another step afterwards lowers it again.
    struct TCancela : TProgressoTarefa {
        int etapa = 0;
        void MarcarEtapa(int e) override { etapa = e; }
        bool Cancelado() const override { return etapa == 3; }
    } cancela;
    TArqChaveIdentificacao carga(&f.Banco());
    carga.DefinirProgresso(&cancela);
    EXPECT_FALSE(carga.Carregar(A::Bytes(arquivo.Linhas())));
    EXPECT_TRUE(carga.Cancelado());
    EXPECT_EQ(Gravado(), antes);
    // The cancelled load leaves no transaction open on the database.
    EXPECT_FALSE(f.Banco().InTransaction());
}

TEST_F(TArqChaveIdentificacaoTest, AFileOnDiskIsReadAndAMissingOneGives151) {
    // The file name is placed in the installation folder; at first no file of that name exists
    // there.
    const QString caminho = QDir(f.Instalacao().Pasta()).filePath("OCORRENCIA_CHAVE_IDENTIFICACAO.txt");
    TArqChaveIdentificacao carga(&f.Banco());
    // Loading the absent file fails and records 151 as its only inconsistency.
    EXPECT_FALSE(carga.CarregarArquivo(caminho));
    EXPECT_EQ(Inconsistencias(), std::vector<int>{151});
    QFile arquivoDisco(caminho);
    ASSERT_TRUE(arquivoDisco.open(QIODevice::WriteOnly));
    // The valid file is then written to disk and loaded again from the same path.
    arquivoDisco.write(A::Bytes(arquivo.Linhas()));
    arquivoDisco.close();
    EXPECT_TRUE(carga.CarregarArquivo(caminho));
    EXPECT_EQ(carga.TrabalhadoresGravados(), 2);
}

} // namespace
