#pragma once

#include "TChaveVinculo.h"
#include "TDataHora.h"

#include <QList>
#include <QString>
#include <vector>

class TAmbiente;
class TArvore;
class TCalculo;
class TDBUtils;
class TLeituraParticipantes;
class TResponsavel;
class TUtilitarios;
class TVinculo;

// Which participating bonds a simulation takes.
enum class TEscopoSimulacao {
    Todos,   // every bond in state 1
    Empresa, // the bonds in state 1 of one inscription number (and type, when above 0)
    Vinculo, // one bond by its five-part key
};

// How a simulation ended.
enum class TResultadoSimulacao {
    Listada,          // the rows are ready to be shown
    SemParticipantes, // FE0108: nothing of the scope takes part
    Inconsistente,    // FE0368: some bond failed a closing check (recorded as inconsistencies)
    Vazia,            // FE0238: the scope loaded no bond
    TotalNegativo,    // FE0372: a bond's total came out negative; the run stopped
};

// One company of a simulation: its key, name, the payment date and the sum of the totals of
// its listed bonds.
struct TLinhaEmpresaSimulacao {
    int tipoInscricao = 0;
    qint64 inscricao = 0;
    QString razaoSocial;
    TDateTime dataPagamento = NullDate;
    double total = 0;
};

// One simulated bond: its key, the worker's name (as the navigation tree shows it), the
// termination date, the declared bases of the four parts and the total to collect.
struct TLinhaTrabalhadorSimulacao {
    int tipoInscricao = 0;
    qint64 inscricao = 0;
    qint64 pis = 0;
    TDateTime admissao = NullDate;
    int categoria = 0;
    TDateTime dataMovimentacao = NullDate;
    // VR_REMUNERACAO_ANTERIOR_RSCSO, VR_REMUNERACAO_RESCISAO, VR_AVISO_PREVIO, VR_SALDO_RESCISORIO.
    double remuneracao406 = 0;
    double remuneracao407 = 0;
    double remuneracao408 = 0;
    double remuneracao400 = 0;
    double total = 0;
    QString nome;

    TChaveVinculo Chave() const { return {tipoInscricao, inscricao, pis, categoria, admissao}; }
};

// The simulation of the open collection (SimularMovimento): the deposit calculation of the
// participating bonds of a scope, nothing saved, with the checks a closing applies — the
// eligibility check ("SIMULACAO", mode 2), the calculation itself and the minimum termination
// balance (449). Their failures become closing inconsistencies (the previous ones are deleted
// first) and the failing bonds' tree nodes are listed. Answers one row per company and one per
// listed bond, in the order of the participating-bond list; companies are told apart by
// inscription number. Messages carry the prefix "FE" and go through the utility object. The run
// changes no bond; its reads and inconsistency rows share one transaction (a database failure
// rolls the run's deletions and rows back).
class TSimulacao {
public:
    TSimulacao(TDBUtils& banco, TArvore& arvore, TAmbiente& ambiente, TUtilitarios& utilitarios);
    ~TSimulacao();
    TSimulacao(const TSimulacao&) = delete;
    TSimulacao& operator=(const TSimulacao&) = delete;

    // Runs the simulation; the key arguments are used only as the scope needs them. A bond whose
    // calculation fails (a missing index or a negative amount) with a total of zero or more is
    // treated as the closing treats it: inconsistency 422, node listed, no worker row.
    // Database failures are passed on (EBancoDados).
    TResultadoSimulacao SimularMovimento(TEscopoSimulacao escopo, int tipo = 0, TDateTime admissao = NullDate,
                                         int categoria = 0, qint64 pis = 0, qint64 inscricao = 0);

    const std::vector<TLinhaEmpresaSimulacao>& Empresas() const { return m_Empresas; }
    const std::vector<TLinhaTrabalhadorSimulacao>& Trabalhadores() const { return m_Trabalhadores; }
    // The worker rows of one inscription number, in list order (what the worker tab shows for a
    // chosen company).
    std::vector<TLinhaTrabalhadorSimulacao> TrabalhadoresDaEmpresa(qint64 inscricao) const;
    // The first worker row of that PIS within the rows given (a worker with two bonds in a
    // company selects the first); nullptr when none.
    static const TLinhaTrabalhadorSimulacao*
    PrimeiroDoPIS(const std::vector<TLinhaTrabalhadorSimulacao>& linhas, qint64 pis);
    // The tree nodes of the bonds that failed a check in the last run, in list order; the tree
    // marks them as inconsistent (and clears the mark of the bonds that passed).
    const QList<int>& NosInconsistentes() const { return m_NosInconsistentes; }

private:
    TResultadoSimulacao Executar(TEscopoSimulacao escopo, int tipo, TDateTime admissao, int categoria,
                                 qint64 pis, qint64 inscricao);
    // Keeps the message that ends the run (shown after the run's transaction is committed).
    TResultadoSimulacao Terminar(TResultadoSimulacao resultado, const QString& codigo, int tipo);
    bool Participa(TEscopoSimulacao escopo, int tipo, qint64 inscricao, qint64 pis, int categoria,
                   TDateTime admissao);
    bool Carregar(TVinculo& vinculos, TEscopoSimulacao escopo, int tipo, qint64 inscricao, qint64 pis,
                  int categoria, TDateTime admissao);
    // Reads the termination records and the accounts of the bonds Carregar lists.
    void Ler(TLeituraParticipantes& leitura, TEscopoSimulacao escopo, int tipo, qint64 inscricao, qint64 pis,
             int categoria, TDateTime admissao);
    void NovaEmpresa(TVinculo& vinculo);
    // Answers the bond's tree node (-1 when none) and its name there.
    int NoDoVinculo(const TVinculo& vinculo, QString& nome);
    // The bond of the node shows in the tree whether it failed this run's checks (a bond that
    // passes loses the mark of an earlier run); a failing one is listed.
    void MarcarNo(int no, bool inconsistente);
    void RegistrarInconsistencia(int mensagem, TVinculo& vinculo, const QString& nome,
                                 TResponsavel& responsavel);
    void Mensagem(const QString& codigo, int tipo);

    TDBUtils& m_Banco;
    TArvore& m_Arvore;
    TAmbiente& m_Ambiente;
    TUtilitarios& m_Utilitarios;
    std::vector<TLinhaEmpresaSimulacao> m_Empresas;
    std::vector<TLinhaTrabalhadorSimulacao> m_Trabalhadores;
    TLinhaEmpresaSimulacao m_EmpresaAtual;
    QList<int> m_NosInconsistentes;
    QString m_MensagemFinal;
    int m_TipoMensagemFinal = 0;
};
