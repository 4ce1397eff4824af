/*
 * Turns the lines of the settings file into a TConfiguracao. Ler decodes the file as UTF-8, splits
 * it into lines and hands them to DeLinhas. DeLinhas starts from the class defaults and lets each
 * line change them in file order. The environment password is applied after every line.
 * TextoPadrao gives the text of a fresh file.
 */
#include "TConfiguracao.h"

#include <QFile>

const QString TConfiguracao::UsuarioPadrao = QStringLiteral("VASK_USER2004");
const QString TConfiguracao::SenhaPadrao = QStringLiteral("kowm7315");
const QString TConfiguracao::ChaveJanelaPrincipal = QStringLiteral("JANELA_PRINCIPAL");
const QString TConfiguracao::SenhaBackupPadrao = QStringLiteral("kowm7315");

namespace {
const QString kSelecionaArquivo = QStringLiteral("SELECIONA_ARQUIVO_TELVIA");
const QString kLogSql = QStringLiteral("LOGSQL");
const QString kGravaArquivo = QStringLiteral("GRAVA_ARQUIVO");

// Everything after the first '=' (the whole line when there is none).
QString ValorDaLinha(const QString& linha) {
    // indexOf answers -1 when there is no '=', so -1 + 1 takes the whole line. "LOGSQL=s" gives
    // "s", which the upper-case compare accepts, but "LOGSQL= S" gives " S" and is not accepted.
    return linha.mid(linha.indexOf(QLatin1Char('=')) + 1);
}

// The trimmed value of a "KEY=value" line, or nothing when the line is not of that key.
std::optional<QString> ValorExato(const QString& linha, const QString& chave) {
    const qsizetype igual = linha.indexOf(QLatin1Char('='));
    // The key must match exactly once trimmed, so "BANCO_DADOS2=x" is not a BANCO_DADOS line. A
    // line without '=' belongs to no key.
    if (igual < 0 || linha.left(igual).trimmed() != chave)
        return std::nullopt;
    return linha.mid(igual + 1).trimmed();
}
} // namespace

std::optional<TConfiguracao> TConfiguracao::Ler(const QString& arquivo) {
    QFile entrada(arquivo);
    if (!entrada.exists() || !entrada.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    // A line ending in "\r\n" is cut to the same text as one ending in "\n", so the exact compares
    // in DeLinhas see no stray carriage return.
    QStringList linhas = QString::fromUtf8(entrada.readAll()).split(QLatin1Char('\n'));
    for (QString& linha : linhas)
        if (linha.endsWith(QLatin1Char('\r')))
            linha.chop(1);
    return DeLinhas(linhas);
}

TConfiguracao TConfiguracao::DeLinhas(const QStringList& linhas) {
    TConfiguracao configuracao;
    for (const QString& linha : linhas) {
        // These three tests use contains, so any line naming the key counts, even a commented one
        // such as "#LOGSQL=S".
        if (linha.contains(kSelecionaArquivo) && ValorDaLinha(linha).toUpper() == QStringLiteral("N"))
            configuracao.m_SelecionaArquivoTelvia = QStringLiteral("N");
        if (linha.contains(kLogSql) && ValorDaLinha(linha).toUpper() == QStringLiteral("S"))
            configuracao.m_LogSql = true;
        if (linha.contains(kGravaArquivo) && ValorDaLinha(linha).toUpper() == QStringLiteral("S"))
            configuracao.m_GravaArquivo = QStringLiteral("S");
        // An empty BANCO_DADOS value is kept, since it selects the installation's own file. An
        // empty user or password line leaves the earlier value.
        if (auto valor = ValorExato(linha, QStringLiteral("BANCO_DADOS")))
            configuracao.m_BancoDados = *valor;
        if (auto valor = ValorExato(linha, QStringLiteral("USUARIO_BANCO")); valor && !valor->isEmpty())
            configuracao.m_UsuarioBanco = *valor;
        if (auto valor = ValorExato(linha, QStringLiteral("SENHA_BANCO")); valor && !valor->isEmpty())
            configuracao.m_SenhaBanco = *valor;
        if (auto valor = ValorExato(linha, ChaveJanelaPrincipal))
            configuracao.m_JanelaPrincipal = *valor;
        if (auto valor = ValorExato(linha, QStringLiteral("SENHA_BACKUP")); valor && !valor->isEmpty())
            configuracao.m_SenhaBackup = *valor;
    }
    // This runs after the loop, so it overrides any SENHA_BANCO line. An empty or unset variable
    // leaves the file's value.
    const QString senhaAmbiente = qEnvironmentVariable("ZORV_SENHA_BANCO");
    if (!senhaAmbiente.isEmpty())
        configuracao.m_SenhaBanco = senhaAmbiente;
    return configuracao;
}

QString TConfiguracao::TextoPadrao() {
    return QStringLiteral("SELECIONA_ARQUIVO_TELVIA=S\nLOGSQL=N\nGRAVA_ARQUIVO=N\n");
}
