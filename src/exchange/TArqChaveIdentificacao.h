#pragma once

#include "TArquivo.h"
#include "TContextoLinha.h"
#include "TProgressoTarefa.h"

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <vector>

// The identification-key occurrence file the bank returns after processing the termination
// movements (TLayoutChaveIdentificacao): for each worker movement, whether it was accepted and
// under which identification key the worker withdraws the balance. Takes the whole file as
// bytes (from the channel) or from a path, decodes it once and checks it in three steps,
// recording every fault as an inconsistency of file kind 4:
// - the structure (stops at its first fault): text, 500 characters a line once its trailing
//   blanks are removed (0385), the header first and only once, a worker after a company or a
//   worker (0385 for the first line, 0135 at the record out of place), known record types
//   (0113);
// - the keys of every line: the responsible party's inscription type and inscription with its
//   check digits (0011, 0129, 0021, 0018), the header's party the registered one (0487), the
//   company's inscription, the worker's PIS (0011 and the PIS rule), admission date (0212,
//   0043) and category (0011);
// - the fields: the names of the responsible party, the company and the worker (the name rule,
//   0486), the file's identification (0451 when blank), numbers (0011), dates (0212) and a
//   sequence number repeated (0135).
// A clean file is stored in one transaction: the rows already stored under the header's
// identification are deleted first (a second load of the same file replaces the first), then
// one row for the header (TResponsavelHmlgo), one per company (TEmpresaHmlgo) and one per worker
// (TEmpregadoHmlgo). Any fault stores nothing; a failure while storing rolls back and records
// 0144; a cancel rolls back.
class TArqChaveIdentificacao : public TArquivo {
public:
    static constexpr int kTipoArquivo = 4;

    explicit TArqChaveIdentificacao(TDBUtils* banco = nullptr);
    ~TArqChaveIdentificacao() override;

    // The task's progress and cancel flag; without one, none.
    void DefinirProgresso(TProgressoTarefa* progresso) { m_Progresso = progresso; }
    // Whether the last run stopped because it was cancelled.
    bool Cancelado() const { return m_Cancelado; }
    // When the file was received (stored with its header); the system clock's reading at the
    // load when not given.
    void DefinirRecebimento(const QDateTime& momento) { m_Recebimento = momento; }
    // Keeps a copy of every file loaded (GRAVA_ARQUIVO = "S"): the bytes as received, named
    // "OCORRENCIA_CHAVE" + the moment "yyyyMMddHHmmss" + ".txt", in the scratch folder's
    // sub-folder of that moment (TArquivosGuardados).
    void DefinirGuarda(const QString& pastaTemp, const QDateTime& momento) {
        m_PastaGuarda = pastaTemp;
        m_MomentoGuarda = momento;
    }
    const QString& ArquivoGuardado() const { return m_ArquivoGuardado; }

    // The load of a file handed as bytes; true when it was stored.
    bool Carregar(const QByteArray& bytes);
    // The load of a file on disk; a file that cannot be read records 0151 and stores nothing.
    bool CarregarArquivo(const QString& caminho);

    // What the last successful load stored: the file's identification, its companies, its
    // workers and how many of them received an identification key.
    const QString& Identificacao() const { return m_Identificacao; }
    int EmpresasGravadas() const { return m_Empresas; }
    int TrabalhadoresGravados() const { return m_Trabalhadores; }
    int ChavesGravadas() const { return m_Chaves; }

protected:
    void Limpar() override;

private:
    bool Executar();
    bool Continuar();
    TProgressoTarefa& Progresso() { return m_Progresso != nullptr ? *m_Progresso : m_ProgressoNulo; }
    void Registrar(int indice, int mensagem, const QString& conteudo);
    QString CaminhoGuarda();

    void Indexar();
    bool VerificarEstrutura();
    void VerificarChaves(int indice);
    void VerificarCampos(int indice);
    void VerificarResponsavel(int indice);

    bool Numerico(int indice, const TCampoArquivo& campo);
    // A number that may be left blank (not given).
    void NumericoOpcional(int indice, const TCampoArquivo& campo);
    void Inscricao(int indice, const TCampoArquivo& tipo, const TCampoArquivo& inscricao);
    // A date "yyyymmdd": false with 0212 when it is not a date; blank passes when `opcional`.
    bool Data(int indice, const TCampoArquivo& campo, bool opcional);
    void Nome(int indice, const TCampoArquivo& campo);
    void Sequencial(int indice);

    bool Gravar();

    TProgressoTarefa m_ProgressoNulo;
    TProgressoTarefa* m_Progresso = nullptr;
    bool m_Cancelado = false;
    bool m_Valido = true;
    std::vector<TContextoLinha> m_Indice;
    QSet<qint64> m_Sequenciais;
    QDateTime m_Recebimento;
    QString m_PastaGuarda;
    QDateTime m_MomentoGuarda;
    QString m_ArquivoGuardado;
    QString m_Identificacao;
    int m_Empresas = 0;
    int m_Trabalhadores = 0;
    int m_Chaves = 0;
};
