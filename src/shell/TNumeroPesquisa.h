#pragma once

#include <QString>
#include <QtGlobal>

// A number typed to search for an inscription (CNPJ, CEI) or a PIS. It may be typed as the
// program shows it (the mask's '.', '/', '-' and blanks are left out) or bare, and it may be
// only the leading digits of the number as shown with its zeros: the 8-digit root of a CNPJ
// finds every establishment of the employer. A number without its leading zeros is still found
// as the number it is.
class TNumeroPesquisa {
public:
    // The digits of each number searched for.
    static constexpr int DigitosCNPJ = 14;
    static constexpr int DigitosCEI = 12;
    static constexpr int DigitosPIS = 11;

    // Reads the text for a number of `digitos` digits (14 for a CNPJ, 12 for a CEI, 11 for a
    // PIS). Not valid: no digit, only zeros, a character other than a digit or a mask
    // character, or more digits than the number has.
    TNumeroPesquisa(const QString& texto, int digitos);

    bool Valido() const { return m_Valido; }
    // The digits typed, read as a number.
    qint64 Numero() const { return m_Numero; }
    // The numbers whose form with all its digits begins with the digits typed: from Inicio()
    // to Fim(), both included (the number itself when every digit was typed).
    qint64 Inicio() const { return m_Inicio; }
    qint64 Fim() const { return m_Fim; }

    // Whether a stored number matches: it is Numero() or lies between Inicio() and Fim().
    bool Aceita(qint64 numero) const;

private:
    bool m_Valido = false;
    qint64 m_Numero = 0;
    qint64 m_Inicio = 0;
    qint64 m_Fim = -1;
};
