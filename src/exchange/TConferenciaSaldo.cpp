/*
 * Replaces the stored accounts of the marked bonds with their loaded ones inside one transaction
 * scope. Confirmar deletes every marked bond's accounts, then ConfirmarVinculo stores each bond's
 * matching accounts, resets the bond and recomputes its complements. Helper failures become
 * EBancoDados through Exigir, so one catch turns any of them into "0144" before the scope is
 * confirmed.
 */
#include "TConferenciaSaldo.h"

#include "EBancoDados.h"
#include "TArvore.h"
#include "TComplementoSaldo.h"
#include "TDBUtils.h"
#include "TEscopoTransacao.h"
#include "TGravacaoContaSaldo.h"
#include "TRescisao.h"

#include <stdexcept>

namespace {

// A loaded account belongs to a bond only when all five key fields match; the same PIS with
// another admission date is another bond.
bool MesmoVinculo(const TChaveVinculo& a, const TChaveVinculo& b) {
    return a.tipoInscricao == b.tipoInscricao && a.inscricao == b.inscricao && a.pis == b.pis &&
           a.categoria == b.categoria && a.admissao == b.admissao;
}

// Turns a helper's false answer into the exception Confirmar catches, so the scope is left before
// its Confirmar runs.
void Exigir(bool feito) {
    if (!feito)
        throw EBancoDados(QStringLiteral("Falha na confirmação do saldo rescisório."), 0);
}

} // namespace

TConferenciaSaldo::TConferenciaSaldo(TDBUtils& banco, TArvore* arvore) : m_Banco(banco), m_Arvore(arvore) {}

// Only EBancoDados is caught here; any other exception leaves this method with the code still
// empty.
bool TConferenciaSaldo::Confirmar(const std::vector<TContaBanco>& contas, const std::vector<TChaveVinculo>& marcados) {
    m_CodigoErro.clear();
    m_ContasGravadas = 0;
    if (marcados.empty()) {
        m_CodigoErro = QStringLiteral("0230");
        return false;
    }
    try {
        TEscopoTransacao transacao(m_Banco);
        TGravacaoContaSaldo gravacao(m_Banco);
        // All marked bonds lose their accounts before any bond stores new ones.
        for (const TChaveVinculo& vinculo : marcados)
            gravacao.ExcluirContas(vinculo, false);
        for (const TChaveVinculo& vinculo : marcados)
            ConfirmarVinculo(contas, vinculo);
        transacao.Confirmar();
    } catch (const EBancoDados&) {
        m_ContasGravadas = 0;
        m_CodigoErro = QStringLiteral("0144");
        return false;
    }
    if (m_Arvore != nullptr)
        m_Arvore->Construir();
    return true;
}

void TConferenciaSaldo::ConfirmarVinculo(const std::vector<TContaBanco>& contas, const TChaveVinculo& vinculo) {
    TGravacaoContaSaldo gravacao(m_Banco);
    int estado = 0;
    // A bond whose state cannot be read is skipped, with no account stored and no error raised.
    if (!gravacao.EstadoVinculo(vinculo, estado))
        return;
    if (estado == 2 || estado == 3) {
        TRescisao rescisao(&m_Banco);
        Exigir(rescisao.LimparValoresCalculados(vinculo.tipoInscricao, vinculo.categoria, vinculo.admissao, vinculo.pis,
                                                vinculo.inscricao));
    }
    bool gravada = false;
    for (const TContaBanco& conta : contas) {
        if (!MesmoVinculo(conta.chave, vinculo))
            continue;
        gravacao.Gravar(conta);
        gravada = true;
        ++m_ContasGravadas;
    }
    // A bond with no matching loaded account keeps its state and its complements as they were.
    if (!gravada)
        return;
    m_Banco.Execute(QStringLiteral("UPDATE SFGTBG04_VINCULO_EMPREGATICIO SET IC_ESTADO_MOVIMENTO = 0 WHERE ") +
                        TChaveVinculo::Condicao(),
                    vinculo.Parametros());
    TComplementoSaldo complementos(&m_Banco);
    Exigir(complementos.RecalcularTodos(vinculo.tipoInscricao, vinculo.inscricao, vinculo.pis));
    Exigir(complementos.AtualizarTotais(vinculo.tipoInscricao, vinculo.inscricao, vinculo.pis, vinculo.categoria,
                                        vinculo.admissao));
}
