#pragma once

#include <QStringList>

// The texts printed on one company guide (both copies carry the same), each field as the
// guide shows it.
struct TGuiaImpressa {
    QString razaoSocial;    // 01
    QString inscricao;      // 02
    QString endereco;       // 03
    QString contato;        // 04
    QString cep;            // 05
    QString bairro;         // 06
    QString municipio;      // 07
    QString uf;             // 08
    QString fpas;           // 09
    QString simples;        // 10
    QString identificador;  // 11
    QString total;          // 12
    QString validade;       // 13
    QString trabalhadores;  // 14
    QString linhaDigitavel; // four groups of 12 digits
    QString codigoBarras;   // 44 digits; empty when the stored line is not 48 digits

    // Each field as "caption: text", in the order of the guide, then the digit line and the
    // bar code.
    QStringList Texto() const;
};
