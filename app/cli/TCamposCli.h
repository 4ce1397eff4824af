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
class TCamposCli {
public:
    // Reads the arguments; an argument without '=' or a repeated field is an error.
    static std::optional<TCamposCli> Ler(const QStringList& argumentos, const QStringList& camposAceitos,
                                         QString& erro);

    bool Possui(const QString& campo) const { return m_Valores.contains(campo); }
    QString Texto(const QString& campo, const QString& padrao = QString()) const;
    // A whole number; a value that is not one is recorded as an error.
    qint64 Inteiro(const QString& campo, qint64 padrao = 0);
    // A decimal with ',' or '.' as separator.
    double Decimal(const QString& campo, double padrao = 0.0);
    // A date "dd/mm/yyyy" (empty: NullDate; a text that is not a date: DataInvalida).
    TDateTime Data(const QString& campo, TDateTime padrao = NullDate);
    // The first malformed value met, or empty.
    const QString& Erro() const { return m_Erro; }

private:
    QMap<QString, QString> m_Valores;
    QString m_Erro;
};
