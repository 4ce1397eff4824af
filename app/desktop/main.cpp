#include "CallMainForm.h"

#include <QApplication>

// The host program: creates the application object and hands over to the desktop library.
int main(int argc, char* argv[]) {
    QApplication aplicacao(argc, argv);
    CallMainForm();
    return 0;
}
