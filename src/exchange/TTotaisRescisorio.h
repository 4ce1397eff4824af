#pragma once

#include <QtGlobal>

// The sums and counts of a rescission file, kept per employer and for the whole file: the
// amounts in hundredths (remunerations, deposits, JAM, deposit fines, contributions,
// contribution fines and fine bases) and the number of records 40, 42, 44, 45 and 46.
struct TTotaisRescisorio {
    qint64 remuneracoes = 0;
    qint64 depositos = 0;
    qint64 jam = 0;
    qint64 multasDeposito = 0;
    qint64 contribuicoes = 0;
    qint64 multasContribuicao = 0;
    qint64 basesMulta = 0;
    int registros40 = 0;
    int registros42 = 0;
    int registros44 = 0;
    int registros45 = 0;
    int registros46 = 0;

    // What the employer's guide collects: deposits, JAM, deposit fines, contributions and
    // contribution fines.
    qint64 TotalGuia() const { return depositos + jam + multasDeposito + contribuicoes + multasContribuicao; }

    // One more record of balance complements of the kind (1 to 3).
    void ContarComplemento(int tipo) {
        if (tipo == 1)
            ++registros44;
        else if (tipo == 2)
            ++registros45;
        else if (tipo == 3)
            ++registros46;
    }

    void Somar(const TTotaisRescisorio& outros) {
        remuneracoes += outros.remuneracoes;
        depositos += outros.depositos;
        jam += outros.jam;
        multasDeposito += outros.multasDeposito;
        contribuicoes += outros.contribuicoes;
        multasContribuicao += outros.multasContribuicao;
        basesMulta += outros.basesMulta;
        registros40 += outros.registros40;
        registros42 += outros.registros42;
        registros44 += outros.registros44;
        registros45 += outros.registros45;
        registros46 += outros.registros46;
    }
};
