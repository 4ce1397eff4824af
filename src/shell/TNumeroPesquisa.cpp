/*
 * Keeps the digits of the typed text, skipping mask characters, and turns them into a range by
 * padding with zeros up to the full width of the number. The search then accepts either the bare
 * number or any value in that range.
 */
#include "TNumeroPesquisa.h"

namespace {
bool CaractereMascara(QChar c) {
    return c == u'.' || c == u'/' || c == u'-' || c == u' ';
}
} // namespace

TNumeroPesquisa::TNumeroPesquisa(const QString& texto, int digitos) {
    QString numero;
    // Any character that is neither a digit nor a mask character leaves the object invalid.
    for (const QChar c : texto) {
        if (c >= u'0' && c <= u'9')
            numero += c;
        else if (!CaractereMascara(c))
            return;
    }
    // With digitos limited to 18, m_Inicio stays below 10^18 and its scale below 10^18, so neither
    // overflows qint64.
    if (numero.isEmpty() || numero.size() > digitos || digitos > 18 || numero.count(u'0') == numero.size())
        return;
    // "12.345.678" for a CNPJ keeps 8 digits, so the scale is 10^6, the start 12345678000000 and
    // the end 12345678999999.
    qint64 escala = 1;
    for (qsizetype i = numero.size(); i < digitos; ++i)
        escala *= 10;
    m_Numero = numero.toLongLong();
    m_Inicio = m_Numero * escala;
    m_Fim = m_Inicio + escala - 1;
    m_Valido = true;
}

bool TNumeroPesquisa::Aceita(qint64 numero) const {
    // A PIS typed "123" accepts a stored 123 as well as any value from 12300000000 to 12399999999.
    return m_Valido && (numero == m_Numero || (numero >= m_Inicio && numero <= m_Fim));
}
