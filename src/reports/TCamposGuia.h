#pragma once

#include "TValor.h"

#include <QString>

// How the printed guide and receipt write the stored guide columns.
class TCamposGuia {
public:
    // Type 1 with the CNPJ mask (14 digits, zero-filled), any other type as stored; empty for
    // NULL.
    static QString Inscricao(const TValor& tipo, const TValor& numero);
    // The number as stored; empty for NULL.
    static QString Numero(const TValor& valor);
    // The number zero-filled to `digitos`; empty for NULL.
    static QString Digitos(const TValor& valor, int digitos);
    // "00.000-000"; empty for NULL.
    static QString Cep(const TValor& valor);
    // "dd/mm/yyyy"; empty for NULL.
    static QString Data(const TValor& valor);
    enum class TParcela { Deposito, Jam, Multa, Contribuicao, MultaContribuicao };
    static constexpr int kParcelas = 5;
    static constexpr int kPeriodos = 4;
    // The column of one of the twenty amounts of a worker line: the part, and the period (0
    // month before the termination, 1 termination month, 2 indemnified notice, 3 termination
    // fine).
    static QString ColunaValor(TParcela parcela, int periodo);

    // "#,##0.00" of an amount in cents.
    static QString Dinheiro(qint64 centavos);
};
