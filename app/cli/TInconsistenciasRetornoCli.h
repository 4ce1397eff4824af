#pragma once

#include <QJsonArray>
#include <QTextStream>

class TIbxUtils;

// The inconsistencies the last refused returned file of a kind left, as the
// command line shows them: one object per inconsistency (message, record, line, content, text)
// and the lines written for each.
class TInconsistenciasRetornoCli {
public:
    // The kind (NU_ARQUIVO) of the file: 5 guides (the default), 2 balance, 4 identification keys.
    static QJsonArray Listar(TIbxUtils& banco, int tipoArquivo = 5);
    static void Escrever(const QJsonArray& inconsistencias, QTextStream& saida, const QString& recuo = QString());
};
