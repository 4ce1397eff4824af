#pragma once

#include "TDataHora.h"
#include "TResultado.h"
#include "TValor.h"

#include <QString>
#include <QtGlobal>

// The key of an employment bond and of every per-bond table: company inscription type and
// number, PIS, category and admission date.
struct TChaveVinculo {
    int tipoInscricao = 0;
    qint64 inscricao = 0;
    qint64 pis = 0;
    int categoria = 0;
    TDateTime admissao = NullDate;

    // "NU_TIPO_INSO_EMPRA = ? AND ... AND DT_ADMISSAO_VINCULO = ?", the columns prefixed with
    // the given alias ("V." or empty); bind Parametros() in the same order.
    static QString Condicao(const QString& prefixo = QString());
    TParametros Parametros() const;
    // The key read from the bond columns of a result's current row.
    static TChaveVinculo DaLinha(const TResultado& linha);
    // Every part is given (above 0; a real date).
    bool Completa() const;
};
