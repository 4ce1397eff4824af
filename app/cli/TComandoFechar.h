#pragma once

#include "TComandoCli.h"

// "fechar [--sem-canal] [--arquivo CAMINHO] [--yes]": closes the open collection. Checks that the
// certificate of the transmission channel belongs to the responsible party, checks every participating bond,
// asks the confirmation (on the terminal; --yes answers "Sim"; without a terminal and without
// --yes nothing is sent), then calculates, writes the rescission file and sends it through the
// channel with a progress bar on the error output. On success prints the protocol and the send
// time; on a failure the closing inconsistencies when there are any. With --sem-canal the run is
// in test mode, as with SELECIONA_ARQUIVO_TELVIA=N for this run only: the channel is never
// called, the certificate is not checked and the protocol comes from the clock. --arquivo writes
// a copy of the exact bytes generated to the path (whatever the outcome, test mode too). Code 0
// only when the collection was closed (and the copy asked for was written).
class TComandoFechar : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("fechar"); }
    QString Descricao() const override {
        return QStringLiteral("fecha o movimento: gera e envia o arquivo rescisório");
    }
    QString Uso() const override { return QStringLiteral("  zorv-cli fechar [--sem-canal] [--arquivo CAMINHO] [--yes]\n"); }
    int Executar(TContextoCli& contexto) override;
};
