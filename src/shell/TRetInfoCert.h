#pragma once

#include <QString>
#include <QtGlobal>

// What the transmission channel tells of the digital certificate in use: the call's result
// (0 when a certificate is available), the inscription it belongs to (type 1 CNPJ, 2 CEI) and
// the whole identification text. A call that fails leaves type and number 0 and the text empty.
struct TRetInfoCert {
    qint32 resultado = 0;
    qint32 tipoInscricao = 0;
    qint64 inscricao = 0;
    QString texto;
};
