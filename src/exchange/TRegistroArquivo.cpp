/*
 * Builds one fixed-width line in place. The constructor lays down blanks and the type, and every
 * field writer ends in Colocar, which overwrites the field's positions (posicao is 1-based) with a
 * value already sized to the field. m_Ajuste counts the positions the text does not show: left
 * digits cut off and a dropped minus sign add to it, and omitted fields subtract from it, so
 * Tamanho() gives the record's true length.
 */
#include "TRegistroArquivo.h"

#include "TDecimal.h"

#include <QDate>
#include <QLocale>

// The type overwrites the leading blanks, and truncate drops whatever a type longer than the
// record added. Example: type "10" with length 5 gives "10" followed by three blanks.
TRegistroArquivo::TRegistroArquivo(const QString& tipo, int tamanho) : m_Linha(tamanho, QLatin1Char(' ')) {
    m_Linha.replace(0, tipo.size(), tipo);
    m_Linha.truncate(tamanho);
}

void TRegistroArquivo::Colocar(const TCampoArquivo& campo, const QString& valor) {
    // Each caller pads or cuts the value to exactly campo.tamanho, so a write never shifts the
    // positions after the field.
    m_Linha.replace(campo.posicao - 1, campo.tamanho, valor.left(campo.tamanho));
}

void TRegistroArquivo::Texto(const TCampoArquivo& campo, const QString& valor) {
    QString texto = valor.left(campo.tamanho);
    // A line break or any other control character would split or spoil the line.
    for (QChar& c : texto)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    Colocar(campo, texto.leftJustified(campo.tamanho, QLatin1Char(' ')));
}

void TRegistroArquivo::Digitos(const TCampoArquivo& campo, const QString& digitos) {
    // A blank text becomes "0", then the value is zero-filled: "42" in a 5-position field gives
    // "00042". A longer text keeps its rightmost characters: "1234567" in 5 gives "34567" and adds
    // 2 to m_Ajuste.
    const QString texto = digitos.trimmed().isEmpty() ? QStringLiteral("0") : digitos.trimmed();
    if (texto.size() > campo.tamanho) {
        m_Ajuste += static_cast<int>(texto.size()) - campo.tamanho;
        Colocar(campo, texto.right(campo.tamanho));
        return;
    }
    Colocar(campo, texto.rightJustified(campo.tamanho, QLatin1Char('0')));
}

void TRegistroArquivo::Numero(const TCampoArquivo& campo, qint64 valor) {
    if (valor < 0) {
        // The sign has no position of its own.
        ++m_Ajuste;
        // -42 in 5 positions writes "00042" and m_Ajuste grows by 1.
        Digitos(campo, QString::number(-valor));
        return;
    }
    Digitos(campo, QString::number(valor));
}

void TRegistroArquivo::Valor(const TCampoArquivo& campo, double valor) {
    Centavos(campo, TDecimal::Centavos(valor));
}

void TRegistroArquivo::Centavos(const TCampoArquivo& campo, qint64 centavos) {
    Numero(campo, centavos);
}

void TRegistroArquivo::Data(const TCampoArquivo& campo, TDateTime data) {
    const QDate dia = TDataHora::ParaData(data);
    // An invalid date, or a value not above 0, writes zeros across the whole field.
    Digitos(campo, dia.isValid() && data > 0 ? QLocale::c().toString(dia, QStringLiteral("ddMMyyyy"))
                                             : QString(campo.tamanho, QLatin1Char('0')));
}

void TRegistroArquivo::Preencher(const TCampoArquivo& campo, QChar caractere) {
    Colocar(campo, QString(campo.tamanho, caractere));
}

void TRegistroArquivo::Omitir(const TCampoArquivo& campo) {
    // Nothing is written, so the field's blanks stay in Linha(). Only Tamanho() comes out
    // campo.tamanho shorter.
    m_Ajuste -= campo.tamanho;
}
