#pragma once

#include "TArquivo.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// The bank's answer to a resend request it refused: lines of exactly 500 characters, a header
// "0" (date, responsible party, the identifier of the request it answers at 55-84), one detail
// "1" per refused guide (company, date, the 44-digit bar code, the rejection code at 91-92) and
// a trailer "9" with the number of details. It arrives as a processed-guides file (kind 5) whose
// first line is blank after position 90; its inconsistencies are of that kind.
//
// Processar checks it in three steps, each recording every fault it finds (the structure stops
// at its first), and a failed step ends the run:
// - structure: more than two lines, "0" first, "1" second, "9" last (0385); a record type other
//   than "0", "1", "9" (0113); a second "0" or "9", a "9" before the last line, a "1" followed by
//   anything but "1" or "9" (0135 at the follower);
// - keys of "0" and "1": inscription type 1 or 2, a numeric inscription with its check digits
//   (0385);
// - fields: 500 characters a line (0385 "Linha com N caracteres", ending the pass); header:
//   identifier not blank nor zeros, the responsible name by the corporate-name rule, a readable
//   date (0385), and the registered responsible party (0487); detail: a readable date, a numeric
//   bar code and a rejection code of the table (0385); trailer: the count of details (0385).
// Then each detail whose code is above 0 is recorded with the code's message (record "1", its
// line and company), all of them committed together. Every inconsistency of the checks carries
// the record type, the line and the header's responsible party.
class TArqReeenvioRejeitado : public TArquivo {
public:
    static constexpr int kTipoArquivo = 5;
    static constexpr int kTamanhoLinha = 500;

    explicit TArqReeenvioRejeitado(TDBUtils* banco = nullptr);
    ~TArqReeenvioRejeitado() override;

    // The message of a rejection code ("01" to "16"); empty for a code not in the table.
    static QString MensagemRejeicao(const QString& codigo);

    // Keeps a copy of the lines (GRAVA_ARQUIVO = "S") as "GUIA_PROCESSADO_REJEITADO" + the
    // moment "yyyyMMddHHmmss" + ".txt" in the scratch folder's sub-folder of that moment. An empty
    // folder keeps none.
    void DefinirGuarda(const QString& pastaTemp, const QDateTime& momento) {
        m_PastaGuarda = pastaTemp;
        m_MomentoGuarda = momento;
    }
    const QString& ArquivoGuardado() const { return m_ArquivoGuardado; }

    // The run over the lines; true when every rejection was recorded. On a refusal
    // MensagemResultado() is "0385".
    bool Processar(const QStringList& linhas);

    // The identifier of the request the notice answers (header 55-84, trimmed), once read.
    const QString& Identificador() const { return m_Identificador; }
    // How many rejections the last successful run recorded.
    int Rejeicoes() const { return m_Rejeicoes; }

protected:
    void Limpar() override;

private:
    bool Executar();
    bool VerificarEstrutura();
    bool VerificarChaves();
    bool VerificarCampos();
    void RegistrarRejeicoes();
    // Records at the line (0-based) with the header's responsible party.
    void Registrar(int indice, int mensagem, const QString& conteudo = QString());
    void Guardar();

    QString m_PastaGuarda;
    QDateTime m_MomentoGuarda;
    QString m_ArquivoGuardado;
    QString m_Identificador;
    int m_Rejeicoes = 0;
    bool m_Valido = true;
};
