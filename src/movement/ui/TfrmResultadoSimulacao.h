#pragma once

#include "TSimulacao.h"

#include <QDialog>
#include <vector>

class QTableWidget;
class QTabWidget;

// The amounts of a simulation in two plain tables ("Simulação de Cálculo ZORV"): one row per
// company (inscription, name, expected payment date, amount to collect) and one per simulated
// bond (company inscription, PIS, name, admission, amount).
class TfrmResultadoSimulacao : public QDialog {
    Q_OBJECT

public:
    TfrmResultadoSimulacao(const std::vector<TLinhaEmpresaSimulacao>& empresas,
                           const std::vector<TLinhaTrabalhadorSimulacao>& trabalhadores,
                           QWidget* parent = nullptr);

    QTableWidget* GradeEmpresas() const { return m_Empresas; }
    QTableWidget* GradeTrabalhadores() const { return m_Trabalhadores; }

    // The inscription as the grids show it: the CNPJ mask for type 1, twelve digits otherwise.
    static QString TextoInscricao(int tipo, qint64 inscricao);

private:
    QTabWidget* m_Abas;
    QTableWidget* m_Empresas;
    QTableWidget* m_Trabalhadores;
};
