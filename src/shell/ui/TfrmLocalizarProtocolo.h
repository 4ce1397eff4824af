#pragma once

#include "TfrmPesquisa.h"

// "Localizar Protocolo": "Protocolo" (four groups of 8 upper-case characters separated by '.'),
// "Inscrição" (14 digits) and, in mode 2, "PIS/PASEP" (11 digits). Keys "PROTOCOLO-" (as
// typed, dots included; an untouched protocol counts as empty), "INSCRICAO-" or "PIS/PASEP-".
class TfrmLocalizarProtocolo : public TfrmPesquisa {
    Q_OBJECT

public:
    explicit TfrmLocalizarProtocolo(int modo = 1, QWidget* parent = nullptr);

    // Shows the dialog and answers its key (empty when closed).
    static QString Pesquisar(int modo, QWidget* parent);

    QLineEdit* Protocolo() const { return m_Protocolo; }
    QLineEdit* Inscricao() const { return m_Inscricao; }
    QLineEdit* PIS() const { return m_PIS; }

protected:
    QString MontarChave() const override;
    bool PossuiConteudo() const override;

private:
    QLineEdit* m_Protocolo;
    QLineEdit* m_Inscricao;
    QLineEdit* m_PIS;
};
