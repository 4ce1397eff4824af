#include "TDataEdicao.h"
#include "TAplicacaoTeste.h"

#include "TRelogio.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

TEST(TDataEdicaoTest, ValorDoTextoDigitado) {
    struct Caso {
        const char* texto;
        TDateTime esperado;
    };
    const Caso casos[] = {
        {"  /  /    ", NullDate},
        {"", NullDate},
        {"13/12/2026", TDataHora::Codificar(2026, 12, 13)},
        {"31/02/2026", DataInvalida},
        {"01/01/0999", DataInvalida},
        {"01/01/20  ", DataInvalida},
        {"29/02/2024", TDataHora::Codificar(2024, 2, 29)},
        {"29/02/2023", DataInvalida},
        {"00/00/0000", DataInvalida},
        {"01/01/1000", TDataHora::Codificar(1000, 1, 1)},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(TDataEdicao::ValorDoTexto(QString::fromUtf8(caso.texto)), caso.esperado) << caso.texto;
    }
}

TEST(TDataEdicaoTest, TeclasSomamESubtraemUmDia) {
    AplicacaoTeste();
    TDataEdicao edicao;
    edicao.DefinirValor(TDataHora::Codificar(2026, 12, 31));
    QTest::keyClick(edicao.Edicao(), Qt::Key_Plus);
    EXPECT_EQ(edicao.Texto(), QStringLiteral("01/01/2027"));
    QTest::keyClick(edicao.Edicao(), Qt::Key_Minus);
    QTest::keyClick(edicao.Edicao(), Qt::Key_Minus);
    EXPECT_EQ(edicao.Texto(), QStringLiteral("30/12/2026"));
}

namespace {
// A clock stopped at one moment.
class TRelogioParado : public TRelogio {
public:
    explicit TRelogioParado(const QDateTime& agora) : m_Agora(agora) {}
    QDateTime Agora() const override { return m_Agora; }

private:
    QDateTime m_Agora;
};
} // namespace

TEST(TDataEdicaoTest, TSetsTodayAndBlankFieldsIgnorePlusAndMinus) {
    AplicacaoTeste();
    TDataEdicao edicao;
    TRelogioParado relogio(QDateTime(QDate(2026, 3, 15), QTime(10, 30)));
    edicao.DefinirRelogio(&relogio);
    QTest::keyClick(edicao.Edicao(), Qt::Key_Plus);
    EXPECT_EQ(edicao.Valor(), NullDate);
    QTest::keyClick(edicao.Edicao(), Qt::Key_T);
    EXPECT_EQ(edicao.Texto(), QStringLiteral("15/03/2026"));
    QTest::keyClick(edicao.Edicao(), Qt::Key_T, Qt::ShiftModifier);
    EXPECT_EQ(edicao.Valor(), TDataHora::Codificar(2026, 3, 15));
    edicao.setEnabled(false);
    EXPECT_FALSE(edicao.BotaoCalendario()->isEnabled()) << "the calendar follows the field";
    edicao.DefinirValor(DataInvalida);
    EXPECT_EQ(edicao.Valor(), NullDate) << "an invalid value shows as a blank field";
}

TEST(TDataEdicaoTest, ACompleteValidDateHandsTheFocusOn) {
    AplicacaoTeste();
    QWidget janela;
    auto* layout = new QHBoxLayout(&janela);
    auto* data = new TDataEdicao(&janela);
    auto* seguinte = new QLineEdit(&janela);
    layout->addWidget(data);
    layout->addWidget(seguinte);
    janela.show();
    QApplication::setActiveWindow(&janela);
    data->setFocus();
    EXPECT_TRUE(data->Edicao()->hasFocus());

    QSignalSpy alterado(data, &TDataEdicao::ValorAlterado);
    QTest::keyClicks(data->Edicao(), "3102202");
    QTest::keyClick(data->Edicao(), Qt::Key_6);
    EXPECT_EQ(data->Valor(), DataInvalida);
    EXPECT_TRUE(data->Edicao()->hasFocus()) << "31/02/2026 is no date";
    EXPECT_GT(alterado.count(), 0);

    data->Edicao()->clear();
    data->Edicao()->setCursorPosition(0);
    QTest::keyClicks(data->Edicao(), "28022026");
    EXPECT_EQ(data->Valor(), TDataHora::Codificar(2026, 2, 28));
    EXPECT_TRUE(seguinte->hasFocus());
}
