/*
 * Builds a simulation on the application's singletons, runs it under the wait cursor, and opens
 * the result form only when the run ends as Listada. A database failure goes to the utility
 * handler and the call returns false.
 */
#include "TSimulacaoJanela.h"

#include "EBancoDados.h"
#include "TAmbiente.h"
#include "TArvore.h"
#include "TIbxUtils.h"
#include "TJanelaPrincipal.h"
#include "TUtilitarios.h"
#include "TfrmResultadoSimulacao.h"

#include <QApplication>

bool TSimulacaoJanela::Simular(QWidget* pai, TJanelaPrincipal* janela, TEscopoSimulacao escopo,
                               const TChaveVinculo& chave) {
    TSimulacao simulacao(TIbxUtils::Instancia(), TArvore::Instancia(), TAmbiente::Instancia(),
                         TUtilitarios::Instancia());
    TResultadoSimulacao resultado = TResultadoSimulacao::Vazia;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        resultado = simulacao.SimularMovimento(escopo, chave.tipoInscricao, chave.admissao, chave.categoria,
                                               chave.pis, chave.inscricao);
    } catch (const EBancoDados& falha) {
        // The cursor is restored before the handler shows its message box, so the box does not
        // appear under the wait cursor.
        QApplication::restoreOverrideCursor();
        TUtilitarios::Instancia().TratarExcecao(falha);
        return false;
    }
    QApplication::restoreOverrideCursor();
    // The tree shows the run's marks: set on the bonds that failed, cleared on those that passed.
    if (janela != nullptr)
        janela->AtualizarArvore();
    // Every other outcome, Vazia included, returns false and opens no form; the tree has already
    // been refreshed.
    if (resultado != TResultadoSimulacao::Listada)
        return false;
    TfrmResultadoSimulacao resultados(simulacao.Empresas(), simulacao.Trabalhadores(), pai);
    resultados.exec();
    return true;
}
