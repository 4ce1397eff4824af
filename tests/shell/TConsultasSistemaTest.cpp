/*
 * Tests the system queries against a fresh test database: working days, the prorata window, the
 * version text and server time. A fixture owns one TBancoTeste per test and builds
 * TConsultasSistema on its connection. Its helpers insert working-day and prorata rows.
 * MontarIdentificador is tested on its own: a 17-digit timestamp followed by a 13-digit sum of the
 * text's Windows-1252 bytes modulo 65536.
 */
#include "TConsultasSistema.h"
#include "TBancoTeste.h"

#include <QDateTime>
#include <QTimeZone>
#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class TConsultasSistemaTest : public ::testing::Test {
protected:
    TIbxUtils& banco() { return m_Teste.Banco(); }
    void inserirDiaUtil(TDateTime dia) {
        banco().Execute("INSERT INTO SFGTBT15_DIA_UTIL (DT_UTIL) VALUES (?)", {TValor::Data(dia)});
    }
    // Rows differ only in collection date; edital date and indices are the same in each.
    void inserirProrata(TDateTime recolhimento) {
        banco().Execute(
            "INSERT INTO SFGTBT18_INDICE_PRORATA (DT_EDITAL_PRORATA, DT_RECOLHIMENTO_PRORATA, "
            "IN_ATRASO_2_MESES, IN_ATRASO_1_MES, IN_ATRASO_MES) VALUES (?, ?, ?, ?, ?)",
            {TValor::Data(TDataHora::Codificar(2005, 1, 31)), TValor::Data(recolhimento), 1.5, 1.0, 0.5});
    }

    TBancoTeste m_Teste;
    // Declared after m_Teste, so the database exists before the queries object is built on it.
    TConsultasSistema m_Consultas{m_Teste.Banco()};
};

TEST_F(TConsultasSistemaTest, WorkingDayIsADayOfTheCalendar) {
    inserirDiaUtil(TDataHora::Codificar(2005, 2, 10));
    struct Caso {
        TDateTime data;
        bool esperado;
    };
    const std::vector<Caso> casos = {
        {TDataHora::Codificar(2005, 2, 10), true},
        {TDataHora::Codificar(2005, 2, 10) + 0.75, true}, // the time of day does not matter
        {TDataHora::Codificar(2005, 2, 11), false},
        {NullDate, false},
        {DataInvalida, false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(m_Consultas.DiaUtil(caso.data), caso.esperado) << caso.data;
}

TEST_F(TConsultasSistemaTest, ProrataWindowComesFromTheEarliestCollectionDate) {
    // With no prorata rows there is no date, nothing is inside the window, and the text is empty.
    EXPECT_EQ(m_Consultas.DataRecolhimentoProrata(), NullDate);
    EXPECT_FALSE(m_Consultas.DentroJanelaProrata(TDataHora::Codificar(2005, 2, 15)));
    EXPECT_EQ(m_Consultas.TextoJanelaProrata(false), QString());

    // Loaded out of order: the later date must not move the window to March.
    inserirProrata(TDataHora::Codificar(2005, 3, 4));
    inserirProrata(TDataHora::Codificar(2005, 2, 21));
    EXPECT_EQ(m_Consultas.DataRecolhimentoProrata(), TDataHora::Codificar(2005, 2, 21));

    struct Caso {
        TDateTime data;
        bool esperado;
    };
    // With the earliest collection on 21 February, the window runs from 10 February to 9 March,
    // both ends included.
    const std::vector<Caso> casos = {
        {TDataHora::Codificar(2005, 2, 9), false},
        {TDataHora::Codificar(2005, 2, 10), true},
        {TDataHora::Codificar(2005, 3, 9), true},
        {TDataHora::Codificar(2005, 3, 10), false},
        {NullDate, false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(m_Consultas.DentroJanelaProrata(caso.data), caso.esperado) << caso.data;
    // false gives the parenthesised form and true gives the bare range.
    EXPECT_EQ(m_Consultas.TextoJanelaProrata(false), QStringLiteral("(entre 10/02/2005 e 09/03/2005)"));
    EXPECT_EQ(m_Consultas.TextoJanelaProrata(true), QString::fromUtf8("10/02/2005 à 09/03/2005"));
}

TEST_F(TConsultasSistemaTest, VersionTextIsTheLatestVersion) {
    // A new database is at 2.0.5.
    EXPECT_EQ(m_Consultas.TextoVersao(false), QStringLiteral("2.0.5 "));
    EXPECT_EQ(m_Consultas.TextoVersao(true), QStringLiteral("2.0.5  - 22/09/2010"));

    // Of the two inserted rows, 2.1.0 is later by both version and date, so these cases cannot
    // tell which rule picks it. Its surrounding spaces are trimmed before one trailing space is
    // added.
    banco().Execute(
        "INSERT INTO SFGTBT22_PARAMETRO_SISTEMA (CO_VERSAO_SISTEMA, DT_VERSAO_SISTEMA) VALUES (?, ?)",
        {QStringLiteral("  2.1.0  "), TValor::Data(TDataHora::Codificar(2011, 3, 1))});
    banco().Execute(
        "INSERT INTO SFGTBT22_PARAMETRO_SISTEMA (CO_VERSAO_SISTEMA, DT_VERSAO_SISTEMA) VALUES (?, ?)",
        {QStringLiteral("1.9.9"), TValor::Data(TDataHora::Codificar(2001, 1, 1))});
    EXPECT_EQ(m_Consultas.TextoVersao(false), QStringLiteral("2.1.0 "));
    EXPECT_EQ(m_Consultas.TextoVersao(true), QStringLiteral("2.1.0  - 01/03/2011"));

    banco().Execute("DELETE FROM SFGTBT22_PARAMETRO_SISTEMA");
    // An empty table gives an empty text.
    EXPECT_EQ(m_Consultas.TextoVersao(true), QString());
}

TEST_F(TConsultasSistemaTest, ServerTimeIsNowAndFileIdentifierCarriesIt) {
    // A clock reading comes back as its wall-clock fields: compare fields, not moments.
    const auto leitura = [](const QDateTime& momento) {
        return QDateTime(momento.date(), momento.time(), QTimeZone::utc());
    };
    const QDateTime antes = leitura(QDateTime::currentDateTime().addSecs(-5));
    const TDateTime agora = m_Consultas.DataHoraServidor(false);
    const QDateTime depois = leitura(QDateTime::currentDateTime().addSecs(5));
    const QDateTime servidor = TDataHora::ParaDataHora(agora);
    // The server reading must fall within five seconds either side of the local clock.
    EXPECT_TRUE(servidor >= antes && servidor <= depois) << servidor.toString().toStdString();

    const TDateTime dia = m_Consultas.DataHoraServidor(true);
    // The date-only reading has no time fraction. It is allowed one day's distance so a run across
    // midnight still passes.
    EXPECT_EQ(dia, std::floor(dia));
    EXPECT_LE(std::fabs(dia - std::floor(agora)), 1.0);

    const QString identificador = m_Consultas.IdentificadorArquivo(QStringLiteral("AB"));
    // 17 timestamp digits plus 13 sum digits. "AB" sums to 65 + 66 = 131.
    ASSERT_EQ(identificador.size(), 30);
    EXPECT_TRUE(identificador.endsWith(QStringLiteral("0000000000131"))) << identificador.toStdString();
    // The C locale makes the timestamp parse independent of the machine's language settings.
    const QDateTime momento =
        QLocale::c().toDateTime(identificador.left(17), QStringLiteral("yyyyMMddHHmmsszzz"));
    EXPECT_TRUE(momento >= antes && momento <= QDateTime::currentDateTime().addSecs(5))
        << identificador.toStdString();
}

TEST(TConsultasSistema, IdentifierFromAMomentAndATextInWindows1252) {
    const QDateTime momento(QDate(2005, 2, 3), QTime(4, 5, 6, 7));
    struct Caso {
        QString texto;
        QString soma;
    };
    const std::vector<Caso> casos = {
        {"", "0000000000000"},
        {"A", "0000000000065"},
        {QString::fromUtf8("é"), "0000000000233"},    // one byte, not the two of UTF-8
        {QString::fromUtf8("€"), "0000000000128"},    // 0x80 in Windows-1252, not in Latin-1
        {QString(257, QChar(0xFF)), "0000000065535"}, // 257 x 255
        {QString(258, QChar(0xFF)), "0000000000254"}, // wraps at 65536
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TConsultasSistema::MontarIdentificador(momento, caso.texto),
                  QStringLiteral("20050203040506007") + caso.soma)
            << caso.texto.toStdString();
    // An invalid moment gives an empty identifier.
    EXPECT_EQ(TConsultasSistema::MontarIdentificador(QDateTime(), "A"), QString());
}

} // namespace
