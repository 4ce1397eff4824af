#include "TDialogoArquivoFolha.h"

#include "TNomeArquivoFolha.h"

#include <QFileInfo>

TDialogoArquivoFolha::TDialogoArquivoFolha(QWidget* parent, const QString& titulo, const QString& filtro)
    : QFileDialog(parent, titulo) {
    setObjectName(QStringLiteral("dlgArquivoFolha"));
    // The program's own dialog, so that a refused name keeps it open on every desktop.
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setNameFilter(filtro);
    // "ZORV.re" is listed whatever the case of the name on disk.
    setFilter(filter() & ~QDir::CaseSensitive);
    selectFile(TNomeArquivoFolha::NomePadrao());
}

void TDialogoArquivoFolha::accept() {
    const QStringList escolhidos = selectedFiles();
    if (escolhidos.size() == 1 && QFileInfo(escolhidos.first()).isDir()) {
        QFileDialog::accept(); // opens the folder
        return;
    }
    if (escolhidos.size() != 1 || !TNomeArquivoFolha::Aceito(escolhidos.first()))
        return;
    QFileDialog::accept();
}

QString TDialogoArquivoFolha::Escolher(QWidget* parent, const QString& titulo, const QString& filtro) {
    TDialogoArquivoFolha dialogo(parent, titulo, filtro);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return QString();
    return dialogo.selectedFiles().first().trimmed();
}
