#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// One run of the built command line on an installation, as a user runs it: its exit code and
// what it wrote on each output.
struct TExecucaoCli {
    int codigo = -1;
    QString saida;
    QString erro;

    static TExecucaoCli Rodar(const QString& home, const QStringList& argumentos) {
        QProcess processo;
        processo.start(QStringLiteral(ZORV_CLI), QStringList{QStringLiteral("--home"), home} + argumentos);
        processo.waitForFinished(120000);
        return {processo.exitCode(), QString::fromUtf8(processo.readAllStandardOutput()),
                QString::fromUtf8(processo.readAllStandardError())};
    }
};
