#pragma once

#include "TChaveVinculo.h"

#include <QJsonObject>
#include <QStringList>

class TCamposCli;
class TTrabalhador;

// A worker with one bond and its termination data as the command line shows and takes them:
// the JSON object (worker, bond and termination fields plus the read-only movement state,
// inconsistency flag and balance origin), the bond key read from the fields, and the
// application of "campo=valor" arguments.
class TCamposVinculoCli {
public:
    // The fields a command may give: worker, bond, termination.
    static QStringList Campos();
    // The fields that make the bond's key: tipo, inscricao, pis, categoria, admissao.
    static QStringList CamposChave();
    // The fields shown, in display order (the fields, then the read-only ones).
    static QStringList CamposSaida();
    static QJsonObject Json(TTrabalhador& trabalhador);
    // The bond key of the fields; a malformed part is recorded in the fields' error.
    static TChaveVinculo Chave(TCamposCli& campos);
    // Copies the given fields into the worker, its bond and the bond's termination record (whose
    // record must already be the bond's); the others keep their values. A malformed number is
    // recorded in the fields' error. Answers, and leaves the balance alone, a refusal text when
    // "saldoRescisorio" is given for a balance that comes from the worker's accounts (origin
    // "C"); otherwise an empty text.
    static QString Aplicar(TCamposCli& campos, TTrabalhador& trabalhador);
};
