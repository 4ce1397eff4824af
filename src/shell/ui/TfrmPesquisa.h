#pragma once

#include <QDialog>

class QFormLayout;
class QLineEdit;
class QPushButton;

// The base of the small search dialogs of the consultation windows: a column of fields,
// "&Localizar" (the default button, enabled while some field holds text) and "&Fechar". The
// dialog answers a search key (kind + "-" + value), empty when the user closed it.
class TfrmPesquisa : public QDialog {
    Q_OBJECT

public:
    // The key made when "&Localizar" was pressed; empty after "&Fechar".
    const QString& Chave() const { return m_Chave; }
    QPushButton* BotaoLocalizar() const { return m_Localizar; }
    QPushButton* BotaoFechar() const { return m_Fechar; }

public slots:
    void Localizar();

protected:
    TfrmPesquisa(const QString& legenda, QWidget* parent);

    // The key of the fields as they are now.
    virtual QString MontarChave() const = 0;
    // Whether some field holds text (a protocol field's own rule may differ).
    virtual bool PossuiConteudo() const;

    // A field accepting only digits (and backspace), up to `tamanho` of them.
    QLineEdit* CampoNumerico(const QString& rotulo, int tamanho);
    QLineEdit* CampoTexto(const QString& rotulo, int tamanho);
    void AdicionarCampo(const QString& rotulo, QLineEdit* campo);
    // Hides a field with its label.
    void OcultarCampo(QLineEdit* campo);
    // Typing in `origem` (a digit, for numeric fields) empties `alvo`.
    void LimparAoDigitar(QLineEdit* origem, QLineEdit* alvo);
    void AtualizarBotao();

private:
    QFormLayout* m_Campos;
    QList<QLineEdit*> m_Lista;
    QPushButton* m_Localizar;
    QPushButton* m_Fechar;
    QString m_Chave;
};
