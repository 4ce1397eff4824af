#pragma once

#include <QJsonArray>
#include <QTextStream>

class TIbxUtils;

// The inconsistencies the last refused guides file (or, with `saldo`, balance file) left, as the
// command line shows them: one object per inconsistency (message, record, line, content, text)
// and the lines written for each.
class TInconsistenciasRetornoCli {
public:
    static QJsonArray Listar(TIbxUtils& banco, bool saldo = false);
    static void Escrever(const QJsonArray& inconsistencias, QTextStream& saida, const QString& recuo = QString());
};
