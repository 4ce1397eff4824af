#pragma once

#include <QDialog>

class QLabel;

// "&Sobre ...": the system's name, its version with the date of the database structure and the
// period of the FGTS index table in force.
class TfrmSobre : public QDialog {
    Q_OBJECT

public:
    // Reads the version and the index period from the process-wide database.
    explicit TfrmSobre(QWidget* parent = nullptr);

    QString TextoVersao() const;
    QString TextoVigencia() const;

private:
    QLabel* m_Versao;
    QLabel* m_Vigencia;
};
