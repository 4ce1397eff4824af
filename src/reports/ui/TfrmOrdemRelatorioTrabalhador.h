#pragma once

#include "TRelTrabalhadores.h"

#include <QDialog>

class QPushButton;
class QRadioButton;

// Asks the order of the workers listing before it opens: PIS/PASEP, name (chosen when the
// window opens), admission date or category. "&Visualizar" accepts, "&Cancelar" and Esc give up.
class TfrmOrdemRelatorioTrabalhador : public QDialog {
    Q_OBJECT

public:
    explicit TfrmOrdemRelatorioTrabalhador(QWidget* pai = nullptr);

    TRelTrabalhadores::TOrdem Ordem() const;
    QRadioButton* Opcao(TRelTrabalhadores::TOrdem ordem) const;
    QPushButton* BotaoVisualizar() const { return m_Visualizar; }
    QPushButton* BotaoCancelar() const { return m_Cancelar; }

private:
    QRadioButton* m_Opcoes[4] = {};
    QPushButton* m_Visualizar = nullptr;
    QPushButton* m_Cancelar = nullptr;
};
