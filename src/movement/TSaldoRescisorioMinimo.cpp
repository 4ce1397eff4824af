/*
 * Holds the minimum termination balances per category in ascending competence order. Minimo loads
 * them on first use and answers the one in force for a date by a scan of that category's rows.
 * AbaixoDoMinimo compares in whole cents, so a base that differs from the minimum only below a
 * cent is not flagged.
 */
#include "TSaldoRescisorioMinimo.h"

#include "TDBUtils.h"
#include "TDecimal.h"

#include <QDate>

TSaldoRescisorioMinimo::TSaldoRescisorioMinimo(TDBUtils& banco) : m_Banco(banco) {}

void TSaldoRescisorioMinimo::Ler() {
    const auto linhas = m_Banco.Query(
        QStringLiteral("SELECT NU_CATEGORIA, AA_COMPETENCIA_ALIQUOTA, MM_COMPETENCIA_ALIQUOTA, "
                       "VR_SALDO_RESCISORIO_MINIMO FROM SFGTBT14_ALIQUOTA_CALCULO_DPSTO "
                       "ORDER BY NU_CATEGORIA, AA_COMPETENCIA_ALIQUOTA, MM_COMPETENCIA_ALIQUOTA"));
    // Cleared first so that a repeated read does not append duplicate rows.
    m_Minimos.clear();
    for (linhas->Primeiro(); !linhas->Fim(); linhas->Proximo()) {
        // Competence packed as yyyymm: year 2019, month 11 gives 201911, so integer order matches
        // calendar order.
        const int competencia = linhas->Campo(QStringLiteral("AA_COMPETENCIA_ALIQUOTA")).AsInteger() * 100 +
                                linhas->Campo(QStringLiteral("MM_COMPETENCIA_ALIQUOTA")).AsInteger();
        m_Minimos[linhas->Campo(QStringLiteral("NU_CATEGORIA")).AsInteger()].emplace_back(
            competencia, linhas->Campo(QStringLiteral("VR_SALDO_RESCISORIO_MINIMO")).AsFloat());
    }
    m_Lido = true;
}

double TSaldoRescisorioMinimo::Minimo(int categoria, TDateTime data) {
    const QDate dia = TDataHora::ParaData(data);
    if (!dia.isValid())
        return 0;
    if (!m_Lido)
        Ler();
    const auto taxas = m_Minimos.find(categoria);
    if (taxas == m_Minimos.end())
        return 0;
    const int competencia = dia.year() * 100 + dia.month();
    double minimo = 0;
    // Ascending order: the last row not after the month is the one in force.
    for (const auto& [inicio, valor] : taxas->second) {
        // With rows 201901 and 202101, a date in 202006 stops at 202101 and keeps the 201901
        // value; a date before 201901 keeps 0.
        if (inicio > competencia)
            break;
        minimo = valor;
    }
    return minimo;
}

bool TSaldoRescisorioMinimo::AbaixoDoMinimo(int categoria, TDateTime rescisao, double baseMulta) {
    const qint64 base = TDecimal::Centavos(baseMulta);
    return base > 0 && TDecimal::Centavos(Minimo(categoria, rescisao)) > base;
}
