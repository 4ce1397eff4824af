#pragma once

#include <QString>
#include <QStringList>

// Qt's own texts in Brazilian Portuguese: the file dialog, the standard buttons of dialogs, the
// context menus of the edit fields and the other texts Qt draws itself. The catalogue
// "qtbase_pt_BR.qm" ships with Qt (Debian: qt6-translations-l10n); it is looked for in the
// program's folder "translations" first, then in Qt's translations folder.
class TTraducaoQt {
public:
    // Installs the catalogue in the application (once for the process; later calls only
    // answer). False when no catalogue was found: Qt's texts then stay in English.
    static bool Instalar();
    // Whether the catalogue is installed.
    static bool Instalada();
    // The folders searched, in order.
    static QStringList Pastas();
};
