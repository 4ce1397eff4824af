#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <vector>

class TArvore;
class TDBUtils;
class TProgressoTarefa;
class TUtilitarios;

// What waits in the bank's mailbox for one receiving mode (TModoRecepcao): the messages of the
// mode's kind are listed, each is fetched into memory, handed to the mode's loader and then
// deleted by the mode's rule. Processed guides (mode 4): a fetched message is deleted whether its
// load succeeded or not; one whose fetch failed stays. Balance files (mode 2) are never deleted
// here: the user deletes them once conferred (Excluir). Identification-key occurrences (mode 3)
// are deleted only once stored: a refused one stays for another try.
//
// In test mode (SELECIONA_ARQUIVO_TELVIA = "N") the mailbox is not consulted: the list holds the
// mode's one test file, dated "02/02/2004", which is read from the installation's "VASK" folder;
// nothing is fetched or deleted.
class TRecepcaoCaixaPostal {
public:
    // One message of the list: its id in the mailbox, file name and generation date
    // ("dd/mm/yyyy", as the channel gives it).
    struct TMensagemCaixa {
        qint32 id = 0;
        QString arquivo;
        QString dataGeracao;
    };

    enum class TSituacao {
        Carregada,    // loaded and stored
        Recusada,     // the loader refused it: nothing stored (see MensagemResultado)
        Interrompida, // the load was cancelled: nothing stored
        NaoObtida,    // the fetch failed (CT0261) or the message was gone (CT0262): not loaded
    };

    struct TResultadoMensagem {
        TSituacao situacao = TSituacao::NaoObtida;
        // The message code of a failed fetch ("CT0261" or "CT0262"); empty otherwise.
        QString codigo;
        // The loader's result text.
        QString mensagem;
        int guias = 0;
        // Identification-key occurrences: the companies, workers and keys stored.
        int empresas = 0;
        int chaves = 0;
        int trabalhadores = 0;
        std::size_t vinculosProcessados = 0;
        // A balance file: the accounts stored, the bonds whose accounts were replaced, the
        // registration changes recorded and the accounts held back (bond not in state 0).
        int contas = 0;
        int vinculosAtualizados = 0;
        int alteracoes = 0;
        std::size_t contasRetidas = 0;
        // The result of the deletion (ExcluirVASK), or -1 when the message was not deleted.
        int resultadoExclusao = -1;
        // The message was a rejected-resend notice, and how many guides it refused.
        bool reenvioRejeitado = false;
        int rejeicoes = 0;
        // The copy of the bytes kept by the loader (GRAVA_ARQUIVO), when made.
        QString arquivoGuardado;
    };

    static constexpr int kNadaAguardando = 999;
    static constexpr char kCaixa[] = "INBOX";

    TRecepcaoCaixaPostal(TDBUtils& banco, TUtilitarios& utilitarios, int modo, TArvore* arvore = nullptr);

    // The mailbox kind of a mode: "VSS" (2), "VSR" (3), "VSP" (4); empty for a mode without one.
    static QByteArray TipoCaixa(int modo);
    // Whether this class can load the mode's files.
    static bool ModoDisponivel(int modo);

    // Progress of each load (not owned); none by default.
    void DefinirProgresso(TProgressoTarefa* progresso) { m_Progresso = progresso; }
    // Keeps a copy of every loaded file in the scratch folder (GRAVA_ARQUIVO = "S").
    void DefinirGuarda(const QString& pastaTemp, const QDateTime& momento);

    // Test mode: the mailbox is replaced by the test files of `pastaVask`.
    void DefinirModoTeste(const QString& pastaVask) { m_PastaTeste = pastaVask; }
    // The test file of a mode: "Teste_Saldo.txt" (2), "OCORRENCIA_CHAVE_IDENTIFICACAO.txt" (3),
    // "VASK20040604100403.vsk" (4); empty for a mode without one.
    static QString ArquivoTeste(int modo);

    // Lists the mode's messages. Answers the channel's result: 0 listed, 999 nothing waits
    // (the list is empty), 1 the mailbox could not be read (CT0259).
    int Listar(std::vector<TMensagemCaixa>& mensagens);
    // Fetches, loads and deletes one listed message (in test mode: loads the test file).
    TResultadoMensagem Importar(const TMensagemCaixa& mensagem);
    // Deletes a listed message from the mailbox (nothing in test mode); the channel's result.
    int Excluir(const TMensagemCaixa& mensagem);

private:
    void CarregarGuias(const QByteArray& conteudo, TResultadoMensagem& resultado);
    void CarregarSaldo(const QByteArray& conteudo, TResultadoMensagem& resultado);
    void CarregarChaves(const QByteArray& conteudo, TResultadoMensagem& resultado);

    TDBUtils& m_Banco;
    TUtilitarios& m_Utilitarios;
    int m_Modo;
    TArvore* m_Arvore;
    TProgressoTarefa* m_Progresso = nullptr;
    QString m_PastaTeste;
    QString m_PastaGuarda;
    QDateTime m_MomentoGuarda;
};
