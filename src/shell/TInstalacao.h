#pragma once

#include <QString>

// The files of an installation, all under one folder (by default the folder of the program,
// or the folder named by the environment variable ZORV_HOME): the configuration
// "VASK/VASK.ini", the database "VASK/BD/ZORV.FDB", the scratch folder "VASK/TEMP" and the
// two logs "LogErro.log" and "VASKBD.log".
class TInstalacao {
public:
    explicit TInstalacao(const QString& pasta);
    // ZORV_HOME when set, else the folder of the running program.
    static QString PastaPadrao();

    const QString& Pasta() const { return m_Pasta; }
    QString PastaVask() const;
    QString ArquivoConfiguracao() const;
    QString PastaBanco() const;
    QString ArquivoBanco() const;
    QString PastaTemp() const;
    QString ArquivoLogErro() const;
    QString ArquivoLogSql() const;

private:
    QString m_Pasta;
};
