#pragma once

#include <QString>

// The alimony fields of the worker entry: the indicator chosen ("N" none, "P" a percentage,
// "V" an amount) decides whether the value is open, its label, its limit and what becomes of
// the value already typed.
class TRegrasPensao {
public:
    // The highest percentage the field takes while typing (the check refuses above 100).
    static constexpr double MaximoPercentual = 10000;

    struct TCampoValor {
        bool aberto = false;
        QString rotulo;
        // 0: the field's own limit.
        double maximo = 0;
        double valor = 0;
    };

    // "Não existe" (or no choice) closes the value and sets it to 0; "Percentual" labels it
    // "Percentual:", limits it to 10000 and sets a value above 100 to 0; "Valor" labels it
    // "Valor:".
    static TCampoValor AoEscolher(const QString& indicador, double valorAtual);
};
