/*
 * Tests how TArqRetornoGuia loads a bank's guide-return file into the database. The fixture seeds
 * one employer with two bonds in state 2, a sent protocol that has not been returned, and that
 * employer's send row. It also builds a matching valid file with TArquivoGuiaTeste. Each test
 * loads the file as bytes or from disk and checks the stored guides, the protocol stamp, the bond
 * states, the kept copy or the recorded inconsistency messages. A parameterized suite breaks one
 * field at a time and expects a refusal with a given first message and a database snapshot equal
 * to the one taken before loading.
 */
#include "TArqRetornoGuia.h"

#include "ENegocio.h"
#include "TArquivoGuiaTeste.h"
#include "TArvore.h"
#include "TCodigoBarras.h"
#include "TFixturaFechamento.h"
#include "TRespostaGuiasProcessadas.h"

#include <QDir>
#include <QFile>
#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using F = TFixturaFechamento;
using G = TArquivoGuiaTeste;

// Inscriptions and PIS numbers with valid check digits.
constexpr qint64 kEmpresa = 33444555000181LL;
constexpr qint64 kOutraEmpresa = 44555666000181LL;
constexpr qint64 kAna = 10000000016LL;
constexpr qint64 kBruno = 10000000024LL;
// The fixture's send row and the typed employer record both carry this bar code, which lets the
// loader match the returned guide to the sent one.
const QString kCodigoBarras = QStringLiteral("85880000007168102392005060115253723034445551");
const QString kOutroCodigo = QStringLiteral("85870000007168102392005060115253723045556661");
// The fixture inserts this protocol as sent with no return date, and the processed-file test
// expects a return date on it after loading.
const QString kProtocolo = QStringLiteral("2005.0601.0000.0042");

class TArqRetornoGuiaTest : public ::testing::Test {
protected:
    // Both bonds are created in state 2 (the last argument), and a successful processed load is
    // expected to move them to 3.
    TArqRetornoGuiaTest() {
        f.Empresa(kEmpresa, QStringLiteral("EMPRESA A"));
        f.Vinculo(kEmpresa, kAna, QStringLiteral("ANA"), 2);
        f.Vinculo(kEmpresa, kBruno, QStringLiteral("BRUNO"), 2);
        // The sent file's protocol, not returned yet, with the employer's guide.
        f.Banco().Execute("INSERT INTO SFGTBG13_PROTOCOLO (CO_PROTOCOLO, DT_ENVIO_PROTOCOLO, NU_ARQUIVO, "
                          "IC_ARQUIVO_VALIDO, NU_IDENTIFICADOR_ARQUIVO) VALUES (?, ?, 3, 'S', '1')",
                          {kProtocolo, TValor::DataHora(F::kAgora)});
        // The send row is keyed by the typeable-line form of the bar code, the same form the guide
        // tables are queried by below.
        f.Banco().Execute("INSERT INTO SFGTBG15_ENVIO_EMPRESA (CO_BARRAS_ENVIO_EMPRESA, NU_TIPO_INSCRICAO_ENVIO, "
                          "NU_INSCRICAO_ENVIO, CO_PROTOCOLO, DT_ENVIO_PROTOCOLO, NU_ENVIO_EMPRESA) "
                          "VALUES (?, 1, ?, ?, ?, 1)",
                          {TCodigoBarras::LinhaDigitavel(kCodigoBarras), kEmpresa, kProtocolo,
                           TValor::DataHora(F::kAgora)});
        G::TTrabalhador ana;
        ana.pis = kAna;
        ana.nome = QStringLiteral("ANA");
        G::TTrabalhador bruno;
        bruno.pis = kBruno;
        bruno.nome = QStringLiteral("BRUNO");
        // Bruno's first amount is 100 instead of the default 9876, so the two workers' record-42
        // lines differ.
        bruno.valores[0] = 100;
        // One employer with Ana before Bruno gives eight lines, indexed from 0: header 0, employer
        // 1, Ana's 40 and 42 at 2 and 3, Bruno's at 4 and 5, employer total 6, file total 7. The
        // fault table relies on these indices.
        arquivo.empresas.push_back({kEmpresa, QStringLiteral("EMPRESA A"), kCodigoBarras, {ana, bruno}});
    }

    // Each call builds a fresh loader without a tree, so nothing carries over between loads except
    // what is in the database.
    bool Carregar(const QStringList& linhas, int tipo = TArqRetornoGuia::kProcessadas) {
        TArqRetornoGuia carga(&f.Banco(), tipo);
        return carga.Carregar(G::Bytes(linhas));
    }

    // Only messages of file number 5 are read, in inconsistency order, so front() is the first one
    // recorded.
    std::vector<int> Inconsistencias() {
        std::vector<int> mensagens;
        auto linhas = f.Banco().Query("SELECT NU_MENSAGEM FROM SFGTBG18_INCONSISTENCIA_ARQUIVO WHERE NU_ARQUIVO = 5 "
                                      "ORDER BY NU_INCONSISTENCIA");
        for (int i = 0; i < linhas->Quantidade(); ++i)
            mensagens.push_back(linhas->LinhaEm(i).at(0).AsInteger());
        return mensagens;
    }

    // Reads the bond's state column through Contar, which these tests use to fetch a single
    // integer from a query.
    int Estado(qint64 pis) {
        return f.Contar("SELECT IC_ESTADO_MOVIMENTO FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE NU_PIS = ?", {pis});
    }

    F f;
    G arquivo;
};

// Builds the tree before loading, so the test can check that the loader also updates the in-memory
// bond record, not only the table.
TEST_F(TArqRetornoGuiaTest, ProcessedFileStoresGuidesStampsTheProtocolAndMovesBondsToProcessed) {
    TArvore arvore(&f.Banco());
    ASSERT_TRUE(arvore.Construir());
    TArqRetornoGuia carga(&f.Banco(), TArqRetornoGuia::kProcessadas, &arvore);
    ASSERT_TRUE(carga.Carregar(G::Bytes(arquivo.Linhas()))) << carga.MensagemResultado().toStdString();
    EXPECT_TRUE(Inconsistencias().empty());
    EXPECT_EQ(carga.GuiasGravadas(), 1);
    EXPECT_EQ(carga.TrabalhadoresGravados(), 2);
    EXPECT_EQ(carga.VinculosProcessados().size(), 2u);

    const QString linha = TCodigoBarras::LinhaDigitavel(kCodigoBarras);
    // Bank 104 and agency 1234 come from the employer record, where the agency is typed as 01234.
    // FPAS 507 is typed there too.
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG08_GUIA_TOTALIZADORA WHERE CO_BARRAS = ? AND NU_BANCO = 104 "
                       "AND NU_AGENCIA = 1234 AND DT_RECOLHIMENTO = ? AND DT_QUITACAO = ? AND DT_PROCESSAMENTO = ? "
                       "AND NU_INSCRICAO_GUIA = ? AND NO_RAZAO_SOCIAL = 'EMPRESA A' AND NU_FPAS_GUIA = 507",
                       {linha, TValor::Data(QDate(2005, 6, 1)), TValor::Data(QDate(2005, 6, 1)),
                        TValor::Data(QDate(2005, 6, 2)), kEmpresa}),
              1);
    // The hundredths typed for Ana come back as decimals. The previous remuneration 123456 becomes
    // 1234.56, the balance 113876 becomes 1138.76, amount 0 (9876) becomes 98.76 and amount 18
    // (11388) becomes 113.88.
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG09_GUIA_INDIVIDUAL WHERE CO_BARRAS = ? AND NU_PIS_GUIA = ? "
                       "AND NO_EMPREGADO = 'ANA' AND VR_REMUNERACAO_ANTERIOR_RSCSO = 1234.56 AND "
                       "VR_MULTA_RESCISORIA = 1138.76 AND VR_DEPOSITO_ANTERIOR_RESCISAO = 98.76 AND "
                       "VR_CNTRO_MULTA_RESCISORIA = 113.88 AND DT_ADMISSAO_GUIA = ?",
                       {linha, kAna, TValor::Data(QDate(2001, 3, 1))}),
              1);
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG09_GUIA_INDIVIDUAL"), 2);
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG13_PROTOCOLO WHERE CO_PROTOCOLO = ? AND "
                       "DT_RETORNO_PROTOCOLO IS NOT NULL AND IC_ARQUIVO_VALIDO = 'S'",
                       {kProtocolo}),
              1);
    // The processing date of the employer record is also written to the send row.
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG15_ENVIO_EMPRESA WHERE DT_PROCESSAMENTO = ?",
                       {TValor::Data(QDate(2005, 6, 2))}),
              1);
    EXPECT_EQ(Estado(kAna), 3);
    EXPECT_EQ(Estado(kBruno), 3);
    // The tree lookup uses kind 1 with the employer and PIS, and its current record must show
    // state 3 and image 25 after the load.
    ASSERT_TRUE(arvore.LocalizarVinculo(1, kEmpresa, kAna));
    EXPECT_EQ(arvore.RegistroAtual().estado, 3);
    EXPECT_EQ(arvore.RegistroAtual().imagem, 25);
}

// Loading the same processed file again updates the guide and its lines and never duplicates them;
// a validated-guides file leaves bank and agency empty.
TEST_F(TArqRetornoGuiaTest, LoadingAgainUpdatesAndValidatedGuidesHaveNoBank) {
    // The second load changes only the processing date. Still finding one guide and two lines
    // shows that the load updates rows keyed by bar code and bond instead of inserting new ones.
    ASSERT_TRUE(Carregar(arquivo.Linhas()));
    arquivo.processamento = QDate(2005, 6, 3);
    ASSERT_TRUE(Carregar(arquivo.Linhas()));
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG08_GUIA_TOTALIZADORA WHERE DT_PROCESSAMENTO = ?",
                       {TValor::Data(QDate(2005, 6, 3))}),
              1);
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG08_GUIA_TOTALIZADORA"), 1);
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG09_GUIA_INDIVIDUAL"), 2);

    // The same lines loaded as validated guides overwrite bank and agency with nulls on the
    // existing guide.
    ASSERT_TRUE(Carregar(arquivo.Linhas(), TArqRetornoGuia::kValidadas));
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG08_GUIA_TOTALIZADORA WHERE NU_BANCO IS NULL AND "
                       "NU_AGENCIA IS NULL"),
              1);
    // An unknown kind (3) is refused when the loader is constructed, by throwing ENegocio.
    EXPECT_THROW(TArqRetornoGuia(&f.Banco(), 3), ENegocio);
}

// Two bonds of one worker in one employer (two admissions) keep one guide line each; the same
// bond twice is refused (0359).
TEST_F(TArqRetornoGuiaTest, TwoAdmissionsOfOneWorkerKeepTwoLines) {
    // Adds a second admission of Ana under the same employer, also in state 2, so she has two
    // bonds that differ only by admission date.
    f.Admissao(kEmpresa, kAna, QDate(1998, 2, 2), 2);
    G::TTrabalhador segunda = arquivo.empresas[0].trabalhadores[0];
    segunda.admissao = QDate(1998, 2, 2);
    // The copy of Ana with the earlier admission goes first, so the file holds three workers and
    // the total records are recounted by Linhas.
    arquivo.empresas[0].trabalhadores.insert(arquivo.empresas[0].trabalhadores.begin(), segunda);
    ASSERT_TRUE(Carregar(arquivo.Linhas()));
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG09_GUIA_INDIVIDUAL WHERE NU_PIS_GUIA = ?", {kAna}), 2);
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE NU_PIS = ? AND "
                       "IC_ESTADO_MOVIMENTO = 3",
                       {kAna}),
              2);
}

// The same text gives the same guides whether the channel hands its bytes or it is read from a
// file: both are decoded once from the Windows code page.
TEST_F(TArqRetornoGuiaTest, BytesAndFileAreDecodedTheSameWay) {
    // A name with characters outside ASCII shows whether the loader decodes the single-byte code
    // page or reads UTF-8.
    arquivo.empresas[0].trabalhadores[0].nome = QStringLiteral("JOSÉ CONCEIÇÃO");
    const QByteArray bytes = G::Bytes(arquivo.Linhas());
    // Checks that the encoded bytes hold the single-byte Windows-1252 forms, so the test input is
    // not UTF-8 by accident.
    ASSERT_TRUE(bytes.contains("JOS\xC9 CONCEI\xC7\xC3O"));
    const QString caminho = f.Instalacao().PastaTemp() + QStringLiteral("/GUIAS.txt");
    QDir().mkpath(f.Instalacao().PastaTemp());
    QFile arquivoDisco(caminho);
    ASSERT_TRUE(arquivoDisco.open(QIODevice::WriteOnly));
    arquivoDisco.write(bytes);
    arquivoDisco.close();
    TArqRetornoGuia carga(&f.Banco(), TArqRetornoGuia::kProcessadas);
    // Loading from disk and then from the same bytes on the same loader must both store the
    // accented name unchanged.
    ASSERT_TRUE(carga.CarregarArquivo(caminho));
    auto nome = f.Banco().Query("SELECT NO_EMPREGADO FROM SFGTBG09_GUIA_INDIVIDUAL WHERE NU_PIS_GUIA = ?", {kAna});
    EXPECT_EQ(nome->Valor(0).AsString(), QStringLiteral("JOSÉ CONCEIÇÃO"));
    ASSERT_TRUE(carga.Carregar(bytes));
    nome = f.Banco().Query("SELECT NO_EMPREGADO FROM SFGTBG09_GUIA_INDIVIDUAL WHERE NU_PIS_GUIA = ?", {kAna});
    EXPECT_EQ(nome->Valor(0).AsString(), QStringLiteral("JOSÉ CONCEIÇÃO"));
    // A missing file makes the load fail with message 151. Because exactly {151} is expected, the
    // two loads before it recorded no message for file 5.
    EXPECT_FALSE(carga.CarregarArquivo(caminho + QStringLiteral(".nada")));
    EXPECT_EQ(Inconsistencias(), std::vector<int>{151});
}

// With GRAVA_ARQUIVO = "S" every file loaded is kept as received, refused ones too, under the
// name of its kind and the moment in the scratch folder's sub-folder of that moment.
TEST_F(TArqRetornoGuiaTest, KeptCopyHoldsTheBytesAsReceived) {
    const QByteArray bytes = G::Bytes(arquivo.Linhas());
    const QString pasta = f.Instalacao().PastaTemp();
    TArqRetornoGuia carga(&f.Banco(), TArqRetornoGuia::kProcessadas);
    // Sets the folder and the moment under which the loader keeps a copy of every file it is
    // given.
    carga.DefinirGuarda(pasta, F::kAgora);
    ASSERT_TRUE(carga.Carregar(bytes));
    EXPECT_EQ(carga.ArquivoGuardado(),
              pasta + QStringLiteral("/Arquivos_20050601_102030/GUIA_PROCESSADO20050601102030.txt"));
    QFile copia(carga.ArquivoGuardado());
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    // The kept copy must equal the received bytes, with no re-encoding and no line-ending change.
    EXPECT_EQ(copia.readAll(), bytes);

    QStringList incompleto = arquivo.Linhas();
    // Without its last line the file is refused, but it must still be kept.
    incompleto.removeLast();
    TArqRetornoGuia validadas(&f.Banco(), TArqRetornoGuia::kValidadas);
    // Moving the moment one second on gives the validated copy its own name, with the stamp ending
    // 31 instead of 30, and the kind changes the prefix to GUIA_VALIDADO.
    validadas.DefinirGuarda(pasta, F::kAgora.addSecs(1));
    EXPECT_FALSE(validadas.Carregar(G::Bytes(incompleto)));
    EXPECT_TRUE(validadas.ArquivoGuardado().endsWith(QStringLiteral("/GUIA_VALIDADO20050601102031.txt")))
        << validadas.ArquivoGuardado().toStdString();
    EXPECT_TRUE(QFile::exists(validadas.ArquivoGuardado()));
}

// A progress that raises the cancel flag once it has been asked `apos` times.
class TProgressoCancelado : public TProgressoTarefa {
public:
    // Cancelado counts every question. With apos = 20, questions 1 to 20 answer false and question
    // 21 and every later one answer true.
    explicit TProgressoCancelado(int apos) : m_Apos(apos) {}
    bool Cancelado() const override { return ++m_Perguntas > m_Apos; }

private:
    int m_Apos;
    // Mutable because the count changes inside the const Cancelado override.
    mutable int m_Perguntas = 0;
};

// A cancel while the guides are being stored (the checks ask once per line twice, eight lines)
// rolls everything back.
TEST_F(TArqRetornoGuiaTest, CancelWhileStoringLeavesTheDatabaseAsItWas) {
    // Retrato snapshots the database, so the test can tell whether the canceled load rolled
    // everything back.
    const auto antes = f.Retrato();
    // The checks ask twice per line over eight lines, which makes 16 questions. The cancel
    // therefore lands on the fifth question after them, while guides are being stored.
    TProgressoCancelado progresso(16 + 4);
    TArqRetornoGuia carga(&f.Banco(), TArqRetornoGuia::kProcessadas);
    carga.DefinirProgresso(&progresso);
    EXPECT_FALSE(carga.Carregar(G::Bytes(arquivo.Linhas())));
    EXPECT_TRUE(carga.Cancelado());
    EXPECT_EQ(f.Retrato(), antes);
    // Ana's bond keeps the state 2 it was seeded with, so the state change was rolled back with
    // the rest.
    EXPECT_EQ(Estado(kAna), 2);
}

// One fault of a valid file: what is written where (1-based position), and the message it gives.
struct TFalha {
    const char* nome;
    // Index of the line to overwrite, counted from 0. A value of -1 writes nothing and leaves the
    // fault to the named special cases in the test body.
    int linha;
    int posicao;
    QString texto;
    // The expected first inconsistency message.
    int mensagem;
};

// A fault is named by what it breaks.
void PrintTo(const TFalha& falha, std::ostream* saida) {
    *saida << falha.nome;
}

// Inherits the seeded database and valid file from TArqRetornoGuiaTest and adds one TFalha per
// instance.
class TFalhaGuiaTest : public TArqRetornoGuiaTest, public ::testing::WithParamInterface<TFalha> {};

// Every single fault refuses the file with its message and leaves the database as it was.
TEST_P(TFalhaGuiaTest, RefusesWithItsMessageAndStoresNothing) {
    const TFalha& falha = GetParam();
    QStringList linhas = arquivo.Linhas();
    if (falha.linha >= 0)
        G::Put(linhas[falha.linha], falha.posicao, falha.texto);
    // The Saturday-payment case (397) also needs a row in the pro-rata index table. It is inserted
    // before the snapshot, so the snapshot comparison still holds.
    if (falha.mensagem == 397)
        f.Banco().Execute("INSERT INTO SFGTBT18_INDICE_PRORATA (DT_EDITAL_PRORATA, DT_RECOLHIMENTO_PRORATA) "
                          "VALUES (?, ?)",
                          {TValor::Data(QDate(2005, 5, 1)), TValor::Data(QDate(2005, 5, 10))});
    if (QString::fromUtf8(falha.nome) == u"three lines")
        linhas = linhas.mid(0, 3);
    if (QString::fromUtf8(falha.nome) == u"line of 499 characters")
        linhas[2].chop(1);
    if (QString::fromUtf8(falha.nome) == u"same bond twice")
        linhas = [&] {
            arquivo.empresas[0].trabalhadores[1].pis = kAna;
            return arquivo.Linhas();
        }();
    // Taken after all setup writes, so only the load itself can change the snapshot.
    const auto antes = f.Retrato();
    EXPECT_FALSE(Carregar(linhas)) << falha.nome;
    const std::vector<int> mensagens = Inconsistencias();
    ASSERT_FALSE(mensagens.empty()) << falha.nome;
    // Only the first message is compared, because a broken field can lead to further messages
    // after it.
    EXPECT_EQ(mensagens.front(), falha.mensagem) << falha.nome;
    EXPECT_EQ(f.Retrato(), antes) << falha.nome;
}

// Line indices follow the eight-line order of the fixture's file (0 header to 7 file total), and
// positions are 1-based as in Put.
INSTANTIATE_TEST_SUITE_P(
    Falhas, TFalhaGuiaTest,
    ::testing::Values(
        // Structure.
        TFalha{"three lines", -1, 0, {}, 385}, TFalha{"line of 499 characters", -1, 0, {}, 385},
        TFalha{"ends with an employer total", 7, 1, "80", 385}, TFalha{"unknown record type", 3, 1, "41", 113},
        TFalha{"total before the file's end", 6, 1, "90", 135}, TFalha{"worker without amounts", 3, 1, "40", 135},
        // Read as a rejected-resend notice, whose reader knows no record "4".
        TFalha{"rejected-resend notice", 0, 91, QString(410, QLatin1Char(' ')), 113},
        // Header.
        TFalha{"remittance type", 0, 54, "2", 131}, TFalha{"service code", 0, 55, "03", 246},
        TFalha{"fund", 0, 57, "FGTX", 247}, TFalha{"blank identifier", 0, 341, QString(30, QLatin1Char(' ')), 451},
        TFalha{"zero identifier", 0, 341, QString(30, QLatin1Char('0')), 451},
        TFalha{"another responsible party", 0, 62, "33444555000181", 487},
        TFalha{"telephone not digits", 0, 226, "00A1", 11}, TFalha{"payment date not digits", 0, 305, "01O6", 212},
        TFalha{"payment on a Saturday", 0, 305, "04062005", 397},
        TFalha{"sequence number not digits", 0, 495, "00000A", 11},
        // Employer.
        TFalha{"zeros filler", 1, 30, "1", 13}, TFalha{"blank filler", 1, 300, "X", 9},
        TFalha{"bar code not digits", 1, 230, "A", 11}, TFalha{"bank not digits", 1, 261, "1A4", 11},
        TFalha{"no settlement date", 1, 269, "00000000", 212}, TFalha{"no processing date", 1, 277, "00000000", 212},
        TFalha{"employer check digits", 1, 16, "99", 21}, TFalha{"CNAE not digits", 1, 210, "41204O0", 11},
        // Worker.
        TFalha{"PIS check digit", 2, 43, "9", 109}, TFalha{"admission not a date", 2, 44, "3A", 212},
        TFalha{"worker of another employer", 2, 4, "44555666000181", 349},
        TFalha{"alimony amount with type P", 2, 210, "P00000000000000000001", 334},
        TFalha{"alimony percentage with type V", 2, 210, "V00001", 335}, TFalha{"worker filler", 2, 400, "X", 9},
        TFalha{"CTPS not digits", 2, 125, "12E", 11},
        // Amounts.
        TFalha{"amounts of another bond", 3, 33, "10000000032", 349}, TFalha{"amount not digits", 3, 54, "A", 11},
        TFalha{"amounts filler", 3, 400, "X", 9}, TFalha{"same bond twice", -1, 0, {}, 359},
        // Employer totals.
        TFalha{"employer nines", 6, 30, "8", 10}, TFalha{"employer deposits", 6, 68, "9", 315},
        TFalha{"employer JAM", 6, 83, "1", 316}, TFalha{"employer penalties", 6, 98, "1", 317},
        TFalha{"employer contributions", 6, 113, "9", 318}, TFalha{"employer contribution penalties", 6, 128, "1", 319},
        TFalha{"employer remunerations", 6, 143, "9", 320}, TFalha{"employer balances", 6, 158, "9", 321},
        TFalha{"employer count of 40", 6, 164, "3", 322}, TFalha{"employer count of 42", 6, 170, "1", 323},
        TFalha{"employer count of 44", 6, 176, "1", 324}, TFalha{"employer count of 50", 6, 194, "1", 327},
        TFalha{"employer count of 51", 6, 200, "1", 328},
        // File totals.
        TFalha{"file nines", 7, 10, "8", 9}, TFalha{"file remunerations", 7, 70, "9", 320},
        TFalha{"file deposits", 7, 86, "9", 315}, TFalha{"file count of 42", 7, 158, "1", 323},
        TFalha{"file count of 46", 7, 176, "1", 326}),
    [](const ::testing::TestParamInfo<TFalha>& caso) {
        // Test names may hold only letters, digits and underscores, so every other character
        // becomes an underscore; "line of 499 characters" becomes line_of_499_characters.
        std::string nome;
        for (const char c : std::string(caso.param.nome))
            nome += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return nome;
    });

// A closing whose file the bank answers with its processed guides: loading the answer leaves the
// bonds processed, the guides completed and the protocol returned.
TEST(TRetornoFechamentoTest, ClosedCollectionAnsweredByTheBankEndsProcessed) {
    // Runs without the fixture class: a different employer, bonds created with the default state,
    // and a second admission of Bruno, which makes three bonds.
    F f;
    f.Empresa(kOutraEmpresa, QStringLiteral("EMPRESA B"));
    f.Vinculo(kOutraEmpresa, kAna, QStringLiteral("ANA"));
    f.Vinculo(kOutraEmpresa, kBruno, QStringLiteral("BRUNO"));
    f.Admissao(kOutraEmpresa, kBruno, QDate(1999, 4, 5));
    auto fechamento = f.Arquivo(F::Configuracao());
    ASSERT_TRUE(fechamento->Gerar()) << fechamento->MensagemResultado().toStdString();
    ASSERT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE IC_ESTADO_MOVIMENTO = 2"), 3);
    // The second sent line is the employer record. Its 44 characters from 0-based index 216, which
    // are positions 217 to 260, hold the bar code, as in TArquivoGuiaTeste.
    const QString linhaEmpresa = f.LinhasEnviadas()[1];
    const QString codigo = TCodigoBarras::LinhaDigitavel(linhaEmpresa.mid(216, 44));
    ASSERT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG08_GUIA_TOTALIZADORA WHERE CO_BARRAS = ? AND "
                       "DT_PROCESSAMENTO IS NULL",
                       {codigo}),
              1);

    TRespostaGuiasProcessadas banco;
    banco.DefinirDataQuitacao(QDate(2005, 6, 1));
    banco.DefinirDataProcessamento(QDate(2005, 6, 2));
    // The fake bank answers the exact content that the closing sent over the channel, stamped with
    // the given settlement and processing dates.
    const QByteArray resposta = banco.Responder(f.Canal().envios[0].conteudo);
    TArqRetornoGuia carga(&f.Banco(), TArqRetornoGuia::kProcessadas);
    ASSERT_TRUE(carga.Carregar(resposta)) << carga.MensagemResultado().toStdString();

    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE IC_ESTADO_MOVIMENTO = 3"), 3);
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG08_GUIA_TOTALIZADORA WHERE CO_BARRAS = ? AND NU_BANCO = 104 "
                       "AND DT_QUITACAO = ? AND DT_PROCESSAMENTO = ?",
                       {codigo, TValor::Data(QDate(2005, 6, 1)), TValor::Data(QDate(2005, 6, 2))}),
              1);
    // Three individual guide lines, one per bond, including Bruno's two admissions.
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG09_GUIA_INDIVIDUAL WHERE CO_BARRAS = ?", {codigo}), 3);
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG13_PROTOCOLO WHERE DT_RETORNO_PROTOCOLO IS NOT NULL AND "
                       "IC_ARQUIVO_VALIDO = 'S'"),
              1);
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG15_ENVIO_EMPRESA WHERE DT_PROCESSAMENTO = ?",
                       {TValor::Data(QDate(2005, 6, 2))}),
              1);
}

} // namespace
