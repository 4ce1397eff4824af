/*
 * Tests TRecepcaoCaixaPostal's list-then-import cycle against a file-backed channel fixture. Files
 * are left in an Entrada folder and brought into the mailbox by a receive call. They are then
 * listed, and each one is fetched, loaded and deleted on its own. Forcar sets the result of a
 * named channel call, so that fetch and list failures can be driven on demand.
 */
#include "TRecepcaoCaixaPostal.h"

#include "TArquivoChaveTeste.h"
#include "TFixturaCanal.h"
#include "TFixturaFechamento.h"
#include "TModoRecepcao.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using F = TFixturaFechamento;
using S = TRecepcaoCaixaPostal::TSituacao;

class TRecepcaoCaixaPostalTest : public TFixturaCanal {
protected:
    // Leaves a file of a kind (processed guides by default) for the program and brings it to the
    // mailbox.
    void Deixar(const QString& nome, const QByteArray& conteudo, const QString& tipo = QStringLiteral("VSP")) {
        ASSERT_TRUE(QDir().mkpath(Caixa(QStringLiteral("Entrada/") + tipo)));
        Escrever(Caixa(QStringLiteral("Entrada/") + tipo + QLatin1Char('/') + nome), conteudo);
        // The receive moves what was left into the mailbox, so Listar can see it.
        ASSERT_EQ(m_Canal.ReceberVASK(QStringLiteral("VASK")), 0);
    }
    QStringList Mensagens() const {
        // Each message in the mailbox is a folder under INBOX, so the folder count is the message
        // count.
        return QDir(Caixa(QStringLiteral("INBOX"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }
};

// A processed-guides message is deleted once fetched, even when its load is refused; one whose
// fetch failed is not loaded and stays, to be fetched again later.
TEST_F(TRecepcaoCaixaPostalTest, FetchedMessageIsDeletedEvenWhenRefusedAndAFailedFetchStays) {
    F f;
    // The channel must be installed on F's utilities before the receiver uses them.
    f.Utilitarios().DefinirCanal(&m_Canal);
    TRecepcaoCaixaPostal recepcao(f.Banco(), f.Utilitarios(), TModoRecepcao::GuiasProcessadas);
    std::vector<TRecepcaoCaixaPostal::TMensagemCaixa> lista;
    // An empty mailbox gives kNadaAguardando rather than 0, and leaves the list empty.
    EXPECT_EQ(recepcao.Listar(lista), TRecepcaoCaixaPostal::kNadaAguardando);
    EXPECT_TRUE(lista.empty());

    Deixar(QStringLiteral("GUIAS_QUEBRADAS.vsp"), "isto nao e um arquivo de guias\r\n");
    ASSERT_EQ(recepcao.Listar(lista), 0);
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].arquivo, QStringLiteral("GUIAS_QUEBRADAS.vsp"));
    // The generation date comes back as ten characters.
    EXPECT_EQ(lista[0].dataGeracao.size(), 10);

    // Fetch result 1 gives CT0261 and 999 gives CT0262. Either way nothing is loaded, the deletion
    // result is -1 and the message stays.
    for (const auto& [forcado, codigo] : {std::pair{1, "CT0261"}, std::pair{999, "CT0262"}}) {
        Forcar(QStringLiteral("ObterArqMsgVASK"), forcado);
        const TRecepcaoCaixaPostal::TResultadoMensagem falha = recepcao.Importar(lista[0]);
        EXPECT_EQ(falha.situacao, S::NaoObtida);
        EXPECT_EQ(falha.codigo, QString::fromLatin1(codigo));
        EXPECT_EQ(falha.resultadoExclusao, -1);
        EXPECT_EQ(Mensagens().size(), 1);
    }
    // Back to a normal fetch for the rest of the test.
    Forcar(QStringLiteral("ObterArqMsgVASK"), 0);

    const TRecepcaoCaixaPostal::TResultadoMensagem recusada = recepcao.Importar(lista[0]);
    EXPECT_EQ(recusada.situacao, S::Recusada);
    // The refusal carries a message and no guides, yet the deletion result is 0 and the mailbox
    // ends up empty.
    EXPECT_FALSE(recusada.mensagem.isEmpty());
    EXPECT_EQ(recusada.guias, 0);
    EXPECT_EQ(recusada.resultadoExclusao, 0);
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(recepcao.Listar(lista), TRecepcaoCaixaPostal::kNadaAguardando);

    // A mailbox that cannot be read, and the kinds of each mode.
    Forcar(QStringLiteral("ConsultarVASK"), 1);
    EXPECT_EQ(recepcao.Listar(lista), 1);
    EXPECT_EQ(TRecepcaoCaixaPostal::TipoCaixa(TModoRecepcao::Saldo), QByteArray("VSS"));
    EXPECT_EQ(TRecepcaoCaixaPostal::TipoCaixa(TModoRecepcao::ChaveIdentificacao), QByteArray("VSR"));
    // The resend mode has no mailbox kind.
    EXPECT_TRUE(TRecepcaoCaixaPostal::TipoCaixa(TModoRecepcao::ReenvioRejeitado).isEmpty());
}

// An identification-key message stays in the mailbox while its load is refused, and goes once
// it is stored.
TEST_F(TRecepcaoCaixaPostalTest, AnIdentificationKeyMessageIsDeletedOnlyOnceStored) {
    F f;
    f.Utilitarios().DefinirCanal(&m_Canal);
    TRecepcaoCaixaPostal recepcao(f.Banco(), f.Utilitarios(), TModoRecepcao::ChaveIdentificacao);
    TArquivoChaveTeste arquivo;
    // One company with one worker; a valid file of this shape is stored as one worker row.
    arquivo.empresas.push_back({33444555000181LL, QStringLiteral("EMPRESA A"), 1, {{10000000016LL, "ANA", QDate(2001, 3, 1), 1, "CHAVE", "ACATADO"}}});
    QStringList linhas = arquivo.Linhas();
    // Dropping the last character of the third line makes the file unloadable.
    linhas[2].chop(1);
    Deixar(QStringLiteral("OCORRENCIA_1.vsr"), TArquivoChaveTeste::Bytes(linhas), QStringLiteral("VSR"));
    std::vector<TRecepcaoCaixaPostal::TMensagemCaixa> lista;
    ASSERT_EQ(recepcao.Listar(lista), 0);
    ASSERT_EQ(lista.size(), 1u);

    const TRecepcaoCaixaPostal::TResultadoMensagem recusada = recepcao.Importar(lista[0]);
    EXPECT_EQ(recusada.situacao, S::Recusada);
    EXPECT_EQ(recusada.resultadoExclusao, -1);
    EXPECT_EQ(Mensagens().size(), 1);

    Deixar(QStringLiteral("OCORRENCIA_2.vsr"), TArquivoChaveTeste::Bytes(arquivo.Linhas()), QStringLiteral("VSR"));
    ASSERT_EQ(recepcao.Listar(lista), 0);
    ASSERT_EQ(lista.size(), 2u);
    // The list order is not relied on, so the intact message is picked by name.
    const auto carregada = recepcao.Importar(lista[1].arquivo == u"OCORRENCIA_2.vsr" ? lista[1] : lista[0]);
    EXPECT_EQ(carregada.situacao, S::Carregada);
    EXPECT_EQ(carregada.trabalhadores, 1);
    EXPECT_EQ(carregada.resultadoExclusao, 0);
    EXPECT_EQ(Mensagens().size(), 1) << "the refused one stays";
    // The one worker row from the stored file.
    EXPECT_EQ(f.Contar("SELECT COUNT(*) FROM SFGTBG21_EMPREGADO_HMLGO"), 1);
}

} // namespace
