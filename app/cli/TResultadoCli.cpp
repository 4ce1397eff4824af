#include "TResultadoCli.h"

int TResultadoCli::Codigo(TContextoCli& contexto, TResultadoCadastro resultado) {
    switch (resultado) {
    case TResultadoCadastro::Gravado:
        return 0;
    case TResultadoCadastro::Cancelado:
        contexto.erro << "Operação cancelada.\n";
        return 1;
    case TResultadoCadastro::Recusado:
        break;
    }
    return 1;
}
