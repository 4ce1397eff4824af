#include "TUsoPastaTemp.h"

#include "TPastas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <unistd.h>

namespace {
// The open lock file of each scratch folder this program entered.
std::map<QString, int>& Travas() {
    static std::map<QString, int> travas;
    return travas;
}

QString Chave(const QString& pastaTemp) {
    return QDir::cleanPath(QFileInfo(pastaTemp).absoluteFilePath());
}

// Whether this program is the only holder: its lock could be made exclusive. A failed attempt
// may drop this program's own shared lock (the system converts a lock by removing it first): the
// callers take it again or close the file.
bool Sozinho(int descritor) {
    return flock(descritor, LOCK_EX | LOCK_NB) == 0;
}
} // namespace

QString TUsoPastaTemp::ArquivoTrava(const QString& pastaTemp) {
    return Chave(pastaTemp) + QStringLiteral(".uso");
}

void TUsoPastaTemp::Entrar(const QString& pastaTemp) {
    if (pastaTemp.trimmed().isEmpty())
        return;
    QDir().mkpath(pastaTemp);
    const QString chave = Chave(pastaTemp);
    auto& travas = Travas();
    auto existente = travas.find(chave);
    int descritor = existente != travas.end() ? existente->second : -1;
    if (descritor < 0) {
        descritor = ::open(QFile::encodeName(ArquivoTrava(pastaTemp)).constData(),
                           O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (descritor < 0) {
            // Without the mark the program cannot tell whether it is alone: it leaves the files.
            return;
        }
        travas[chave] = descritor;
    }
    if (Sozinho(descritor))
        TPastas::LimparPasta(pastaTemp);
    flock(descritor, LOCK_SH);
}

void TUsoPastaTemp::Sair(const QString& pastaTemp) {
    if (pastaTemp.trimmed().isEmpty())
        return;
    auto& travas = Travas();
    const auto existente = travas.find(Chave(pastaTemp));
    if (existente == travas.end())
        return;
    if (Sozinho(existente->second))
        TPastas::LimparPasta(pastaTemp);
    ::close(existente->second);
    travas.erase(existente);
}
