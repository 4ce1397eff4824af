/*
 * Asks the user to decide about a level-3 node of the tree and records the answer through
 * TAlteracaoCadastral. Yes is sent as "S" and No as "N", and any other answer leaves the data
 * untouched. A recorded decision rebuilds the tree and selects the bond again. The answer is the
 * node to select afterwards: -1 when the rebuild fails, and 0 when the bond is no longer found.
 */
#include "TDecisaoAlteracao.h"

#include "TAlteracaoCadastral.h"
#include "TApresentadorMensagem.h"
#include "TArvore.h"
#include "TUtilitarios.h"

namespace {
// Message kinds passed as the second argument of ExibirMensagem.
constexpr int kErro = 1;
constexpr int kInformacao = 2;
constexpr int kConfirmacao = 3;
} // namespace

TDecisaoAlteracao::TDecisaoAlteracao(TDBUtils& banco, TArvore& arvore, TUtilitarios& utilitarios)
    : m_Banco(banco), m_Arvore(arvore), m_Utilitarios(utilitarios) {}

int TDecisaoAlteracao::Decidir(int no) {
    if (no < 0 || no >= m_Arvore.QuantidadeRegistros())
        return no;
    // Taken by value, so its fields stay usable after the tree is rebuilt below.
    const TRecArvore alteracao = m_Arvore.Registros()[static_cast<size_t>(no)];
    if (alteracao.nivel != 3)
        return no;

    const int resposta =
        m_Utilitarios.ExibirMensagem(QStringLiteral("990301"), kConfirmacao, 0, QString(), 1,
                                     TBotaoMensagem::Sim | TBotaoMensagem::Nao | TBotaoMensagem::Cancelar);
    // Cancel, or closing the dialog, reaches here: nothing is recorded and the parent node is
    // selected.
    if (resposta != TBotaoMensagem::ResultadoSim && resposta != TBotaoMensagem::ResultadoNao)
        return alteracao.pai;

    const bool confirmar = resposta == TBotaoMensagem::ResultadoSim;
    if (confirmar)
        m_Utilitarios.ExibirMensagem(QStringLiteral("990302"), kInformacao, 0, QString(), 0,
                                     TBotaoMensagem::OK);
    TAlteracaoCadastral decisao(&m_Banco);
    if (!decisao.ResolverAlteracao(alteracao.tipoInscricao, alteracao.categoria,
                                   confirmar ? QStringLiteral("S") : QStringLiteral("N"), alteracao.texto,
                                   alteracao.admissao, alteracao.pis, alteracao.inscricao)) {
        m_Utilitarios.ExibirMensagem(QStringLiteral("99") + decisao.CodigoErro(), kErro, 0, QString(), 0,
                                     TBotaoMensagem::OK);
        return alteracao.pai;
    }
    // The decided node vanishes from the rebuilt tree, so its old index must not be reused.
    if (!m_Arvore.Construir())
        return -1;
    // Located by the full bond key; when it is absent, the root node 0 is selected instead.
    if (!m_Arvore.LocalizarVinculo(alteracao.tipoInscricao, alteracao.inscricao, alteracao.pis,
                                   alteracao.categoria, alteracao.admissao))
        return 0;
    return m_Arvore.IndiceAtual();
}
