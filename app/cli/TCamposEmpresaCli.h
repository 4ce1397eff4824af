#pragma once

#include <QJsonObject>
#include <QStringList>

class TCamposCli;
class TEmpresa;

// The company as the command line shows and takes it: the JSON object of a company (the
// fields plus the read-only row state "estado") and the application of "campo=valor"
// arguments onto a company.
class TCamposEmpresaCli {
public:
    // The fields a command may give, in entry order.
    static QStringList Campos();
    // The fields shown, in display order (the fields, then "estado").
    static QStringList CamposSaida();
    static QJsonObject Json(TEmpresa& empresa);
    // Copies the given fields into the company; the others keep their values. A malformed
    // number is recorded in the fields' error.
    static void Aplicar(TCamposCli& campos, TEmpresa& empresa);
};
