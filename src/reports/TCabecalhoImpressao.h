#pragma once

#include <QDateTime>
#include <QString>

class TDBUtils;

// What every printed page says about where it comes from: the program's version (without and
// with its date) and the moment of printing.
struct TCabecalhoImpressao {
    QString versao;
    QString versaoComData;
    QDateTime momento;

    // "ZORV ELETRÔNICA " and the version.
    QString Empresa() const;
    // "Versão do Aplicativo: " and the version with its date.
    QString VersaoAplicativo() const;
    QString Data() const; // "dd/MM/yyyy"
    QString Hora() const; // "hh:mm:ss"

    // The version of the database (its latest version row) and the clock's moment.
    static TCabecalhoImpressao Do(TDBUtils& banco, const QDateTime& momento);
};
