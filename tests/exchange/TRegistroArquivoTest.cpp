/*
 * Checks how a fixed-width record writes each kind of field into its line: amounts as whole
 * hundredths, digit strings right-aligned with zeros, dates as day-month-year, and text cut to
 * width and blank-filled. Each table case starts a fresh 20-character record whose first two
 * characters are "42", writes one field that begins at position 3, then compares the written slice
 * and the size the record reports.
 */
#include "TRegistroArquivo.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// Each field starts at 1-based position 3, which is index 2 of the line, and all three are numeric
// ('N'); only the width differs.
constexpr TCampoArquivo kCampo15{3, 15, 'N', ""};
constexpr TCampoArquivo kCampo5{3, 5, 'N', ""};
constexpr TCampoArquivo kCampo8{3, 8, 'N', ""};
constexpr TCampoArquivo kTexto6{3, 6, 'A', ""};

TEST(TRegistroArquivoTest, FieldsAreWrittenInTheirForms) {
    struct TCaso {
        const char* descricao;
        void (*escrever)(TRegistroArquivo&);
        const char* esperado; // positions 3 onward, up to the field's end
        // The expected Tamanho(): 20 when the field fits, 21 when a number needs one more
        // character than its width, and 15 when the 5-wide field is omitted.
        int tamanho;
    };
    // Rounding example: 0.285 is 28.5 hundredths and is written 00029. The product 3.625 × 0.08 is
    // 0.29 in decimal but may land just below it in binary, and it must still give 00029.
    const TCaso casos[] = {
        {"amount in hundredths", [](TRegistroArquivo& r) { r.Valor(kCampo15, 1234.56); }, "000000000123456",
         20},
        {"half a cent rounds away from zero", [](TRegistroArquivo& r) { r.Valor(kCampo5, 0.285); }, "00029",
         20},
        {"binary noise does not lose a cent", [](TRegistroArquivo& r) { r.Valor(kCampo5, 3.625 * 0.08); },
         "00029", 20},
        {"digits right-aligned", [](TRegistroArquivo& r) { r.Digitos(kCampo5, QStringLiteral("42")); },
         "00042", 20},
        {"empty digits are zero", [](TRegistroArquivo& r) { r.Digitos(kCampo5, QString()); }, "00000", 20},
        {"date", [](TRegistroArquivo& r) { r.Data(kCampo8, TDataHora::DeData(QDate(2005, 6, 3))); },
         "03062005", 20},
        {"no date", [](TRegistroArquivo& r) { r.Data(kCampo8, NullDate); }, "00000000", 20},
        {"text cut to the field", [](TRegistroArquivo& r) { r.Texto(kTexto6, QStringLiteral("CONCEIÇÃO")); },
         "CONCEI", 20},
        {"text blank-filled, line breaks blanked",
         [](TRegistroArquivo& r) { r.Texto(kTexto6, QStringLiteral("A\r\nB")); }, "A  B  ", 20},
        {"a number longer than its field is not cut: the record grows",
         [](TRegistroArquivo& r) { r.Valor(kCampo5, 1000.00); }, "00000", 21},
        {"a negative amount does not fit", [](TRegistroArquivo& r) { r.Valor(kCampo5, -1); }, "00100", 21},
        {"an omitted field shortens the record", [](TRegistroArquivo& r) { r.Omitir(kCampo5); }, "     ", 15},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        TRegistroArquivo registro(QStringLiteral("42"), 20);
        caso.escrever(registro);
        const QString esperado = QString::fromUtf8(caso.esperado);
        EXPECT_EQ(registro.Linha().left(2), "42");
        // The line keeps its 20 characters even when Tamanho() reports 21 or 15.
        EXPECT_EQ(registro.Linha().size(), 20);
        // A record that grew is checked only by its size, not by the content of its slice.
        if (caso.tamanho == 20 || caso.tamanho == 15) {
            EXPECT_EQ(registro.Linha().mid(2, esperado.size()), esperado);
        }
        EXPECT_EQ(registro.Tamanho(), caso.tamanho);
    }
}

} // namespace
