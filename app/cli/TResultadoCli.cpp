/*
 * Maps the result of a save or delete to an exit code, and reports a failed read of the register
 * through the program's message window.
 */
#include "TResultadoCli.h"

#include "TApresentadorMensagem.h"
#include "TUtilitarios.h"

int TResultadoCli::Codigo(TContextoCli& contexto, TResultadoCadastro resultado) {
    switch (resultado) {
    case TResultadoCadastro::Gravado:
        return 0;
    case TResultadoCadastro::Cancelado:
        contexto.erro << "Operação cancelada.\n";
        return 1;
    // A refusal writes nothing here and falls through to answer 1.
    case TResultadoCadastro::Recusado:
        break;
    }
    return 1;
}

int TResultadoCli::FalhaLeitura(const QString& prefixo, const QString& codigo) {
    // The code is appended to the prefix, for example prefix "40" with an empty code gives
    // "400144".
    TUtilitarios::Instancia().ExibirMensagem(prefixo + (codigo.isEmpty() ? QStringLiteral("0144") : codigo),
                                             1, 0, QString(), 0, TBotaoMensagem::OK);
    return 1;
}
