/*
 * Each function builds one concrete frame from the main window and the parent. Only two add setup:
 * the first-run responsible frame dispenses with its confirmation, and the collection frame gets a
 * certificate checker and a function that builds the closing task. That task is assembled from the
 * process-wide database instance, utilities, configuration and installation.
 */
#include "TFabricaFrames.h"

#include "TAmbiente.h"
#include "TDBUtils.h"
#include "TEnvioArquivo.h"
#include "TTarefaFechamento.h"
#include "TUtilitarios.h"
#include "TVerificadorCertificadoCanal.h"
#include "TfrmAbreMovimento.h"
#include "TfrmCadastroEmpresa.h"
#include "TfrmCadastroResponsavel.h"
#include "TfrmCadastroTrabalhador.h"
#include "TfrmDadosComplementares.h"

#include <memory>

namespace {
// The closing task of the open collection over the process-wide objects; its channel calls
// are handed to the interface thread, which waits in the progress window meanwhile.
std::unique_ptr<TTarefa> NovaTarefaFechamento(TResponsavel& /*responsavel*/) {
    TAmbiente& ambiente = TAmbiente::Instancia();
    auto tarefa = std::make_unique<TTarefaFechamento>(TDBUtils::AccessInstance(0), TUtilitarios::Instancia(),
                                                      ambiente.Configuracao(), ambiente.Instalacao());
    // Only the channel runner is set here; the other objects go through the constructor above.
    tarefa->Arquivo().DefinirExecucaoCanal(&TEnvioArquivo::ExecutarNaThreadPrincipal);
    return tarefa;
}
} // namespace

TFramePadrao* TFabricaFrames::Responsavel(TJanelaPrincipal* janela, QWidget* parent) {
    return new TfrmCadastroResponsavel(janela, parent);
}

TFramePadrao* TFabricaFrames::ResponsavelPrimeiraExecucao(TJanelaPrincipal* janela, QWidget* parent) {
    auto* frame = new TfrmCadastroResponsavel(janela, parent);
    frame->DispensarConfirmacao();
    return frame;
}

TFramePadrao* TFabricaFrames::Empresa(TJanelaPrincipal* janela, QWidget* parent) {
    return new TfrmCadastroEmpresa(janela, parent);
}

TFramePadrao* TFabricaFrames::Trabalhador(TJanelaPrincipal* janela, QWidget* parent) {
    return new TfrmCadastroTrabalhador(janela, parent);
}

TFramePadrao* TFabricaFrames::AbreMovimento(TJanelaPrincipal* janela, QWidget* parent) {
    auto* frame = new TfrmAbreMovimento(janela, parent);
    // The certificate check lives as long as the frame that uses it.
    auto* certificado =
        new TVerificadorCertificadoCanal(TUtilitarios::Instancia(), TAmbiente::Instancia().Configuracao());
    // The connection has no context object and fires when QObject's destructor emits destroyed,
    // which happens after the frame's own destructor. The frame can therefore still use the
    // checker while it is being torn down.
    QObject::connect(frame, &QObject::destroyed, [certificado] { delete certificado; });
    // The function itself is passed, so the task is built only when the frame calls it.
    frame->DefinirFechamento(certificado, &NovaTarefaFechamento);
    return frame;
}

TFramePadrao* TFabricaFrames::DadosComplementares(TJanelaPrincipal* janela, QWidget* parent) {
    return new TfrmDadosComplementares(janela, parent);
}
