#pragma once

#include <QFileDialog>

// The open dialog of the payroll import: offers "ZORV.re" and accepts only an existing file of
// that name, in any case (TNomeArquivoFolha); any other choice leaves the dialog open.
class TDialogoArquivoFolha : public QFileDialog {
    Q_OBJECT

public:
    TDialogoArquivoFolha(QWidget* parent, const QString& titulo, const QString& filtro);

    // Shows the dialog and answers the chosen file, or an empty text when the user gave up.
    static QString Escolher(QWidget* parent, const QString& titulo, const QString& filtro);

public slots:
    void accept() override;
};
