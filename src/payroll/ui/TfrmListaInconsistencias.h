#pragma once

#include <QDialog>

class QTableWidget;
class TDBUtils;

// The inconsistencies of one file kind in a plain table (line, record, code, message text with
// the field content in its '&', company, PIS and worker), in the order they were recorded.
// Shown after a failed payroll import or closing when the user asks to see them; "&Imprimir..."
// opens their printed report in the preview.
class TfrmListaInconsistencias : public QDialog {
    Q_OBJECT

public:
    // Kind: 1 payroll file, 3 register validation and closing (see TInconsistencia).
    explicit TfrmListaInconsistencias(int arquivo, QWidget* parent = nullptr, TDBUtils* banco = nullptr);

    int Arquivo() const { return m_Arquivo; }
    QTableWidget* Tabela() const { return m_Tabela; }

private:
    void Carregar(TDBUtils* banco);

    int m_Arquivo;
    TDBUtils* m_Banco;
    QTableWidget* m_Tabela;
};
