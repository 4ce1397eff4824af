/*
 * Checks that TArvore's in-place edits leave its records identical to those of a tree rebuilt from
 * the database. The edits covered are IncluirEmpresa, IncluirVinculo, ExcluirNo, DefinirTipoNo and
 * RenomearNo. Each step first changes the database, through TCadastro or plain SQL, and then
 * applies the matching call to m_Arvore. The result is then compared with Reconstruida through
 * Desenho, whose "!" flags a record whose own number differs from its position. Indexes held by
 * the tests, such as the current record, must follow records that are moved.
 */
#include "TArvore.h"
#include "TBancoTeste.h"
#include "TCadastroArvoreTeste.h"
#include "TImagemArvore.h"

#include <QDate>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The changes the entry screens make to the tree after a save or a delete: the tree must look
// as a rebuild from the register would.
namespace {

// The responsible party's inscription; it starts in state "R", so it appears only as the root.
constexpr qint64 kResp = 55666777000144;
constexpr qint64 kAlfa = 11222333000181;
// Registered with inscription type 2 in the tests, unlike the other companies.
constexpr qint64 kBeta = 123456789012;
constexpr qint64 kGama = 44555666000133;

constexpr qint64 kAna = 10000000001;
constexpr qint64 kBruno = 10000000002;
constexpr qint64 kCarla = 10000000003;

// Every bond in these tests uses this admission date, so locating and inserting bonds pass the
// same value.
const QDate kAdmissao(2010, 3, 1);

class TArvoreEdicaoTest : public ::testing::Test {
protected:
    // Afterwards the records are 0 root, 1 ALFA, 2 ANA, 3 CARLA, 4 GAMA. A fatal failure in
    // Construir skips the test body.
    void SetUp() override {
        Empresa(1, kResp, "RESPONSAVEL CONTABIL", "R");
        Empresa(1, kAlfa, "ALFA COMERCIO", "E");
        Vinculo(1, kAlfa, kAna, "ANA DE SOUZA", 2);
        Vinculo(1, kAlfa, kCarla, "CARLA DIAS", 2);
        Empresa(1, kGama, "GAMA TRANSPORTES", "E");
        ASSERT_TRUE(m_Arvore.Construir());
    }
    TIbxUtils& banco() { return m_Teste.Banco(); }

    void Empresa(int tipo, qint64 inscricao, const QString& nome, const QString& estado) {
        m_Cadastro.Empresa(tipo, inscricao, nome, estado);
    }
    void Vinculo(int tipo, qint64 inscricao, qint64 pis, const QString& nome, int estado) {
        m_Cadastro.Vinculo(tipo, inscricao, pis, nome, estado, kAdmissao);
    }
    // Deletes only in the database; the tree is changed separately with ExcluirNo.
    void ExcluirVinculo(qint64 pis) {
        banco().Execute("DELETE FROM SFGTBG04_VINCULO_EMPREGATICIO WHERE NU_PIS = ?", {pis});
    }

    // One line per record: position, kind, level, parent, text, image, state; and whether the
    // record's own number is its position.
    static std::vector<std::string> Desenho(const TArvore& arvore) {
        std::vector<std::string> linhas;
        for (size_t i = 0; i < arvore.Registros().size(); ++i) {
            const TRecArvore& r = arvore.Registros()[i];
            // Records are expected to be renumbered after each edit, so any "!" makes the drawing
            // differ from a rebuild.
            linhas.push_back(QStringLiteral("%1%2 %3 %4 %5 img%6 est%7")
                                 .arg(r.no == static_cast<int>(i) ? QString() : QStringLiteral("!"))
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
    std::vector<std::string> Reconstruida() {
        // A second tree over the same database; its drawing is what m_Arvore must match.
        TArvore outra(&banco());
        EXPECT_TRUE(outra.Construir());
        return Desenho(outra);
    }

    // Declared first so the database exists before m_Arvore and m_Cadastro, which take its Banco()
    // in their initializers.
    TBancoTeste m_Teste;
    TArvore m_Arvore{&m_Teste.Banco()};
    TCadastro m_Cadastro{m_Teste.Banco()};
};

TEST_F(TArvoreEdicaoTest, NewCompaniesAndBondsTakeTheirPlaceAndKeepTheCurrentRecord) {
    ASSERT_TRUE(m_Arvore.LocalizarEmpresa(1, kGama));
    const int gama = m_Arvore.IndiceAtual();

    Empresa(2, kBeta, "BETA INDUSTRIA", "E");
    // BETA sorts between ALFA's bonds (indexes 2 and 3) and GAMA, so it gets index 4 and pushes
    // GAMA to 5.
    const int beta = m_Arvore.IncluirEmpresa(2, kBeta, "BETA INDUSTRIA", u'E');
    EXPECT_EQ(beta, 4) << "after ALFA and its two bonds";
    EXPECT_EQ(m_Arvore.IncluirEmpresa(2, kBeta, "BETA INDUSTRIA", u'E'), beta) << "a company is added once";
    EXPECT_EQ(m_Arvore.IndiceAtual(), gama + 1);
    EXPECT_EQ(m_Arvore.RegistroAtual().texto, "GAMA TRANSPORTES");

    // A bond in state 0 under a company whose bonds were all sent: the company is no longer
    // "all sent".
    Vinculo(1, kAlfa, kBruno, "BRUNO LIMA", 0);
    // BRUNO sorts between ANA (2) and CARLA, so it takes index 3 and CARLA moves to 4.
    const int bruno =
        m_Arvore.IncluirVinculo(1, kAlfa, kBruno, 1, TDataHora::DeData(kAdmissao), "BRUNO LIMA");
    EXPECT_EQ(bruno, 3);
    EXPECT_EQ(m_Arvore.Registros()[1].imagem, TImagemArvore::Empresa);

    Vinculo(2, kBeta, kCarla + 10, "ZECA", 0);
    // After BRUNO the records are 0 root, 1 ALFA, 2 ANA, 3 BRUNO, 4 CARLA, 5 BETA. ZECA therefore
    // lands at 6, right under BETA.
    EXPECT_EQ(m_Arvore.IncluirVinculo(2, kBeta, kCarla + 10, 1, TDataHora::DeData(kAdmissao), "ZECA"), 6)
        << "the first bond of a company without bonds";
    EXPECT_EQ(m_Arvore.IncluirVinculo(1, kResp, kAna, 1, TDataHora::DeData(kAdmissao), "ANA"), -1)
        << "the responsible party only has no company node";

    EXPECT_EQ(Desenho(m_Arvore), Reconstruida());
    ASSERT_TRUE(m_Arvore.LocalizarVinculo(1, kAlfa, kBruno, 1, TDataHora::DeData(kAdmissao)));
    // ZECA was inserted after BRUNO's position, so BRUNO keeps index 3.
    EXPECT_EQ(m_Arvore.IndiceAtual(), bruno) << "the indexes follow the moved records";
    ASSERT_TRUE(m_Arvore.LocalizarEmpresa(1, kGama));
    EXPECT_EQ(m_Arvore.RegistroAtual().no, m_Arvore.IndiceAtual());
}

TEST_F(TArvoreEdicaoTest, RemovedNodesTakeTheirChildrenAndTheCompanyStateFollows) {
    Vinculo(1, kAlfa, kBruno, "BRUNO LIMA", 0);
    // Rebuilt so BRUNO is present: 0 root, 1 ALFA, 2 ANA, 3 BRUNO, 4 CARLA, 5 GAMA.
    ASSERT_TRUE(m_Arvore.Construir());
    ASSERT_TRUE(m_Arvore.LocalizarEmpresa(1, kGama));

    ASSERT_TRUE(m_Arvore.LocalizarVinculo(1, kAlfa, kBruno, 1, TDataHora::DeData(kAdmissao)));
    const int bruno = m_Arvore.IndiceAtual();
    ExcluirVinculo(kBruno);
    // BRUNO is the current record, so removing it leaves no current record, unlike the later
    // removal where GAMA is current.
    EXPECT_TRUE(m_Arvore.ExcluirNo(bruno));
    EXPECT_EQ(m_Arvore.IndiceAtual(), -1) << "the removed record is no longer current";
    EXPECT_EQ(m_Arvore.Registros()[1].imagem, TImagemArvore::EmpresaEnviada)
        << "the bonds left were all sent";
    EXPECT_EQ(Desenho(m_Arvore), Reconstruida());

    ASSERT_TRUE(m_Arvore.LocalizarEmpresa(1, kGama));
    ExcluirVinculo(kAna);
    ExcluirVinculo(kCarla);
    banco().Execute("DELETE FROM SFGTBG02_EMPRESA WHERE NU_INSCRICAO = ?", {kAlfa});
    // Removing ALFA also removes ANA and CARLA below it. GAMA moves from index 3 to index 1, and
    // the current index follows it.
    EXPECT_TRUE(m_Arvore.ExcluirNo(1));
    EXPECT_EQ(m_Arvore.RegistroAtual().texto, "GAMA TRANSPORTES");
    EXPECT_EQ(m_Arvore.IndiceAtual(), 1);
    EXPECT_EQ(Desenho(m_Arvore), Reconstruida());
    EXPECT_FALSE(m_Arvore.LocalizarEmpresa(1, kAlfa));

    EXPECT_FALSE(m_Arvore.ExcluirNo(0)) << "the root stays";
    // With only the root and GAMA left, index 9 is out of range.
    EXPECT_FALSE(m_Arvore.ExcluirNo(9));
}

TEST_F(TArvoreEdicaoTest, TheResponsiblePartyAsACompanyIsShownAtTheRootAndUnderIt) {
    banco().Execute("UPDATE SFGTBG02_EMPRESA SET IC_ESTADO_EMPRESA = 'A' WHERE NU_INSCRICAO = ?", {kResp});
    // With state "A" the responsible party is also a company. Its node sorts after GAMA: 0 root, 1
    // ALFA, 2 ANA, 3 CARLA, 4 GAMA, 5.
    EXPECT_EQ(m_Arvore.IncluirEmpresa(1, kResp, "RESPONSAVEL CONTABIL", u'A'), 5);
    // The root's kind must be changed separately to match what a rebuild shows for an "A"
    // responsible party.
    EXPECT_TRUE(m_Arvore.DefinirTipoNo(0, u'A'));
    EXPECT_EQ(Desenho(m_Arvore), Reconstruida());

    banco().Execute(
        "UPDATE SFGTBG02_EMPRESA SET NO_RAZAO_SOCIAL = 'RESPONSAVEL ASSOCIADOS' WHERE NU_INSCRICAO = ?",
        {kResp});
    // The name is shown on both the root and the company node, so both must be renamed to match a
    // rebuild.
    EXPECT_TRUE(m_Arvore.RenomearNo(0, "RESPONSAVEL ASSOCIADOS"));
    EXPECT_TRUE(m_Arvore.RenomearNo(5, "RESPONSAVEL ASSOCIADOS"));
    EXPECT_EQ(Desenho(m_Arvore), Reconstruida());
    EXPECT_FALSE(m_Arvore.RenomearNo(9, "X"));
}

} // namespace
