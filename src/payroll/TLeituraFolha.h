#pragma once

#include "TCampoArquivo.h"
#include "TDataHora.h"

#include <QString>

class TEmpresa;
class TEstabelecimento;
class TResponsavel;
class TTrabalhador;

// Reads the records of the payroll file into the register's entities. A numeric field that
// does not read counts as 0 (the field pass reports it); a numeric field of zeros that means
// "not given" (CPF, work card, bank data) becomes empty.
class TLeituraFolha {
public:
    static QString Texto(const QString& linha, const TCampoArquivo& campo);
    static int Inteiro(const QString& linha, const TCampoArquivo& campo);
    static qint64 Inteiro64(const QString& linha, const TCampoArquivo& campo);
    // Fifteen digits with two implied decimals (a percentage: five digits).
    static double Valor(const QString& linha, const TCampoArquivo& campo);
    // "ddmmyyyy": NullDate for zeros or blanks, DataInvalida for anything not a date.
    static TDateTime Data(const QString& linha, const TCampoArquivo& campo);
    // The digits, or empty when they are all zeros.
    static QString Informado(const QString& linha, const TCampoArquivo& campo);

    // The "00" header into the responsible party (state "R" is the writer's part).
    static void LerResponsavel(const QString& linha, TResponsavel& responsavel);
    static void LerEmpresa(const QString& linha, TEmpresa& empresa);
    // The "40" record into the worker, its bond and the bond's termination record.
    static void LerTrabalhador(const QString& linha, TTrabalhador& trabalhador);

private:
    static void LerTelefone(const QString& linha, const TCampoArquivo& campo,
                            TEstabelecimento& estabelecimento);
};
