#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The settings of "VASK.ini".
//
// The three exchange and log settings keep the file's long-standing reading: a line belongs
// to a key when the key's name occurs anywhere in it; the value is everything after the
// line's first '=' (untrimmed); a value only ever moves a setting away from its default
// (compared in upper case), so a later line cannot move it back.
//
// The connection settings are plain "KEY=value" lines (value trimmed, the last line wins):
// "BANCO_DADOS" (a file path for the embedded engine, or "host:path" for a database server;
// empty: the installation's own file), "USUARIO_BANCO" and "SENHA_BANCO". The password may
// also come from the environment variable ZORV_SENHA_BANCO, which wins over the file.
//
// The desktop program keeps the main window's place in the same file, as a plain line
// "JANELA_PRINCIPAL=x,y,width,height,S|N" (TGeometriaJanela), written when the window closes.
//
// "SENHA_BACKUP" is the password of the backup archives (same reading; empty keeps the
// default).
class TConfiguracao {
public:
    static const QString UsuarioPadrao;
    static const QString SenhaPadrao;
    static const QString ChaveJanelaPrincipal;
    static const QString SenhaBackupPadrao;

    // Reads the file; nothing when it does not exist or cannot be read.
    static std::optional<TConfiguracao> Ler(const QString& arquivo);
    static TConfiguracao DeLinhas(const QStringList& linhas);
    // The text of a new configuration file with every default.
    static QString TextoPadrao();

    // "S": files go through the transmission channel; "N": test mode without it.
    const QString& SelecionaArquivoTelvia() const { return m_SelecionaArquivoTelvia; }
    // Overrides the setting for this run only (e.g. "N" for a test run asked on the command
    // line); the file is not changed.
    void DefinirSelecionaArquivoTelvia(const QString& valor) { m_SelecionaArquivoTelvia = valor; }
    // Test mode: the transmission channel is never called ("N", blanks and case aside).
    bool ModoTesteCanal() const {
        return m_SelecionaArquivoTelvia.trimmed().compare(QLatin1String("N"), Qt::CaseInsensitive) == 0;
    }
    bool LogSql() const { return m_LogSql; }
    // "S": received files are kept and generated files are not deleted.
    const QString& GravaArquivo() const { return m_GravaArquivo; }
    // Copies of generated and received files are kept ("S", blanks and case aside).
    bool GuardaArquivos() const { return m_GravaArquivo.trimmed().toUpper() == u"S"; }

    // Empty: the installation's own database file.
    const QString& BancoDados() const { return m_BancoDados; }
    const QString& UsuarioBanco() const { return m_UsuarioBanco; }
    const QString& SenhaBanco() const { return m_SenhaBanco; }
    // The password of the backup archives; never shown or logged.
    const QString& SenhaBackup() const { return m_SenhaBackup; }

    // The main window's remembered place (empty when none was kept).
    const QString& JanelaPrincipal() const { return m_JanelaPrincipal; }
    void DefinirJanelaPrincipal(const QString& valor) { m_JanelaPrincipal = valor; }

private:
    QString m_SelecionaArquivoTelvia = QStringLiteral("S");
    bool m_LogSql = false;
    QString m_GravaArquivo = QStringLiteral("N");
    QString m_BancoDados;
    QString m_UsuarioBanco = UsuarioPadrao;
    QString m_SenhaBanco = SenhaPadrao;
    QString m_JanelaPrincipal;
    QString m_SenhaBackup = SenhaBackupPadrao;
};
