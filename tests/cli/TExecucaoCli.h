#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// One run of the built command line on an installation, as a user runs it: its exit code and
// what it wrote on each output. The environment is the test's own unless one is given.
struct TExecucaoCli {
    int codigo = -1;
    QString saida;
    QString erro;

    static TExecucaoCli
    Rodar(const QString& home, const QStringList& argumentos,
          const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment()) {
        QProcess processo;
        processo.setProcessEnvironment(ambiente);
        processo.start(QStringLiteral(ZORV_CLI), QStringList{QStringLiteral("--home"), home} + argumentos);
        processo.waitForFinished(120000);
        return {processo.exitCode(), QString::fromUtf8(processo.readAllStandardOutput()),
                QString::fromUtf8(processo.readAllStandardError())};
    }
};
