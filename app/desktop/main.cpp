#include "CallMainForm.h"
#include "TAplicacaoDesktop.h"
#include "TEncerramentoPorSinal.h"

// The host program: creates the application object and hands over to the desktop library. A
// request to stop (SIGTERM, Ctrl+C) closes the windows and leaves as the exit command does.
int main(int argc, char* argv[]) {
    TAplicacaoDesktop aplicacao(argc, argv);
    TEncerramentoPorSinal encerramento;
    CallMainForm();
    return 0;
}
