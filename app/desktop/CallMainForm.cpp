#include "CallMainForm.h"

#include "TApresentadorDialogo.h"
#include "TInicioDesktop.h"
#include "TTratadorExcecao.h"
#include "TfrmAjuda.h"

#include <QApplication>

namespace {
// The bank's transmission channel is installed here (TUtilitarios::DefinirCanal) when the
// program carries one; without it the commands that need it say so through the failure
// handler.
void InstalarCanalTransmissao() {}
} // namespace

extern "C" void CallMainForm() {
    TApresentadorDialogo apresentador;
    apresentador.DefinirAjuda([](int /*contexto*/) { TfrmAjuda::Abrir(QApplication::activeWindow()); });
    apresentador.Instalar();
    InstalarCanalTransmissao();
    TTratadorExcecao::Executar([] {
        TInicioDesktop inicio(TInstalacao(TInicioDesktop::PastaInstalacao(QCoreApplication::arguments())));
        inicio.Executar();
    });
    TApresentadorDialogo::Desinstalar();
}
