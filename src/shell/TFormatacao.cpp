/*
 * Turns digits and amounts into display texts that do not depend on the machine's locale. The two
 * digit masks pad the digits with zeros through ComZeros and then group them from the right
 * through Agrupar. The money text regroups the two-decimal text of TDecimal::Fixo. Padding and the
 * protocol text stand alone.
 */
#include "TFormatacao.h"

#include "TConversao.h"
#include "TDecimal.h"

namespace {

// Pads on the left with '0' up to the width; a text that is already as long or longer is returned
// whole and never cut.
QString ComZeros(const QString& digitos, int largura) {
    if (digitos.size() >= largura)
        return digitos;
    return QString(largura - digitos.size(), u'0') + digitos;
}

// The digits laid on the groups of a mask, from the right: groups holds the sizes of every
// group but the first and separadores the character before each of them. The first group takes
// whatever digits remain.
QString Agrupar(const QString& digitos, const QList<int>& grupos, const QString& separadores) {
    QString resultado;
    qsizetype fim = digitos.size();
    // Walks the groups from the last one. For CNPJ {3,3,4,2} and the 14 digits "12345678901234",
    // fim goes 14, 12, 8, 5, 2, which gives "12.345.678/9012-34". separadores needs one character
    // per group, and callers pad first so fim never drops below zero.
    for (qsizetype i = grupos.size() - 1; i >= 0; --i) {
        resultado.prepend(digitos.mid(fim - grupos[i], grupos[i]));
        resultado.prepend(separadores[i]);
        fim -= grupos[i];
    }
    return digitos.left(fim) + resultado;
}

} // namespace

QString TFormatacao::MascaraCNPJ(const QString& texto) {
    const QString digitos = ComZeros(TConversao::Digitos(texto), 14);
    return Agrupar(digitos, {3, 3, 4, 2}, QStringLiteral("../-"));
}

QString TFormatacao::MascaraPIS(const QString& texto) {
    // Unlike MascaraCNPJ, the empty text is answered empty instead of as a mask of zeros.
    if (texto.isEmpty())
        return QString();
    const QString digitos = ComZeros(TConversao::Digitos(texto), 11);
    return Agrupar(digitos, {5, 2, 1}, QStringLiteral("..-"));
}

QString TFormatacao::MascaraPorNome(const QString& texto, const QString& nome) {
    QString mascara;
    if (nome.compare(QStringLiteral("CNPJ"), Qt::CaseInsensitive) == 0)
        mascara = QStringLiteral("00.000.000/0000-00");
    else if (nome.compare(QStringLiteral("PIS"), Qt::CaseInsensitive) == 0)
        mascara = QStringLiteral("000.00000.00-0");
    else
        return texto;
    QString resultado;
    qsizetype proximo = 0;
    // Copies the text's characters as they come, digits or not. A separator is written only while
    // text remains, so "1234" on the PIS mask gives "123.4", with no trailing separator.
    for (const QChar m : mascara) {
        if (proximo >= texto.size())
            break;
        if (m == u'0')
            resultado += texto[proximo++];
        else
            resultado += m;
    }
    return resultado;
}

QString TFormatacao::Preencher(const QString& texto, int largura, bool aEsquerda) {
    return PreencherCom(texto, largura, u' ', aEsquerda);
}

QString TFormatacao::PreencherCom(const QString& texto, int largura, QChar caractere, bool aEsquerda) {
    if (largura < 0)
        largura = 0;
    // A text as long as the width or longer is cut to its first largura characters, so a width of
    // 0 (or a negative one, raised to 0) gives the empty text.
    if (texto.size() >= largura)
        return texto.left(largura);
    const QString enchimento(largura - texto.size(), caractere);
    return aEsquerda ? enchimento + texto : texto + enchimento;
}

QString TFormatacao::TextoDinheiro(double valor) {
    QString fixo = TDecimal::Fixo(valor, 2);
    // The sign is taken off before grouping so that '-' is not counted as a digit, and it is put
    // back at the end; Fixo already drops the sign of a result that rounds to zero.
    const bool negativo = fixo.startsWith(u'-');
    if (negativo)
        fixo.remove(0, 1);
    const qsizetype ponto = fixo.indexOf(u'.');
    const QString inteiro = fixo.left(ponto);
    QString agrupado;
    // A '.' goes before each digit that has a multiple of three digits after it. For "1234567"
    // this happens at i=1 (6 left) and i=4 (3 left), giving "1.234.567".
    for (qsizetype i = 0; i < inteiro.size(); ++i) {
        if (i > 0 && (inteiro.size() - i) % 3 == 0)
            agrupado += u'.';
        agrupado += inteiro[i];
    }
    return (negativo ? QStringLiteral("-") : QString()) + agrupado + u',' + fixo.mid(ponto + 1);
}

QString TFormatacao::TextoProtocolo(const QString& protocolo) {
    // Only a length of exactly 32 is split; the pieces are taken as they are, without any check of
    // their characters.
    if (protocolo.size() != 32)
        return protocolo;
    return protocolo.mid(0, 8) + u'.' + protocolo.mid(8, 8) + u'.' + protocolo.mid(16, 8) + u'.' +
           protocolo.mid(24, 8);
}
