/*
 * Derives every installation path by appending fixed relative names to one absolute folder: the
 * logs sit in that folder itself, and the rest sit under its VASK subfolder.
 */
#include "TInstalacao.h"

#include <QCoreApplication>
#include <QDir>

// The folder is made absolute once, against the current directory, so later changes of the working
// directory do not move the paths.
TInstalacao::TInstalacao(const QString& pasta) : m_Pasta(QDir(pasta).absolutePath()) {}

QString TInstalacao::PastaPadrao() {
    // An empty ZORV_HOME counts as unset.
    const QString ambiente = qEnvironmentVariable("ZORV_HOME");
    if (!ambiente.isEmpty())
        return ambiente;
    return QCoreApplication::applicationDirPath();
}

QString TInstalacao::PastaVask() const {
    return m_Pasta + QStringLiteral("/VASK");
}

QString TInstalacao::ArquivoConfiguracao() const {
    return PastaVask() + QStringLiteral("/VASK.ini");
}

QString TInstalacao::PastaBanco() const {
    return PastaVask() + QStringLiteral("/BD");
}

QString TInstalacao::ArquivoBanco() const {
    return PastaBanco() + QStringLiteral("/ZORV.FDB");
}

QString TInstalacao::PastaTemp() const {
    return PastaVask() + QStringLiteral("/TEMP");
}

QString TInstalacao::ArquivoLogErro() const {
    return m_Pasta + QStringLiteral("/LogErro.log");
}

QString TInstalacao::ArquivoLogSql() const {
    return m_Pasta + QStringLiteral("/VASKBD.log");
}
