#pragma once

#include <QFileDialog>

// The open dialog of the index import ("Importar arquivo de índice..."): offers "IND_ZORV.zip"
// and accepts only an existing file named "IndicesZORV.zip" or, in any case, "IND_ZORV.ZIP"
// (TArquivosIndice); any other choice leaves the dialog open.
class TDialogoArquivoIndice : public QFileDialog {
    Q_OBJECT

public:
    explicit TDialogoArquivoIndice(QWidget* parent);

    // Shows the dialog and answers the chosen file, or an empty text when the user gave up.
    static QString Escolher(QWidget* parent);

public slots:
    void accept() override;
};
