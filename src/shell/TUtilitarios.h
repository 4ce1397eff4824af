#pragma once

#include "TApresentadorMensagem.h"
#include "TCanalTransmissao.h"
#include "TRetInfoCert.h"

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

class TDBUtils;

// The process-wide utility object: catalogued messages (the text of a message code looked up
// in SFGTBT13_MENSAGEM_SISTEMA, its '&' placeholders filled, shown through the installed
// presenter) and the handler of unexpected failures (a "LogErro.log" entry and a message box).
class TUtilitarios {
public:
    TUtilitarios();
    static TUtilitarios& Instancia();

    // How messages reach the user (not owned). Without one, messages are only written to the
    // program's diagnostic output and answer their default button.
    void DefinirApresentador(TApresentadorMensagem* apresentador) { m_Apresentador = apresentador; }
    TApresentadorMensagem* Apresentador() const { return m_Apresentador; }
    // Where the catalogue is read (not owned); without one, the process-wide access object.
    void DefinirBanco(TDBUtils* banco) { m_Banco = banco; }
    // The error log file ("LogErro.log" in the installation folder).
    void DefinirArquivoLogErro(const QString& caminho) { m_ArquivoLogErro = caminho; }
    const QString& ArquivoLogErro() const { return m_ArquivoLogErro; }
    // Names of the active window and of the focused control for the error log (the desktop
    // installs them; an empty name writes no line).
    void DefinirNomesJanela(std::function<QString()> janelaAtiva, std::function<QString()> controleFocado);

    // Builds the dialog of a message code: the catalogue text (or the direct text when one
    // is given) with the arguments in its '&' placeholders. A code with no catalogue row or
    // an unreachable catalogue gives an error dialog saying so. Raises ENegocio for an empty
    // code.
    TDialogoMensagem MontarMensagem(const QString& codigo, int tipo, int contextoAjuda,
                                    const QString& textoDireto, int botaoPadrao,
                                    const QStringList& argumentos, int botoes);
    // Shows a message with one argument (may be empty) and answers the pressed button.
    int ExibirMensagem(const QString& codigo, int tipo, int contextoAjuda, const QString& argumento,
                       int botaoPadrao, int botoes);
    // Shows a message with a list of arguments, or a direct text, and answers the pressed button.
    int ExibirMensagemArgs(const QString& codigo, int tipo, int contextoAjuda, const QString& textoDireto,
                           int botaoPadrao, const QStringList& argumentos, int botoes);
    // Confirms an inclusion (operation 0), alteration (1) or deletion (2) with the prefix's
    // message 0078, 0001 or 0068; other operations show nothing.
    void ExibirConfirmacaoOperacao(const QString& prefixo, int operacao);

    // The handler of a failure no code handled: appends the entry to the error log and shows
    // the user text in a message box. Answers false when the log could not be written.
    bool TratarExcecao(const std::exception& excecao);
    // The text the user sees for a failure: the database text for database failures (with
    // the advice the failure carries), a general text otherwise.
    static QString TextoUsuario(const std::exception& excecao);
    // The class name the error log records.
    static QString NomeClasse(const std::exception& excecao);

    // The transmission channel the thin calls below go through (not owned). Installed at
    // start-up by the program; without one every call raises ENegocio.
    void DefinirCanal(TCanalTransmissao* canal) { m_Canal = canal; }
    TCanalTransmissao* Canal() const { return m_Canal; }
    int EnviarVASK(const QString& arquivo, QString& dataHoraRecibo, QString& protocolo,
                   const QString& servico, const QString& aplicacao);
    int ReceberVASK(const QString& aplicacao);
    int ConsultarVASK(QStringList& lista, const QByteArray& tipoArquivo, qint16 versao, const QString& caixa);
    int ObterArqMsgVASK(qint32 idMensagem, QByteArray& conteudo, const QString& caixa);
    int ExcluirVASK(qint32 idMensagem, const QString& caixa);
    int ObterInfoCertVASK(QString& certificado);

    // Replaces the first '&' still in the text by each argument in order.
    static QString PreencherArgumentos(QString texto, const QStringList& argumentos);

private:
    TDBUtils* Banco() const;
    int Mostrar(const TDialogoMensagem& dialogo);

    TCanalTransmissao& CanalInstalado() const;

    TApresentadorMensagem* m_Apresentador = nullptr;
    TCanalTransmissao* m_Canal = nullptr;
    TDBUtils* m_Banco = nullptr;
    QString m_ArquivoLogErro = QStringLiteral("LogErro.log");
    std::function<QString()> m_JanelaAtiva;
    std::function<QString()> m_ControleFocado;
};
