#pragma once

#include <QString>

class TRegistro;
class TUtilitarios;

// Folder helpers: emptying a scratch folder and finding the scratch folder of the
// transmission software.
class TPastas {
public:
    // Deletes every file directly in the folder (hidden ones included); sub-folders and their
    // content stay. Files that cannot be deleted are left without notice; an empty path or a
    // folder that does not exist does nothing.
    static void LimparPasta(const QString& pasta);

    // The scratch folder of the transmission software: its installation folder (the value
    // "Caminho" under "Ambiente") followed by "/VASK/TEMP", created when missing. When the
    // installation folder is not registered (the value is empty) or the folder cannot be
    // created, shows the prefix's message 0227 as an error and answers an empty text.
    static QString PastaTempCanal(const QString& prefixo, const TRegistro& registro,
                                  TUtilitarios& utilitarios);
    // The same folder without telling anything: empty when it cannot be had.
    static QString PastaTempCanal(const TRegistro& registro);
};
