#pragma once

#include "TChaveVinculo.h"
#include "TNegocio.h"

#include <QString>
#include <memory>

class TTrabalhador;

// A registration change the bank proposes for a bond (SFGTBG05_ALTERACAO_CADASTRAL). The only
// kind the system writes is 406: the worker name the bank holds differs from the registered
// one. The user either confirms the bank's account ("S") or replaces the registered name.
//
// Writes answer false on a database failure (0144) and raise nothing.
class TAlteracaoCadastral : public TNegocio {
public:
    static constexpr int kNomeDivergente = 406;

    explicit TAlteracaoCadastral(TDBUtils* banco = nullptr);
    ~TAlteracaoCadastral() override;

    // The worker of the change, loaded by PIS on first call.
    TTrabalhador& Trabalhador();

    bool Incluir();
    // Updates the previous content, the confirmation and both bank numbers of the row with the
    // same bond key, change type and bank worker number.
    bool Alterar();
    // With `todos` every row; otherwise the rows of the company, narrowed by PIS, category,
    // admission date and change type when each is set.
    bool Excluir(bool todos);
    // The name equals, without regard to case, the name registered for the PIS.
    bool NomeConfere(const QString& nome, qint64 pis);
    // A change of type 406 exists for the bond (and for the bank worker number, when set).
    bool AlteracaoExiste();
    // The user's answer about a pending change of a bond. "N": the name (which must pass the
    // worker-name rule, else false with its message number and nothing changed) replaces the
    // registered name and the bond's changes are deleted. "S": the bank's account of that name
    // is confirmed and the bond's other pending changes are deleted. All or nothing; false
    // with 0144 on a database failure.
    bool ResolverAlteracao(int tipo, int categoria, const QString& resposta, const QString& nome,
                           TDateTime admissao, qint64 pis, qint64 inscricao);

    const QString& Confirmacao() const { return m_Confirmacao; }
    void DefinirConfirmacao(const QString& valor) { m_Confirmacao = valor; }
    const QString& PIS() const { return m_PIS; }
    void DefinirPIS(const QString& valor) { m_PIS = valor; }
    const QString& ConteudoAnterior() const { return m_ConteudoAnterior; }
    void DefinirConteudoAnterior(const QString& valor) { m_ConteudoAnterior = valor; }
    const QString& Inscricao() const { return m_Inscricao; }
    void DefinirInscricao(const QString& valor) { m_Inscricao = valor; }
    const QString& TipoAlteracao() const { return m_TipoAlteracao; }
    void DefinirTipoAlteracao(const QString& valor) { m_TipoAlteracao = valor; }
    const QString& Categoria() const { return m_Categoria; }
    void DefinirCategoria(const QString& valor) { m_Categoria = valor; }
    const QString& TipoInscricao() const { return m_TipoInscricao; }
    void DefinirTipoInscricao(const QString& valor) { m_TipoInscricao = valor; }
    TDateTime DataAdmissao() const { return m_DataAdmissao; }
    void DefinirDataAdmissao(TDateTime valor) { m_DataAdmissao = valor; }
    const QString& NumeroEmpregadoBanco() const { return m_NumeroEmpregadoBanco; }
    void DefinirNumeroEmpregadoBanco(const QString& valor) { m_NumeroEmpregadoBanco = valor; }
    const QString& NumeroEmpresaBanco() const { return m_NumeroEmpresaBanco; }
    void DefinirNumeroEmpresaBanco(const QString& valor) { m_NumeroEmpresaBanco = valor; }

protected:
    void Limpar() override;
    void LiberarAgregados() override;
    void CarregarRegistro() override;

private:
    TChaveVinculo Chave() const;
    bool Executar(const QString& sql, const TParametros& parametros);

    QString m_Confirmacao;
    QString m_PIS;
    QString m_ConteudoAnterior;
    QString m_Inscricao;
    QString m_TipoAlteracao;
    QString m_Categoria;
    QString m_TipoInscricao;
    TDateTime m_DataAdmissao = NullDate;
    QString m_NumeroEmpregadoBanco;
    QString m_NumeroEmpresaBanco;
    std::unique_ptr<TTrabalhador> m_Trabalhador;
};
