/*
 * Checks the text of the listing reports built from the closing fixture's database: sent files,
 * companies, workers, confirmed register changes, guide resends and balance requests, and the
 * catalogue that picks a report by name and filters. Each test fills the tables in one of two
 * ways, through the rescission file the fixture generates or through the helpers below that insert
 * protocol, company and worker rows directly, and then compares Texto() line by line. In the
 * expected text the first character marks each line's kind: G a group, D a detail, T a total,
 * after the title lines and the column heading. SetUp runs first, and every expected line names
 * the companies and workers it registers.
 */
#include "TRelAlteracoesCadastrais.h"
#include "TRelArquivosEnviados.h"
#include "TRelEmpresas.h"
#include "TRelReenvioGuias.h"
#include "TRelSolicitacaoSaldo.h"
#include "TRelTrabalhadores.h"

#include "TCatalogoRelatorios.h"
#include "TFixturaFechamento.h"
#include "TImpressaoTexto.h"

#include <gtest/gtest.h>

namespace {

using F = TFixturaFechamento;

// Joins the report's lines with newlines so that a failed comparison prints the whole listing, not
// only the two lists.
std::string Texto(const TRelatorio& relatorio) {
    return relatorio.Texto().join('\n').toStdString();
}

// The register of the closing fixture: Ana and Bruno work for A, Carla for B; Davi has no bond.
class TListagensTest : public ::testing::Test {
protected:
    // Bruno's bond is registered before Ana's, so the name order in the listings comes from
    // sorting and not from insertion. DAVI goes straight into the worker table with no bond, which
    // makes him the only entry of the workers-without-bond group; his PIS 10000000004 is printed
    // masked as 100.00000.00-4.
    void SetUp() override {
        f.Empresa(F::kEmpresaA, QStringLiteral("EMPRESA A"));
        f.Empresa(F::kEmpresaB, QStringLiteral("EMPRESA B"));
        f.Vinculo(F::kEmpresaA, F::kBruno, QStringLiteral("BRUNO"));
        f.Vinculo(F::kEmpresaA, F::kAna, QStringLiteral("ANA"));
        f.Vinculo(F::kEmpresaB, F::kCarla, QStringLiteral("CARLA"));
        f.Banco().Execute(
            "INSERT INTO SFGTBG03_EMPREGADO (NU_PIS, NO_EMPREGADO, NU_CTPS) VALUES (10000000004, "
            "'DAVI', 0)");
    }
    // A protocol of a file kind sent at a moment.
    void Protocolo(const QString& codigo, const QDateTime& envio, int arquivo) {
        // NU_ARQUIVO carries the file kind. The tests use 6 for protocols the guide-resend listing
        // shows, 7 for those the balance-request listing shows, and 3 for one neither of them
        // shows. Every protocol is stored as valid ('S').
        f.Banco().Execute("INSERT INTO SFGTBG13_PROTOCOLO (NU_IDENTIFICADOR_ARQUIVO, CO_PROTOCOLO, "
                          "DT_ENVIO_PROTOCOLO, IC_ARQUIVO_VALIDO, NU_ARQUIVO) VALUES ('1', ?, ?, 'S', ?)",
                          {codigo, TValor::DataHora(envio), arquivo});
    }
    // A company row of a protocol; an empty name or bar code and an invalid date are left NULL.
    void EnvioEmpresa(const QString& codigo, const QDateTime& envio, int tipo, qint64 inscricao, int ordem,
                      const QString& nome = QString(), const QString& barras = QString(),
                      const QDate& recolhimento = QDate()) {
        // The code and send moment are the pair given to Protocolo for the protocol the row
        // belongs to. ordem fills NU_ENVIO_EMPRESA, which the guide-resend test shows is the order
        // its guides are listed in. A NULL name lets the balance-request listing print the
        // registered company name instead.
        f.Banco().Execute(
            "INSERT INTO SFGTBG15_ENVIO_EMPRESA (CO_PROTOCOLO, DT_ENVIO_PROTOCOLO, NU_TIPO_INSCRICAO_ENVIO, "
            "NU_INSCRICAO_ENVIO, NU_ENVIO_EMPRESA, NO_RAZAO_SOCIAL, CO_BARRAS_ENVIO_EMPRESA, "
            "DT_RECOLHIMENTO_ENVIO_EMPRESA) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {codigo, TValor::DataHora(envio), tipo, inscricao, ordem,
             nome.isEmpty() ? TValor::Nulo() : TValor(nome),
             barras.isEmpty() ? TValor::Nulo() : TValor(barras),
             recolhimento.isValid() ? TValor::Data(recolhimento) : TValor::Nulo()});
    }
    // A worker row of a protocol's company; an empty name is left NULL.
    void EnvioEmpregado(const QString& codigo, const QDateTime& envio, int tipo, qint64 inscricao, qint64 pis,
                        int categoria, const QDate& admissao, const QString& nome = QString()) {
        // NU_ENVIO_EMPRESA is fixed at 1, so the tests give order 1 to each company row they add
        // workers to. A NULL name makes the balance-request listing print the registered name
        // instead, as Ana's row shows.
        f.Banco().Execute(
            "INSERT INTO SFGTBG16_ENVIO_EMPREGADO (CO_PROTOCOLO, DT_ENVIO_PROTOCOLO, "
            "NU_TIPO_INSCRICAO_ENVIO, "
            "NU_INSCRICAO_ENVIO, NU_PIS_ENVIO, NU_CATEGORIA_ENVIO, DT_ADMISSAO_ENVIO, NU_ENVIO_EMPRESA, "
            "NO_EMPREGADO) VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?)",
            {codigo, TValor::DataHora(envio), tipo, inscricao, pis, categoria, TValor::Data(admissao),
             nome.isEmpty() ? TValor::Nulo() : TValor(nome)});
    }

    // A CEI inscription, used with inscription type 2. It has 11 digits and is printed with a
    // leading zero as 051234567890.
    static constexpr qint64 kCei = 51234567890LL;
    F f;
};

} // namespace

// Before the fixture generates its file the listing is empty; afterwards its single protocol
// groups both employers. Each worker line is 716,81, so company A's total is 2 × 716,81 =
// 1.433,62.
TEST_F(TListagensTest, ArquivosEnviadosPorProtocoloEEmpresaComTotais) {
    EXPECT_TRUE(TRelArquivosEnviados(f.Banco()).Montar().Vazio());
    ASSERT_TRUE(f.Arquivo(F::Configuracao())->Gerar());
    // Read back and trimmed, since the group line and the filters below are built from it.
    const QString protocolo =
        f.Banco().Query("SELECT CO_PROTOCOLO FROM SFGTBG13_PROTOCOLO")->Valor(0).AsString().trimmed();
    const QString grupo = "G DATA ENVIO: 01/06/2005     PROTOCOLO: " + protocolo;
    const QStringList esperado{
        "# RELAÇÃO DOS ARQUIVOS RESCISÓRIOS ENVIADOS ",
        "| TRABALHADOR | PIS/PASEP | ADMISSÃO | CAT | MOVIMENTAÇÃO | VALOR",
        grupo,
        "G EMPRESA: 33.444.555/0001-72 - EMPRESA A",
        "D ANA | 100.00000.00-1 | 01/03/2001 | 01 | 03/06/2005 - I1 | 716,81",
        "D BRUNO | 100.00000.00-2 | 01/03/2001 | 01 | 03/06/2005 - I1 | 716,81",
        "T TOTAL RECOLHIDO = 1.433,62",
        "G EMPRESA: 44.555.666/0001-33 - EMPRESA B",
        "D CARLA | 100.00000.00-3 | 01/03/2001 | 01 | 03/06/2005 - I1 | 716,81",
        "T TOTAL RECOLHIDO = 716,81",
    };
    EXPECT_EQ(TRelArquivosEnviados(f.Banco()).Montar().Texto(), esperado);
    // One company, the protocol written with its dots.
    const TRelatorio b =
        TRelArquivosEnviados(f.Banco()).Montar(protocolo.left(8) + "." + protocolo.mid(8), {F::kEmpresaB});
    EXPECT_EQ(b.Texto(),
              (QStringList{esperado[0], esperado[1], grupo, esperado[7], esperado[8], esperado[9]}));
    // A protocol that does not exist leaves the listing empty.
    EXPECT_TRUE(TRelArquivosEnviados(f.Banco()).Montar("999").Vazio());
}

// The header carries the responsible office and its contact line above the column heading.
TEST_F(TListagensTest, EmpresasComResponsavelNoCabecalho) {
    const QStringList esperado{
        "# RELATÓRIO PARA CONFERÊNCIA",
        "# RELAÇÃO DAS EMPRESAS CONSTANTES NA BASE",
        "# RESPONSÁVEL: 11.222.333/0001-81 - ESCRITORIO CONTABIL CENTRAL LTDA",
        "# CONTATO: JOAO DA SILVA   TELEFONE: 61 33224455   E-MAIL: contato@contabil.com.br",
        "| INSCRIÇÃO | RAZÃO SOCIAL | LOGRADOURO | BAIRRO | CIDADE | UF | CEP | TELEFONE | CNAE | FPAS | "
        "SIMPLES",
        "D 33.444.555/0001-72 | EMPRESA A | AVENIDA GOIAS 1000 | SETOR CENTRAL | GOIANIA | GO | 74.005-010 | "
        "62 "
        "32125566 | 4120400 | 507 | 1",
        "D 44.555.666/0001-33 | EMPRESA B | AVENIDA GOIAS 1000 | SETOR CENTRAL | GOIANIA | GO | 74.005-010 | "
        "62 "
        "32125566 | 4120400 | 507 | 1",
    };
    const TRelatorio relatorio = TRelEmpresas(f.Banco()).Montar();
    EXPECT_TRUE(relatorio.paisagem);
    EXPECT_EQ(relatorio.Texto(), esperado) << Texto(relatorio);
    // A CEI is written in 12 digits.
    EXPECT_EQ(TRelEmpresas::Inscricao(TValor(2), TValor(qint64(123456789))), "000123456789");
}

// Each worker line gives, in order: PIS, name, CTPS, birth, two-digit category, an empty
// service-taker column, admission, movement date and code, option date and notice. DAVI's line has
// only PIS and name, since he has no bond to take the rest from.
TEST_F(TListagensTest, TrabalhadoresPorEmpresaNaOrdemEscolhida) {
    const QString ana =
        "D 100.00000.00-1 | ANA | 1234567/00123 | 10/05/1980 | 01 |  | 01/03/2001 | 03/06/2005 - I1 | "
        "01/03/2001 | 1";
    const QString bruno =
        "D 100.00000.00-2 | BRUNO | 1234567/00123 | 10/05/1980 | 01 |  | 01/03/2001 | 03/06/2005 - I1 "
        "| 01/03/2001 | 1";
    const QString carla =
        "D 100.00000.00-3 | CARLA | 1234567/00123 | 10/05/1980 | 01 |  | 01/03/2001 | 03/06/2005 - I1 "
        "| 01/03/2001 | 1";
    const QStringList cabecalho{
        "# RELATÓRIO PARA CONFERÊNCIA", "# RELAÇÃO DOS TRABALHADORES CONSTANTES NA BASE",
        "| PIS/PASEP | NOME | CTPS | NASCIMENTO | CAT | TOMADOR | ADMISSÃO | MOVIMENTAÇÃO | OPÇÃO | AVISO"};
    const QStringList semVinculo{"G TRABALHADORES SEM VÍNCULO",
                                 "D 100.00000.00-4 | DAVI |  |  |  |  |  |  |  | "};
    // Ordered by name, each company's workers appear alphabetically, and the unbound worker closes
    // the listing.
    const TRelatorio porNome = TRelTrabalhadores(f.Banco()).Montar(TRelTrabalhadores::TOrdem::Nome);
    const QStringList empresas{"G EMPRESA: 33.444.555/0001-72 - EMPRESA A", ana, bruno,
                               "G EMPRESA: 44.555.666/0001-33 - EMPRESA B", carla};
    EXPECT_EQ(porNome.Texto(), cabecalho + empresas + semVinculo) << Texto(porNome);
    // Renaming Ana to ZULMIRA separates the two orders. linhas[0] is company A's group line and
    // linhas[1] its first worker, whose second column is the name. By PIS she stays first (ending
    // -1); by name BRUNO comes before ZULMIRA.
    f.Banco().Execute("UPDATE SFGTBG03_EMPREGADO SET NO_EMPREGADO = 'ZULMIRA' WHERE NU_PIS = ?", {F::kAna});
    const TRelatorio porPis = TRelTrabalhadores(f.Banco()).Montar(TRelTrabalhadores::TOrdem::PIS);
    EXPECT_EQ(porPis.linhas[1].textos[1], "ZULMIRA");
    EXPECT_EQ(TRelTrabalhadores(f.Banco()).Montar(TRelTrabalhadores::TOrdem::Nome).linhas[1].textos[1],
              "BRUNO");
}

// Only confirmed changes are listed, grouped by company and by worker name inside it: the name
// the bank sent, the registered name and the bank's account number in 11 digits.
TEST_F(TListagensTest, AlteracoesCadastraisConfirmadasPorEmpresa) {
    // Inserts one change of type 406 for a worker of a company. DE_CONTEUDO_ANTERIOR holds the
    // name the bank sent, IC_CONFIRMACAO holds the flag ('S' is listed, 'N' is not), and the last
    // column holds the account number.
    auto alteracao = [&](qint64 empresa, qint64 pis, const char* nomeBanco, const char* confirmacao,
                         qint64 conta) {
        f.Banco().Execute(
            "INSERT INTO SFGTBG05_ALTERACAO_CADASTRAL (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, NU_PIS, "
            "NU_CATEGORIA, DT_ADMISSAO_VINCULO, NU_TIPO_ALTERACAO, DE_CONTEUDO_ANTERIOR, "
            "IC_CONFIRMACAO, NU_EMPRESA_TAVRA_ALT_CADASTRAL, NU_EMPREGADO_TAVRA_ALT_CDSTL) "
            "VALUES (1, ?, ?, 1, ?, 406, ?, ?, 55, ?)",
            {empresa, pis, TValor::Data(F::kAdmissao), QString::fromUtf8(nomeBanco),
             QString::fromLatin1(confirmacao), conta});
    };
    // Nothing is listed before any change is stored.
    EXPECT_TRUE(TRelAlteracoesCadastrais(f.Banco()).Montar().Vazio());
    alteracao(F::kEmpresaB, F::kCarla, "CARLA DE SOUZA", "S", 98765);
    // The trailing space is dropped in the listing, but the double space inside is kept. An
    // 11-digit account is printed as it is, while 7 and 98765 are zero-padded to 00000000007 and
    // 00000098765.
    alteracao(F::kEmpresaA, F::kBruno, "BRUNO  COSTA ", "S", 12345678901);
    alteracao(F::kEmpresaA, F::kAna, "ANA MARIA", "S", 7);
    alteracao(F::kEmpresaA, F::kAna, "ANNA", "N", 8); // still to be confirmed: not listed
    // After the rename, the worker and current-content columns show ZULMIRA, while the previous
    // content keeps what the bank sent, and BRUNO now sorts before her inside company A. Company
    // B's change was inserted first but its group still comes after A's.
    f.Banco().Execute("UPDATE SFGTBG03_EMPREGADO SET NO_EMPREGADO = 'ZULMIRA' WHERE NU_PIS = ?", {F::kAna});
    const TRelatorio relatorio = TRelAlteracoesCadastrais(f.Banco()).Montar();
    EXPECT_EQ(relatorio.Texto(),
              (QStringList{"# RELATÓRIO DE ALTERAÇÕES CADASTRAIS DO TRABALHADOR",
                           "| TRABALHADOR | PIS/PASEP | CONTEÚDO ANTERIOR | CONTEÚDO ATUAL | CONTA",
                           "G EMPRESA: 33.444.555/0001-72 - EMPRESA A",
                           "D BRUNO | 100.00000.00-2 | BRUNO  COSTA | BRUNO | 12345678901",
                           "D ZULMIRA | 100.00000.00-1 | ANA MARIA | ZULMIRA | 00000000007",
                           "G EMPRESA: 44.555.666/0001-33 - EMPRESA B",
                           "D CARLA | 100.00000.00-3 | CARLA DE SOUZA | CARLA | 00000098765"}))
        << Texto(relatorio);
}

// No file has been generated, so the listings of sent files, guides and changes answer the message
// RE0086 instead of a document.
TEST_F(TListagensTest, CatalogoRecusaNomesEFiltrosDesconhecidosEAvisaListagemVazia) {
    const TCatalogoRelatorios catalogo(f.Banco(), f.Instalacao().Pasta(),
                                       QDateTime(QDate(2005, 6, 1), QTime(9, 0)));
    EXPECT_EQ(catalogo.Montar("enviados", {}).mensagem, "RE0086");
    EXPECT_EQ(catalogo.Montar("guias", {}).mensagem, "RE0086");
    EXPECT_EQ(catalogo.Montar("alteracoes", {}).mensagem, "RE0086");
    // Unknown report names, filters and orders come back as text in erro rather than as a message.
    EXPECT_TRUE(catalogo.Montar("nada", {}).erro.contains("Relatório desconhecido: nada"));
    EXPECT_TRUE(catalogo.Montar("empresas", {{"x", "1"}}).erro.contains("Filtro desconhecido: x"));
    EXPECT_TRUE(
        catalogo.Montar("trabalhadores", {{"ordem", "cor"}}).erro.contains("Ordem desconhecida: cor"));
    // The companies listing has data from SetUp, so it yields a one-page landscape document.
    const auto empresas = catalogo.Montar("empresas", {});
    ASSERT_NE(empresas.documento, nullptr);
    EXPECT_TRUE(empresas.documento->Paisagem());
    EXPECT_EQ(empresas.documento->Paginas(), 1);
}

// Each request opens its protocol's group; its guides follow in the order they were asked for
// (not by inscription), with the inscription type in words, a CEI in 12 digits and the typed
// line in its four blocks. Other kinds of protocol are not listed; the filters take one
// protocol (dots ignored) and inscriptions.
TEST_F(TListagensTest, ReenvioDeGuiasPorProtocoloNaOrdemDoPedido) {
    // A 32-character protocol is printed in four dot-separated blocks of 8; the 8-character one
    // below is printed as it is.
    const QString p1 = "12345678ABCDEFGH1234567800000001";
    const QDateTime envio1(QDate(2005, 6, 2), QTime(9, 15));
    const QString p2 = "98765432";
    const QDateTime envio2(QDate(2005, 6, 3), QTime(8, 0));
    // Each 48-digit line is printed in four blocks, each block of 12 split as 11 digits, a space
    // and the last digit: 858000000011 becomes 85800000001 1.
    const QString linhaB = "858000000011"
                           "234500010203"
                           "040506070809"
                           "101112131415";
    const QString linhaCei = "858100000025"
                             "000000000000"
                             "999999999991"
                             "123412341234";
    const QString linhaA = "858200000039"
                           "111111111111"
                           "222222222222"
                           "333333333333";
    // p2 is inserted first, yet the expected text lists p1 first, so insertion order does not
    // decide the groups. Inside p1, the CEI row (order 1) is inserted after company B's row (order
    // 2) but is listed before it.
    Protocolo(p2, envio2, 6);
    EnvioEmpresa(p2, envio2, 1, F::kEmpresaA, 1, QString(), linhaA, QDate(2005, 6, 15));
    Protocolo(p1, envio1, 6);
    EnvioEmpresa(p1, envio1, 1, F::kEmpresaB, 2, QString(), linhaB, QDate(2005, 6, 1));
    EnvioEmpresa(p1, envio1, 2, kCei, 1, QString(), linhaCei, QDate(2005, 6, 10));
    // A protocol of kind 3 and one of kind 7, both for company A. Neither appears in the guide
    // listing, and filtering on the kind-3 code gives an empty report.
    Protocolo("33333333", envio1, 3);
    EnvioEmpresa("33333333", envio1, 1, F::kEmpresaA, 1, "EMPRESA A", linhaA, QDate(2005, 6, 1));
    Protocolo("77777777", envio1, 7);
    EnvioEmpresa("77777777", envio1, 1, F::kEmpresaA, 1);

    const QString grupo1 = "G DATA ENVIO: 02/06/2005     PROTOCOLO: 12345678.ABCDEFGH.12345678.00000001";
    const QString b = "D CNPJ | 44.555.666/0001-33 | 01/06/2005 | "
                      "85800000001 1 23450001020 3 04050607080 9 10111213141 5";
    const QString cei = "D CEI | 051234567890 | 10/06/2005 | 85810000002 5 00000000000 0 99999999999 1 "
                        "12341234123 4";
    const QString grupo2 = "G DATA ENVIO: 03/06/2005     PROTOCOLO: 98765432";
    const QString a = "D CNPJ | 33.444.555/0001-72 | 15/06/2005 | "
                      "85820000003 9 11111111111 1 22222222222 2 33333333333 3";
    const QStringList cabecalho{"# RELATÓRIO PARA CONFERÊNCIA",
                                "| TIPO | INSCRIÇÃO | DATA DE PAGAMENTO | CÓDIGO DE BARRAS"};
    // The guide listing is portrait.
    const TRelatorio todos = TRelReenvioGuias(f.Banco()).Montar();
    EXPECT_FALSE(todos.paisagem);
    EXPECT_EQ(todos.Texto(), (cabecalho + QStringList{grupo1, cei, b, grupo2, a})) << Texto(todos);
    EXPECT_EQ(TRelReenvioGuias(f.Banco()).Montar("12345678.ABCDEFGH.12345678.00000001").Texto(),
              (cabecalho + QStringList{grupo1, cei, b}));
    // Filtering by inscription keeps both protocol groups but only their matching guides. Company
    // A's guides in the kind-3 and kind-7 protocols stay out.
    EXPECT_EQ(TRelReenvioGuias(f.Banco()).Montar(QString(), {kCei, F::kEmpresaA}).Texto(),
              (cabecalho + QStringList{grupo1, cei, grupo2, a}));
    EXPECT_TRUE(TRelReenvioGuias(f.Banco()).Montar("33333333").Vazio());

    // A line cut short fills the blocks as far as it goes.
    EXPECT_EQ(TRelReenvioGuias::MascaraCodigoBarras("858000000011234"), "85800000001 1 234");
    // An empty line gives an empty mask, with no blocks or spaces.
    EXPECT_EQ(TRelReenvioGuias::MascaraCodigoBarras(""), "");
}

// Each request opens "PROTOCOLO:", each company its group (CNPJ mask or a CEI in 12 digits)
// and the workers asked for follow by name, with PIS mask, admission and two-digit category.
// A name the request did not keep comes from the register; a company without workers keeps its
// group. Only balance requests are listed.
TEST_F(TListagensTest, SolicitacaoDeSaldoPorProtocoloEmpresaETrabalhador) {
    // Both protocols are 32 characters and are printed in dot-separated blocks of 8. As in the
    // guide test, the one inserted second is listed first.
    const QString p1 = "11112222333344445555666677778888";
    const QDateTime envio1(QDate(2005, 5, 20), QTime(14, 30));
    const QString p2 = "22223333444455556666777788889999";
    const QDateTime envio2(QDate(2005, 5, 21), QTime(8, 0));
    // Company B's request has no worker rows, yet its group is still printed under its protocol.
    Protocolo(p2, envio2, 7);
    EnvioEmpresa(p2, envio2, 1, F::kEmpresaB, 1, "EMPRESA B");
    Protocolo(p1, envio1, 7);
    // The CEI company is inserted before company A in p1, but the expected text lists A first;
    // both have order number 1.
    EnvioEmpresa(p1, envio1, 2, kCei, 1, "OBRA CENTRAL");
    // Category 7 is printed as 07.
    EnvioEmpregado(p1, envio1, 2, kCei, 10000000004, 7, QDate(2004, 2, 10), "DAVI");
    EnvioEmpresa(p1, envio1, 1, F::kEmpresaA, 1);
    // The name the request keeps, BRUNO SOUZA, is printed instead of the registered BRUNO. Ana's
    // row has no name, so her registered name ANA is used, and it sorts before his.
    EnvioEmpregado(p1, envio1, 1, F::kEmpresaA, F::kBruno, 1, F::kAdmissao, "BRUNO SOUZA");
    EnvioEmpregado(p1, envio1, 1, F::kEmpresaA, F::kAna, 1, F::kAdmissao);
    // A kind-6 protocol, which this listing ignores even when filtered on its own code.
    Protocolo("66666666", envio1, 6);
    EnvioEmpresa("66666666", envio1, 1, F::kEmpresaA, 1);

    const QStringList cabecalho{"# RELAÇÃO DOS ARQUIVOS DE SOLICITAÇÃO DE SALDO RESCISÓRIO ENVIADOS",
                                "| TRABALHADOR | PIS/PASEP | ADMISSÃO | CAT"};
    const QStringList primeiro{"G PROTOCOLO: 11112222.33334444.55556666.77778888",
                               "G EMPRESA: 33.444.555/0001-72 - EMPRESA A",
                               "D ANA | 100.00000.00-1 | 01/03/2001 | 01",
                               "D BRUNO SOUZA | 100.00000.00-2 | 01/03/2001 | 01",
                               "G EMPRESA: 051234567890 - OBRA CENTRAL",
                               "D DAVI | 100.00000.00-4 | 10/02/2004 | 07"};
    const QStringList segundo{"G PROTOCOLO: 22223333.44445555.66667777.88889999",
                              "G EMPRESA: 44.555.666/0001-33 - EMPRESA B"};
    const TRelatorio todos = TRelSolicitacaoSaldo(f.Banco()).Montar();
    EXPECT_EQ(todos.Texto(), (cabecalho + primeiro + segundo)) << Texto(todos);
    // Dots are ignored even in an unusual position, so this filter matches p2.
    EXPECT_EQ(TRelSolicitacaoSaldo(f.Banco()).Montar("2222333344445555.6666777788889999").Texto(),
              cabecalho + segundo);
    // Filtering on the CEI keeps p1's protocol line with only the CEI group and its worker.
    EXPECT_EQ(TRelSolicitacaoSaldo(f.Banco()).Montar(QString(), {kCei}).Texto(),
              (cabecalho + QStringList{primeiro[0], primeiro[4], primeiro[5]}));
    EXPECT_TRUE(TRelSolicitacaoSaldo(f.Banco()).Montar("66666666").Vazio());
}

// The request listings with nothing to print answer the plain box's text, not RE0086; the
// command line takes their filters as it does the sent files'.
TEST_F(TListagensTest, ListagensDeSolicitacaoVaziasAvisamSemDados) {
    const TCatalogoRelatorios catalogo(f.Banco(), f.Instalacao().Pasta(),
                                       QDateTime(QDate(2005, 6, 1), QTime(9, 0)));
    // A sent rescission file is none of theirs.
    ASSERT_TRUE(f.Arquivo(F::Configuracao())->Gerar());
    // Both request listings answer with no document, the plain empty text and no message. They
    // also reject a non-numeric inscription and the ordem filter that the workers listing takes.
    for (const char* nome : {"reenvios", "solicitacoes-saldo"}) {
        SCOPED_TRACE(nome);
        const auto vazio = catalogo.Montar(nome, {});
        EXPECT_EQ(vazio.documento, nullptr);
        EXPECT_EQ(vazio.textoVazio, "Não há dados para gerar o relatório");
        EXPECT_TRUE(vazio.mensagem.isEmpty());
        EXPECT_TRUE(catalogo.Montar(nome, {{"inscricao", "12a"}}).erro.contains("Inscrição inválida"));
        EXPECT_TRUE(catalogo.Montar(nome, {{"ordem", "nome"}}).erro.contains("Filtro desconhecido: ordem"));
    }
    // A kind-6 protocol makes the resend listing print one page when asked for 1234.5678, since
    // the dot is ignored. The sent-files listing does not show it and still answers RE0086.
    Protocolo("12345678", QDateTime(QDate(2005, 6, 2), QTime(9, 15)), 6);
    EnvioEmpresa("12345678", QDateTime(QDate(2005, 6, 2), QTime(9, 15)), 1, F::kEmpresaA, 1);
    const auto reenvios = catalogo.Montar("reenvios", {{"protocolo", "1234.5678"}});
    ASSERT_NE(reenvios.documento, nullptr);
    EXPECT_EQ(reenvios.documento->Paginas(), 1);
    EXPECT_EQ(catalogo.Montar("enviados", {{"protocolo", "12345678"}}).mensagem, "RE0086");
}
