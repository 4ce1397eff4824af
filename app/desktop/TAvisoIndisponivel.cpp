/*
 * Builds the "coming in a next version" text and shows it through the utility object's message
 * dialog with a single OK button.
 */
#include "TAvisoIndisponivel.h"

#include "TApresentadorMensagem.h"
#include "TUtilitarios.h"

QString TAvisoIndisponivel::Texto(const QString& funcao) {
    return QStringLiteral("A função \"%1\" estará disponível em uma próxima versão do ZORV.").arg(funcao);
}

void TAvisoIndisponivel::Avisar(const QString& funcao) {
    TUtilitarios::Instancia().ExibirMensagemArgs(QStringLiteral("99"), 2, 0, Texto(funcao), 0, {},
                                                 TBotaoMensagem::OK);
}
