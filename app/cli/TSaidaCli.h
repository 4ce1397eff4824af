#pragma once

#include "TContextoCli.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

// Writes what a listing or a display command found: with --json, the JSON text; otherwise
// "campo: valor" lines or a table whose columns are the given keys, in the given order.
class TSaidaCli {
public:
    static void Objeto(TContextoCli& contexto, const QJsonObject& objeto, const QStringList& ordem);
    static void Lista(TContextoCli& contexto, const QJsonArray& linhas, const QStringList& colunas);
    // A value as the text output shows it (numbers without exponent, booleans "S"/"N", control
    // characters of a text as visible escapes).
    static QString Texto(const QJsonValue& valor);
};
