/*
 * Applies the responsible party's entry rules to a TResponsavel and its TEndereco. ValidarCampos
 * queues the checks in entry order. Salvar runs those checks and an optional yes/no question, then
 * writes. An inclusion goes through a transactional Incluir; an alteration calls
 * ConhecerResponsavelAtual and then AlterarResponsavel. The TArvore passed in, or
 * TArvore::Instancia when none was given, holds the current party between calls.
 */
#include "TCadastroResponsavel.h"

#include "TApresentadorMensagem.h"
#include "TArvore.h"
#include "TEndereco.h"
#include "TEscopoTransacao.h"
#include "TResponsavel.h"
#include "TSequenciaValidacao.h"
#include "TUtilitarios.h"

TCadastroResponsavel::TCadastroResponsavel(TUtilitarios& utilitarios, TDBUtils* banco, TArvore* arvore)
    : m_Utilitarios(utilitarios), m_Banco(banco), m_Arvore(arvore) {}

QString TCadastroResponsavel::ValidarCampos(TResponsavel& responsavel) {
    TEndereco& endereco = responsavel.Endereco();
    // Unlike the company entry, every check here is a plain Validar call with no extra presence
    // checks. Failures report the code of whichever object ran the check.
    auto codigo = [&responsavel] { return responsavel.CodigoErro(); };
    auto codigoEndereco = [&endereco] { return endereco.CodigoErro(); };
    TSequenciaValidacao sequencia;
    sequencia.Adicionar(
        QStringLiteral("tipo"), [&] { return responsavel.ValidarTipoInscricao(); }, codigo);
    sequencia.Adicionar(
        QStringLiteral("inscricao"), [&] { return responsavel.ValidarInscricao(); }, codigo);
    sequencia.Adicionar(
        QStringLiteral("razao"), [&] { return responsavel.ValidarRazaoSocial(true); }, codigo);
    sequencia.Adicionar(
        QStringLiteral("contato"), [&] { return responsavel.ValidarContato(); }, codigo);
    sequencia.Adicionar(
        QStringLiteral("ddd"), [&] { return responsavel.ValidarDDD(); }, codigo);
    sequencia.Adicionar(
        QStringLiteral("telefone"), [&] { return responsavel.ValidarTelefone(); }, codigo);
    sequencia.Adicionar(
        QStringLiteral("email"), [&] { return responsavel.ValidarEmail(); }, codigo);
    sequencia.Adicionar(
        QStringLiteral("logradouro"), [&] { return endereco.ValidarLogradouro(); }, codigoEndereco);
    sequencia.Adicionar(
        QStringLiteral("bairro"), [&] { return endereco.ValidarBairro(); }, codigoEndereco);
    sequencia.Adicionar(
        QStringLiteral("cep"), [&] { return endereco.ValidarCEP(); }, codigoEndereco);
    sequencia.Adicionar(
        QStringLiteral("cidade"), [&] { return endereco.ValidarLocalidade(); }, codigoEndereco);
    sequencia.Adicionar(
        QStringLiteral("uf"), [&] { return endereco.ValidarUF(); }, codigoEndereco);
    return sequencia.Executar(Prefixo, m_Utilitarios);
}

void TCadastroResponsavel::ConhecerResponsavelAtual() {
    // A null m_Arvore falls back to the process-wide tree, so the party's record is kept in one or
    // the other.
    TArvore& arvore = m_Arvore != nullptr ? *m_Arvore : TArvore::Instancia();
    // A non-zero tipo means the current party is already known, so no query is made.
    if (arvore.Responsavel().tipo != 0)
        return;
    TResponsavel atual(m_Banco, &arvore);
    // Nothing is stored when the query fails or finds no row, which leaves the tree's tipo at 0.
    if (atual.ConsultarResponsavel() && atual.Quantidade() > 0)
        arvore.DefinirResponsavel({atual.TipoInscricao(), atual.InscricaoNumero(), atual.Estado()});
}

TResultadoCadastro TCadastroResponsavel::Salvar(TResponsavel& responsavel, bool inclusao, bool confirmar) {
    if (!ValidarCampos(responsavel).isEmpty())
        return TResultadoCadastro::Recusado;
    // With `confirmar` false, the question is skipped and the save goes straight to the write.
    if (confirmar && m_Utilitarios.ExibirMensagem(Prefixo + QStringLiteral("0035"), 3, 0, QString(), 0,
                                                  TBotaoMensagem::Sim | TBotaoMensagem::Nao) !=
                         TBotaoMensagem::ResultadoSim)
        return TResultadoCadastro::Cancelado;
    bool gravou = false;
    if (inclusao) {
        try {
            // The scope is confirmed only after Incluir succeeds. An Incluir that answers false,
            // or any std::exception, leaves the scope unconfirmed, and the save is reported as
            // refused.
            TEscopoTransacao transacao(responsavel.Banco());
            gravou = responsavel.Incluir();
            if (gravou)
                transacao.Confirmar();
        } catch (const std::exception&) {
            gravou = false;
        }
    } else {
        // The current party is loaded into the tree first, when the tree has none, before
        // AlterarResponsavel runs.
        ConhecerResponsavelAtual();
        gravou = responsavel.AlterarResponsavel();
    }
    if (!gravou) {
        // An empty error code, as left after a caught exception, falls back to 0144.
        const QString codigo =
            responsavel.CodigoErro().isEmpty() ? QStringLiteral("0144") : responsavel.CodigoErro();
        m_Utilitarios.ExibirMensagem(Prefixo + codigo, 1, 0, QString(), 0, TBotaoMensagem::OK);
        return TResultadoCadastro::Recusado;
    }
    m_Utilitarios.ExibirConfirmacaoOperacao(Prefixo, inclusao ? 0 : 1);
    return TResultadoCadastro::Gravado;
}
