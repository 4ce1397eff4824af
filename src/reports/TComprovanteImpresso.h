#pragma once

#include <QStringList>
#include <array>
#include <vector>

// The texts printed on one worker's receipt: the employer as on the guide, the worker, the
// financial grid (rows "Remuneração/Saldo", "Depósito", "JAM", "Encargos", "Contrib.Social";
// columns: month before the termination, termination month, indemnified notice, termination
// fine), the two totals and, once the guide is settled, where and when it was paid. Without a
// settlement date the receipt is the "Demonstrativo" and has no payment section.
struct TComprovanteImpresso {
    static constexpr int kLinhas = 5;
    static constexpr int kColunas = 4;

    QString identificador;
    // Employer.
    QString razaoSocial, inscricao, logradouro, cep, bairro, cidade, uf, fpas, simples, cnae, tomador;
    // Worker.
    QString nome, pis, admissao, opcao, nascimento, categoria, ctps, movimentacao, avisoPrevio, dissidio;
    std::array<std::array<QString, kColunas>, kLinhas> valores;
    QString valorTrabalhador;
    QString valorEmpresa;
    bool quitada = false;
    QString bancoAgencia;
    QString quitacao;

    QString Titulo() const;
    static QStringList TitulosLinhas();
    static QStringList TitulosColunas();

    // The receipt as text: title, each caption with its text, the grid one row per line
    // (caption and the four amounts joined by " | "), totals, note and payment section.
    QStringList Texto() const;
};
