/*
 * A file dialog whose accept step filters the choice. A folder is entered, and only a single
 * existing regular file whose name TArquivosIndice accepts closes the dialog. Escolher runs it
 * modally and returns the trimmed path.
 */
#include "TDialogoArquivoIndice.h"

#include "TArquivosIndice.h"

#include <QFileInfo>

TDialogoArquivoIndice::TDialogoArquivoIndice(QWidget* parent)
    : QFileDialog(parent, QStringLiteral("Importar arquivo de índice...")) {
    setObjectName(QStringLiteral("dlgArquivoIndice"));
    // The program's own dialog, so that a refused name keeps it open on every desktop.
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setNameFilter(QStringLiteral("Arquivos de importação (*.zip)"));
    // With case sensitivity cleared, a file whose name differs from the default only in case is
    // still listed.
    setFilter(filter() & ~QDir::CaseSensitive);
    selectFile(TArquivosIndice::NomePadrao());
}

void TDialogoArquivoIndice::accept() {
    const QStringList escolhidos = selectedFiles();
    if (escolhidos.size() == 1 && QFileInfo(escolhidos.first()).isDir()) {
        QFileDialog::accept(); // opens the folder
        return;
    }
    // Besides the name check, the choice must be an existing regular file. Any refusal just
    // returns, which leaves the dialog open.
    if (escolhidos.size() != 1 || !TArquivosIndice::NomeAceito(escolhidos.first()) ||
        !QFileInfo(escolhidos.first()).isFile())
        return;
    QFileDialog::accept();
}

QString TDialogoArquivoIndice::Escolher(QWidget* parent) {
    TDialogoArquivoIndice dialogo(parent);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return QString();
    return dialogo.selectedFiles().first().trimmed();
}
