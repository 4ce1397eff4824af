#pragma once

#include "TComandoCli.h"

// "receber [--modo 4|2|3]": downloads what the bank left for the system through the transmission
// channel, lists what waits in the mailbox for the mode (4 processed guides, the default; 2
// balance files; 3 identification-key occurrences),
// then fetches and loads each message in turn, one line per message (name, generation date,
// outcome) and a summary. A processed-guides message is deleted once fetched, loaded or
// refused; a balance file stays in the mailbox (the bank's copy is deleted by the user); an
// identification-key message is deleted once stored (a refused one stays). In test mode (SELECIONA_ARQUIVO_TELVIA = "N") the mailbox is not consulted: the test
// file of the mode ("VASK/VASK20040604100403.vsk", "VASK/Teste_Saldo.txt", "VASK/OCORRENCIA_CHAVE_IDENTIFICACAO.txt") of the installation is loaded, and nothing is deleted. Code 0 when every message was
// loaded (or none waited), 1 when one was refused, not fetched or the channel failed, 2 wrong
// usage.
class TComandoReceber : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("receber"); }
    QString Descricao() const override {
        return QStringLiteral("recebe e carrega o que aguarda na caixa postal (--modo 4 guias processadas, --modo 2 saldo, "
                              "--modo 3 ocorrência chave de identificação)");
    }
    QString Uso() const override {
        return QStringLiteral("  zorv-cli receber [--modo 4]   guias processadas\n"
                              "  zorv-cli receber --modo 2     saldo rescisório\n"
                              "  zorv-cli receber --modo 3     ocorrência chave de identificação\n");
    }
    int Executar(TContextoCli& contexto) override;
};
