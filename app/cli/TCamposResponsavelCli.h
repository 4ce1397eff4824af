#pragma once

#include <QJsonObject>
#include <QStringList>

class TCamposCli;
class TResponsavel;

// The responsible party as the command line shows and takes it: its JSON object (the fields
// plus the read-only row state "estado") and the application of "campo=valor" arguments.
class TCamposResponsavelCli {
public:
    // The fields a command may give, in entry order.
    static QStringList Campos();
    // The fields shown, in display order (the fields, then "estado").
    static QStringList CamposSaida();
    static QJsonObject Json(TResponsavel& responsavel);
    // Copies the given fields into the responsible party; the others keep their values. A
    // malformed number is recorded in the fields' error.
    static void Aplicar(TCamposCli& campos, TResponsavel& responsavel);
};
