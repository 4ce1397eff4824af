#pragma once

#include "TChaveVinculo.h"
#include "TDBUtils.h"

#include <QString>
#include <memory>

class TArvore;
class TComplementoSaldo;
class TEmpresa;
class TResponsavel;
class TTrabalhador;

// Writes the records of a checked payroll file into the register, one line at a time, inside
// the caller's transaction: the header into the responsible party and the collection opening,
// a company by insert or update, a worker with bond and termination data by insert or update
// (a sent bond is put back out of its collection first; an updated bond loses its registration
// changes, its complements and, unless its guide was processed, its account rows), each used
// complement pair as a balance complement.
//
// Each write answers false on a failure, with the entity's message number in CodigoErro() and,
// for a complement, the failing competence in Competencia().
class TGravacaoFolha {
public:
    TGravacaoFolha(TDBUtils& banco, TArvore* arvore);
    ~TGravacaoFolha();

    bool GravarLinha(const QString& linha);
    // After every line: the bonds' complement totals.
    bool Finalizar();

    const QString& CodigoErro() const { return m_CodigoErro; }
    // "yyyymm" of the complement whose insert failed.
    const QString& Competencia() const { return m_Competencia; }

private:
    bool GravarCabecalho(const QString& linha);
    bool GravarEmpresa(const QString& linha);
    bool GravarTrabalhador(const QString& linha);
    bool GravarComplemento(const QString& linha);
    bool Falha(const QString& codigo);

    TDBUtils& m_Banco;
    TArvore* m_Arvore;
    int m_TipoResponsavel = 0;
    qint64 m_InscricaoResponsavel = 0;
    QString m_CodigoErro;
    QString m_Competencia;
    // The option date of the last "40" written: the deposit of its complements needs it.
    TDateTime m_OpcaoAtual = NullDate;
    // One complement object for the run: its rate table is read once.
    std::unique_ptr<TComplementoSaldo> m_Complemento;
};
