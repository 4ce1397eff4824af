#pragma once

#include "TComandoCli.h"

// "simular [--json]": the simulation of the open collection over every participating bond. Per
// bond the four parts (due date, base, deposit, JAM, deposit fine, contribution, contribution
// fine), the fine base and the totals; per company the total to collect; then the closing
// inconsistencies the run recorded. With --json one object with "resultado", "empresas",
// "vinculos", "inconsistencias" and the run's "mensagens". Code 1 when the run did not end with
// a listing (no participant, an inconsistency, a negative total, an empty list).
class TComandoSimular : public TComandoCli {
public:
    QString Nome() const override { return QStringLiteral("simular"); }
    QString Descricao() const override {
        return QStringLiteral("simulação do movimento aberto: valores por empresa e por vínculo");
    }
    int Executar(TContextoCli& contexto) override;
};
