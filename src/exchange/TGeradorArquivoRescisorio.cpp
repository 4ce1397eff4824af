#include "TGeradorArquivoRescisorio.h"

#include "TTarefaFechamento.h"
#include "TUtilitarios.h"

TGeradorArquivoRescisorio::TGeradorArquivoRescisorio(TTarefaFechamento& tarefa, TProgressoTarefa& progresso,
                                                     TUtilitarios& utilitarios)
    : m_Tarefa(tarefa), m_Progresso(progresso), m_Utilitarios(utilitarios) {}

TResultadoGeracao TGeradorArquivoRescisorio::Gerar(TResponsavel& /*responsavel*/) {
    bool sucesso = false;
    try {
        sucesso = m_Tarefa.Executar(m_Progresso);
    } catch (const std::exception& excecao) {
        m_Utilitarios.TratarExcecao(excecao);
        return TResultadoGeracao::Falha;
    }
    if (m_Tarefa.Cancelada())
        return TResultadoGeracao::Cancelada;
    if (sucesso)
        return TResultadoGeracao::Sucesso;
    if (!m_Tarefa.Mensagem().isEmpty())
        m_Utilitarios.ExibirMensagem(QStringLiteral("FE") + m_Tarefa.Mensagem(),
                                     static_cast<int>(TTipoMensagem::Erro), 0, QString(), 0,
                                     TBotaoMensagem::OK);
    return TResultadoGeracao::Falha;
}
