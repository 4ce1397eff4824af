#pragma once

#include "TFramePadrao.h"

class QLabel;

// A data frame whose screen is not part of this build yet: shows its title and the selected
// node's text, and the base buttons.
class TFramePendente : public TFramePadrao {
    Q_OBJECT

public:
    TFramePendente(const QString& titulo, TJanelaPrincipal* janela, QWidget* parent = nullptr);

    void Exibir(const TRecArvore& no) override;

private:
    QLabel* m_No;
};
