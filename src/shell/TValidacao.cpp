/*
 * Checks typed and read values against fixed rules: character classes, run and blank rules for
 * names, the weighted check digits of CNPJ and CEI, the limits of dates and the blocks of a typed
 * guide line. The number checks first bring their input to a fixed-width digit text with zeros on
 * the left, then reject a wrong length, non-digits and all zeros before summing weighted digits.
 * Letters are handled only in the plain ASCII ranges, so accented letters count as other
 * characters.
 */
#include "TValidacao.h"

#include "TCodigoBarras.h"

#include <QLocale>

namespace {

bool EhDigito(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool EhLetraSimples(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool TodosIgualA(const QString& texto, int n, QChar caractere) {
    if (texto.size() != n)
        return false;
    for (const QChar c : texto)
        if (c != caractere)
            return false;
    return true;
}

// The number with leading zeros up to the given width; a longer or negative number keeps its
// own text, which then fails the digit and length checks.
QString ComZeros(qint64 numero, int largura) {
    return QStringLiteral("%1").arg(numero, largura, 10, QChar(u'0'));
}

// The text with leading zeros up to the width, or an empty text when it is not digits only.
QString ComZerosTexto(const QString& numero, int largura) {
    // A text with a non-digit gives an empty text, which then fails the length check; "123" at
    // width 12 becomes "000000000123". The empty text becomes all zeros and fails as zero.
    if (!TValidacao::SoDigitos(numero))
        return QString();
    if (numero.size() >= largura)
        return numero;
    return QString(largura - numero.size(), u'0') + numero;
}

bool NumeroAceitavel(const QString& digitos, int tamanho) {
    return digitos.size() == tamanho && TValidacao::SoDigitos(digitos) && !TValidacao::EmBranco(digitos) &&
           !TValidacao::TodosZeros(digitos, tamanho);
}

int Valor(QChar c) {
    return c.unicode() - u'0';
}

// 0 when the remainder is 0 or 1, else 11 - remainder.
int DigitoCNPJ(const QString& digitos, const int* pesos) {
    int soma = 0;
    for (qsizetype i = 0; i < digitos.size(); ++i)
        soma += Valor(digitos[i]) * pesos[i];
    const int resto = soma % 11;
    return resto <= 1 ? 0 : 11 - resto;
}

bool CNPJValido(const QString& numero14) {
    if (!NumeroAceitavel(numero14, 14))
        return false;
    static const int pesos1[12] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static const int pesos2[13] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    const int digito1 = DigitoCNPJ(numero14.left(12), pesos1);
    if (digito1 != Valor(numero14[12]))
        return false;
    // The second digit is computed over the first thirteen characters, so it includes the first
    // check digit.
    const int digito2 = DigitoCNPJ(numero14.left(13), pesos2);
    return digito2 == Valor(numero14[13]);
}

bool CEIValido(const QString& numero12) {
    if (!NumeroAceitavel(numero12, 12))
        return false;
    static const int pesos[11] = {7, 4, 1, 8, 5, 2, 1, 6, 3, 7, 4};
    int soma = 0;
    for (int i = 0; i < 11; ++i)
        soma += Valor(numero12[i]) * pesos[i];
    int digito = 0;
    // A sum below 10 gives 10 minus the sum: a sum of 7 gives 3.
    if (soma < 10) {
        digito = 10 - soma;
    } else {
        // Only the tens and units of the sum count.
        const int dezenaMaisUnidade = (soma / 10) % 10 + soma % 10;
        digito = 10 - dezenaMaisUnidade % 10;
    }
    // A sum of 146 gives 4 + 6 = 10, then 10 % 10 = 0 and 10 - 0 = 10, which is stored as 0.
    if (digito == 10)
        digito = 0;
    return digito == Valor(numero12[11]);
}

} // namespace

bool TValidacao::SoDigitos(const QString& texto) {
    for (const QChar c : texto)
        if (!EhDigito(c))
            return false;
    return true;
}

bool TValidacao::SoLetras(const QString& texto) {
    for (const QChar c : texto)
        if (c != u' ' && !EhLetraSimples(c))
            return false;
    return true;
}

bool TValidacao::TodosZeros(const QString& texto, int n) {
    return TodosIgualA(texto, n, u'0');
}

bool TValidacao::TodosNoves(const QString& texto, int n) {
    return TodosIgualA(texto, n, u'9');
}

bool TValidacao::SemEspacoDuplo(const QString& texto) {
    return !texto.contains(QStringLiteral("  "));
}

bool TValidacao::SemRepeticao(const QString& texto, int n) {
    const QString maiusculo = Maiusculas(texto);
    int seguidos = 0;
    for (qsizetype i = 0; i < maiusculo.size(); ++i) {
        // The run restarts at 1 on every change: "AAB" with n 3 counts 1, 2, 1 and passes. With n
        // 1 any non-empty text fails.
        seguidos = (i > 0 && maiusculo[i] == maiusculo[i - 1]) ? seguidos + 1 : 1;
        if (seguidos >= n)
            return false;
    }
    return true;
}

bool TValidacao::TodosIguais(const QString& texto) {
    // texto[0] is read only inside the loop, so the empty text never indexes it.
    for (const QChar c : texto)
        if (c != texto[0])
            return false;
    return true;
}

bool TValidacao::EmBranco(const QString& texto) {
    for (const QChar c : texto)
        if (c != u' ')
            return false;
    return true;
}

QString TValidacao::Maiusculas(const QString& texto) {
    QString maiusculo = texto;
    for (QChar& c : maiusculo)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return maiusculo;
}

QString TValidacao::SemBrancosNasPontas(const QString& texto) {
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto[inicio] == u' ')
        ++inicio;
    while (fim > inicio && texto[fim - 1] == u' ')
        --fim;
    return texto.mid(inicio, fim - inicio);
}

bool TValidacao::RegraNome(const QString& texto) {
    // A leading blank is refused on the raw text; only the trailing blanks are then removed by the
    // trimming.
    if (texto.isEmpty() || texto[0] == u' ')
        return false;
    const QString nome = Maiusculas(SemBrancosNasPontas(texto));
    for (const QChar c : nome)
        if (c != u' ' && !EhDigito(c) && !(c >= u'A' && c <= u'Z'))
            return false;
    return SemRepeticao(nome, 3) && SemEspacoDuplo(nome);
}

bool TValidacao::DuasPalavras(const QString& texto) {
    const qsizetype primeiroBranco = texto.indexOf(u' ');
    // This test covers both a text with no blank (-1) and a first word of a single character.
    if (primeiroBranco < 2)
        return false;
    bool brancoSeguidoDeLetra = false;
    for (qsizetype i = primeiroBranco; i < texto.size() - 1; ++i) {
        if (texto[i] != u' ' || texto[i + 1] == u' ')
            continue;
        brancoSeguidoDeLetra = true;
        // "ANA S" fails here: the blank at 3 leaves only "S" after it. Trailing blanks alone never
        // set the flag, so "ANA " fails.
        if (texto.size() - (i + 1) < 2)
            return false;
    }
    return brancoSeguidoDeLetra;
}

bool TValidacao::ValidarCNPJ(qint64 numero) {
    return CNPJValido(ComZeros(numero, 14));
}

bool TValidacao::ValidarCNPJ(const QString& numero) {
    return CNPJValido(ComZerosTexto(numero, 14));
}

bool TValidacao::ValidarCEI(qint64 numero) {
    return CEIValido(ComZeros(numero, 12));
}

bool TValidacao::ValidarCEI(const QString& numero) {
    return CEIValido(ComZerosTexto(numero, 12));
}

int TValidacao::ValidarData(TDateTime data) {
    // The two sentinels are tested before any conversion, so they never reach the calendar checks.
    if (data == DataInvalida)
        return 1;
    if (data == NullDate)
        return 0;
    const QDate dia = TDataHora::ParaData(data);
    if (!dia.isValid())
        return 1;
    if (dia.year() < 1900)
        return 2;
    if (dia.year() == 1900)
        return (dia.day() <= 1 && dia.month() <= 1) ? 2 : 0;
    // The date must survive being written as dd/mm/yyyy and read back (years of five digits
    // do not).
    const QString texto = QLocale::c().toString(dia, QStringLiteral("dd/MM/yyyy"));
    return QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")) == dia ? 0 : 1;
}

bool TValidacao::LinhaDigitavelValida(const QString& linha) {
    QString digitos;
    for (const QChar c : linha)
        if (EhDigito(c))
            digitos += c;
    if (digitos.size() != 48)
        return false;
    // The blocks start at 0, 12, 24 and 36, and each has its check digit at offset 11.
    for (qsizetype bloco = 0; bloco < 48; bloco += 12) {
        const int esperado = TCodigoBarras::DigitoModulo11(digitos.mid(bloco, 11));
        if (esperado != Valor(digitos[bloco + 11]))
            return false;
    }
    return true;
}
