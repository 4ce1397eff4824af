#pragma once

#include "TArquivo.h"
#include "TChaveVinculo.h"
#include "TContaBanco.h"
#include "TProgressoTarefa.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

class TArvore;

// The load of the balance file the bank returns (file kind 2): 160-character lines, a header
// "0", each employer "1" followed by its worker accounts "2" and its totals "8", a trailer "9".
// Takes the whole file as bytes (from the channel) or from a path, decodes it once and checks it
// in two passes, recording every fault as an inconsistency of kind 2:
// - the structure (stops at its first fault): text, 160 characters a line (0385), more than two
//   lines opening with "0", "1", "2" (an employer whose account situation is not zero may have
//   no worker) and ending with "9" (0401), known record types (0113), the order of the records
//   (0135 at the record that should not follow, a repeated header or trailer included);
// - every field of every line (0011 digits, 0212 dates, 0129/0021/0018 inscriptions, the PIS,
//   0009 the header's filler and the name of an account not found, 0487 another responsible
//   party, 0347/0370 the accounting date, 0349 an account of another employer, 0359 an account
//   repeated) and the totals: each employer's count and balance (0357, 0358), the trailer's
//   counts (0295, 0343, 0344) and total (0330).
// A clean file is then loaded in one transaction: each account passes the account rules of
// TContaSaldoTrabalhador and its bond must be registered (0289); an account of a bond in state 0
// replaces the bond's earlier accounts, the bond's balance is recomputed and a divergent name
// waits as a registration change (TGravacaoContaSaldo); an account of a bond in another state is
// held back for the conference (ContasRetidas). Any fault, a cancel or a failure rolls
// everything back: nothing of the file is stored. After a load that stored accounts the
// navigation tree, when given, is built again.
//
// MensagemResultado() is "0253" after a load and "0402" when the file was refused.
class TArqCargaSaldo : public TArquivo {
public:
    static constexpr int kTipoArquivo = 2;

    explicit TArqCargaSaldo(TDBUtils* banco = nullptr, TArvore* arvore = nullptr);
    ~TArqCargaSaldo() override;

    // The task's progress and cancel flag; without one, none.
    void DefinirProgresso(TProgressoTarefa* progresso) { m_Progresso = progresso; }
    bool Cancelado() const { return m_Cancelado; }
    // Keeps a copy of every file loaded (GRAVA_ARQUIVO = "S"): the bytes as received, named
    // "SALDO" + the moment "yyyyMMddHHmmss" + ".txt", in the scratch folder's sub-folder of that
    // moment (TArquivosGuardados). An empty folder keeps none.
    void DefinirGuarda(const QString& pastaTemp, const QDateTime& momento) {
        m_PastaGuarda = pastaTemp;
        m_MomentoGuarda = momento;
    }
    const QString& ArquivoGuardado() const { return m_ArquivoGuardado; }

    // The load of a file handed as bytes; true when it was loaded.
    bool Carregar(const QByteArray& bytes);
    // The load of a file on disk; a file that cannot be read records 0151 and stores nothing.
    bool CarregarArquivo(const QString& caminho);

    // What the last load stored: accounts, bonds whose accounts were replaced, registration
    // changes recorded.
    int ContasCarregadas() const { return m_ContasCarregadas; }
    int VinculosAtualizados() const { return m_VinculosAtualizados; }
    int AlteracoesCadastrais() const { return m_Alteracoes; }
    // The accounts of the file whose bond was not in state 0 (not stored).
    const std::vector<TContaBanco>& ContasRetidas() const { return m_Retidas; }

protected:
    void Limpar() override;

private:
    struct TContexto {
        QChar registro;
        QString tipoInscricao;
        QString inscricao;
        QString nome;
        QString pis;
        QString categoria;
        QString admissao;
        int linhaEmpresa = -1;
    };

    bool Executar();
    bool Continuar();
    TProgressoTarefa& Progresso() { return m_Progresso != nullptr ? *m_Progresso : m_ProgressoNulo; }
    void Registrar(int indice, int mensagem, const QString& conteudo);
    QString CaminhoGuarda();

    void Indexar();
    QChar Tipo(int indice) const { return m_Indice[static_cast<size_t>(indice)].registro; }
    int Situacao(int indice) const;
    bool VerificarEstrutura();
    bool VerificarSequencia();

    void VerificarLinhas();
    void VerificarCabecalho(int indice);
    void VerificarEmpresa(int indice);
    void VerificarConta(int indice);
    void VerificarTotaisEmpresa(int indice);
    void VerificarTrailer(int indice);
    bool Numerico(int indice, const TCampoArquivo& campo, const char* rotulo);
    // A date field: blank or zeros is "not given" (false with `exigida`, 0212); anything else
    // must be a real date (0212).
    bool Data(int indice, const TCampoArquivo& campo, const char* rotulo, bool exigida);
    void VerificarInscricao(int indice, const TCampoArquivo& tipo, const TCampoArquivo& inscricao);
    // A count or total of a totals record against what was added up.
    void Comparar(int indice, const TCampoArquivo& campo, const QString& rotulo, qint64 esperado, int mensagem,
                  bool comparar);

    bool Gravar();
    TContaBanco LerConta(int indice, int linhaEmpresa, TDateTime gravacao) const;
    // The account rules; each failure is recorded at the line.
    bool ValidarConta(int indice, const TContaBanco& conta);

    TArvore* m_Arvore;
    TProgressoTarefa m_ProgressoNulo;
    TProgressoTarefa* m_Progresso = nullptr;
    bool m_Cancelado = false;
    bool m_Valido = true;
    std::vector<TContexto> m_Indice;
    QString m_PastaGuarda;
    QDateTime m_MomentoGuarda;
    QString m_ArquivoGuardado;

    // Pass 1's sums: the current employer's and the file's.
    qint64 m_ContasEmpresa = 0;
    qint64 m_SaldoEmpresa = 0;
    bool m_EmpresaLegivel = true;
    qint64 m_SaldoArquivo = 0;
    bool m_ArquivoLegivel = true;
    int m_Registros1 = 0;
    int m_Registros2 = 0;
    int m_Registros8 = 0;

    int m_ContasCarregadas = 0;
    int m_VinculosAtualizados = 0;
    int m_Alteracoes = 0;
    std::vector<TContaBanco> m_Retidas;
};
