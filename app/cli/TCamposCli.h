#pragma once

#include "TDataHora.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// The "campo=valor" arguments of a command that records something ("empresa incluir
// tipo=1 inscricao=... razao='...'"). Field names are the keys of the command's JSON output,
// so what one command shows another can take back. Unknown fields and malformed values are
// usage errors (exit code 2), reported with the field's name.
//
// Numbers are taken as the entry screens take them: whole numbers are digits only, no sign,
// at most the digits of their field; amounts are digits with at most two decimals after ","
// (with "." between groups of thousands), or after "." when that is the only separator, never
// negative, never above the largest amount of the register's money columns. Exponents, "nan",
// "inf" and blanks inside are refused.
class TCamposCli {
public:
    // The largest amount the register's money columns take (that of the money entry field).
    static constexpr double MaximoDinheiro = 9999999999999.99;

    // Reads the arguments; an argument without '=' or a repeated field is an error.
    static std::optional<TCamposCli> Ler(const QStringList& argumentos, const QStringList& camposAceitos,
                                         QString& erro);

    // How many digits a whole-number field takes (its entry field's length).
    static int DigitosCampo(const QString& campo);
    // The value of a whole number of at most `digitos` digits; nullopt when the text is not one.
    static std::optional<qint64> LerInteiro(const QString& texto, int digitos);
    // The value of an amount written as described above; nullopt when the text is not one.
    static std::optional<double> LerDinheiro(const QString& texto);

    bool Possui(const QString& campo) const { return m_Valores.contains(campo); }
    QString Texto(const QString& campo, const QString& padrao = QString()) const;
    // A whole number within the field's digits; anything else is recorded as an error.
    qint64 Inteiro(const QString& campo, qint64 padrao = 0);
    // An amount; anything else is recorded as an error.
    double Dinheiro(const QString& campo, double padrao = 0.0);
    // A text searched for in a column of `tamanho` characters; a longer one is recorded as an
    // error (it could be in no row).
    QString Pesquisa(const QString& campo, int tamanho);
    // A date "dd/mm/yyyy" (empty: NullDate; a text that is not a date: DataInvalida).
    TDateTime Data(const QString& campo, TDateTime padrao = NullDate);
    // The first malformed value met, or empty.
    const QString& Erro() const { return m_Erro; }

private:
    void RegistrarErro(const QString& campo, const QString& esperado);

    QMap<QString, QString> m_Valores;
    QString m_Erro;
};
