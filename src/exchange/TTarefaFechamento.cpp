/*
 * Runs the closing run as a job of the progress window. Executar lends the run the window's
 * progress only while it runs. It then keeps the run's cancellation flag and, only for a failure
 * that was not cancelled, the run's outcome message.
 */
#include "TTarefaFechamento.h"

TTarefaFechamento::TTarefaFechamento(TDBUtils* banco, TUtilitarios& utilitarios,
                                     const TConfiguracao& configuracao, const TInstalacao& instalacao,
                                     TRelogio& relogio)
    : m_Arquivo(std::make_unique<TArqRescisorio>(banco, utilitarios, configuracao, instalacao, relogio)) {}

TTarefaFechamento::~TTarefaFechamento() = default;

QString TTarefaFechamento::Titulo() {
    return QStringLiteral("Geração de arquivo ZORV");
}

QStringList TTarefaFechamento::Etapas() {
    return {QStringLiteral("Calculando ZORV"), QStringLiteral("Acessando Telvia"),
            QStringLiteral("Enviando Informações")};
}

bool TTarefaFechamento::Executar(TProgressoTarefa& progresso) {
    // The run reports to and checks cancellation on this progress object only while Gerar is
    // running.
    m_Arquivo->DefinirProgresso(&progresso);
    const bool sucesso = m_Arquivo->Gerar();
    // Cleared right after Gerar, so the run keeps no pointer to a progress object that belongs to
    // the caller.
    m_Arquivo->DefinirProgresso(nullptr);
    m_Cancelada = m_Arquivo->Cancelado();
    m_Mensagem = sucesso || m_Cancelada ? QString() : m_Arquivo->MensagemResultado();
    return sucesso;
}
