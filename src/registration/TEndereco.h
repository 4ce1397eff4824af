#pragma once

#include "TNegocio.h"

#include <QString>

// The postal address owned by an establishment (company or responsible party): street,
// district, city, CEP and state abbreviation, all text, with their validation rules.
//
// Validations never raise: they set the message number (kept without leading zeros: "96",
// "95", "94", "101", "132", "133") and answer true or false.
class TEndereco : public TNegocio {
public:
    explicit TEndereco(TDBUtils* banco = nullptr);
    ~TEndereco() override;

    const QString& Logradouro() const { return m_Logradouro; }
    void DefinirLogradouro(const QString& valor) { m_Logradouro = valor; }
    const QString& Bairro() const { return m_Bairro; }
    void DefinirBairro(const QString& valor) { m_Bairro = valor; }
    const QString& Localidade() const { return m_Localidade; }
    void DefinirLocalidade(const QString& valor) { m_Localidade = valor; }
    // Eight digits.
    const QString& CEP() const { return m_CEP; }
    void DefinirCEP(const QString& valor) { m_CEP = valor; }
    // A code of SFGTBT08_UNIDADE_FEDERACAO.
    const QString& UF() const { return m_UF; }
    void DefinirUF(const QString& valor) { m_UF = valor; }

    // The address text rule (upper case, not empty, no leading blank, trimmed, only blanks,
    // digits and 'A' to 'Z', no two blanks in a row, no letter or blank three times in a row);
    // the trimmed upper-case value is stored back. 96 on failure.
    bool ValidarLogradouro();
    // The same rule; 95.
    bool ValidarBairro();
    // The same rule; 94.
    bool ValidarLocalidade();
    // Eight digits, not one of the four generic city CEPs, not all the same digit, first five
    // digits at least 1000; 101.
    bool ValidarCEP();
    // 132 when empty, 133 when not in SFGTBT08_UNIDADE_FEDERACAO (or the table cannot be read).
    bool ValidarUF();

    // The address text rule on its own: answers the trimmed upper-case value in `valor`.
    static bool RegraTextoEndereco(QString& valor);

    // Clears every field.
    void LimparCampos() { Limpar(); }

protected:
    void Limpar() override;
    void LiberarAgregados() override;

private:
    bool ValidarTexto(QString& campo, const QString& codigo);

    QString m_Logradouro;
    QString m_Bairro;
    QString m_Localidade;
    QString m_CEP;
    QString m_UF;
};
