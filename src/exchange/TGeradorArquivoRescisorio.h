#pragma once

#include "TGeradorArquivo.h"

class TProgressoTarefa;
class TTarefaFechamento;
class TUtilitarios;

// The file generation of a closing run in the calling thread: runs the closing task with the
// given progress (the command line's terminal bar, a test's recorder); the task's message is
// the generation's (the closing shows it).
class TGeradorArquivoRescisorio : public TGeradorArquivo {
public:
    TGeradorArquivoRescisorio(TTarefaFechamento& tarefa, TProgressoTarefa& progresso,
                              TUtilitarios& utilitarios);

    TResultadoGeracao Gerar(TResponsavel& responsavel) override;
    QString Mensagem() const override;
    QString ArquivoGuardado() const override;

private:
    TTarefaFechamento& m_Tarefa;
    TProgressoTarefa& m_Progresso;
    TUtilitarios& m_Utilitarios;
};
