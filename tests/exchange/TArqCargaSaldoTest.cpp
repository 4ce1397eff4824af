/*
 * Tests the load of the bank's rescission-balance answer. SetUp builds four bonds and issues a
 * balance request through TSolicitacaoSaldoRecisorio. TRespostaSaldo turns that request into ten
 * answer lines, which each test encodes and passes to TArqCargaSaldo. Helpers take a sorted text
 * snapshot of four tables, read the inconsistency codes recorded for file number 2, and read one
 * PIS's balance and origin flag. With these, a test can compare the database before and after a
 * load. The tests cover a successful load run twice, single faults that refuse the file, a cancel
 * while storing, a missing file, and the later confirmation of a held-back account through
 * TConferenciaSaldo.
 */
#include "TArqCargaSaldo.h"

#include "TAlteracaoCadastral.h"
#include "TAmbiente.h"
#include "TArvore.h"
#include "TConferenciaSaldo.h"
#include "TFixturaFechamento.h"
#include "TRespostaSaldo.h"
#include "TResponsavel.h"
#include "TSolicitacaoSaldoRecisorio.h"
#include "TValidacaoMovimento.h"
#include "TVinculo.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

using F = TFixturaFechamento;

// Employer A holds the three bonds set to state 0 in SetUp; employer B holds only Daniel's bond,
// set to state 2.
constexpr qint64 kEmpresaA = 33444555000181LL;
constexpr qint64 kEmpresaB = 44555666000181LL;
constexpr qint64 kAna = 10000000016LL;    // found, PIS situation 1
constexpr qint64 kBruno = 10000000024LL;  // found under another name, PIS situation 2
constexpr qint64 kCarla = 10000000032LL;  // not found at the bank
constexpr qint64 kDaniel = 10000000040LL; // already sent: held back

// Retrato snapshots these tables. A refused, cancelled or missing-file load must leave all four
// exactly as they were.
const QStringList kTabelas{"SFGTBG05_ALTERACAO_CADASTRAL", "SFGTBG06_INFORMACAO_RESCISAO",
                           "SFGTBG10_CONTA_EMPREGADO_FGTS", "SFGTBG04_VINCULO_EMPREGATICIO"};

// A progress that raises the cancel flag once the load reaches a step.
class TCancelaNaEtapa : public TProgressoTarefa {
public:
    // The step to watch is fixed at construction; the cancel flag starts lowered.
    explicit TCancelaNaEtapa(int etapa) : m_Etapa(etapa) {}
    bool Cancelado() const override { return m_Cancelado; }
    // The flag stays raised once the watched step has been marked, even when later steps are
    // marked, so every check after that point sees the cancel.
    void MarcarEtapa(int etapa) override { m_Cancelado = m_Cancelado || etapa == m_Etapa; }

private:
    int m_Etapa;
    bool m_Cancelado = false;
};

// SetUp runs before each test, so each test starts from the same four bonds and the same answer
// lines in linhas.
class TArqCargaSaldoTest : public ::testing::Test {
protected:
    // Three bonds of one employer in state 0 and one of another already sent, and the bank's
    // answer to the request of all four.
    void SetUp() override {
        f.Empresa(kEmpresaA, QStringLiteral("EMPRESA A"));
        f.Empresa(kEmpresaB, QStringLiteral("EMPRESA B"));
        f.Vinculo(kEmpresaA, kAna, QStringLiteral("ANA"), 0);
        f.Vinculo(kEmpresaA, kBruno, QStringLiteral("BRUNO"), 0);
        f.Vinculo(kEmpresaA, kCarla, QStringLiteral("CARLA"), 0);
        // Daniel's bond, under employer B, is the one the first test expects to be held back.
        f.Vinculo(kEmpresaB, kDaniel, QStringLiteral("DANIEL"), 2);
        // The request writes into this temporary folder, so the folder must exist before Solicitar
        // runs.
        ASSERT_TRUE(m_Pasta.isValid());
        TSolicitacaoSaldoRecisorio solicitacao(&f.Banco(), f.Utilitarios(), F::Configuracao(true), f.Relogio());
        ASSERT_TRUE(solicitacao.Solicitar(m_Pasta.path(), TSolicitacaoSaldoRecisorio::Vinculos(f.Banco())));
        // The answer is built from the lines the request generated, so it lists the same bonds
        // that were asked for.
        linhas = TRespostaSaldo().Responder(solicitacao.LinhasGeradas());
        // The record types in order are header 0, employer 1, Ana, Bruno and Carla as 2, totals 8,
        // employer 1, Daniel 2, totals 8 and trailer 9. The fault cases below index lines by these
        // positions.
        ASSERT_EQ(linhas.size(), 10); // 0, 1, 2, 2, 2, 8, 1, 2, 8, 9
    }

    // Encodes each line as windows-1252 and ends every line with CRLF, including the last one.
    static QByteArray Bytes(const QStringList& texto) {
        QStringEncoder codificador("windows-1252");
        QByteArray bytes;
        for (const QString& linha : texto)
            bytes += codificador.encode(linha) + "\r\n";
        return bytes;
    }

    // Renders each row of each table in kTabelas as its values' TextoLog text joined with '|'. The
    // result maps each table name to its list of rows.
    std::map<QString, QStringList> Retrato() {
        std::map<QString, QStringList> retrato;
        for (const QString& tabela : kTabelas) {
            auto resultado = f.Banco().Query("SELECT * FROM " + tabela);
            QStringList textos;
            for (int i = 0; i < resultado->Quantidade(); ++i) {
                QStringList valores;
                for (const TValor& valor : resultado->LinhaEm(i))
                    valores << valor.TextoLog();
                textos << valores.join(QLatin1Char('|'));
            }
            // Sorting makes the snapshot independent of the order the query returns rows in, so
            // two snapshots compare equal whenever the contents match.
            textos.sort();
            retrato[tabela] = textos;
        }
        return retrato;
    }

    // Returns the message numbers recorded for file number 2, in the order they were recorded
    // (NU_INCONSISTENCIA).
    std::vector<int> Inconsistencias() {
        std::vector<int> mensagens;
        auto resultado = f.Banco().Query(
            "SELECT NU_MENSAGEM FROM SFGTBG18_INCONSISTENCIA_ARQUIVO WHERE NU_ARQUIVO = 2 ORDER BY NU_INCONSISTENCIA");
        for (int i = 0; i < resultado->Quantidade(); ++i)
            mensagens.push_back(resultado->LinhaEm(i).at(0).AsInteger());
        return mensagens;
    }

    // Reads the balance from the PIS's row in SFGTBG06. When origem is given, the trimmed origin
    // flag from that row is also stored there.
    double Saldo(qint64 pis, QString* origem = nullptr) {
        auto r = f.Banco().Query("SELECT VR_SALDO_RESCISORIO, IC_ORIGEM_SALDO_RESCISORIO FROM "
                                 "SFGTBG06_INFORMACAO_RESCISAO WHERE NU_PIS = ?",
                                 {pis});
        if (origem != nullptr)
            *origem = r->Valor(1).AsString().trimmed();
        return r->Valor(0).AsFloat();
    }

    // The closing fixture that owns the database and the inserted employers and bonds.
    F f;
    QTemporaryDir m_Pasta;
    // The answer lines; tests copy them before changing anything.
    QStringList linhas;
};

// The bank's answer loaded: the accounts of the bonds in state 0 replace theirs, the balances
// are the sums of the PIS-situation-1 accounts, a divergent name waits as a registration change
// that the tree shows and that blocks the closing of that bond, the sent bond's account is held
// back. A second load of the same file leaves the same rows.
TEST_F(TArqCargaSaldoTest, AnswerLoadedReplacesAccountsAndLeavesANameChangeThatBlocksTheClosing) {
    // Inserts a stale account for Ana with tavra number 99 and a balance of 5. After the load only
    // three accounts exist and Ana's row carries her own PIS as tavra number, so the stale row is
    // replaced rather than kept.
    f.Banco().Execute("INSERT INTO SFGTBG10_CONTA_EMPREGADO_FGTS (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
                      "NU_CATEGORIA, DT_ADMISSAO_VINCULO, NU_EMPREGADO_TAVRA, NU_SITUACAO_CONTA_EMPREGADO, "
                      "NU_SITUACAO_PIS, VR_SALDO_RESCISORIO) VALUES (1, ?, ?, 1, ?, 99, 0, 1, 5)",
                      {kEmpresaA, kAna, TValor::Data(F::kAdmissao)});
    // The tree is built before the load and passed to it. Afterwards its records show the pending
    // change without a second build.
    TArvore arvore(&f.Banco());
    ASSERT_TRUE(arvore.Construir());
    // The same bytes are loaded twice. The counts stay the same, but the name change is created
    // only on the first pass; the second pass finds it already pending and adds none.
    for (int carga = 0; carga < 2; ++carga) {
        SCOPED_TRACE(carga);
        TArqCargaSaldo saldo(&f.Banco(), &arvore);
        ASSERT_TRUE(saldo.Carregar(Bytes(linhas))) << testing::PrintToString(Inconsistencias());
        // "0253" is the result both times a load succeeds here.
        EXPECT_EQ(saldo.MensagemResultado(), "0253");
        EXPECT_EQ(saldo.ContasCarregadas(), 3);
        EXPECT_EQ(saldo.VinculosAtualizados(), 3);
        EXPECT_EQ(saldo.AlteracoesCadastrais(), carga == 0 ? 1 : 0);
        // Only Daniel's account, from the bond in state 2, is held back instead of stored.
        ASSERT_EQ(saldo.ContasRetidas().size(), 1u);
        EXPECT_EQ(saldo.ContasRetidas()[0].chave.pis, kDaniel);
        EXPECT_TRUE(Inconsistencias().empty());

        // Three account rows remain after each pass, so neither the stale row nor a repeat load
        // adds a fourth.
        EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG10_CONTA_EMPREGADO_FGTS"), 3);
        // Ana's stored row takes her PIS as tavra number, employer A as tavra employer, 2005-06-01
        // as recording and interest-credit date, PIS situation 1 and latest competence 2005/05.
        EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG10_CONTA_EMPREGADO_FGTS WHERE NU_PIS = ? AND "
                           "NU_EMPREGADO_TAVRA = ? AND NU_EMPRESA_TAVRA = ? AND DT_GRAVACAO_ARQUIVO = ? AND "
                           "DT_CREDITO_JUROS = ? AND NU_SITUACAO_PIS = 1 AND AA_MAIOR_COMPETENCIA = 2005 AND "
                           "MM_MAIOR_COMPETENCIA = 5",
                           {kAna, kAna, kEmpresaA, TValor::Data(QDate(2005, 6, 1)), TValor::Data(QDate(2005, 6, 1))}),
                  1);
        QString origem;
        // Ana's balance is the sum of her situation-1 accounts, 1000.16, with origin "C". Carla,
        // not found at the bank, gets 0 with origin "N".
        EXPECT_DOUBLE_EQ(Saldo(kAna, &origem), 1000.16);
        EXPECT_EQ(origem, "C");
        EXPECT_DOUBLE_EQ(Saldo(kBruno), 0.0); // its only account is in PIS situation 2
        EXPECT_DOUBLE_EQ(Saldo(kCarla, &origem), 0.0);
        EXPECT_EQ(origem, "N");
        EXPECT_DOUBLE_EQ(Saldo(kDaniel), 1000.0); // held back: untouched
        // Bruno's divergent name is stored as change type 406, unconfirmed ('N'), with 'BRUNO' as
        // the previous content.
        EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG05_ALTERACAO_CADASTRAL WHERE NU_PIS = ? AND "
                           "NU_TIPO_ALTERACAO = 406 AND IC_CONFIRMACAO = 'N' AND NU_EMPREGADO_TAVRA_ALT_CDSTL = ? "
                           "AND DE_CONTEUDO_ANTERIOR = 'BRUNO'",
                           {kBruno, kBruno}),
                  1);
    }

    // The rebuilt tree shows the pending change under Bruno's bond, named as the bank has him.
    int alteracoes = 0;
    // Records of type 'C' are the pending changes; exactly one, under Bruno's PIS, is expected.
    for (const TRecArvore& registro : arvore.Registros())
        if (registro.tipo == QLatin1Char('C')) {
            ++alteracoes;
            EXPECT_EQ(registro.pis, kBruno);
            // The record's text is the name the answer gives on its line with index 1.
            EXPECT_EQ(registro.texto.trimmed(), TRespostaSaldo::NomeBanco(1));
        }
    EXPECT_EQ(alteracoes, 1);

    // The closing's eligibility refuses Bruno's bond (0139) until the change is decided.
    TAmbiente::Instancia().RecarregarDatas(f.Banco());
    // Looks up a bond of employer A by type 1, PIS, category 1 and admission date. It then
    // validates a "FECHAR" movement for that bond against the tree and returns the error code.
    const auto validar = [&](qint64 pis) {
        TVinculo vinculo(&f.Banco());
        EXPECT_TRUE(vinculo.ConsultarVinculo({1, kEmpresaA, pis, 1, TDataHora::DeData(F::kAdmissao)}));
        TValidacaoMovimento validacao(f.Banco(), arvore, TAmbiente::Instancia(), f.Utilitarios());
        validacao.ValidarMovimentoVinculo(1, vinculo, QStringLiteral("FECHAR"), nullptr);
        return validacao.CodigoErro();
    };
    // Bruno is refused with 0139 while his change is pending; Ana, who has no change, is not.
    EXPECT_EQ(validar(kBruno), "0139");
    EXPECT_NE(validar(kAna), "0139");
    // Decides the change with "S" and the bank's name for Bruno's bond.
    TAlteracaoCadastral decisao(&f.Banco());
    ASSERT_TRUE(decisao.ResolverAlteracao(1, 1, QStringLiteral("S"), TRespostaSaldo::NomeBanco(1),
                                          TDataHora::DeData(F::kAdmissao), kBruno, kEmpresaA));
    // The tree is rebuilt because the validation reads the pending change from it. Without the
    // rebuild, Bruno would still be refused.
    ASSERT_TRUE(arvore.Construir());
    EXPECT_NE(validar(kBruno), "0139");
}

// Each single fault refuses the file with its code and stores nothing.
TEST_F(TArqCargaSaldoTest, EachFaultRefusesTheFileWithItsCodeAndStoresNothing) {
    using Mudanca = std::function<void(QStringList&)>;
    // Builds a change that overwrites texto at 1-based column posicao of one line. The line keeps
    // its length, so only that field breaks.
    const auto colocar = [](int linha, int posicao, const QString& texto) -> Mudanca {
        return [=](QStringList& l) { l[linha].replace(posicao - 1, texto.size(), texto); };
    };
    // When sozinho is true, the expected code must be the only inconsistency recorded. When it is
    // false, other codes may be recorded alongside it.
    struct TCaso {
        const char* nome;
        Mudanca mudar;
        int codigo;
        bool sozinho;
    };
    // Lines: 0 header, 1 employer A, 2 Ana, 3 Bruno, 4 Carla, 5 totals A, 6 employer B, 7 Daniel,
    // 8 totals B, 9 trailer.
    const std::vector<TCaso> casos{
        {"linha curta", [](QStringList& l) { l[4].chop(1); }, 385, true},
        {"sem cabeçalho", [](QStringList& l) { l.removeFirst(); }, 401, true},
        {"só cabeçalho e trailer", [](QStringList& l) { l = QStringList{l.first(), l.last()}; }, 401, true},
        {"tipo desconhecido", colocar(5, 1, "7"), 113, true},
        {"cabeçalho repetido", [](QStringList& l) { l.insert(6, l.first()); }, 135, true},
        {"trailer antes do fim", [](QStringList& l) { l.insert(6, l.last()); }, 135, true},
        {"conta após totais", [](QStringList& l) { l.move(4, 5); }, 135, true},
        {"tipo remessa", colocar(0, 2, "X"), 11, true},
        {"data de gravação", colocar(0, 54, "32132005"), 212, true},
        {"filler do cabeçalho", colocar(0, 130, "X"), 9, true},
        {"outro responsável", colocar(0, 10, "33444555000181"), 487, true},
        {"data contábil com situação", colocar(1, 87, "01"), 347, true},
        {"data contábil antiga", colocar(1, 64, "01011966"), 370, true},
        {"inscrição da empresa", colocar(1, 73, "33444555000182"), 21, false},
        {"saldo não numérico", colocar(2, 75, "00000001000X6"), 11, true},
        {"PIS não numérico", colocar(2, 105, "1000000001A"), 11, true},
        {"nome em conta não localizada", colocar(4, 27, "CARLA"), 9, true},
        {"conta de outra empresa", colocar(7, 91, "33444555000181"), 349, false},
        {"quantidade da empresa", colocar(5, 16, "0000004"), 357, true},
        {"total da empresa", colocar(5, 23, "0000000000000001"), 358, true},
        {"quantidade de empresas", colocar(9, 2, "0000003"), 295, true},
        {"quantidade de contas", colocar(9, 9, "0000005"), 343, true},
        {"quantidade de totais", colocar(9, 16, "0000001"), 344, true},
        {"total do arquivo", colocar(9, 23, "0000000000000001"), 330, true},
        {"sequencial", colocar(3, 155, "00000X"), 11, true},
        {"vínculo não cadastrado", colocar(2, 67, "02032001"), 289, true},
        {"número em conta não localizada", colocar(4, 16, "00000000001"), 282, true},
        {"saldo com situação", colocar(2, 118, "01"), 379, true},
        {"situação da conta", colocar(2, 118, "04"), 216, false},
        {"situação do PIS", colocar(2, 116, "05"), 285, true},
        {"mês da competência", colocar(2, 124, "13"), 34, true},
    };
    // A single snapshot is taken for all cases. Each case must leave the tables equal to it, so no
    // case may store anything.
    const auto antes = Retrato();
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case starts from an unchanged copy of the answer, so exactly one fault is present.
        QStringList arquivo = linhas;
        caso.mudar(arquivo);
        // No tree is passed here, since nothing is expected to be stored.
        TArqCargaSaldo saldo(&f.Banco());
        EXPECT_FALSE(saldo.Carregar(Bytes(arquivo)));
        // Every refused file gives "0402"; the fault itself appears only in the recorded
        // inconsistency codes.
        EXPECT_EQ(saldo.MensagemResultado(), "0402");
        const std::vector<int> codigos = Inconsistencias();
        EXPECT_NE(std::find(codigos.begin(), codigos.end(), caso.codigo), codigos.end())
            << testing::PrintToString(codigos);
        if (caso.sozinho) {
            EXPECT_EQ(codigos.size(), 1u) << testing::PrintToString(codigos);
        }
        EXPECT_EQ(Retrato(), antes);
    }
}

// A cancel while storing rolls everything back; a file that cannot be read is 0151.
TEST_F(TArqCargaSaldoTest, CancelWhileStoringAndAMissingFileLeaveTheDatabaseAsItWas) {
    const auto antes = Retrato();
    // Raises the cancel flag when the load marks step 3, which this test describes as the storing
    // step.
    TCancelaNaEtapa cancelar(3);
    TArqCargaSaldo saldo(&f.Banco());
    saldo.DefinirProgresso(&cancelar);
    EXPECT_FALSE(saldo.Carregar(Bytes(linhas)));
    // The load reports the cancel, and the snapshot shows that everything stored before it was
    // rolled back.
    EXPECT_TRUE(saldo.Cancelado());
    EXPECT_EQ(Retrato(), antes);

    TArqCargaSaldo ausente(&f.Banco());
    // The path points into a folder that does not exist. The load records 151 as its only
    // inconsistency and changes no table.
    EXPECT_FALSE(ausente.CarregarArquivo(m_Pasta.filePath(QStringLiteral("nada/Teste_Saldo.txt"))));
    EXPECT_EQ(Inconsistencias(), std::vector<int>{151});
    EXPECT_EQ(Retrato(), antes);
}

// The held-back account of a bond already sent replaces its accounts only once the user confirms
// it: the bond loses its computed amounts, takes the bank's balance and is back in state 0.
TEST_F(TArqCargaSaldoTest, HeldBackAccountIsStoredOnlyForTheConfirmedBond) {
    // Loading the answer holds back Daniel's account, because his bond is in state 2.
    TArqCargaSaldo saldo(&f.Banco());
    ASSERT_TRUE(saldo.Carregar(Bytes(linhas)));
    ASSERT_EQ(saldo.ContasRetidas().size(), 1u);
    // Gives Daniel's bond a computed deposit amount, so the check below can see confirmation clear
    // it.
    f.Banco().Execute("UPDATE SFGTBG06_INFORMACAO_RESCISAO SET VR_DEPOSITO_RESCISAO = 98.76 WHERE NU_PIS = ?",
                      {kDaniel});

    TConferenciaSaldo conferencia(f.Banco());
    const auto antes = Retrato();
    // Confirming with no bond chosen fails with 0230 and leaves all four tables as they were.
    EXPECT_FALSE(conferencia.Confirmar(saldo.ContasRetidas(), {}));
    EXPECT_EQ(conferencia.CodigoErro(), "0230");
    EXPECT_EQ(Retrato(), antes);

    // Daniel's bond key: type 1, employer B, his PIS, category 1 and the fixture's admission date.
    const TChaveVinculo daniel{1, kEmpresaB, kDaniel, 1, TDataHora::DeData(F::kAdmissao)};
    ASSERT_TRUE(conferencia.Confirmar(saldo.ContasRetidas(), {daniel})) << conferencia.CodigoErro().toStdString();
    EXPECT_EQ(conferencia.ContasGravadas(), 1);
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG10_CONTA_EMPREGADO_FGTS WHERE NU_PIS = ?", {kDaniel}), 1);
    // After confirmation Daniel takes the bank's balance of 1000.40 instead of the earlier 1000.
    EXPECT_DOUBLE_EQ(Saldo(kDaniel), 1000.40);
    // Contar returns the first column of the first row, so this checks the bond's state value (0),
    // not a row count.
    EXPECT_EQ(f.Contar("SELECT IC_ESTADO_MOVIMENTO FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE NU_PIS = ?", {kDaniel}), 0);
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG06_INFORMACAO_RESCISAO WHERE NU_PIS = ? AND "
                       "VR_DEPOSITO_RESCISAO IS NULL",
                       {kDaniel}),
              1);
}

} // namespace
