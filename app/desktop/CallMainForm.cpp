#include "CallMainForm.h"

#include "TApresentadorDialogo.h"
#include "TCanalBiblioteca.h"
#include "TEncerramentoLeitura.h"
#include "TInicioDesktop.h"
#include "TTratadorExcecao.h"
#include "TUtilitarios.h"
#include "TfrmAjuda.h"

#include <QApplication>

extern "C" void CallMainForm() {
    TApresentadorDialogo apresentador;
    apresentador.DefinirAjuda([](int /*contexto*/) { TfrmAjuda::Abrir(QApplication::activeWindow()); });
    apresentador.Instalar();
    // The bank's transmission channel, loaded from the program's folder at its first call.
    TCanalBiblioteca canal;
    TUtilitarios::Instancia().DefinirCanal(&canal);
    // Reads outside a transaction share one until the user's command is done.
    TEncerramentoLeitura encerramentoLeitura;
    TTratadorExcecao::Executar([] {
        TInicioDesktop inicio(TInstalacao(TInicioDesktop::PastaInstalacao(QCoreApplication::arguments())));
        inicio.Executar();
    });
    TUtilitarios::Instancia().DefinirCanal(nullptr);
    TApresentadorDialogo::Desinstalar();
}
