/*
 * Tests TArqFolha's payroll file import against a test database owned by the fixture. The fixture
 * seeds the working days and a prorata row. Each test writes a file built from TGeradorFolhaTeste
 * records, or copies one from the data folder, and imports it with a newly built tree. It then
 * reads the SFGTBG18 rows of file 1 and the register tables as trimmed text and compares them. The
 * cases cover a valid import, reimports, structure and field faults, another connection holding
 * the movement lock, a failing write, cancelling, and running as a task on a worker thread. Every
 * failed import is expected to leave the register tables as they were.
 */
#include "TArqFolha.h"

#include "TArvore.h"
#include "TBancoTeste.h"
#include "TEscopoTransacao.h"
#include "TExecutorTarefa.h"
#include "TGeradorFolhaTeste.h"
#include "TTarefaArquivo.h"
#include "TTravaMovimento.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace G = TGeradorFolhaTeste;
using L = TLayoutFolha;
using Registros = std::vector<TRegistroFolhaTeste>;

// Two PIS numbers from the generator, used as the worker keys of Valido and of every case that
// adds or moves a worker.
const QString kPIS1 = G::PISValido(1234567891);
const QString kPIS2 = G::PISValido(1987654321);

// A recorded inconsistency: message, record type, line, content (trimmed).
struct TLinhaInconsistencia {
    int mensagem;
    QString registro;
    int linha;
    QString conteudo;
    // Defaulted equality lets whole vectors of rows be compared in EXPECT_EQ and searched with
    // std::find.
    bool operator==(const TLinhaInconsistencia&) const = default;
};

// gtest finds this through argument-dependent lookup, so a failure prints a row as message,
// record, line and quoted content.
void PrintTo(const TLinhaInconsistencia& i, std::ostream* os) {
    *os << i.mensagem << " " << i.registro.toStdString() << " " << i.linha << " '" << i.conteudo.toStdString()
        << "'";
}

// The responsible party, one company and two workers, the first with a "43" of two pairs and
// the second with a "44" of one pair.
Registros Valido() {
    // The cases rely on these record indices: 0 header, 1 company, 2 first worker, 3 its "43", 4
    // second worker, 5 its "44", 6 trailer. A record's line number is its index plus one.
    return {G::Cabecalho(),
            G::Empresa(),
            G::Trabalhador(kPIS1),
            G::Complemento(QStringLiteral("43"), kPIS1, {{202601, 100000}, {202602, 120000}}),
            G::Trabalhador(kPIS2, G::kEmpresa, QStringLiteral("JOSE PEREIRA")),
            G::Complemento(QStringLiteral("44"), kPIS2, {{202512, 90000}}),
            G::Trailer()};
}

class TArqFolhaTest : public ::testing::Test {
public:
    TArqFolhaTest() {
        // Every Monday-to-Friday date from January to May 2026 becomes a working day, so a
        // Saturday such as 2026-03-14 is not one. The prorata row is dated 2026-03-01 and
        // 2026-03-12, and 2026-03-12 is the payment date the valid header leads to.
        for (QDate dia(2026, 1, 1); dia <= QDate(2026, 5, 31); dia = dia.addDays(1))
            if (dia.dayOfWeek() <= 5)
                Banco().Execute("INSERT INTO SFGTBT15_DIA_UTIL (DT_UTIL) VALUES (?)", {TValor::Data(dia)});
        Banco().Execute("INSERT INTO SFGTBT18_INDICE_PRORATA (DT_EDITAL_PRORATA, DT_RECOLHIMENTO_PRORATA, "
                        "IN_ATRASO_2_MESES, IN_ATRASO_1_MES, IN_ATRASO_MES) VALUES (?, ?, 0.1, 0.09, 0.085)",
                        {TValor::Data(QDate(2026, 3, 1)), TValor::Data(QDate(2026, 3, 12))});
    }

    TIbxUtils& Banco() { return m_Teste.Banco(); }
    // Another desk on the same database.
    std::unique_ptr<TIbxUtils> OutraEstacao() { return m_Teste.NovaConexao(); }
    // A fixed path in the test's own folder that every write and import uses, so each new file
    // replaces the previous one.
    QString Caminho() const { return QDir(m_Teste.Pasta()).filePath(QStringLiteral("ZORV.re")); }

    bool Importar(const QStringList& linhas, TProgressoTarefa* progresso = nullptr) {
        G::Gravar(Caminho(), linhas);
        return ImportarArquivo(progresso);
    }
    // Builds a new tree from the database before each import and passes the progress object
    // through; it is null unless a test supplies one.
    bool ImportarArquivo(TProgressoTarefa* progresso = nullptr) {
        TArvore arvore(&Banco());
        arvore.Construir();
        TArqFolha folha(&Banco(), &arvore);
        folha.DefinirNomeArquivo(Caminho());
        folha.DefinirProgresso(progresso);
        return folha.Importar();
    }

    // The condition is pasted into the SQL text, while its values are bound from parametros; an
    // empty condition counts the whole table.
    int Contar(const QString& tabela, const QString& condicao = QString(),
               const TParametros& parametros = {}) {
        const QString filtro = condicao.isEmpty() ? QString() : " WHERE " + condicao;
        return Banco().Query("SELECT COUNT(*) FROM " + tabela + filtro, parametros)->Valor(0).AsInteger();
    }

    // Reads only file number 1, in the order the rows were recorded. The exact comparisons in the
    // case loops expect each import to leave only its own rows there.
    std::vector<TLinhaInconsistencia> Inconsistencias() {
        std::vector<TLinhaInconsistencia> linhas;
        auto r =
            Banco().Query("SELECT NU_MENSAGEM, CO_REGISTRO, NU_LINHA_ERRO, DE_CONTEUDO_CAMPO FROM "
                          "SFGTBG18_INCONSISTENCIA_ARQUIVO WHERE NU_ARQUIVO = 1 ORDER BY NU_INCONSISTENCIA");
        // QString::trimmed also strips TAB and no-break space, so a content that ends with one of
        // them is shown without it.
        for (r->Primeiro(); !r->Fim(); r->Proximo())
            linhas.push_back({r->Valor(0).AsInteger(), r->Valor(1).AsString().trimmed(),
                              r->Valor(2).AsInteger(), r->Valor(3).AsString().trimmed()});
        return linhas;
    }

    // Every row of the register tables the import writes, as text: what "untouched" compares.
    QStringList Cadastro() {
        // Rows are ordered within each table and a "--" line closes each table, so any row that
        // changes, moves or disappears changes the list.
        QStringList linhas;
        for (const char* sql :
             {"SELECT NU_INSCRICAO, NO_RAZAO_SOCIAL, IC_ESTADO_EMPRESA FROM SFGTBG02_EMPRESA ORDER BY 1",
              "SELECT NU_PIS, NO_EMPREGADO FROM SFGTBG03_EMPREGADO ORDER BY 1",
              "SELECT NU_PIS, IC_ESTADO_MOVIMENTO, CO_MOVIMENTACAO FROM SFGTBG04_VINCULO_EMPREGATICIO ORDER "
              "BY 1",
              "SELECT NU_PIS, VR_REMUNERACAO_ANTERIOR_RSCSO, VR_DEPOSITO_CMPLO_SALDO FROM "
              "SFGTBG06_INFORMACAO_RESCISAO ORDER BY 1",
              "SELECT NU_PIS, NU_COMPLEMENTO, AA_COMPETENCIA, MM_COMPETENCIA, VR_REMUNERACAO, VR_DEPOSITO "
              "FROM "
              "SFGTBG07_COMPLEMENTO_SALDO ORDER BY 1, 2, 3, 4",
              "SELECT NU_INSCRICAO, DT_PAGAMENTO FROM SFGTBG01_ABERTURA_RECOLHIMENTO"}) {
            auto r = Banco().Query(QString::fromLatin1(sql));
            for (r->Primeiro(); !r->Fim(); r->Proximo()) {
                QStringList celulas;
                for (int c = 0; c < static_cast<int>(r->Colunas().size()); ++c)
                    celulas << r->Valor(c).AsString().trimmed();
                linhas << celulas.join(QLatin1Char('|'));
            }
            linhas << QStringLiteral("--");
        }
        return linhas;
    }

private:
    TBancoTeste m_Teste;
};

TEST_F(TArqFolhaTest, ArquivoValidoGravaExatamenteOsRegistrosDoArquivo) {
    ASSERT_TRUE(Importar(G::Linhas(Valido()))) << ::testing::PrintToString(Inconsistencias());
    EXPECT_TRUE(Inconsistencias().empty());
    const QStringList esperado = {
        QString::number(G::kResponsavel) + "|RESPONSAVEL LTDA|R",
        QString::number(G::kEmpresa) + "|EMPRESA A LTDA|E",
        "--",
        kPIS1 + "|MARIA DA SILVA",
        kPIS2 + "|JOSE PEREIRA",
        "--",
    };
    const QStringList cadastro = Cadastro();
    // The first six lines cover the company and worker tables. The responsible party is stored as
    // a company marked R, next to the employer marked E.
    EXPECT_EQ(cadastro.mid(0, 6), esperado);
    EXPECT_EQ(Contar("SFGTBG04_VINCULO_EMPREGATICIO"), 2);
    EXPECT_EQ(Contar("SFGTBG06_INFORMACAO_RESCISAO"), 2);
    auto c = Banco().Query("SELECT NU_COMPLEMENTO, AA_COMPETENCIA, MM_COMPETENCIA, VR_REMUNERACAO FROM "
                           "SFGTBG07_COMPLEMENTO_SALDO ORDER BY NU_PIS, NU_COMPLEMENTO, AA_COMPETENCIA, "
                           "MM_COMPETENCIA");
    QStringList complementos;
    for (c->Primeiro(); !c->Fim(); c->Proximo())
        complementos << QStringLiteral("%1 %2/%3 %4")
                            .arg(c->Valor(0).AsInteger())
                            .arg(c->Valor(1).AsInteger())
                            .arg(c->Valor(2).AsInteger())
                            .arg(c->Valor(3).AsFloat(), 0, 'f', 2);
    QStringList esperados = {"1 2026/1 1000.00", "1 2026/2 1200.00", "2 2025/12 900.00"};
    // The query orders by PIS first, so which worker's complements come first depends on the two
    // generated PIS values.
    if (kPIS2 < kPIS1)
        esperados = {"2 2025/12 900.00", "1 2026/1 1000.00", "1 2026/2 1200.00"};
    EXPECT_EQ(complementos, esperados);
    auto r = Banco().Query("SELECT VR_REMUNERACAO_ANTERIOR_RSCSO, VR_REMUNERACAO_RESCISAO, "
                           "IC_ORIGEM_SALDO_RESCISORIO FROM SFGTBG06_INFORMACAO_RESCISAO WHERE NU_PIS = ?",
                           {kPIS1.toLongLong()});
    // Worker 1's termination amounts, 1500.00 and 500.00, are the generator's defaults, and its
    // balance origin is N.
    EXPECT_DOUBLE_EQ(r->Valor(0).AsFloat(), 1500.00);
    EXPECT_DOUBLE_EQ(r->Valor(1).AsFloat(), 500.00);
    EXPECT_EQ(r->Valor(2).AsString().trimmed(), "N");
    auto abertura = Banco().Query("SELECT DT_PAGAMENTO FROM SFGTBG01_ABERTURA_RECOLHIMENTO");
    EXPECT_EQ(abertura->Valor(0).AsDate(), QDate(2026, 3, 12));
}

TEST_F(TArqFolhaTest, LinhasTerminadasEmLFEBrancasNoFimSaoAceitas) {
    // Ends each line with a bare LF and adds an empty and a blank line after the trailer; both
    // bonds must still be written.
    QStringList linhas = G::Linhas(Valido());
    linhas << QString() << QStringLiteral("   ");
    G::Gravar(Caminho(), linhas, QStringLiteral("\n"));
    ASSERT_TRUE(ImportarArquivo()) << ::testing::PrintToString(Inconsistencias());
    EXPECT_EQ(Contar("SFGTBG04_VINCULO_EMPREGATICIO"), 2);
}

TEST_F(TArqFolhaTest, ReimportarAtualizaOsMesmosRegistrosESubstituiOsComplementos) {
    ASSERT_TRUE(Importar(G::Linhas(Valido())));
    // The second file renames worker 1 and gives its "43" one pair instead of two. Afterwards
    // worker 1 has a single complement row, so the old pairs were replaced rather than added to,
    // and the other row counts stay the same.
    Registros segundo = Valido();
    segundo[2].Definir(L::Trabalhador::Nome, QStringLiteral("MARIA DA SILVA SANTOS"));
    segundo[3] = G::Complemento(QStringLiteral("43"), kPIS1, {{202603, 80000}});
    ASSERT_TRUE(Importar(G::Linhas(segundo))) << ::testing::PrintToString(Inconsistencias());
    EXPECT_EQ(Contar("SFGTBG02_EMPRESA"), 2);
    EXPECT_EQ(Contar("SFGTBG03_EMPREGADO"), 2);
    EXPECT_EQ(Contar("SFGTBG04_VINCULO_EMPREGATICIO"), 2);
    EXPECT_EQ(Contar("SFGTBG06_INFORMACAO_RESCISAO"), 2);
    EXPECT_EQ(Contar("SFGTBG07_COMPLEMENTO_SALDO", "NU_PIS = ?", {kPIS1.toLongLong()}), 1);
    auto nome =
        Banco().Query("SELECT NO_EMPREGADO FROM SFGTBG03_EMPREGADO WHERE NU_PIS = ?", {kPIS1.toLongLong()});
    EXPECT_EQ(nome->Valor(0).AsString().trimmed(), "MARIA DA SILVA SANTOS");
    // Importing the same file again changes nothing.
    const QStringList antes = Cadastro();
    ASSERT_TRUE(Importar(G::Linhas(segundo)));
    EXPECT_EQ(Cadastro(), antes);
}

// Two desks on one database (also run against a server): while another desk's closing holds the
// open collection, an import is refused at once with its own message and writes nothing.
TEST_F(TArqFolhaTest, ImportWhileAnotherDeskClosesIsRefusedAndWritesNothing) {
    // Imports first, so the register has rows that the refused import could change.
    ASSERT_TRUE(Importar(G::Linhas(Valido())));
    Registros segundo = Valido();
    segundo[2].Definir(L::Trabalhador::Nome, QStringLiteral("MARIA DA SILVA SANTOS"));
    const QStringList antes = Cadastro();
    auto outra = OutraEstacao();
    {
        TEscopoTransacao fechamento(*outra);
        ASSERT_EQ(TTravaMovimento::Travar(*outra), TTravaMovimento::TSituacao::Obtida);
        EXPECT_FALSE(Importar(G::Linhas(segundo)));
        EXPECT_EQ(Inconsistencias(), (std::vector<TLinhaInconsistencia>{{500, "00", 1, ""}}));
        fechamento.Desfazer();
    }
    EXPECT_EQ(Cadastro(), antes);
    ASSERT_TRUE(Importar(G::Linhas(segundo))) << ::testing::PrintToString(Inconsistencias());
}

// One fault of each check family: the inconsistency it gives, and nothing written.
struct TFalha {
    const char* nome;
    std::function<void(Registros&)> alterar;
    TLinhaInconsistencia esperada;
};

TEST_F(TArqFolhaTest, CadaFalhaRegistraSuaInconsistenciaENaoGravaNada) {
    const std::vector<TFalha> casos = {
        {"tipo de registro",
         [](Registros& r) { r[3] = TRegistroFolhaTeste(QStringLiteral("47")); },
         {113, "47", 4, "47"}},
        {"sequencia",
         [](Registros& r) { r.insert(r.end() - 1, G::Empresa(G::kEmpresa2)); },
         {135, "90", 8, "90"}},
        {"sem trailer",
         [](Registros& r) { r.pop_back(); },
         {385, "44", 6, "Registro 44 na linha 6; esperado o registro 90"}},
        {"tipo desconhecido no lugar do primeiro trabalhador",
         [](Registros& r) { r[2] = TRegistroFolhaTeste(QStringLiteral("99")); },
         {113, "99", 3, "99"}},
        {"empresa no lugar do trabalhador",
         [](Registros& r) { r.insert(r.begin() + 2, G::Empresa(G::kEmpresa2)); },
         {385, "10", 3, "Registro 10 na linha 3; esperado o registro 40"}},
        {"tipo de inscricao",
         [](Registros& r) { r[1].Definir(L::Empresa::TipoInscricao, 3); },
         {129, "10", 2, "Tipo de Inscrição: 3"}},
        {"PIS nao numerico",
         [](Registros& r) { r[2].Bruto(L::ChaveTrabalhador::PIS, "1234567890X"); },
         {11, "40", 3, "PIS/PASEP: 1234567890X"}},
        {"CNPJ",
         [](Registros& r) { r[0].Definir(L::Cabecalho::Inscricao, QStringLiteral("11222333000182")); },
         {21, "00", 1, "Inscrição: 11222333000182"}},
        {"empresa repetida",
         [](Registros& r) {
             r.insert(r.end() - 1, G::Empresa());
             r.insert(r.end() - 1, G::Trabalhador(kPIS1));
         },
         {386, "10", 7, QString::number(1) + QString::number(G::kEmpresa)}},
        {"trabalhador repetido",
         [](Registros& r) { r.insert(r.begin() + 4, G::Trabalhador(kPIS1)); },
         {359, "40", 5, kPIS1}},
        {"tipo de remessa",
         [](Registros& r) { r[0].Definir(L::Cabecalho::TipoRemessa, 1); },
         {131, "00", 1, "Tipo Remessa: 1"}},
        {"pagamento fora da janela",
         [](Registros& r) { r[0].Definir(L::Cabecalho::DataPagamento, QStringLiteral("10042026")); },
         {201, "00", 1, "10/03/2026 à 09/04/2026"}},
        {"pagamento em dia sem expediente",
         [](Registros& r) { r[0].Definir(L::Cabecalho::DataPagamento, QStringLiteral("14032026")); },
         {397, "00", 1, "14032026"}},
        {"CEP nao numerico",
         [](Registros& r) { r[1].Bruto(L::Empresa::CEP, QStringLiteral("7004001A")); },
         {11, "10", 2, "CEP: 7004001A"}},
        {"sexo", [](Registros& r) { r[2].Definir(L::Trabalhador::Sexo, 3); }, {122, "40", 3, "Sexo: 3"}},
        {"complemento vazio",
         [](Registros& r) { r[3] = G::Complemento(QStringLiteral("43"), kPIS1, {}); },
         {360, "43", 4, "43"}},
        {"lacuna entre pares",
         [](Registros& r) {
             r[5] = G::Complemento(QStringLiteral("44"), kPIS2, {{0, 0}, {202512, 90000}});
         },
         {361, "44", 6, "202512000000000090000"}},
        {"competencia repetida",
         [](Registros& r) {
             r.insert(r.begin() + 4, G::Complemento(QStringLiteral("43"), kPIS1, {{202601, 50000}}));
         },
         {292, "43", 5, "202601"}},
        {"complemento de vinculo com dissidio",
         [](Registros& r) {
             r[2].Definir(L::Trabalhador::DataDissidio, QStringLiteral("01022026"));
             r[2].Definir(L::Trabalhador::ValorDissidio, 10000);
         },
         {277, "43", 4, "43"}},
        {"trailer",
         [](Registros& r) { r.back().Definir(L::Trailer::Noves, QString(50, '9') + "8"); },
         {10, "90", 7, QString(50, '9') + "8"}},
    };
    // Taken before any import. No case here writes register rows, so every case is compared with
    // this same state and nothing needs clearing between them.
    const QStringList vazio = Cadastro();
    for (const TFalha& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Registros registros = Valido();
        caso.alterar(registros);
        EXPECT_FALSE(Importar(G::Linhas(registros)));
        const auto inconsistencias = Inconsistencias();
        EXPECT_NE(std::find(inconsistencias.begin(), inconsistencias.end(), caso.esperada),
                  inconsistencias.end())
            << ::testing::PrintToString(inconsistencias);
        EXPECT_EQ(Cadastro(), vazio);
    }
}

// The file rules, each shown by a small file built from field values: the rows of
// SFGTBG18 it leaves, in the order they were recorded (none: the file is imported).
struct TRegraArquivo {
    const char* nome;
    std::function<void(Registros&)> alterar;
    std::vector<TLinhaInconsistencia> esperadas;
};

TEST_F(TArqFolhaTest, CadaRegraDoArquivoDeixaExatamenteSuasInconsistencias) {
    using T = L::Trabalhador;
    // Expected contents for the zero-filled alimony and termination fields used by the cases
    // below.
    const QString percentual = QStringLiteral("Valor Percentual da Pensão: 00000");
    const QString valorPensao = QStringLiteral("Valor da Pensão: ") + QString(15, '0');
    const QString semRemuneracao =
        QStringLiteral("Valor Remuneração do Mês da Rescisão: ") + QString(15, '0');
    const std::vector<TRegraArquivo> casos = {
        // Text rules: only 'a' to 'z' are upper-cased and only blanks trimmed, so a sharp s, a
        // no-break space and a TAB are refused where they stand.
        {"sharp s, no-break space and TAB in names and street",
         [](Registros& r) {
             r[1].Definir(L::Empresa::RazaoSocial, QString::fromUtf8("EMPRESA A\u00A0LTDA"));
             r[1].Definir(L::Empresa::Logradouro, QStringLiteral("AVENIDA CENTRAL\t200"));
             r[2].Definir(T::Nome, QString::fromUtf8("MARIA DA SILVA STRAßE"));
         },
         {{177, "10", 2, QString::fromUtf8("EMPRESA A\u00A0LTDA")},
          {96, "10", 2, "AVENIDA CENTRAL\t200"},
          {93, "40", 3, QString::fromUtf8("MARIA DA SILVA STRAßE")}}},
        {"TAB and no-break space at the end of a name",
         [](Registros& r) {
             // The trailing TAB and no-break space are refused, but the helper's trimmed() removes
             // them from the shown content, so the expected text ends without them.
             r[0].Definir(L::Cabecalho::Logradouro, QStringLiteral("RUA DAS FLORES 10\t"));
             r[4].Definir(T::Nome, QString::fromUtf8("JOSE PEREIRA\u00A0"));
         },
         {{96, "00", 1, "RUA DAS FLORES 10"}, {93, "40", 5, "JOSE PEREIRA"}}},
        // Sequence: a broken one is recorded at the record that follows the fault.
        {"trailer before the last line",
         [](Registros& r) { r.insert(r.begin() + 4, G::Trailer()); },
         {{135, "40", 6, "40"}}},
        {"second trailer", [](Registros& r) { r.push_back(G::Trailer()); }, {{135, "90", 8, "90"}}},
        {"second header",
         [](Registros& r) { r.insert(r.begin() + 4, G::Cabecalho()); },
         {{135, "00", 5, "00"}}},
        {"company not followed by a worker",
         [](Registros& r) { r.insert(r.end() - 1, G::Empresa(G::kEmpresa2)); },
         {{135, "90", 8, "90"}}},
        // The structure pass stops at its first failure.
        {"two unknown record types",
         [](Registros& r) {
             r[3] = TRegistroFolhaTeste(QStringLiteral("47"));
             r[5] = TRegistroFolhaTeste(QStringLiteral("48"));
         },
         {{113, "47", 4, "47"}}},
        {"unknown record type before a broken sequence",
         [](Registros& r) {
             r[3] = TRegistroFolhaTeste(QStringLiteral("47"));
             r.insert(r.end() - 1, G::Cabecalho());
         },
         {{113, "47", 4, "47"}}},
        // So do the order checks of the field pass.
        {"worker out of order and a repeated worker",
         [](Registros& r) {
             std::swap(r[2], r[4]);
             std::swap(r[3], r[5]);
             r[3] = G::Complemento(QStringLiteral("44"), kPIS2, {{202512, 90000}});
             r[5] = G::Complemento(QStringLiteral("43"), kPIS1, {{202601, 100000}});
             r.insert(r.end() - 1, G::Trabalhador(kPIS1));
         },
         {{232, "40", 5, kPIS1}}},
        // Alimony: the file's zero check and then the strict rule, each with its own code.
        {"percentage kind with a zero percentage",
         [](Registros& r) { r[2].Definir(T::TipoPensao, QStringLiteral("P")); },
         {{334, "40", 3, percentual}, {183, "40", 3, percentual}}},
        {"value kind with a zero value",
         [](Registros& r) { r[2].Definir(T::TipoPensao, QStringLiteral("V")); },
         {{335, "40", 3, valorPensao}, {210, "40", 3, valorPensao}}},
        // Termination data: the register's rules; an "I3" without amounts gives 0225.
        {"I3 without amounts",
         [](Registros& r) {
             // Worker 1 loses its "43" and is given movement I3, withdrawal code 04 and zero
             // termination amounts; exactly one row, 225, is expected.
             r.erase(r.begin() + 3);
             r[2].Definir(T::CodigoMovimentacao, QStringLiteral("I3"));
             r[2].Definir(T::CodigoSaque, QStringLiteral("04"));
             r[2].Definir(T::RemuneracaoAnterior, 0).Definir(T::RemuneracaoRescisao, 0);
         },
         {{225, "40", 3, semRemuneracao}}},
        // Whether a bond declares any amount is the closing's question, not the import's.
        {"bond whose only amounts are its complements",
         [](Registros& r) { r[2].Definir(T::RemuneracaoAnterior, 0).Definir(T::RemuneracaoRescisao, 0); },
         {}},
        // Payment date: outside the window and not a working day are two checks.
        {"Saturday before the window",
         [](Registros& r) { r[0].Definir(L::Cabecalho::DataPagamento, QStringLiteral("07032026")); },
         {{201, "00", 1, "10/03/2026 à 09/04/2026"}, {397, "00", 1, "07032026"}}},
        {"Saturday inside the window",
         [](Registros& r) { r[0].Definir(L::Cabecalho::DataPagamento, QStringLiteral("14032026")); },
         {{397, "00", 1, "14032026"}}},
        {"working day after the window",
         [](Registros& r) { r[0].Definir(L::Cabecalho::DataPagamento, QStringLiteral("10042026")); },
         {{201, "00", 1, "10/03/2026 à 09/04/2026"}}},
    };
    // Cases that expect no rows import successfully and write the register, so the tables are
    // cleared before each case. A failing case must leave them equal to vazio.
    const QStringList vazio = Cadastro();
    for (const TRegraArquivo& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Banco().Execute("DELETE FROM SFGTBG07_COMPLEMENTO_SALDO");
        Banco().Execute("DELETE FROM SFGTBG06_INFORMACAO_RESCISAO");
        Banco().Execute("DELETE FROM SFGTBG04_VINCULO_EMPREGATICIO");
        Banco().Execute("DELETE FROM SFGTBG03_EMPREGADO");
        Banco().Execute("DELETE FROM SFGTBG01_ABERTURA_RECOLHIMENTO");
        Banco().Execute("DELETE FROM SFGTBG02_EMPRESA");
        Registros registros = Valido();
        caso.alterar(registros);
        const bool importado = Importar(G::Linhas(registros));
        EXPECT_EQ(Inconsistencias(), caso.esperadas);
        EXPECT_EQ(importado, caso.esperadas.empty());
        if (!caso.esperadas.empty()) {
            EXPECT_EQ(Cadastro(), vazio);
        }
    }
}

// A sent bond (state 2) that comes back in a file is taken out of its collection before it is
// updated: its account rows go and its balance is computed again. A bond whose guide was
// processed (state 3) keeps them.
TEST_F(TArqFolhaTest, ReimportarVinculoEnviadoApagaAsContasEOSaldoDoBanco) {
    // The first import creates both bonds. The conta helper then adds an account row for a bond
    // and sets its termination balance with origin C, and the two bonds are put in states 2 and 3.
    ASSERT_TRUE(Importar(G::Linhas(Valido())));
    const auto conta = [&](const QString& pis, double saldo) {
        Banco().Execute(
            "INSERT INTO SFGTBG10_CONTA_EMPREGADO_FGTS (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
            "DT_ADMISSAO_VINCULO, NU_CATEGORIA, NU_SITUACAO_PIS, VR_SALDO_RESCISORIO) "
            "VALUES (1, ?, ?, ?, 1, 1, ?)",
            {G::kEmpresa, pis.toLongLong(), TValor::Data(QDate(2015, 3, 2)), saldo});
        Banco().Execute("UPDATE SFGTBG06_INFORMACAO_RESCISAO SET IC_ORIGEM_SALDO_RESCISORIO = 'C', "
                        "VR_SALDO_RESCISORIO = ? WHERE NU_PIS = ?",
                        {saldo, pis.toLongLong()});
    };
    conta(kPIS1, 1234.56);
    conta(kPIS2, 777.00);
    Banco().Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 2 WHERE NU_PIS = ?",
                    {kPIS1.toLongLong()});
    Banco().Execute("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 3 WHERE NU_PIS = ?",
                    {kPIS2.toLongLong()});

    // Reimports the same file. Bond 1, in state 2, is expected back at state 0 with origin N,
    // balance 0.00 and no account rows. Bond 2, in state 3, keeps origin C, 777.00 and one account
    // row.
    ASSERT_TRUE(Importar(G::Linhas(Valido()))) << ::testing::PrintToString(Inconsistencias());
    const auto bond = [&](const QString& pis) {
        auto r = Banco().Query(
            "SELECT V.IC_ESTADO_MOVIMENTO, R.IC_ORIGEM_SALDO_RESCISORIO, R.VR_SALDO_RESCISORIO, "
            "(SELECT COUNT(*) FROM SFGTBG10_CONTA_EMPREGADO_FGTS C WHERE C.NU_PIS = V.NU_PIS) "
            "FROM SFGTBG04_VINCULO_EMPREGATICIO V JOIN SFGTBG06_INFORMACAO_RESCISAO R ON R.NU_PIS = V.NU_PIS "
            "WHERE V.NU_PIS = ?",
            {pis.toLongLong()});
        return QStringLiteral("%1 %2 %3 %4")
            .arg(r->Valor(0).AsInteger())
            .arg(r->Valor(1).AsString().trimmed())
            .arg(r->Valor(2).AsFloat(), 0, 'f', 2)
            .arg(r->Valor(3).AsInteger());
    };
    EXPECT_EQ(bond(kPIS1), "0 N 0.00 0");
    // section(' ', 1) drops the state, so bond 2 is checked only for origin, balance and account
    // count.
    EXPECT_EQ(bond(kPIS2).section(' ', 1), "C 777.00 1");
}

// ---- Files typed field by field from the record tables (tests/payroll/data) -------------

// Every row of a query as "a|b|c", each value as text and trimmed.
QStringList LinhasConsulta(TIbxUtils& banco, const QString& sql) {
    // Uses the same text form as Cadastro's inner loop, for a single query and without the "--"
    // separator.
    QStringList linhas;
    auto r = banco.Query(sql);
    for (r->Primeiro(); !r->Fim(); r->Proximo()) {
        QStringList celulas;
        for (int c = 0; c < static_cast<int>(r->Colunas().size()); ++c)
            celulas << r->Valor(c).AsString().trimmed();
        linhas << celulas.join(QLatin1Char('|'));
    }
    return linhas;
}

class TFolhaTipadaTest : public TArqFolhaTest {
public:
    bool ImportarTipado(const char* nome) {
        // QFile::copy does not overwrite an existing file, so the previous one is removed first;
        // the source folder comes from ZORV_DADOS_FOLHA.
        QFile::remove(Caminho());
        EXPECT_TRUE(QFile::copy(QStringLiteral(ZORV_DADOS_FOLHA "/") + QString::fromLatin1(nome), Caminho()));
        return ImportarArquivo();
    }
};

// Two employers, three bonds and complements of the three kinds: every field lands in its
// column, read from the position its table gives.
TEST_F(TFolhaTipadaTest, DuasEmpresasGravamCadaCampoNaSuaColuna) {
    // The expected rows show how values read back as text: dates as dd/MM/yyyy, amounts without
    // trailing zeros, and empty cells where the file leaves a field blank. The row marked R is the
    // responsible party.
    ASSERT_TRUE(ImportarTipado("folha_duas_empresas.re")) << ::testing::PrintToString(Inconsistencias());
    EXPECT_EQ(
        LinhasConsulta(Banco(), "SELECT NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NO_RAZAO_SOCIAL, NO_CONTATO, "
                                "DE_LOGRADOURO, NO_BAIRRO, NU_CEP, NO_LOCALIDADE, SG_UF, NU_DDD, "
                                "NU_TELEFONE, CO_ENDERECO_VIRTUAL_CONTATO, IC_ESTADO_EMPRESA, NU_IBGE, "
                                "NU_SIMPLES, NU_INSS FROM SFGTBG02_EMPRESA ORDER BY NU_INSCRICAO"),
        (QStringList{
            "1|11222333000181|ESCRITORIO MODELO LTDA|JOAO SOUZA|SCS QUADRA 2 BLOCO C|ASA SUL|70302000|"
            "BRASILIA|DF|61|33224455|contato@modelo.com.br|R|||",
            "1|12345678000195|CONSTRUTORA ALFA LTDA||AVENIDA GOIAS 1000|SETOR CENTRAL|74005010|GOIANIA|GO|"
            "62|32125566||E|4120400|1|507",
            "1|12345679000130|COMERCIO BETA SA||RUA SETE 70|CENTRO|70040010|BRASILIA|DF|61|33335555||E|"
            "4711302|2|515",
        }));
    EXPECT_EQ(LinhasConsulta(Banco(), "SELECT DT_PAGAMENTO FROM SFGTBG01_ABERTURA_RECOLHIMENTO"),
              QStringList{"12/03/2026"});
    EXPECT_EQ(LinhasConsulta(Banco(), "SELECT NU_PIS, NO_EMPREGADO, NU_CTPS, NU_SERIE_CTPS, IC_SEXO, "
                                      "NU_GRAU_INSTRUCAO, DT_NASCIMENTO, NU_INSCRICAO_CPF FROM "
                                      "SFGTBG03_EMPREGADO ORDER BY NU_PIS"),
              (QStringList{
                  "11000000014|ANA CAROLINA SOUZA|12345|321|2|7|15/08/1990|",
                  "12000000020|BRUNO DIAS|7654321|12345|1|9|01/01/1985|52998224725",
                  "13000000037|CARLOS EDUARDO LIMA|98765|77|1|5|30/11/1975|",
              }));
    EXPECT_EQ(LinhasConsulta(Banco(), "SELECT NU_INSCRICAO, NU_PIS, NU_CATEGORIA, DT_ADMISSAO_VINCULO, "
                                      "CO_MOVIMENTACAO, CO_CBO, CO_SAQUE, DT_OPCAO, IC_AVISO_PREVIO, "
                                      "DT_INICIO_AVISO_PRVO, IC_REPOSICAO_VAGAS, QT_HORAS_TRBS_SMNA, "
                                      "DT_MOVIMENTACAO_VINCULO, NU_BANCO_CONTA, NU_AGENCIA_CONTA, "
                                      "NU_CONTA_BANCARIA, IC_ESTADO_MOVIMENTO FROM "
                                      "SFGTBG04_VINCULO_EMPREGATICIO ORDER BY NU_PIS"),
              (QStringList{
                  "12345678000195|11000000014|1|02/03/2015|I1|002253|01|02/03/2015|1|09/02/2026|N|44|"
                  "11/03/2026||||0",
                  "12345678000195|12000000020|1|10/01/2020|I1|002311|01|10/01/2020|2||S|40|05/03/2026|104|"
                  "1234|0000000012345|0",
                  "12345679000130|13000000037|1|01/06/2010|I2|000101|02|01/06/2010|3||N|36|02/03/2026||||0",
              }));
    EXPECT_EQ(LinhasConsulta(Banco(),
                             "SELECT NU_PIS, DT_DISSIDIO, VR_DISSIDIO, VR_REMUNERACAO_ANTERIOR_RSCSO, "
                             "VR_REMUNERACAO_RESCISAO, VR_AVISO_PREVIO, IC_TIPO_PNSO_ALMNA, "
                             "VR_PENSAO_ALMNA, IC_ORIGEM_SALDO_RESCISORIO, VR_SALDO_RESCISORIO FROM "
                             "SFGTBG06_INFORMACAO_RESCISAO ORDER BY NU_PIS"),
              (QStringList{
                  "11000000014||0|2345.67|812.34|0|N|0|N|0",
                  "12000000020|20/03/2026|150.25|0|0|3000|V|350.75|N|0",
                  "13000000037||0|4100|273.33|0|P|12.5|E|9876.54",
              }));
    EXPECT_EQ(LinhasConsulta(Banco(), "SELECT NU_PIS, NU_COMPLEMENTO, AA_COMPETENCIA, MM_COMPETENCIA, "
                                      "VR_REMUNERACAO FROM SFGTBG07_COMPLEMENTO_SALDO ORDER BY 1, 2, 3, 4"),
              (QStringList{
                  "11000000014|1|2026|1|1000",
                  "11000000014|1|2026|2|1100.5",
                  "13000000037|2|2025|12|500",
                  "13000000037|3|2025|11|250",
                  "13000000037|3|2025|12|260",
              }));
}

// A fault in each of several fields, typed at its table's position: the reader finds each one
// where it is, and none elsewhere.
TEST_F(TFolhaTipadaTest, CamposErradosDaoSuasInconsistenciasNasSuasLinhas) {
    EXPECT_FALSE(ImportarTipado("folha_campos_errados.re"));
    EXPECT_EQ(Inconsistencias(), (std::vector<TLinhaInconsistencia>{
                                     {131, "00", 1, "Tipo Remessa: 1"},
                                     {13, "10", 2, QString(35, '0') + "1"},
                                     {122, "40", 3, "Sexo: 3"},
                                     {9, "40", 3, "X"},
                                     {361, "43", 4, "202602000000000110050"},
                                     {10, "90", 6, QString(50, '9') + "8"},
                                 }));
}

// Windows-1252 bytes that are letters or spaces elsewhere but not in the A–Z rules: a no-break
// space in the corporate name, a TAB in the street, a sharp s in the worker's name.
TEST_F(TFolhaTipadaTest, BytesForaDasRegrasDeTextoSaoRecusados) {
    EXPECT_FALSE(ImportarTipado("folha_caracteres_recusados.re"));
    EXPECT_EQ(Inconsistencias(), (std::vector<TLinhaInconsistencia>{
                                     {177, "10", 2, QString::fromUtf8("CONSTRUTORA\u00A0ALFA LTDA")},
                                     {96, "10", 2, "AVENIDA GOIAS\t1000"},
                                     {93, "40", 3, QString::fromUtf8("ANA CAROLINA STRAßE")},
                                 }));
    // None of the companies in the file is written.
    EXPECT_EQ(Contar("SFGTBG02_EMPRESA"), 0);
}

TEST_F(TArqFolhaTest, FalhaDeCampoNaoAlteraOCadastroJaGravado) {
    ASSERT_TRUE(Importar(G::Linhas(Valido())));
    const QStringList antes = Cadastro();
    Registros registros = Valido();
    registros[2].Definir(L::Trabalhador::Nome, QStringLiteral("OUTRO NOME"));
    registros[4].Definir(L::Trabalhador::Sexo, 3);
    EXPECT_FALSE(Importar(G::Linhas(registros)));
    EXPECT_EQ(Inconsistencias(), (std::vector<TLinhaInconsistencia>{{122, "40", 5, "Sexo: 3"}}));
    // The row names the record's company and worker.
    auto contexto =
        Banco().Query("SELECT NO_RAZAO_SOCIAL, NO_EMPREGADO, CO_PIS_INCONSISTENCIA, "
                      "NU_INSCRICAO_EMPRESA FROM SFGTBG18_INCONSISTENCIA_ARQUIVO WHERE NU_ARQUIVO = 1");
    EXPECT_EQ(contexto->Valor(0).AsString().trimmed(), "EMPRESA A LTDA");
    EXPECT_EQ(contexto->Valor(1).AsString().trimmed(), "JOSE PEREIRA");
    EXPECT_EQ(contexto->Valor(2).AsInt64(), kPIS2.toLongLong());
    EXPECT_EQ(contexto->Valor(3).AsInt64(), G::kEmpresa);
    EXPECT_EQ(Cadastro(), antes);
}

TEST_F(TArqFolhaTest, LinhaDeOutroTamanhoRecusaOArquivo) {
    QStringList linhas = G::Linhas(Valido());
    // Dropping one character and setting the new last one to '*' keeps the line's final character
    // while making the line one character shorter, 359 characters.
    linhas[4].chop(1);
    linhas[4].back() = QLatin1Char('*');
    EXPECT_FALSE(Importar(linhas));
    EXPECT_EQ(Inconsistencias(),
              (std::vector<TLinhaInconsistencia>{{385, "40", 5, "Linha com 359 caracteres"}}));
    EXPECT_EQ(Contar("SFGTBG04_VINCULO_EMPREGATICIO"), 0);
}

TEST_F(TArqFolhaTest, ArquivoQueNaoEDeFolhaERecusado) {
    const QStringList vazio = Cadastro();
    // An empty file, repeated binary bytes, a semicolon table and a 100000-character line; each
    // must give 385 as its first row and write nothing.
    const std::vector<std::pair<const char*, QByteArray>> casos = {
        {"vazio", QByteArray()},
        {"binario", QByteArray("\x00\x01\x02*", 4).repeated(200)},
        {"outro leiaute", QByteArray("nome;valor\r\nA;1\r\nB;2\r\nC;3\r\n")},
        {"linha enorme", QByteArray(100000, 'x') + "*\r\n"},
    };
    for (const auto& [nome, bytes] : casos) {
        SCOPED_TRACE(nome);
        QFile arquivo(Caminho());
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        arquivo.write(bytes);
        arquivo.close();
        EXPECT_FALSE(ImportarArquivo());
        const auto inconsistencias = Inconsistencias();
        ASSERT_FALSE(inconsistencias.empty());
        EXPECT_EQ(inconsistencias.front().mensagem, 385);
        EXPECT_EQ(Cadastro(), vazio);
    }
}

TEST_F(TArqFolhaTest, ArquivoInexistenteOuQueNaoEArquivoComumRegistra0151ComOMotivo) {
    QFile::remove(Caminho());
    EXPECT_FALSE(ImportarArquivo());
    auto inconsistencias = Inconsistencias();
    ASSERT_EQ(inconsistencias.size(), 1u);
    EXPECT_EQ(inconsistencias.front().mensagem, 151);
    EXPECT_TRUE(inconsistencias.front().conteudo.startsWith("arquivo inexistente: "))
        << inconsistencias.front().conteudo.toStdString();
    // A FIFO under the file's name: refused at once, never waited on.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Caminho()).constData(), 0600), 0);
    EXPECT_FALSE(ImportarArquivo());
    inconsistencias = Inconsistencias();
    ASSERT_EQ(inconsistencias.size(), 1u);
    EXPECT_EQ(inconsistencias.front().mensagem, 151);
    EXPECT_TRUE(inconsistencias.front().conteudo.startsWith(QStringLiteral("não é um arquivo comum: ")))
        << inconsistencias.front().conteudo.toStdString();
}

TEST_F(TArqFolhaTest, FalhaNaGravacaoDesfazTudoERegistra0250NaLinhaQueFalhou) {
    const QStringList vazio = Cadastro();
    Banco().Execute("CREATE EXCEPTION E_FALHA_TESTE 'falha de gravacao'");
    Banco().Execute("CREATE TRIGGER T_FALHA_TESTE FOR SFGTBG07_COMPLEMENTO_SALDO BEFORE INSERT AS "
                    "BEGIN EXCEPTION E_FALHA_TESTE; END");
    EXPECT_FALSE(Importar(G::Linhas(Valido())));
    EXPECT_EQ(Inconsistencias(), (std::vector<TLinhaInconsistencia>{{250, "00", 4, ""}}));
    EXPECT_EQ(Cadastro(), vazio);
    EXPECT_FALSE(Banco().InTransaction());
}

// Cancels once the writing step has written a few lines.
class TCancelaNaGravacao : public TProgressoTarefa {
public:
    // Reports cancelled once more than four Avancar calls have come during stage 3, that is, from
    // the fifth call on; calls in other stages are not counted.
    bool Cancelado() const override { return m_Gravando && m_Linhas > 4; }
    void MarcarEtapa(int etapa) override { m_Gravando = etapa == 3; }
    void Avancar(bool) override { m_Linhas += m_Gravando ? 1 : 0; }

private:
    bool m_Gravando = false;
    int m_Linhas = 0;
};

TEST_F(TArqFolhaTest, CancelarDuranteAGravacaoDeixaOCadastroComoEstava) {
    ASSERT_TRUE(Importar(G::Linhas(Valido())));
    const QStringList antes = Cadastro();
    Registros registros = Valido();
    // Renames the company and worker 1, so a partly written import would show up in Cadastro.
    registros[1].Definir(L::Empresa::RazaoSocial, QStringLiteral("EMPRESA A RENOMEADA"));
    registros[2].Definir(L::Trabalhador::Nome, QStringLiteral("OUTRO NOME"));
    TCancelaNaGravacao cancela;
    EXPECT_FALSE(Importar(G::Linhas(registros), &cancela));
    EXPECT_EQ(Cadastro(), antes);
    EXPECT_FALSE(Banco().InTransaction());
}

TEST_F(TArqFolhaTest, TarefaDeImportacaoNaThreadDeTrabalhoRecarregaAArvore) {
    G::Gravar(Caminho(), G::Linhas(Valido()));
    // The test builds this tree but never loads it; the task receives it and is expected to fill
    // it.
    TArvore arvore(&Banco());
    TExecutorTarefa executor;
    std::vector<int> etapas;
    bool sucesso = false;
    QString mensagem;
    // Direct connections run the handlers on the emitting thread, and the locals are read only
    // after Aguardar returns.
    QObject::connect(
        &executor, &TExecutorTarefa::EtapaMarcada, &executor, [&](int etapa) { etapas.push_back(etapa); },
        Qt::DirectConnection);
    QObject::connect(
        &executor, &TExecutorTarefa::Concluida, &executor,
        [&](bool ok, bool, const QString& numero) {
            sucesso = ok;
            mensagem = numero;
        },
        Qt::DirectConnection);
    ASSERT_TRUE(executor.Iniciar(
        std::make_unique<TTarefaArquivo>(TTarefaArquivo::ImportacaoFolha, Caminho(), &Banco(), &arvore)));
    executor.Aguardar();
    EXPECT_TRUE(sucesso);
    EXPECT_EQ(mensagem, "0074");
    EXPECT_EQ(etapas, (std::vector<int>{1, 5, 2, 6, 3, 7, 4, 8}));
    // The rebuilt tree holds the imported bonds.
    EXPECT_TRUE(arvore.LocalizarVinculo(1, G::kEmpresa, kPIS1.toLongLong()));
}

} // namespace
