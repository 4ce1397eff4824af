#pragma once

#include "TMontagemArvore.h"
#include "TNegocio.h"
#include "TRecArvore.h"

#include <QList>
#include <QString>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

// The navigation tree controller: the in-memory picture of the register (responsible party
// at the root, its companies, their workers' bonds, the registration changes waiting for a
// decision), built from the database and consulted and changed by the other parts. The
// desktop's tree widget only mirrors its records.
class TArvore : public TNegocio {
public:
    explicit TArvore(TDBUtils* banco = nullptr);
    ~TArvore() override;
    // The process-wide tree controller.
    static TArvore& Instancia();

    // The responsible party's record: read by the responsible party's save to know the
    // previous key and state, and updated by the screens after a save. Building the tree
    // sets it from the root (and clears it when the build fails).
    const TResponsavelArvore& Responsavel() const { return m_Responsavel; }
    void DefinirResponsavel(const TResponsavelArvore& responsavel) { m_Responsavel = responsavel; }
    void DefinirEstadoResponsavel(const QString& estado) { m_Responsavel.estado = estado; }

    // Builds the whole tree again from the database; no record is current afterwards. Answers
    // false, with the tree empty and the reason in Falha(), when there is no responsible
    // party ("Não existe responsável cadastrado.") or anything else fails (a progress that
    // raises stops the build the same way).
    bool Construir(const TProgressoArvore& progresso = {});
    // Reads the payment date of the open collection again, rebuilds the tree and, when the
    // build succeeds, makes the first node (the root) current.
    bool RecarregarArvore(const TProgressoArvore& progresso = {});
    // Why the last build failed (empty after a build that succeeded).
    const QString& Falha() const { return m_Falha; }

    // The records in creation order: a record's position is its node identifier.
    const std::vector<TRecArvore>& Registros() const { return m_Registros; }
    int QuantidadeRegistros() const { return static_cast<int>(m_Registros.size()); }
    // Rows answered by the last tree query.
    int LinhasConsulta() const { return m_LinhasConsulta; }

    // The current record's position (-1 when none) and a copy of its fields (an empty record
    // when none).
    int IndiceAtual() const { return m_Atual; }
    const TRecArvore& RegistroAtual() const { return m_RegistroAtual; }
    // Makes the record of a node current; false (nothing changes) when there is none.
    bool LocalizarRegistro(int no);
    // The company record ("E" or "A") of that inscription becomes current.
    bool LocalizarEmpresa(int tipo, qint64 inscricao);
    // The first record of that bond (its worker node) becomes current.
    bool LocalizarVinculo(int tipo, qint64 inscricao, qint64 pis);
    bool LocalizarVinculo(int tipo, qint64 inscricao, qint64 pis, int categoria, TDateTime admissao);
    // The position of that bond's first record (its worker node), -1 when none; nothing becomes
    // current.
    int NoDoVinculo(int tipo, qint64 inscricao, qint64 pis, int categoria, TDateTime admissao) const;

    // Number of bond records in any of the given states.
    int Contar(const QList<int>& estados) const;

    // Sets a bond's IC_ESTADO_MOVIMENTO in the database, then its records (state and image)
    // and its company's state and image. States are 0 to 3: any other raises ENegocio.
    // Database failures propagate.
    void DefinirEstado(int tipo, qint64 inscricao, int estado, TDateTime admissao, int categoria, qint64 pis);
    // Shows on the bond's records and its company a state the database already holds (saved in
    // a transaction of its own, as the closing does); writes nothing.
    void MostrarEstado(int tipo, qint64 inscricao, int estado, TDateTime admissao, int categoria, qint64 pis);
    // The same for every bond of the company whose state is one of the given states (none
    // given: nothing changes).
    void DefinirEstadoEmpresa(int tipo, qint64 inscricao, int estado, const QList<int>& estados);
    // Shows the worker's new name on every bond node of that PIS; answers how many changed.
    int RenomearTrabalhador(const QString& nome, qint64 pis);

    // Changes made by the entry screens after a save or a delete, so the tree follows the
    // register without reading it again. A new node takes the place a build would give it
    // among its siblings (companies by corporate name, type and inscription; bonds by worker
    // name, PIS, category and admission); a renamed node keeps its place. Inserting or removing
    // moves the records after that place, so node numbers held elsewhere must be looked up
    // again. The current record is kept when it still exists.
    //
    // Adds a company node ('E' or 'A') under the root; answers its position (the node of the
    // company when it is already in the tree), or -1 when the tree has no root.
    int IncluirEmpresa(int tipo, qint64 inscricao, const QString& nome, QChar tipoRegistro);
    // Adds the node of a new bond (state 0, consistent) under its company and settles the
    // company's state and image; answers its position (the node of the bond when it is already
    // in the tree), or -1 when the company has no node.
    int IncluirVinculo(int tipo, qint64 inscricao, qint64 pis, int categoria, TDateTime admissao,
                       const QString& nome);
    // Removes a node of a company or a bond with every node under it (the root cannot be
    // removed); a removed bond's company settles its state and image again. False when the
    // node does not exist or is the root.
    bool ExcluirNo(int no);
    // Changes the text or the kind ('R'/'A' of the root, 'E'/'A' of a company) of a node.
    bool RenomearNo(int no, const QString& texto);
    bool DefinirTipoNo(int no, QChar tipo);
    // A bond's IC_VALIDACAO_VINCULO changed (a saved edit marks it consistent).
    void DefinirInconsistente(int tipo, qint64 inscricao, qint64 pis, int categoria, TDateTime admissao,
                              bool inconsistente);

protected:
    void Limpar() override;
    void LiberarAgregados() override;

private:
    struct TChaveVinculo {
        int tipo;
        qint64 inscricao;
        qint64 pis;
        int categoria;
        TDateTime admissao;
        bool operator==(const TChaveVinculo&) const = default;
    };
    struct THashVinculo {
        size_t operator()(const TChaveVinculo& chave) const;
    };

    void Indexar();
    void Selecionar(int indice);
    // Inserts a record at a position: the records from there on move one down (positions,
    // parents, indexes and the current record follow).
    int Inserir(size_t posicao, TRecArvore registro);
    // One past the last record under a node.
    size_t FimDosFilhos(size_t no) const;
    void AtualizarAtual();
    void AplicarEstado(size_t vinculo, int estado);
    void RecalcularEmpresa(int empresa);
    static void ValidarEstado(int estado);

    TResponsavelArvore m_Responsavel;
    std::vector<TRecArvore> m_Registros;
    std::map<std::pair<int, qint64>, int> m_Empresas;
    std::unordered_map<TChaveVinculo, int, THashVinculo> m_Vinculos;
    int m_LinhasConsulta = 0;
    int m_Atual = -1;
    TRecArvore m_RegistroAtual;
    QString m_Falha;
};
