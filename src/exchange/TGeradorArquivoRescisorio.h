#pragma once

#include "TGeradorArquivo.h"

class TProgressoTarefa;
class TTarefaFechamento;
class TUtilitarios;

// The file generation of a closing run in the calling thread: runs the closing task with the
// given progress (the command line's terminal bar, a test's recorder) and shows the task's
// message as an error with the prefix "FE". A cancelled run shows nothing.
class TGeradorArquivoRescisorio : public TGeradorArquivo {
public:
    TGeradorArquivoRescisorio(TTarefaFechamento& tarefa, TProgressoTarefa& progresso,
                              TUtilitarios& utilitarios);

    TResultadoGeracao Gerar(TResponsavel& responsavel) override;

private:
    TTarefaFechamento& m_Tarefa;
    TProgressoTarefa& m_Progresso;
    TUtilitarios& m_Utilitarios;
};
