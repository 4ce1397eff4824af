#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// What the backup and restore windows share: an explanation, the line that says what is being
// done, the progress bar and the buttons "&Avançar" (runs the window's job) and "&Cancelar"
// (closes it doing nothing). While the job runs the buttons are disabled and the window cannot
// be closed.
class TJanelaManutencao : public QDialog {
    Q_OBJECT

public:
    TJanelaManutencao(const QString& legenda, const QString& explicacao, QWidget* parent);

    QPushButton* BotaoAvancar() const { return m_Avancar; }
    QPushButton* BotaoCancelar() const { return m_Cancelar; }
    QProgressBar* Barra() const { return m_Barra; }
    QString Mensagem() const;
    bool Ocupada() const { return m_Ocupada; }

signals:
    // A line was shown (every step of the job says what it does).
    void MensagemMostrada(const QString& mensagem);

public slots:
    virtual void Avancar() = 0;
    void reject() override;

protected:
    // Shows the line (painted at once) and disables the buttons; an empty text clears it and
    // enables them again.
    void Mostrar(const QString& mensagem);
    void Liberar();
    void closeEvent(QCloseEvent* evento) override;

private:
    QLabel* m_Mensagem;
    QProgressBar* m_Barra;
    QPushButton* m_Avancar;
    QPushButton* m_Cancelar;
    bool m_Ocupada = false;
};
