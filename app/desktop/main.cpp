#include "CallMainForm.h"
#include "TAplicacaoDesktop.h"

// The host program: creates the application object and hands over to the desktop library.
int main(int argc, char* argv[]) {
    TAplicacaoDesktop aplicacao(argc, argv);
    CallMainForm();
    return 0;
}
