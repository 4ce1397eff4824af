/*
 * Tests TEdicao, a line edit with per-field typing rules. Static checks (AceitaCaractere,
 * TFiltroNome::Filtrar, CompletarZeros) run against tables of cases. The same rules are then
 * driven through real key events on live widgets. TJanelaDuasEdicoes gives the focus tests two
 * fields in an active window, so leaving a field fires its exit handling and a full field can pass
 * the focus to the next one.
 */
#include "TEdicao.h"
#include "TAplicacaoTeste.h"
#include "TFiltroNome.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using F = TEdicao::TFiltro;

// Two fields in an active window, so the focus moves as it does for the user.
struct TJanelaDuasEdicoes {
    TJanelaDuasEdicoes() {
        auto* layout = new QHBoxLayout(&janela);
        primeira = new TEdicao(&janela);
        segunda = new TEdicao(&janela);
        layout->addWidget(primeira);
        layout->addWidget(segunda);
        janela.show();
        // Without an active window, setFocus would not give real focus, and the focus-out and
        // auto-advance checks would have nothing to observe.
        QApplication::setActiveWindow(&janela);
        primeira->setFocus();
    }
    // This is declared before janela, so the test application exists before the QWidget member is
    // built.
    QApplication& aplicacao = AplicacaoTeste();
    QWidget janela;
    // Both fields are children of janela, which deletes them.
    TEdicao* primeira;
    TEdicao* segunda;
};

TEST(TEdicaoTest, FiltersLetThroughOnlyTheirCharacters) {
    struct Caso {
        F filtro;
        const char16_t* aceitos;
        const char16_t* recusados;
    };
    // Backspace is accepted wherever it is listed. Nenhum refuses nothing, so its list of refused
    // characters is empty.
    const Caso casos[] = {
        {F::Digitos, u"0189\b", u"a -.\t"},
        {F::Letras, u"aZ \b", u"1ãÇ-@"},
        {F::LetrasDigitos, u"aZ 09\b", u"ã-@."},
        {F::Email, u"aZ09 @.-_\b", u"ã,;!"},
        {F::Nenhum, u"aã1-", u""},
    };
    for (const Caso& caso : casos) {
        for (const QChar c : QString::fromUtf16(caso.aceitos))
            EXPECT_TRUE(TEdicao::AceitaCaractere(caso.filtro, c)) << QString(c).toStdString();
        for (const QChar c : QString::fromUtf16(caso.recusados))
            EXPECT_FALSE(TEdicao::AceitaCaractere(caso.filtro, c)) << QString(c).toStdString();
    }

    AplicacaoTeste();
    TEdicao digitos;
    digitos.DefinirFiltro(F::Digitos);
    // "a1b2 3" loses the letters and the blank, leaving "123".
    QTest::keyClicks(&digitos, "a1b2 3");
    EXPECT_EQ(digitos.text(), "123");
    TEdicao letras;
    letras.DefinirFiltro(F::Letras);
    QTest::keyClicks(&letras, "Jo5");
    // An accented letter arrives as text with no key of its own.
    QKeyEvent acentuada(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("ã"));
    // Letras refuses "ã" (see the table above), so "Jo5" followed by "ã" and "o M" ends as "Joo
    // M".
    QApplication::sendEvent(&letras, &acentuada);
    QTest::keyClicks(&letras, "o M");
    EXPECT_EQ(letras.text(), "Joo M");
    // Ctrl+A is not filtered as a character, so it still selects the whole field.
    QTest::keyClick(&digitos, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(digitos.selectedText(), "123") << "shortcuts are no typed characters";
    QTest::keyClick(&letras, Qt::Key_Backspace);
    EXPECT_EQ(letras.text(), "Joo ");
}

// The name filters turn what reaches the field into what the name rules store: upper-case
// letters without accents, blanks, and digits only for a corporate name.
TEST(TEdicaoTest, NameFiltersUpperCaseAndDropAccentsAsTyped) {
    struct Caso {
        const char* entrada;
        bool digitos;
        const char* esperado;
    };
    const Caso casos[] = {
        {"São João", false, "SAO JOAO"},
        {"ÀÁÂÃÄÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝ", false, "AAAAACEEEEIIIINOOOOOUUUUY"},
        {"àáâãäçèéêëìíîïñòóôõöùúûüýÿ", false, "AAAAACEEEEIIIINOOOOOUUUUYY"},
        {"Ana 2ª via", false, "ANA  VIA"},
        {"Ana 2ª via", true, "ANA 2 VIA"},
        {"a-b.c/d&e'f", true, "ABCDEF"},
        {"ßıæø\tx", true, "X"},  // no plain letter underneath
        {"e\u0301", false, "E"}, // a combining accent typed after its letter
    };
    // "Ana 2ª via" without digits gives two blanks: the "2" and the "ª" are dropped, but the blank
    // between them stays.
    for (const Caso& caso : casos)
        EXPECT_EQ(TFiltroNome::Filtrar(QString::fromUtf8(caso.entrada), caso.digitos),
                  QString::fromUtf8(caso.esperado))
            << caso.entrada;

    AplicacaoTeste();
    TEdicao nome;
    nome.setMaxLength(10);
    nome.DefinirFiltro(F::Nome);
    QTest::keyClicks(&nome, "jo");
    QKeyEvent acentuada(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("ã"));
    QApplication::sendEvent(&nome, &acentuada);
    // "jo" + "ã" + "o 1-" becomes "JOAO ": the letters are upper-cased, the accent is removed, and
    // "1" and "-" are dropped.
    QTest::keyClicks(&nome, "o 1-");
    EXPECT_EQ(nome.text(), "JOAO ");
    nome.setCursorPosition(2);
    nome.insert(QString::fromUtf8("é-é"));
    EXPECT_EQ(nome.text(), "JOEEAO ") << "pasted text is filtered where it goes";
    // Inserting "é-é" at position 2 yields only "EE", so the caret lands at 2 + 2 = 4.
    EXPECT_EQ(nome.cursorPosition(), 4);

    // The filter goes with the choice: another filter takes it away.
    nome.DefinirFiltro(F::NomeDigitos);
    // NomeDigitos now lets the digit through, unlike Nome.
    nome.insert("1");
    EXPECT_EQ(nome.text(), "JOEE1AO ");
    nome.DefinirFiltro(F::Nenhum);
    // Choosing Nenhum removes the validator, so "ç" is stored as typed, lower case and accented.
    EXPECT_EQ(nome.validator(), nullptr);
    nome.insert(QString::fromUtf8("ç"));
    EXPECT_EQ(nome.text(), QString::fromUtf8("JOEE1çAO "));
}

TEST(TEdicaoTest, LeavingTheFieldCompletesANumberWithLeadingZeros) {
    struct Caso {
        const char* texto;
        int tamanho;
        const char* esperado;
    };
    // " 12 " is trimmed before padding to 5 characters. All-zero text, text with a non-digit and
    // empty text come back unchanged. A size of 32767, which is QLineEdit's default maxLength,
    // does not pad.
    const Caso casos[] = {
        {"123", 7, "0000123"}, {" 12 ", 5, "00012"}, {"1234567", 7, "1234567"},
        {"0", 7, "0"},         {"000", 7, "000"},    {"12a", 7, "12a"},
        {"", 7, ""},           {"5", 32767, "5"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(TEdicao::CompletarZeros(caso.texto, caso.tamanho), caso.esperado) << caso.texto;

    TJanelaDuasEdicoes janela;
    janela.primeira->setMaxLength(5);
    janela.primeira->DefinirCompletarZerosDireita(true);
    // Saida must fire exactly once when the focus leaves the field.
    QSignalSpy saida(janela.primeira, &TEdicao::Saida);
    QTest::keyClicks(janela.primeira, "42");
    janela.segunda->setFocus();
    EXPECT_EQ(janela.primeira->text(), "00042");
    EXPECT_EQ(saida.count(), 1);

    // segunda never gets DefinirCompletarZerosDireita, so leaving it keeps "42".
    janela.segunda->setMaxLength(5);
    QTest::keyClicks(janela.segunda, "42");
    janela.primeira->setFocus();
    EXPECT_EQ(janela.segunda->text(), "42") << "only with the property";
}

TEST(TEdicaoTest, OverwriteModeReplacesTheCharacterAfterTheCaret) {
    AplicacaoTeste();
    TEdicao edicao;
    edicao.setText("12345");
    edicao.setCursorPosition(1);
    // In the default insert mode, "9" pushes the rest of the text to the right.
    QTest::keyClick(&edicao, Qt::Key_9);
    EXPECT_EQ(edicao.text(), "192345");

    edicao.DefinirSobrescrever(true);
    edicao.setText("12345");
    edicao.setCursorPosition(1);
    // With the caret at 1, "9" and "8" replace "2" and "3", giving "19845", and the caret ends at
    // 3.
    QTest::keyClicks(&edicao, "98");
    EXPECT_EQ(edicao.text(), "19845");
    EXPECT_EQ(edicao.cursorPosition(), 3);
    edicao.setCursorPosition(5);
    QTest::keyClick(&edicao, Qt::Key_7);
    EXPECT_EQ(edicao.text(), "198457") << "at the end the character is added";
}

// Typing the character that fills maxLength with the caret at the end moves the focus to the next
// field.
TEST(TEdicaoTest, AFullFieldWithTheCaretAtItsEndHandsTheFocusOn) {
    TJanelaDuasEdicoes janela;
    janela.primeira->setMaxLength(3);
    QTest::keyClicks(janela.primeira, "ab");
    EXPECT_TRUE(janela.primeira->hasFocus());
    QTest::keyClick(janela.primeira, Qt::Key_C);
    EXPECT_TRUE(janela.segunda->hasFocus());

    janela.primeira->setFocus();
    janela.primeira->setText("ac");
    janela.primeira->setCursorPosition(1);
    // The field becomes full, but the caret stops at 2 of 3, so the focus stays.
    QTest::keyClick(janela.primeira, Qt::Key_B);
    EXPECT_EQ(janela.primeira->text(), "abc");
    EXPECT_TRUE(janela.primeira->hasFocus()) << "the caret is not at the end";

    janela.segunda->setFocus();
    // With the default maxLength the field never counts as full, so six characters keep the focus.
    QTest::keyClicks(janela.segunda, "abcdef");
    EXPECT_TRUE(janela.segunda->hasFocus()) << "no maximum length, no advance";
}

} // namespace
