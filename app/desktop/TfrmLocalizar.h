#pragma once

#include "TPesquisaLocalizar.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "Localizar Empresa/Trabalhador": the search key (" Chave de Pesquisa ": "Nome", "CNPJ",
// "CEI", "PIS/PASEP"), the target ("Procurar Por:": "Empresa" or "Trabalhador") and the
// content (up to 115 characters). "&Localizar" lists the matches; choosing a line (double
// click or Enter) closes the dialog accepted with that line.
class TfrmLocalizar : public QDialog {
    Q_OBJECT

public:
    explicit TfrmLocalizar(QWidget* parent = nullptr);

    // The chosen line (after the dialog was accepted).
    const TPesquisaLocalizar::TLinha& Escolhida() const { return m_Escolhida; }

    QLineEdit* Conteudo() const { return m_Conteudo; }
    QTableWidget* Grade() const { return m_Grade; }
    QRadioButton* Chave(TPesquisaLocalizar::Chave chave) const { return m_Chaves[chave]; }
    QRadioButton* Alvo(TPesquisaLocalizar::Alvo alvo) const { return m_Alvos[alvo]; }

public slots:
    // Empty content: "990405"; no match: "990092"; otherwise the grid lists the matches.
    void Localizar();
    // Closes the dialog with the grid's current line; nothing without one.
    void Escolher();

protected:
    // Enter on the grid chooses its current line.
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void AoMudarAlvo();

    QRadioButton* m_Chaves[4] = {};
    QRadioButton* m_Alvos[2] = {};
    QLineEdit* m_Conteudo;
    QTableWidget* m_Grade;
    std::vector<TPesquisaLocalizar::TLinha> m_Linhas;
    TPesquisaLocalizar::TLinha m_Escolhida;
};
