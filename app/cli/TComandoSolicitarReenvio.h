#pragma once

#include "TComandoCli.h"

// "solicitar-reenvio": asks the bank to send processed guides again. The guides are named by
// the typed line of their bar code (48 digits; blanks and dots allowed), their company and
// payment date taken from the stored guide or, failing it, from the sent file that carried it;
// or all the guides of a sent rescission file by its protocol; or, for a guide the database
// does not know, as INSCRICAO,DD/MM/AAAA,LINHA. Every guide passes the request's checks (the
// first failure is shown with its "SP" message and nothing is sent), then the request is
// written, sent with "GEP" and recorded as a protocol. Code 0 sent, 1 refused or failed, 2 wrong
// usage. "--sem-canal" sends nothing (test mode).
class TComandoSolicitarReenvio : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("solicitar-reenvio"); }
    QString Descricao() const override {
        return QStringLiteral("solicita ao banco o reenvio de guias processadas");
    }
    QString Uso() const override {
        return QStringLiteral(
            "  zorv-cli solicitar-reenvio LINHA [LINHA ...]      guias pela linha digitável (48 dígitos)\n"
            "  zorv-cli solicitar-reenvio --protocolo PROTOCOLO  todas as guias de um arquivo rescisório "
            "enviado\n"
            "  zorv-cli solicitar-reenvio INSCRICAO,DD/MM/AAAA,LINHA   guia não gravada: inscrição (CNPJ com "
            "14 "
            "dígitos, CEI com 12), data de pagamento e linha digitável\n"
            "  [--sem-canal]   modo de teste: nada passa pelo canal de transmissão\n");
    }
    int Executar(TContextoCli& contexto) override;
};
