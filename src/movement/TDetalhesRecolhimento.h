#pragma once

#include "TDataHora.h"

#include <QString>
#include <array>
#include <memory>

class TAmbiente;
class TCalculo;
class TDBUtils;
class TUtilitarios;
class TVinculo;

// One part of a worker's collection details: its caption, what its amounts are computed from
// (a remuneration, or for the termination fine the fine base), its five amounts and due date.
struct TParteDetalhes {
    QString titulo;
    QString rotuloBase;
    double base = 0;
    double deposito = 0;
    double jam = 0;
    double multa = 0;
    double contribuicao = 0;
    double multaContribuicao = 0;
    // NullDate when the part has no due date.
    TDateTime dataDevida = NullDate;
};

// The figures of a worker's collection details.
struct TFigurasDetalhes {
    // Month before the termination (406), termination month (407), indemnified notice (408),
    // termination fine (400).
    std::array<TParteDetalhes, 4> partes;
    // Deposits and JAM of the four parts: what reaches the worker's account.
    double totalTrabalhador = 0;
    // The twenty amounts.
    double totalRecolher = 0;
    // The inscription (CNPJ mask for type 1, otherwise the plain number) + " - " + the company
    // name, in upper case.
    QString empresa;
    TDateTime dataPagamento = NullDate;
    // The PIS mask.
    QString pis;
    // In upper case.
    QString nome;
    TDateTime dataMovimentacao = NullDate;
    QString codigoMovimentacao;
    // The termination date "dd/mm/yyyy" + " - " + the movement code.
    QString movimentacao;
    // "1 - Trabalhado", "2 - Indenizado", "3 - Ausência/Dispensa"; empty otherwise.
    QString avisoPrevio;
};

// The collection details of one worker's bond ("Detalhes do Recolhimento por Empregado"): the
// bond is calculated again (nothing saved, no inconsistency recorded: the simulation that
// listed the bond recorded its own) and its four parts, totals, company and worker data are
// answered. One calculation object serves every fill of the object.
class TDetalhesRecolhimento {
public:
    TDetalhesRecolhimento(TDBUtils& banco, TAmbiente& ambiente, TUtilitarios& utilitarios);
    ~TDetalhesRecolhimento();
    TDetalhesRecolhimento(const TDetalhesRecolhimento&) = delete;
    TDetalhesRecolhimento& operator=(const TDetalhesRecolhimento&) = delete;

    // Calculates the loaded bond and fills the figures. When the calculation fails the error is
    // shown with the last error code written with six digits ("000475"; for 372 with the
    // pro-rata window text as its argument), the figures stay as they were and the answer is
    // false. Database failures are passed on (EBancoDados).
    bool Preencher(TVinculo& vinculo);

    const TFigurasDetalhes& Figuras() const { return m_Figuras; }
    // The last error code of the latest fill: 0, 372 or 475.
    int CodigoErro() const { return m_CodigoErro; }

private:
    TDBUtils& m_Banco;
    TAmbiente& m_Ambiente;
    TUtilitarios& m_Utilitarios;
    std::unique_ptr<TCalculo> m_Calculo;
    TFigurasDetalhes m_Figuras;
    int m_CodigoErro = 0;
};
