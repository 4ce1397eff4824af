/*
 * Checks TArvore built from a register filled by TCadastro in SetUp. The checks cover each
 * record's kind, level, parent, text, image and state, and the row count and progress callback of
 * Construir. They also cover the failure and reload paths, locating records, counting bonds by
 * state, and the state setters. The setters must write the database and leave the records as a
 * rebuild would show them. kDesenho is the expected drawing of the SetUp data, in the format
 * produced by Desenho. TAmbiente::Instancia holds the payment date read on reload.
 */
#include "TArvore.h"
#include "ENegocio.h"
#include "TAmbiente.h"
#include "TBancoTeste.h"
#include "TCadastroArvoreTeste.h"
#include "TImagemArvore.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr qint64 kAlfa = 11222333000181;
constexpr qint64 kBeta = 123456789012;
constexpr qint64 kDelta = 33444555000172;
constexpr qint64 kGama = 44555666000133;

constexpr qint64 kAna = 10000000001;
constexpr qint64 kBruno = 10000000002;
constexpr qint64 kCarla = 10000000003;
constexpr qint64 kDaniel = 10000000004;
constexpr qint64 kEva = 10000000005;

const QDate kAdmissao(2010, 3, 1);
const QDate kReadmissao(2015, 6, 1);

// One line per record: kind, level, parent, text, image, state.
std::vector<std::string> Desenho(const TArvore& arvore) {
    std::vector<std::string> linhas;
    for (const TRecArvore& r : arvore.Registros()) {
        linhas.push_back(QStringLiteral("%1 %2 %3 %4 img%5 est%6")
                             .arg(r.tipo)
                             .arg(r.nivel)
                             .arg(r.pai)
                             .arg(r.texto)
                             .arg(r.imagem)
                             .arg(r.estado)
                             .toStdString());
    }
    return linhas;
}

// Reads a bond's state straight from the database, so the setters' writes can be checked apart
// from the tree.
int EstadoNoBanco(TDBUtils& banco, qint64 inscricao, qint64 pis, const QDate& admissao = kAdmissao) {
    return banco
        .Query("SELECT IC_ESTADO_MOVIMENTO FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE NU_INSCRICAO = ? "
               "AND NU_PIS = ? AND DT_ADMISSAO_VINCULO = ?",
               {inscricao, pis, TValor::Data(admissao)})
        ->Campo("IC_ESTADO_MOVIMENTO")
        .AsInteger();
}

// The responsible party is also an employer ("A"); bonds in every state; a bond with two
// accounts, one of them with a pending name change; a worker readmitted in the same company;
// a company without bonds.
class TArvoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        TCadastro c(banco());
        // The name's trailing spaces do not appear in the drawing, which shows "ALFA COMERCIO".
        c.Empresa(1, kAlfa, "ALFA COMERCIO   ", "A");
        c.Vinculo(1, kAlfa, kAna, "ANA DE SOUZA", 1);
        c.Conta(1, kAlfa, kAna, kAdmissao, "ANA DE SOUZA", 501, 1);
        c.Conta(1, kAlfa, kAna, kAdmissao, "ANNA DE SOUZA", 502, 2);
        // Only this "N" change on account 502 produces a change record, "ANNA DE SOUZA" under ANA.
        // BRUNO's 407 "N" change yields none in kDesenho.
        c.Alteracao(1, kAlfa, kAna, kAdmissao, 406, "N", 502);
        c.Alteracao(1, kAlfa, kAna, kAdmissao, 406, "S", 501);
        c.Vinculo(1, kAlfa, kBruno, "BRUNO LIMA", 0);
        c.Conta(1, kAlfa, kBruno, kAdmissao, "BRUNO LIMA ALVES", 503, 1);
        c.Alteracao(1, kAlfa, kBruno, kAdmissao, 407, "N", 503);

        c.Empresa(2, kBeta, "BETA INDUSTRIA", "E");
        c.Vinculo(2, kBeta, kCarla, "CARLA DIAS", 2);
        // The extra "S" is what leaves DANIEL's record marked inconsistente, and CARLA's record is
        // not.
        c.Vinculo(2, kBeta, kDaniel, "DANIEL REIS", 3, kAdmissao, "S");

        c.Empresa(1, kDelta, "DELTA SERVICOS", "E");
        c.Vinculo(1, kDelta, kEva, "EVA MOTA", 0);
        // The readmission is a second bond of the same worker in the same company, so EVA appears
        // twice.
        c.Vinculo(1, kDelta, kEva, "EVA MOTA", 0, kReadmissao);
        c.Conta(1, kDelta, kEva, kAdmissao, "EVA MOTA", 601, 1, 3);
        c.Conta(1, kDelta, kEva, kAdmissao, "EVA MOTA", 602, 3, 3);
        c.Conta(1, kDelta, kEva, kReadmissao, "EVA MOTTA", 603, 2, 3);
        c.Alteracao(1, kDelta, kEva, kReadmissao, 406, "N", 603);

        // A company with no bonds still gives its own query row and its own node.
        c.Empresa(1, kGama, "GAMA TRANSPORTES", "E");
    }
    TIbxUtils& banco() { return m_Teste.Banco(); }

    TBancoTeste m_Teste;
};

// ALFA appears twice, as the root (level 0, parent -1) and as a company node at level 1. Companies
// follow in name order: ALFA, BETA, DELTA, GAMA.
const std::vector<std::string> kDesenho = {
    "A 0 -1 ALFA COMERCIO img0 est0",   "A 1 0 ALFA COMERCIO img9 est1", "F 2 1 ANA DE SOUZA img11 est1",
    "C 3 2 ANNA DE SOUZA img16 est1",   "F 2 1 BRUNO LIMA img3 est0",    "E 1 0 BETA INDUSTRIA img24 est2",
    "F 2 5 CARLA DIAS img23 est2",      "F 2 5 DANIEL REIS img25 est3",  "E 1 0 DELTA SERVICOS img1 est0",
    "F 2 8 EVA MOTA img3 est0",         "F 2 8 EVA MOTA img3 est0",      "C 3 10 EVA MOTTA img16 est0",
    "E 1 0 GAMA TRANSPORTES img1 est0",
};

TEST_F(TArvoreTest, BuildsTheNodesKindsLevelsTextsAndImagesOfTheRegister) {
    TArvore arvore(&banco());
    std::vector<std::pair<int, int>> progresso;
    ASSERT_TRUE(arvore.Construir([&](int linha, int total) { progresso.emplace_back(linha, total); }))
        << arvore.Falha().toStdString();
    EXPECT_EQ(Desenho(arvore), kDesenho);

    // The nine rows are six accounts (ANA 2, BRUNO 1, EVA 3), two bonds without accounts (CARLA,
    // DANIEL) and one empty company (GAMA).
    EXPECT_EQ(arvore.LinhasConsulta(), 9) << "one row per account, per bond without one, per empty company";
    ASSERT_EQ(progresso.size(), 9u);
    EXPECT_EQ(progresso.front(), std::make_pair(1, 9));
    EXPECT_EQ(progresso.back(), std::make_pair(9, 9));
    // Construir alone selects no record; RecarregarArvore, tested below, selects the root.
    EXPECT_EQ(arvore.IndiceAtual(), -1);

    const auto& r = arvore.Registros();
    for (size_t i = 0; i < r.size(); ++i)
        EXPECT_EQ(r[i].no, static_cast<int>(i));
    // The root carries the responsible party's key with no PIS.
    EXPECT_EQ(r[0].inscricao, kAlfa);
    EXPECT_EQ(r[0].pis, 0);
    EXPECT_EQ(r[5].tipoInscricao, 2);
    EXPECT_EQ(r[5].inscricao, kBeta);
    EXPECT_EQ(r[5].pis, 0);
    // Bond and change records carry the bond's key; the change record its own account's situation.
    for (const size_t i : {size_t(2), size_t(3)}) {
        EXPECT_EQ(r[i].tipoInscricao, 1);
        EXPECT_EQ(r[i].inscricao, kAlfa);
        EXPECT_EQ(r[i].pis, kAna);
        EXPECT_EQ(r[i].categoria, 1);
        EXPECT_EQ(r[i].admissao, TDataHora::DeData(kAdmissao));
    }
    EXPECT_EQ(r[2].situacaoConta, 1);
    EXPECT_EQ(r[3].situacaoConta, 2);
    EXPECT_EQ(r[10].admissao, TDataHora::DeData(kReadmissao));
    EXPECT_EQ(r[9].situacaoConta, 1) << "the bond takes the situation of its first account";
    EXPECT_EQ(r[8].situacaoConta, 3) << "the company's account situation";
    EXPECT_TRUE(r[7].inconsistente);
    EXPECT_FALSE(r[6].inconsistente);

    EXPECT_EQ(arvore.Responsavel().tipo, 1);
    EXPECT_EQ(arvore.Responsavel().inscricao, kAlfa);
    EXPECT_EQ(arvore.Responsavel().estado, "A");
}

TEST_F(TArvoreTest, ResponsiblePartyOnlyIsTheRootAndNoCompany) {
    TCadastro c(banco());
    // ZETA becomes the only "R" company and ALFA is turned into an ordinary employer. The root
    // changes, while ZETA's bond for CARLA adds no node.
    c.Empresa(1, 55666777000190, "ZETA CONTABIL", "R");
    c.Vinculo(1, 55666777000190, kCarla, "CARLA DIAS", 0);
    banco().Execute("UPDATE SFGTBG02_EMPRESA SET IC_ESTADO_EMPRESA = 'E' WHERE NU_INSCRICAO = ?", {kAlfa});
    TArvore arvore(&banco());
    ASSERT_TRUE(arvore.Construir());
    std::vector<std::string> esperado = kDesenho;
    esperado[0] = "R 0 -1 ZETA CONTABIL img0 est0";
    esperado[1] = "E 1 0 ALFA COMERCIO img9 est1";
    EXPECT_EQ(Desenho(arvore), esperado) << "the responsible party's own rows add nothing";
    EXPECT_EQ(arvore.Responsavel().inscricao, 55666777000190);
    EXPECT_EQ(arvore.Responsavel().estado, "R");
}

TEST_F(TArvoreTest, WithoutResponsiblePartyOrOnFailureTheTreeIsEmpty) {
    TArvore arvore(&banco());
    // RecarregarArvore builds the tree and selects the root.
    ASSERT_TRUE(arvore.RecarregarArvore());
    ASSERT_EQ(arvore.IndiceAtual(), 0);

    // An exception thrown by the progress callback at row 4 makes Construir return false. Its
    // message is kept in Falha, and the records built so far are dropped.
    ASSERT_FALSE(arvore.Construir([](int linha, int) {
        if (linha == 4)
            throw std::runtime_error("cancelado");
    }));
    EXPECT_EQ(arvore.Falha(), "cancelado");
    EXPECT_EQ(arvore.QuantidadeRegistros(), 0);

    // With no company left in state "R" or "A", there is no responsible party to build the root
    // from.
    banco().Execute("UPDATE SFGTBG02_EMPRESA SET IC_ESTADO_EMPRESA = 'E'");
    EXPECT_FALSE(arvore.RecarregarArvore());
    EXPECT_EQ(arvore.Falha(), "Não existe responsável cadastrado.");
    EXPECT_EQ(arvore.QuantidadeRegistros(), 0);
    EXPECT_EQ(arvore.IndiceAtual(), -1);
    EXPECT_EQ(arvore.Responsavel().tipo, 0);
    EXPECT_TRUE(arvore.Responsavel().estado.isEmpty());
    EXPECT_EQ(arvore.Contar({0, 1, 2, 3}), 0);
}

TEST_F(TArvoreTest, ReloadReadsThePaymentDateAndSelectsTheRoot) {
    // The payment date row is keyed by inscription type and number; ALFA is the responsible party
    // here.
    banco().Execute(
        "INSERT INTO SFGTBG01_ABERTURA_RECOLHIMENTO (NU_TIPO_INSO_EMPRA, NU_INSCRICAO, DT_PAGAMENTO) "
        "VALUES (1, ?, ?)",
        {kAlfa, TValor::Data(QDate(2026, 5, 20))});
    TArvore arvore(&banco());
    ASSERT_TRUE(arvore.RecarregarArvore());
    EXPECT_EQ(TAmbiente::Instancia().DataPagamento(), TDataHora::DeData(QDate(2026, 5, 20)));
    EXPECT_EQ(arvore.IndiceAtual(), 0);
    EXPECT_EQ(arvore.RegistroAtual().tipo, u'A');
    EXPECT_EQ(arvore.RegistroAtual().nivel, 0);

    banco().Execute("DELETE FROM SFGTBG01_ABERTURA_RECOLHIMENTO");
    ASSERT_TRUE(arvore.RecarregarArvore());
    // Without the row, reload resets the shared date to NullDate rather than keeping the previous
    // value.
    EXPECT_EQ(TAmbiente::Instancia().DataPagamento(), NullDate);
}

TEST_F(TArvoreTest, LocatesCompaniesBondsAndNodes) {
    TArvore arvore(&banco());
    ASSERT_TRUE(arvore.Construir());

    // ALFA is both root and company; LocalizarEmpresa finds the company node.
    ASSERT_TRUE(arvore.LocalizarEmpresa(1, kAlfa));
    EXPECT_EQ(arvore.IndiceAtual(), 1) << "the company node, not the root";
    EXPECT_EQ(arvore.RegistroAtual().tipo, u'A');
    ASSERT_TRUE(arvore.LocalizarEmpresa(2, kBeta));
    EXPECT_EQ(arvore.RegistroAtual().texto, "BETA INDUSTRIA");
    EXPECT_FALSE(arvore.LocalizarEmpresa(1, kBeta)) << "the inscription type is part of the key";
    EXPECT_EQ(arvore.IndiceAtual(), 5) << "a failed locate keeps the current record";

    // Without category and admission, the first of EVA's two bonds (index 9) is found.
    ASSERT_TRUE(arvore.LocalizarVinculo(1, kDelta, kEva));
    EXPECT_EQ(arvore.IndiceAtual(), 9) << "the first bond of the worker";
    ASSERT_TRUE(arvore.LocalizarVinculo(1, kDelta, kEva, 1, TDataHora::DeData(kReadmissao)));
    EXPECT_EQ(arvore.IndiceAtual(), 10);
    ASSERT_TRUE(arvore.LocalizarVinculo(1, kAlfa, kAna, 1, TDataHora::DeData(kAdmissao)));
    EXPECT_EQ(arvore.RegistroAtual().tipo, u'F');
    EXPECT_FALSE(arvore.LocalizarVinculo(1, kAlfa, kEva));
    // The bond exists, but with category 1, so category 2 does not match.
    EXPECT_FALSE(arvore.LocalizarVinculo(1, kDelta, kEva, 2, TDataHora::DeData(kAdmissao)));

    ASSERT_TRUE(arvore.LocalizarRegistro(3));
    EXPECT_EQ(arvore.RegistroAtual().texto, "ANNA DE SOUZA");
    EXPECT_FALSE(arvore.LocalizarRegistro(-1));
    EXPECT_FALSE(arvore.LocalizarRegistro(arvore.QuantidadeRegistros()));
    EXPECT_EQ(arvore.IndiceAtual(), 3);

    // Renames every bond record with this PIS and returns how many changed: EVA's two bonds.
    EXPECT_EQ(arvore.RenomearTrabalhador("EVA MOTTA", kEva), 2);
    EXPECT_EQ(arvore.Registros()[9].texto, "EVA MOTTA");
    EXPECT_EQ(arvore.Registros()[10].texto, "EVA MOTTA");
}

TEST_F(TArvoreTest, CountsBondsByState) {
    TArvore arvore(&banco());
    ASSERT_TRUE(arvore.Construir());
    const struct {
        QList<int> estados;
        int quantidade;
    } casos[] = {{{0}, 3}, {{1}, 1}, {{2, 3}, 2}, {{0, 1, 2, 3}, 6}, {{}, 0}};
    for (const auto& caso : casos)
        EXPECT_EQ(arvore.Contar(caso.estados), caso.quantidade) << caso.estados.size();
}

TEST_F(TArvoreTest, StateSettersChangeTheDatabaseAndKeepTheTreeAsARebuildWouldShowIt) {
    TArvore arvore(&banco());
    ASSERT_TRUE(arvore.Construir());
    // ALFA's company node is made current so the test can check that the current copy is updated
    // too.
    ASSERT_TRUE(arvore.LocalizarRegistro(1));

    // Moves ALFA's bonds in state 1 to state 0: only ANA changes, since BRUNO is already 0.
    arvore.DefinirEstadoEmpresa(1, kAlfa, 0, {1});
    EXPECT_EQ(EstadoNoBanco(banco(), kAlfa, kAna), 0);
    EXPECT_EQ(EstadoNoBanco(banco(), kAlfa, kBruno), 0);
    EXPECT_EQ(arvore.RegistroAtual().imagem, TImagemArvore::Empresa) << "the current copy follows";

    arvore.DefinirEstadoEmpresa(2, kBeta, 0, {2});
    EXPECT_EQ(EstadoNoBanco(banco(), kBeta, kCarla), 0);
    EXPECT_EQ(EstadoNoBanco(banco(), kBeta, kDaniel), 3) << "only bonds in the listed states change";

    // Only the readmission bond changes; EVA's first bond keeps state 0.
    arvore.DefinirEstado(1, kDelta, 1, TDataHora::DeData(kReadmissao), 1, kEva);
    EXPECT_EQ(EstadoNoBanco(banco(), kDelta, kEva, kReadmissao), 1);
    EXPECT_EQ(EstadoNoBanco(banco(), kDelta, kEva, kAdmissao), 0);

    // ALFA and BETA now have all bonds in state 0 and take the image ALFA had before. DELTA, with
    // one bond in state 1, takes the image ALFA had in kDesenho. ANNA's change record takes the
    // state of its bond.
    const std::vector<std::string> alterada = Desenho(arvore);
    EXPECT_EQ(alterada[1], "A 1 0 ALFA COMERCIO img1 est0");
    EXPECT_EQ(alterada[3], "C 3 2 ANNA DE SOUZA img16 est0");
    EXPECT_EQ(alterada[5], "E 1 0 BETA INDUSTRIA img1 est0");
    EXPECT_EQ(alterada[8], "E 1 0 DELTA SERVICOS img9 est1");
    EXPECT_EQ(alterada[10], "F 2 8 EVA MOTA img11 est1");
    // A rebuild from the database must draw the same records the setters left.
    ASSERT_TRUE(arvore.Construir());
    EXPECT_EQ(Desenho(arvore), alterada);

    // States other than 0 to 3 are refused before anything is written.
    EXPECT_THROW(arvore.DefinirEstado(1, kAlfa, 4, TDataHora::DeData(kAdmissao), 1, kAna), ENegocio);
    // The -1 in the list is refused even though 0 is valid, and the database and tree stay as they
    // were.
    EXPECT_THROW(arvore.DefinirEstadoEmpresa(1, kAlfa, 1, {0, -1}), ENegocio);
    EXPECT_EQ(EstadoNoBanco(banco(), kAlfa, kAna), 0);
    EXPECT_EQ(Desenho(arvore), alterada);
}

} // namespace
