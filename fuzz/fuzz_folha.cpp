// The payroll import over any bytes: the bytes become the file the import reads.

#include "TAmbienteFuzz.h"
#include "TArqFolha.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QString CaminhoFolha() {
    // Created once and removed at process exit; every input rewrites the same file.
    static QTemporaryDir pasta;
    return pasta.filePath(QStringLiteral("FOLHA.re"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TAmbienteFuzz::Fixtura();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const QString caminho = CaminhoFolha();
    {
        // The inner block closes the file, so the bytes are written before the import opens it.
        QFile arquivo(caminho);
        // Truncate stops a shorter input from keeping bytes left by a longer one.
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        arquivo.write(reinterpret_cast<const char*>(dados), static_cast<qint64>(tamanho));
    }
    TArqFolha folha(&TAmbienteFuzz::Fixtura().Banco());
    folha.DefinirNomeArquivo(caminho);
    folha.Importar();
    return 0;
}
