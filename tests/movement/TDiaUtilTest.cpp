#include "TDiaUtil.h"
#include "TBancoTeste.h"
#include "TCalculo.h"
#include "TFixturaCalculo.h"

#include <gtest/gtest.h>

using namespace TFixturaCalculo;

namespace {

QDate D(TDateTime data) {
    return TDataHora::ParaData(data);
}

} // namespace

TEST(TDiaUtilTest, ShiftsWithinSevenDaysAndAnswersFromMemory) {
    TBancoTeste teste;
    // Weekdays of August and September 2010 without the 7th of September, then a gap of more
    // than a week before the 1st of November.
    InserirDiasUteis(teste.Banco(), QDate(2010, 8, 1), QDate(2010, 9, 30), {QDate(2010, 9, 7)});
    InserirDiasUteis(teste.Banco(), QDate(2010, 11, 1), QDate(2010, 11, 5));
    TDiaUtil calendario(&teste.Banco());
    // Once read, the table is not asked again.
    teste.Banco().Execute(QStringLiteral("DELETE FROM SFGTBT15_DIA_UTIL"));
    EXPECT_EQ(calendario.QuantidadeDias(), 44 - 1 + 5);

    struct TCaso {
        QDate data;
        QDate anterior; // invalid: none within seven days
        QDate proximo;
    };
    const TCaso casos[] = {
        {QDate(2010, 8, 6), QDate(2010, 8, 6), QDate(2010, 8, 6)}, // a working day is itself
        {QDate(2010, 8, 7), QDate(2010, 8, 6), QDate(2010, 8, 9)}, // Saturday
        {QDate(2010, 9, 7), QDate(2010, 9, 6), QDate(2010, 9, 8)}, // holiday
        {QDate(2010, 10, 3), QDate(2010, 9, 30), QDate()},         // October has no working day
        {QDate(2010, 10, 20), QDate(), QDate()},
        {QDate(2010, 10, 25), QDate(), QDate(2010, 11, 1)},
    };
    for (const TCaso& caso : casos) {
        const TDateTime data = TDataHora::DeData(caso.data);
        const QDate& anterior = caso.anterior;
        EXPECT_EQ(D(calendario.DiaUtilAnterior(data)), anterior) << caso.data.toString().toStdString();
        EXPECT_EQ(D(calendario.ProximoDiaUtil(data)), caso.proximo) << caso.data.toString().toStdString();
        // The shifted forms fall back on the date itself.
        EXPECT_EQ(D(calendario.Ajustado(false, data)), anterior.isValid() ? anterior : caso.data);
        EXPECT_EQ(D(calendario.Ajustado(true, data)), caso.proximo.isValid() ? caso.proximo : caso.data);
    }
    // The regular due date of a competence: the 7th of the next month shifted back.
    EXPECT_EQ(D(calendario.Vencimento(Dia(2010, 7, 20))), QDate(2010, 8, 6));
    EXPECT_EQ(D(calendario.Vencimento(Dia(2010, 8, 1))), QDate(2010, 9, 6));
    EXPECT_EQ(calendario.DiaUtilAnterior(NullDate), NullDate);
}

TEST(TDiaUtilTest, CalculationOffersTheShiftsOfItsCalendar) {
    TBancoTeste teste;
    InserirDiasUteis(teste.Banco(), QDate(2010, 8, 1), QDate(2010, 9, 30), {QDate(2010, 9, 7)});
    TCalculo calculo(&teste.Banco());
    EXPECT_EQ(D(calculo.DiaUtilAjustado(true, Dia(2010, 8, 7))), QDate(2010, 8, 9));
    EXPECT_EQ(D(calculo.DiaUtilAjustado(false, Dia(2010, 8, 7))), QDate(2010, 8, 6));
    EXPECT_EQ(D(calculo.DataVencimento(Dia(2010, 8, 31))), QDate(2010, 9, 6));
    // No working day within reach: the date itself.
    EXPECT_EQ(D(calculo.DataVencimento(Dia(2011, 5, 3))), QDate(2011, 6, 7));
    EXPECT_EQ(D(TCalculo::DataEditalIndices(Dia(2010, 7, 10))), QDate(2010, 7, 1));
    EXPECT_EQ(D(TCalculo::DataEditalIndices(Dia(2010, 7, 9))), QDate(2010, 6, 1));
}
