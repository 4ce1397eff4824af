/*
 * Looks for Qt's Brazilian Portuguese catalogue in the listed folders and installs the first one
 * that works, only once per process. The static pointer is both the catalogue and the flag
 * Instalada reads.
 */
#include "TTraducaoQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// The catalogue for the life of the process: the application keeps only a pointer to it.
QTranslator*& Catalogo() {
    static QTranslator* catalogo = nullptr;
    return catalogo;
}
} // namespace

QStringList TTraducaoQt::Pastas() {
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

bool TTraducaoQt::Instalada() {
    return Catalogo() != nullptr;
}

bool TTraducaoQt::Instalar() {
    if (Catalogo() != nullptr)
        return true;
    auto* aplicacao = QCoreApplication::instance();
    if (aplicacao == nullptr)
        return false;
    // Parented to the application, so it is deleted along with it; if no folder works, it is
    // deleted below.
    auto* catalogo = new QTranslator(aplicacao);
    const QLocale portugues(QLocale::Portuguese, QLocale::Brazil);
    for (const QString& pasta : Pastas()) {
        // load builds the file name from the prefix, the separator and the locale, such as
        // qtbase_pt_BR.qm. The first folder where both loading and installing succeed wins.
        if (catalogo->load(portugues, QStringLiteral("qtbase"), QStringLiteral("_"), pasta) &&
            QCoreApplication::installTranslator(catalogo)) {
            // Set only after a successful install, so a failed attempt lets a later call try
            // again.
            Catalogo() = catalogo;
            return true;
        }
    }
    delete catalogo;
    return false;
}
