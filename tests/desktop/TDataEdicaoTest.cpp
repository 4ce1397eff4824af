/*
 * Checks how TDataEdicao turns typed text into a date and how the plus and minus keys move the
 * shown date. A blank mask or empty text gives NullDate, while an impossible day, a year such as
 * 0999 or an unfinished year gives DataInvalida.
 */
#include "TDataEdicao.h"
#include "TAplicacaoTeste.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

TEST(TDataEdicaoTest, ValorDoTextoDigitado) {
    struct Caso {
        const char* texto;
        TDateTime esperado;
    };
    // The first two cases are the empty mask and the fully empty text. The last three fail for
    // different reasons: 31/02 does not exist, 0999 is refused, and "20  " is a year that is not
    // filled in.
    const Caso casos[] = {
        {"  /  /    ", NullDate},
        {"", NullDate},
        {"13/12/2026", TDataHora::Codificar(2026, 12, 13)},
        {"31/02/2026", DataInvalida},
        {"01/01/0999", DataInvalida},
        {"01/01/20  ", DataInvalida},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(TDataEdicao::ValorDoTexto(QString::fromUtf8(caso.texto)), caso.esperado) << caso.texto;
    }
}

TEST(TDataEdicaoTest, TeclasSomamESubtraemUmDia) {
    AplicacaoTeste();
    TDataEdicao edicao;
    // With Key_Plus, the 31/12/2026 start crosses into the next year to give 01/01/2027. Two
    // Key_Minus then cross back, through 31/12/2026, to 30/12/2026.
    edicao.DefinirValor(TDataHora::Codificar(2026, 12, 31));
    QTest::keyClick(edicao.Edicao(), Qt::Key_Plus);
    EXPECT_EQ(edicao.Texto(), QStringLiteral("01/01/2027"));
    QTest::keyClick(edicao.Edicao(), Qt::Key_Minus);
    QTest::keyClick(edicao.Edicao(), Qt::Key_Minus);
    EXPECT_EQ(edicao.Texto(), QStringLiteral("30/12/2026"));
}
