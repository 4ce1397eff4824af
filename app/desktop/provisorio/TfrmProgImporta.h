#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QProgressBar;
class TTarefa;

// A plain progress window for the file tasks: the task runs on the worker thread while the
// window shows the step texts and a progress bar; the task's outcome message is shown with the
// prefix "99" when it ends. Stands in for the payroll library's own progress window while that
// one is not part of the build.
class TfrmProgImporta : public QDialog {
    Q_OBJECT

public:
    explicit TfrmProgImporta(QWidget* parent = nullptr);

    // Runs the task on the worker thread while the window shows its steps and progress; modal;
    // answers true when the task succeeded. Mode 1 payroll import, 6 closing.
    bool Executar(TTarefa& tarefa, int modo, const QString& titulo, const QStringList& etapas);

private:
    QLabel* m_Etapa;
    QProgressBar* m_Barra;
};
