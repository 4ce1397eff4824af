#pragma once

#include "TRegLocalizar.h"
#include "TfrmPesquisa.h"

// "Localizar Empresa": "Inscrição" (14 digits), "Razão Social" (70) and "PIS/PASEP" (11
// digits); mode 1, 2 or 3 shows the first one, two or three fields. Keys "INSCRICAO-",
// "RAZAO-" (upper case) or "PIS/PASEP-".
class TfrmLocalizarEmpresa : public TfrmPesquisa {
    Q_OBJECT

public:
    explicit TfrmLocalizarEmpresa(int modo = 2, QWidget* parent = nullptr);

    // Shows the dialog and answers its key (empty when closed).
    static QString Pesquisar(int modo, QWidget* parent);
    // The search record of the key.
    TRegLocalizar Registro() const { return TRegLocalizar::DeChave(Chave()); }

    QLineEdit* Inscricao() const { return m_Inscricao; }
    QLineEdit* RazaoSocial() const { return m_RazaoSocial; }
    QLineEdit* PIS() const { return m_PIS; }

protected:
    QString MontarChave() const override;

private:
    QLineEdit* m_Inscricao;
    QLineEdit* m_RazaoSocial;
    QLineEdit* m_PIS;
};
