// A date is a calendar day: the days on which summer time began in America/Sao_Paulo have no
// local midnight, and they must format, travel in SQL literals and be stored like any other.

#include "TBancoTeste.h"
#include "TConversao.h"
#include "TFixturaVinculo.h"
#include "TLiteralSql.h"
#include "TTrabalhador.h"
#include "TValor.h"
#include "TVinculo.h"

#include <QDate>
#include <QTimeZone>
#include <ctime>
#include <gtest/gtest.h>

using namespace TFixturaVinculo;

namespace {

// One test day with its expected dd/mm/yyyy text and its quoted ISO SQL date literal.
struct TDia {
    QDate data;
    const char* texto;
    const char* literal;
};

const TDia kDias[] = {{QDate(2000, 10, 8), "08/10/2000", "'2000-10-08'"},
                      {QDate(2017, 10, 15), "15/10/2017", "'2017-10-15'"},
                      {QDate(2018, 11, 4), "04/11/2018", "'2018-11-04'"}};

class TDiaCalendarioTest : public ::testing::Test {
protected:
    // Runs once for the suite. Setting TZ and calling tzset makes both the C library and Qt use
    // this zone for local time.
    static void SetUpTestSuite() {
        qputenv("TZ", "America/Sao_Paulo");
        tzset();
    }
};

TEST_F(TDiaCalendarioTest, DaysWithoutLocalMidnightFormatAndTravelAsLiterals) {
    // The time zone really skips these midnights, or the test would prove nothing.
    ASSERT_EQ(QTimeZone::systemTimeZoneId(), QByteArray("America/Sao_Paulo"));
    for (const TDia& dia : kDias) {
        const TDateTime valor = TDataHora::DeData(dia.data);
        const QDateTime meiaNoiteLocal(dia.data, QTime(0, 0));
        // Qt either rejects the missing local midnight or moves it to a later time. Either outcome
        // shows that the day has no 00:00.
        ASSERT_TRUE(!meiaNoiteLocal.isValid() || meiaNoiteLocal.time() != QTime(0, 0)) << dia.texto;
        EXPECT_EQ(TConversao::TextoData(valor), dia.texto);
        EXPECT_EQ(TConversao::DataFormatada("dd/mm/yyyy", valor, true), dia.texto);
        EXPECT_EQ(TConversao::DataFormatada("ddmmyyyy", valor, false), QString(dia.texto).remove('/'));
        EXPECT_EQ(TLiteralSql::Data(valor, true), dia.literal);
        // The date-and-time literal drops the closing quote and appends the time. Adding 0.5 day
        // to the value gives 12:00:00.
        EXPECT_EQ(TLiteralSql::Data(valor, false), QString(dia.literal).chopped(1) + " 00:00:00'");
        EXPECT_EQ(TLiteralSql::Data(valor + 0.5, false), QString(dia.literal).chopped(1) + " 12:00:00'");
        EXPECT_EQ(TValor::DataHora(valor).AsString(), QString(dia.texto) + " 00:00:00");
        EXPECT_EQ(TValor::Data(valor).AsDate(), dia.data);
    }
}

// Each day is used as both admission and option date. It is written with Incluir and read back by
// the bond key, and both paths must keep the same calendar day.
TEST_F(TDiaCalendarioTest, ABondAdmittedOnSuchADayIsStoredAndReadBack) {
    TBancoTeste teste;
    TIbxUtils& banco = teste.Banco();
    InserirEmpresa(banco);
    for (const TDia& dia : kDias) {
        TTrabalhador trabalhador(&banco);
        PreencherValido(trabalhador);
        trabalhador.Vinculo().DefinirDataAdmissao(TDataHora::DeData(dia.data));
        trabalhador.Vinculo().DefinirDataOpcao(TDataHora::DeData(dia.data));
        ASSERT_TRUE(trabalhador.Incluir()) << dia.texto << " " << trabalhador.CodigoErro().toStdString();

        TTrabalhador lido(&banco);
        ASSERT_TRUE(lido.ConsultarVinculoTrabalhador(trabalhador.Vinculo().Chave())) << dia.texto;
        EXPECT_EQ(TDataHora::ParaData(lido.Vinculo().DataAdmissao()), dia.data);
        EXPECT_EQ(TConversao::TextoData(lido.Vinculo().DataOpcao()), dia.texto);

        // The literal a backup writes reads back as the same day.
        const auto linha =
            banco.Query("SELECT CAST(" + TLiteralSql::Data(lido.Vinculo().DataAdmissao(), true) +
                        " AS DATE) FROM RDB$DATABASE");
        EXPECT_EQ(linha->Valor(0).AsDate(), dia.data) << dia.texto;
    }
}

} // namespace
