#pragma once

#include <QString>
#include <QStringList>

// The read-only settings of the bank's transmission software, kept under the key
// "SOFTWARE/TAVRA/KEL" (the installation folder is the value "Caminho" under "Ambiente").
// On Windows the default source is the machine's registry hive
// HKEY_LOCAL_MACHINE\SOFTWARE\TAVRA\KEL (its 32-bit view); elsewhere, and whenever a file is named, an INI
// file where a sub-key is a section below that key, for example
//
//     [SOFTWARE/TAVRA/KEL/Ambiente]
//     Caminho=/opt/kel
//
// (INI escapes apply to the values: a backslash is written twice).
class TRegistro {
public:
    // The default source: the registry hive on Windows, the file ArquivoPadrao() elsewhere.
    TRegistro();
    // The INI file at that path (on every platform).
    explicit TRegistro(const QString& arquivoIni);

    // The default INI file: the environment variable ZORV_REGISTRO when it is set, else
    // "ZORV/registro.ini" in the user's generic configuration folder.
    static QString ArquivoPadrao();

    // The named values under the sub-key (backslashes or slashes between its parts, a trailing
    // separator allowed: "Ambiente\\"), in the order of the names. A value that is missing, or
    // every value when the sub-key or the source does not exist, is empty.
    QStringList LerRegistro(const QString& subChave, const QStringList& nomes) const;

    // The group of a sub-key below the key of the transmission software, with '/' between its
    // parts: "Ambiente\\" gives "SOFTWARE/TAVRA/KEL/Ambiente".
    static QString Grupo(const QString& subChave);

private:
    QString m_ArquivoIni; // empty: the registry hive
};
