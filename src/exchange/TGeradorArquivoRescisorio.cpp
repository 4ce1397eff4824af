/*
 * Runs a closing task in the calling thread and turns its outcome into a generation result.
 * ArquivoGuardado and Mensagem only read the task's state, so they report the run only after
 * Gerar.
 */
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
    // Checked before the success flag, so a cancelled run reports Cancelada even when Executar
    // returned true.
    if (m_Tarefa.Cancelada())
        return TResultadoGeracao::Cancelada;
    return sucesso ? TResultadoGeracao::Sucesso : TResultadoGeracao::Falha;
}

QString TGeradorArquivoRescisorio::ArquivoGuardado() const {
    return m_Tarefa.ArquivoGuardado();
}

QString TGeradorArquivoRescisorio::Mensagem() const {
    // A cancelled run gives an empty message, so nothing is shown for it.
    return m_Tarefa.Cancelada() ? QString() : m_Tarefa.Mensagem();
}
