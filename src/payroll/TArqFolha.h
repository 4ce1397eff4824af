#pragma once

#include "TArquivo.h"
#include "TCampoArquivo.h"
#include "TContextoLinha.h"
#include "TDataHora.h"
#include "TProgressoTarefa.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <memory>
#include <vector>

class TArvore;
class TComplementoSaldo;
class TEmpresa;
class TGravacaoFolha;
class TResponsavel;
class TRespostasReferencia;
class TTrabalhador;

// The payroll import: reads a payroll file (360-character records "00", "10", "40", "43" to
// "45", "90"), checks it in three passes (structure, keys, fields) recording every fault as an
// inconsistency of file kind 1 outside the import's transaction, and when the file is clean
// writes the responsible party, the companies and the workers with their bonds, termination
// data and balance complements in a fourth pass inside one transaction.
//
// Importar answers true when the data were written; otherwise the inconsistencies tell why and
// the register is as before.
class TArqFolha : public TArquivo {
public:
    explicit TArqFolha(TDBUtils* banco = nullptr, TArvore* arvore = nullptr);
    ~TArqFolha() override;

    // The run's progress and cancel flag; without one, none.
    void DefinirProgresso(TProgressoTarefa* progresso) { m_Progresso = progresso; }

    bool Importar();
    // Whether the last run stopped because it was cancelled.
    bool Cancelado() const { return m_Cancelado; }

    // One entry per line of the file, filled by the structure pass and the key pass.

protected:
    void Limpar() override;
    void LiberarAgregados() override;

private:
    bool Continuar();
    // The access object of the entities the passes create: reference tables answered once per run.
    TDBUtils& Consultas();
    void DescartarLinhasFinais();
    bool PassoEstrutura();
    void LayoutFora(int total);
    bool PassoChaves();
    bool PassoCampos();
    bool PassoGravacao();

    // Records at the line (0-based index) with the context of the line index.
    void Registrar(int indice, int mensagem, const QString& conteudo);
    void Registrar(int indice, const QString& codigo, const QString& conteudo);
    // False, with 0011 and the labelled value, when the field is not all digits.
    bool Numerico(int indice, const TCampoArquivo& campo);
    // A date field: false with the reader's message and the labelled value when it holds
    // something other than digits; the date (NullDate, DataInvalida) otherwise.
    bool LerData(int indice, const TCampoArquivo& campo, TDateTime& data);
    // The entity check's failure recorded with the labelled value of the field.
    void Verificar(int indice, bool valido, const QString& codigo, const QString& conteudo);

    bool VerificarChaveEstabelecimento(int indice, const TCampoArquivo& tipo, const TCampoArquivo& inscricao);
    bool VerificarOrdem(int indice);
    void VerificarCabecalho(int indice);
    void VerificarEmpresa(int indice);
    void VerificarTrabalhador(int indice);
    void VerificarComplemento(int indice);
    void VerificarTrailer(int indice);
    void VerificarFimRegistro(int indice, const TCampoArquivo& filler);

    TArvore* m_Arvore;
    TProgressoTarefa m_ProgressoNulo;
    TProgressoTarefa* m_Progresso = nullptr;
    bool m_Cancelado = false;
    std::vector<TContextoLinha> m_Indice;
    bool m_ExecucaoValida = true;
    // The previous company key and worker key of the order checks.
    qint64 m_EmpresaAnterior = -1;
    int m_LinhaEmpresa = -1;
    int m_LinhaTrabalhador = -1;
    // Admission dates of the "40" records of each PIS.
    QHash<QString, QList<TDateTime>> m_AdmissoesPorPIS;
    // The competences already given for the current bond, per complement kind.
    QHash<QString, QSet<QString>> m_Competencias;
    // What the current "40" says about its complements.
    bool m_ComplementoPermitido = true;
    TDateTime m_OpcaoAtual = NullDate;
    TDateTime m_MovimentacaoAtual = NullDate;

    std::unique_ptr<TResponsavel> m_Responsavel;
    std::unique_ptr<TEmpresa> m_Empresa;
    std::unique_ptr<TTrabalhador> m_Trabalhador;
    std::unique_ptr<TComplementoSaldo> m_Complemento;
    std::unique_ptr<TGravacaoFolha> m_Gravacao;
    std::unique_ptr<TRespostasReferencia> m_Referencias;
};
