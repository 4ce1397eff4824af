#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class TComplementosTrabalhador;
class TRelogio;

// The dialog "Adicionar Competência": the month, the year (the years the bond's competences
// may have: from 1967 or its option year to its termination year, or to the current year) and the
// remuneration of one balance complement of a kind. "&Salvar" checks them with the bond's
// complement rules (messages with the kind's prefix "43", "44" or "45") and closes with the
// competence; "&Cancelar" closes with nothing.
class TfrmAdicionarCompetencia : public QDialog {
    Q_OBJECT

public:
    // The widest remuneration the complement table holds: thirteen digits and two decimals.
    static constexpr int kDigitosInteiros = 13;

    TfrmAdicionarCompetencia(TComplementosTrabalhador& complementos, int tipo, QWidget* parent = nullptr,
                             const TRelogio* relogio = nullptr);

    // The accepted competence: "MM/YYYY", the remuneration text, and their values.
    QString Competencia() const;
    QString TextoRemuneracao() const;
    int Mes() const;
    int Ano() const;
    double Remuneracao() const;

    // The remuneration typed ("1234,5", "1.234,56"): 0 when empty or unreadable.
    static double ValorDoTexto(const QString& texto);

    QComboBox* ComboMes() const { return m_Mes; }
    QComboBox* ComboAno() const { return m_Ano; }
    QLineEdit* EdicaoRemuneracao() const { return m_Remuneracao; }
    QPushButton* BotaoSalvar() const { return m_BotaoSalvar; }
    QPushButton* BotaoCancelar() const { return m_BotaoCancelar; }

public slots:
    void btnSalvarClick();

private:
    // Widths from the font: the largest amount and the caption fit.
    void AjustarLarguras();

    TComplementosTrabalhador& m_Complementos;
    int m_Tipo;
    QComboBox* m_Mes;
    QComboBox* m_Ano;
    QLineEdit* m_Remuneracao;
    QPushButton* m_BotaoSalvar;
    QPushButton* m_BotaoCancelar;
};
