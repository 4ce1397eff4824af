#pragma once

#include <QString>

// The payroll import accepts one file name only: "ZORV.re", in any case.
class TNomeArquivoFolha {
public:
    // The name the open dialogs offer.
    static QString NomePadrao() { return QStringLiteral("ZORV.re"); }
    // Whether the path names an existing file whose name, upper-cased, is "ZORV.RE".
    static bool Aceito(const QString& caminho);
};
