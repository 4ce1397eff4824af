#pragma once

#include "TChaveVinculo.h"

#include <QString>
#include <memory>
#include <vector>

class TComplementoSaldo;
class TDBUtils;

// One balance complement as the complements screen lists it.
struct TLinhaComplemento {
    int tipo = 0;
    int ano = 0;
    int mes = 0;
    double remuneracao = 0;
    double deposito = 0;

    // "MM/YYYY".
    QString Competencia() const;
};

// The balance complements of one employment bond with the balance totals shown beside them:
// the three kinds of complement (1 not paid, 2 paid and not processed, 3 paid and not credited
// to the worker), the termination balance base, the deposits the collection computed for a bond
// already sent, and the total balance base. Adds and deletes single competences, each together
// with the bond's complement total in one transaction, and reads everything again afterwards.
//
// Failures answer false with a four-digit code in CodigoErro(): 0144 for the database, the
// complement rules' own codes otherwise.
class TComplementosTrabalhador {
public:
    explicit TComplementosTrabalhador(TDBUtils& banco);
    ~TComplementosTrabalhador();
    TComplementosTrabalhador(const TComplementosTrabalhador&) = delete;
    TComplementosTrabalhador& operator=(const TComplementosTrabalhador&) = delete;

    // The message prefix of a kind: "43", "44" or "45".
    static QString Prefixo(int tipo);

    // Reads the bond of the key with its company, worker, termination record and complements;
    // false (0144) when the bond cannot be read.
    bool Carregar(const TChaveVinculo& chave);
    const TChaveVinculo& Chave() const { return m_Chave; }
    const QString& CodigoErro() const { return m_CodigoErro; }

    // The company inscription (CNPJ mask for type 1, the plain number otherwise) and name.
    QString TextoEmpresa() const;
    // The worker's PIS (PIS mask) and name.
    QString TextoTrabalhador() const;
    // IC_ESTADO_MOVIMENTO of the bond.
    int EstadoMovimento() const { return m_EstadoMovimento; }
    // The bond was sent (state 2) or its guide processed (state 3).
    bool Enviado() const { return m_EstadoMovimento == 2 || m_EstadoMovimento == 3; }

    // The complements of one kind, by competence.
    std::vector<TLinhaComplemento> Complementos(int tipo) const;
    // The sum of the deposits of one kind.
    double TotalTipo(int tipo) const;
    // The termination balance base: the dissídio amount when above zero, otherwise the
    // termination balance plus its JAM.
    double SaldoBase() const;
    // The deposits and JAM the collection computed for the month before the termination, the
    // termination month and the notice (meaningful once the bond was sent).
    double TotalDepositoZorv() const;
    // The balance base plus the complement total of the termination record, plus the
    // collection's deposits for a bond already sent.
    double TotalSaldo() const;

    // 0277 when the bond takes no complements (dissídio date, category 5, movement "I3").
    bool ValidarComplementoPermitido();
    // The checks of a new competence of a kind, in order: 0278 no month (0), 0279 no year (0),
    // 0274 no remuneration, the competence rule (0034, 0102, 0395, 0411), 0292 the competence
    // already stored for that kind. 0144 on a database failure.
    bool ValidarNovaCompetencia(int tipo, int mes, int ano, double remuneracao);
    // The first and last years a new competence of the bond may have (the competence rule's
    // years: from 1967 or the option year to the termination year; `anoAtual` without one).
    int PrimeiroAnoCompetencia();
    int UltimoAnoCompetencia(int anoAtual);
    // Inserts the competence (its deposit computed) and updates the bond's complement total;
    // 0372 when the deposit cannot be computed, 0144 on a database failure (nothing kept).
    bool Incluir(int tipo, int ano, int mes, double remuneracao);
    // Deletes the competence of the kind and updates the bond's complement total; 0144 on a
    // failure (nothing deleted).
    bool Excluir(int tipo, int ano, int mes);

private:
    bool Falhar(const QString& codigo);
    bool ExisteCompetencia(int tipo, int ano, int mes);

    TDBUtils& m_Banco;
    std::unique_ptr<TComplementoSaldo> m_Complemento;
    TChaveVinculo m_Chave;
    QString m_CodigoErro;
    QString m_TextoEmpresa;
    QString m_TextoTrabalhador;
    int m_EstadoMovimento = 0;
    double m_ValorDissidio = 0;
    double m_SaldoRescisorio = 0;
    double m_JAMSaldoRescisorio = 0;
    double m_DepositoComplementos = 0;
    double m_DepositoZorv = 0;
    std::vector<TLinhaComplemento> m_Linhas;
};
