/*
 * Maps each character to what a name field accepts. Caractere decides per character, and Filtrar
 * and validate apply it across a text; validate also keeps the caret among the characters kept.
 */
#include "TFiltroNome.h"

TFiltroNome::TFiltroNome(bool digitos, QObject* parent) : QValidator(parent), m_Digitos(digitos) {}

QChar TFiltroNome::Caractere(QChar caractere, bool digitos) {
    if (caractere == u' ' || (caractere >= u'A' && caractere <= u'Z'))
        return caractere;
    if (caractere >= u'a' && caractere <= u'z')
        return QChar(caractere.unicode() - u'a' + u'A');
    if (caractere >= u'0' && caractere <= u'9')
        return digitos ? caractere : QChar();
    // An accented Latin letter: its base letter ("é" is "e" with an acute accent, "ç" is "c"
    // with a cedilla).
    const QString decomposicao = caractere.decomposition();
    if (caractere.decompositionTag() == QChar::Canonical && !decomposicao.isEmpty()) {
        const QChar base = decomposicao.at(0);
        if ((base >= u'A' && base <= u'Z') || (base >= u'a' && base <= u'z'))
            return Caractere(base, digitos);
    }
    return QChar();
}

QString TFiltroNome::Filtrar(const QString& texto, bool digitos) {
    QString filtrado;
    filtrado.reserve(texto.size());
    for (const QChar c : texto) {
        const QChar mantido = Caractere(c, digitos);
        if (!mantido.isNull())
            filtrado += mantido;
    }
    return filtrado;
}

QValidator::State TFiltroNome::validate(QString& texto, int& posicao) const {
    QString filtrado;
    filtrado.reserve(texto.size());
    int novaPosicao = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar mantido = Caractere(texto.at(i), m_Digitos);
        if (mantido.isNull())
            continue;
        filtrado += mantido;
        // The caret moves left by one for each dropped character before it. For example, "a1b"
        // with the caret at 3 and no digits becomes "AB" with the caret at 2.
        if (i < posicao)
            ++novaPosicao;
    }
    texto = filtrado;
    posicao = novaPosicao;
    return Acceptable;
}
