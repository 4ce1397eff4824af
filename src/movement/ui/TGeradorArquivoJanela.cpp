/*
 * Runs the closing task made by the factory inside a modal progress window and turns the window's
 * result into the generation outcome.
 */
#include "TGeradorArquivoJanela.h"

#include "TTarefa.h"
#include "TfrmProgImporta.h"

TGeradorArquivoJanela::TGeradorArquivoJanela(QWidget* janela, TFabricaTarefa fabrica)
    : m_Janela(janela), m_Fabrica(std::move(fabrica)) {}

QString TGeradorArquivoJanela::Titulo() {
    return QStringLiteral("Geração de arquivo ZORV");
}

QStringList TGeradorArquivoJanela::Etapas() {
    return {QStringLiteral("Calculando ZORV"), QStringLiteral("Acessando Telvia"),
            QStringLiteral("Enviando Informações")};
}

TResultadoGeracao TGeradorArquivoJanela::Gerar(TResponsavel& responsavel) {
    std::unique_ptr<TTarefa> tarefa = m_Fabrica ? m_Fabrica(responsavel) : nullptr;
    // With no factory or no task the answer is failure, the window never opens, and the previous
    // message is kept.
    if (!tarefa)
        return TResultadoGeracao::Falha;
    if (m_AoIniciar)
        m_AoIniciar();
    m_Mensagem.clear();
    m_ArquivoGuardado.clear();
    TfrmProgImporta progresso(m_Janela);
    const bool sucesso = progresso.Executar(*tarefa, TfrmProgImporta::GeracaoArquivo, Titulo(), Etapas());
    // The saved file is taken even after a failure or a cancel.
    m_ArquivoGuardado = tarefa->ArquivoGuardado();
    if (sucesso)
        return TResultadoGeracao::Sucesso;
    // A cancel leaves the message empty.
    if (progresso.Cancelado())
        return TResultadoGeracao::Cancelada;
    m_Mensagem = progresso.Mensagem();
    return TResultadoGeracao::Falha;
}
