#pragma once

#include "TComandoCli.h"

// "protocolos [--json]": lists the files sent to the bank (rescission files, retransmissions,
// resend and balance requests) with their protocol, send time and, once the bank's answer was
// loaded, its return time and whether the file was valid. Code 0 also when there is none; 1 when
// the database could not be read.
class TComandoProtocolos : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("protocolos"); }
    QString Descricao() const override { return QStringLiteral("lista os arquivos enviados ao banco e seus protocolos"); }
    QString Uso() const override { return QStringLiteral("  zorv-cli protocolos [--json]\n"); }
    int Executar(TContextoCli& contexto) override;
};
