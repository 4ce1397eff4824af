/*
 * Runs a closing in a fixed order, and each check can stop it before anything is sent. The checks
 * are the demonstration indexes, the responsible person, the certificate, the presence of
 * participating bonds and the revalidation of each bond. The participating bonds are found from
 * the tree records at bond level in state 1. After the user confirms, the file generator performs
 * the send. On success the tree and the reloaded dates are updated from the same participant list.
 * On failure the generator's message and any closing inconsistencies are reported, and
 * MostrarRelatorio records whether the report was requested.
 */
#include "TFechamentoMovimento.h"

#include "EBancoDados.h"
#include "TAmbiente.h"
#include "TArvore.h"
#include "TDBUtils.h"
#include "TGeradorArquivo.h"
#include "TInconsistencia.h"
#include "TMarcaIndicesDemonstracao.h"
#include "TResponsavel.h"
#include "TUtilitarios.h"
#include "TValidacaoMovimento.h"
#include "TVerificadorCertificado.h"
#include "TVinculo.h"

#include <QDir>
#include <vector>

namespace {
constexpr int kErro = static_cast<int>(TTipoMensagem::Erro);
constexpr int kInformacao = static_cast<int>(TTipoMensagem::Informacao);
constexpr int kConfirmacao = static_cast<int>(TTipoMensagem::Confirmacao);
constexpr int kSimNao = TBotaoMensagem::Sim | TBotaoMensagem::Nao;

// The key is built in the order type, inscription, PIS, category, admission.
TChaveVinculo ChaveDe(const TRecArvore& registro) {
    return {registro.tipoInscricao, registro.inscricao, registro.pis, registro.categoria, registro.admissao};
}

// The bond records in state 1, in tree order.
std::vector<TRecArvore> Participantes(const TArvore& arvore) {
    // Only records at level 2 that are in state 1 count, in the order Registros gives them.
    std::vector<TRecArvore> participantes;
    for (const TRecArvore& registro : arvore.Registros())
        if (registro.nivel == 2 && registro.estado == 1)
            participantes.push_back(registro);
    return participantes;
}
} // namespace

TFechamentoMovimento::TFechamentoMovimento(TDBUtils& banco, TArvore& arvore, TAmbiente& ambiente,
                                           TUtilitarios& utilitarios, TVerificadorCertificado& certificado,
                                           TGeradorArquivo& gerador)
    : m_Banco(banco), m_Arvore(arvore), m_Ambiente(ambiente), m_Utilitarios(utilitarios),
      m_Certificado(certificado), m_Gerador(gerador) {}

// With GRAVA_ARQUIVO = "S" the generated file is kept in a dated sub-folder of the scratch
// folder: the user is told where.
void TFechamentoMovimento::MostrarArquivoGuardado() {
    const QString guardado = m_Gerador.ArquivoGuardado();
    if (!guardado.isEmpty())
        m_Utilitarios.ExibirMensagem(QStringLiteral("990499"), kInformacao, 0,
                                     QDir::toNativeSeparators(guardado), 0, TBotaoMensagem::OK);
}

void TFechamentoMovimento::Mensagem(const QString& codigo, int tipo) {
    m_Utilitarios.ExibirMensagem(codigo, tipo, 0, QString(), 0, TBotaoMensagem::OK);
}

TResultadoFechamento TFechamentoMovimento::Fechar() {
    // Both outputs are reset on every call, so they describe only the latest closing.
    m_NosInconsistentes.clear();
    m_MostrarRelatorio = false;

    // Synthetic index tables never reach the bank; test mode transmits nothing.
    if (!m_Ambiente.Configuracao().ModoTesteCanal() && TMarcaIndicesDemonstracao(m_Banco).Marcada()) {
        m_Utilitarios.ExibirMensagemArgs(QStringLiteral("FE"), kErro, 0,
                                         TMarcaIndicesDemonstracao::TextoRecusaFechamento(), 0, {},
                                         TBotaoMensagem::OK);
        return TResultadoFechamento::Recusado;
    }
    // The same responsible person is used by the certificate check, the per-bond validation and
    // the generation.
    TResponsavel responsavel(&m_Banco, &m_Arvore);
    if (!responsavel.ConsultarResponsavel()) {
        Mensagem(QStringLiteral("FE0144"), kErro);
        return TResultadoFechamento::Recusado;
    }
    // An empty answer means the certificate passed. Any other value is a message code that gets
    // the "FE" prefix.
    const QString certificado = m_Certificado.Verificar(responsavel);
    if (!certificado.isEmpty()) {
        Mensagem(QStringLiteral("FE") + certificado, kErro);
        return TResultadoFechamento::Recusado;
    }
    const std::vector<TRecArvore> participantes = Participantes(m_Arvore);
    if (participantes.empty()) {
        Mensagem(QStringLiteral("FE0108"), kInformacao);
        return TResultadoFechamento::Recusado;
    }

    // Clearing the stored closing inconsistencies first keeps only this run's findings.
    TInconsistencia::ExcluirInconsistencias(3, &m_Banco);
    TValidacaoMovimento validacao(m_Banco, m_Arvore, m_Ambiente, m_Utilitarios);
    for (const TRecArvore& registro : participantes) {
        TVinculo vinculo(&m_Banco);
        // A bond that cannot be loaded counts as failed without being validated.
        const bool carregado = vinculo.ConsultarVinculo(ChaveDe(registro));
        const bool falhou = !carregado || !validacao.ValidarMovimentoVinculo(
                                              2, vinculo, QStringLiteral("FECHAMENTO"), &responsavel);
        // The tree shows which bonds failed this check (and no longer the ones that pass now).
        m_Arvore.DefinirInconsistente(registro.tipoInscricao, registro.inscricao, registro.pis,
                                      registro.categoria, registro.admissao, falhou);
        if (falhou)
            m_NosInconsistentes << registro.no;
    }
    // A single failed bond refuses the whole closing, after every bond has been checked and
    // marked.
    if (!m_NosInconsistentes.isEmpty()) {
        Mensagem(QStringLiteral("FE0368"), kErro);
        return TResultadoFechamento::Recusado;
    }
    // In test mode nothing goes to the bank, and the question and the outcome say so.
    const bool modoTeste = m_Ambiente.Configuracao().ModoTesteCanal();
    // Any answer other than "Sim" ends the closing without generating.
    if (m_Utilitarios.ExibirMensagem(modoTeste ? QStringLiteral("990492") : QStringLiteral("990404"),
                                     kConfirmacao, 0, QString(), 0, kSimNao) != TBotaoMensagem::ResultadoSim)
        return TResultadoFechamento::NaoConfirmado;

    const TResultadoGeracao geracao = m_Gerador.Gerar(responsavel);
    if (geracao == TResultadoGeracao::Cancelada)
        return TResultadoFechamento::GeracaoCancelada;
    // Only a successful generation updates the tree and the dates.
    if (geracao == TResultadoGeracao::Sucesso) {
        MostrarEnvio();
        Mensagem(modoTeste ? QStringLiteral("990493") : QStringLiteral("990245"), kInformacao);
        MostrarArquivoGuardado();
        return TResultadoFechamento::Concluido;
    }
    // An empty generator message shows nothing here, and the run goes on to the stored-file notice
    // and the inconsistency check.
    if (!m_Gerador.Mensagem().isEmpty())
        Mensagem(QStringLiteral("FE") + m_Gerador.Mensagem(), kErro);
    MostrarArquivoGuardado();
    TInconsistencia inconsistencias(&m_Banco);
    // Only when the failed generation left closing inconsistencies is the user asked whether to
    // see the report.
    if (inconsistencias.ListarFechamento()) {
        if (m_Utilitarios.ExibirMensagem(QStringLiteral("FE0367"), kConfirmacao, 0, QString(), 0, kSimNao) ==
            TBotaoMensagem::ResultadoSim)
            m_MostrarRelatorio = true;
        else
            Mensagem(QStringLiteral("990476"), kInformacao);
    }
    return TResultadoFechamento::FalhaGeracao;
}

// The generation committed the participating bonds as sent and erased the opening: the tree
// and the payment date held in memory follow.
void TFechamentoMovimento::MostrarEnvio() {
    // The participants are read again from the tree, which still shows them in state 1 because it
    // has not yet been updated.
    const std::vector<TRecArvore> participantes = Participantes(m_Arvore);
    for (const TRecArvore& registro : participantes)
        m_Arvore.MostrarEstado(registro.tipoInscricao, registro.inscricao, 2, registro.admissao,
                               registro.categoria, registro.pis);
    // A failed date reload is ignored, since the send is already committed and the closing still
    // counts as concluded.
    try {
        m_Ambiente.RecarregarDatas(m_Banco);
    } catch (const EBancoDados&) {
    }
    // The tree is positioned on the company of the last participating bond.
    if (!participantes.empty())
        m_Arvore.LocalizarEmpresa(participantes.back().tipoInscricao, participantes.back().inscricao);
}
