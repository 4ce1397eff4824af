#pragma once

#include "TfrmPesquisa.h"

// "Localizar Trabalhador": "PIS/PASEP" (11 digits) and "Nome". Keys "PIS/PASEP-" or "NOME-"
// (upper case).
class TfrmLocalizarTrabalhador : public TfrmPesquisa {
    Q_OBJECT

public:
    explicit TfrmLocalizarTrabalhador(QWidget* parent = nullptr);

    // Shows the dialog and answers its key (empty when closed).
    static QString Pesquisar(QWidget* parent);

    QLineEdit* PIS() const { return m_PIS; }
    QLineEdit* Nome() const { return m_Nome; }

protected:
    QString MontarChave() const override;

private:
    QLineEdit* m_PIS;
    QLineEdit* m_Nome;
};
