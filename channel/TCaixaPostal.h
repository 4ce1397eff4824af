#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// The channel's mailbox, a folder (see docs/canal.md):
//
//     Enviados/<protocol>/   one folder per accepted file: the file, its ".VS1" companion and
//                            "envio.ini" (section [Envio])
//     Entrada/VSS|VSR|VSP/   files the bank leaves for the program, one folder per file kind
//     INBOX/<id>/            one folder per waiting message: "mensagem.ini" (section
//                            [Mensagem]: Tipo, Arquivo, DataGeracao) and "conteudo"
//     ultimo-id              the last message id given
//     forcar-<call>          a result the call answers at once (for tests)
class TCaixaPostal {
public:
    struct TMensagem {
        qint32 id = 0;
        QString tipo;        // "VSS", "VSR" or "VSP"
        QString arquivo;     // the file name the bank gave
        QString dataGeracao; // "dd/mm/yyyy"
    };

    // What is kept with a sent file.
    struct TEnvio {
        QString protocolo; // with its dots
        QString recibo;    // "dd/mm/yyyy HH:NN:SS"
        QString servico;
        QString aplicacao;
        QString arquivo;  // the file sent (full path)
        QString controle; // its companion (full path)
        int tipoInscricao = 0;
        QString inscricao;
    };

    // The mailbox in that folder; an empty path is a mailbox that is not available.
    explicit TCaixaPostal(const QString& pasta);

    // Creates the mailbox's folders when missing; false when the mailbox is not available.
    bool Preparar() const;

    // The result a call is forced to answer by the file "forcar-" + call name in the mailbox
    // (a non-zero number); 0 when there is none.
    int ResultadoForcado(const char* chamada) const;

    // A new protocol "XXXXXXXX.XXXXXXXX.XXXXXXXX.XXXXXXXX" not yet used in the sent area.
    QString NovoProtocolo() const;
    // Keeps copies of the sent file and its companion with their description; false, leaving
    // nothing behind, when they cannot be written.
    bool GuardarEnvio(const TEnvio& envio) const;

    // Moves every file of the incoming folders into a new INBOX message. 0 when something
    // arrived, 1 when nothing did, 3 when a file could not be moved (those moved before stay).
    int Receber() const;

    // The waiting messages of a file kind, in order of id. Folders that are not complete
    // messages are left out.
    QList<TMensagem> Mensagens(const QString& tipo) const;
    // The file of a message. 0 read; 999 no such message; 1 failure.
    int Conteudo(qint32 id, QByteArray& conteudo) const;
    // 0 deleted; 999 no such message; 1 failure.
    int Excluir(qint32 id) const;

    static bool TipoValido(const QString& tipo);

private:
    QString Caminho(const QString& relativo) const;
    QString PastaMensagem(qint32 id) const;
    qint32 NovoId() const;

    QString m_Pasta;
};
