#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QProgressBar;

// The window of a file import ("Importação de Arquivo", "Importando..."): the line that says
// what is imported and the progress bar. Importar() asks for the file, shows the window, runs
// the import given by the subclass and closes the window; then the outcome is told: the
// subclass's prefix + the result code, or its success message. While the import runs the
// window cannot be closed.
class TfrmImportacaoPadrao : public QDialog {
    Q_OBJECT

public:
    explicit TfrmImportacaoPadrao(QWidget* parent = nullptr);

    // How the file is chosen (empty: the user gave up); by default the subclass's dialog.
    using TEscolha = std::function<QString(QWidget*)>;
    void DefinirEscolhaArquivo(TEscolha escolha) { m_Escolha = std::move(escolha); }

    // Asks for the file and imports it; answers whether it was imported.
    bool Importar();

    QString Mensagem() const;
    QProgressBar* Barra() const { return m_Barra; }
    bool Ocupada() const { return m_Ocupada; }
    // The result code of the last import (empty: success or nothing chosen).
    const QString& Resultado() const { return m_Resultado; }

signals:
    // The window is shown and the import of the file begins.
    void ImportacaoIniciada(const QString& arquivo);

public slots:
    void reject() override;

protected:
    void DefinirMensagem(const QString& mensagem);
    // The file dialog of the import; empty when the user gave up.
    virtual QString EscolherArquivo();
    // Runs the import of the file; answers the result code, empty on success.
    virtual QString Executar(const QString& arquivo) = 0;
    // The prefix of the outcome's messages and the success message.
    virtual QString Prefixo() const { return QString(); }
    virtual QString MensagemSucesso() const = 0;
    void closeEvent(QCloseEvent* evento) override;

private:
    QLabel* m_Mensagem;
    QProgressBar* m_Barra;
    TEscolha m_Escolha;
    QString m_Resultado;
    bool m_Ocupada = false;
};
