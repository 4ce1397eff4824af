#pragma once

#include "TEstabelecimento.h"

#include <QString>

class TArvore;
class TNumeroPesquisa;

// An employer company: a row of SFGTBG02_EMPRESA in state "E" (company only) or "A" (also the
// responsible party). Adds the SIMPLES option, the CNAE activity and the FPAS code, with the
// rules that tie them together and to the company's bonds.
//
// Database failures become message 0144. Listings answer false on a failure and keep the
// result set they had.
class TEmpresa : public TEstabelecimento {
public:
    // The length of the corporate name's column.
    static constexpr int TamanhoRazaoSocial = 60;

    // Works on the given access object and navigation tree, or on the process-wide ones.
    explicit TEmpresa(TDBUtils* banco = nullptr, TArvore* arvore = nullptr);
    ~TEmpresa() override;

    // A code of SFGTBT02_TIPO_OPCAO_SIMPLES.
    int Simples() const { return m_Simples; }
    void DefinirSimples(int valor) { m_Simples = valor; }
    // A code of SFGTBT03_ATIVIDADE_CNAE_NIVEL_5.
    const QString& CNAE() const { return m_CNAE; }
    void DefinirCNAE(const QString& valor) { m_CNAE = valor; }
    // A code of SFGTBT01_FPAS.
    const QString& FPAS() const { return m_FPAS; }
    void DefinirFPAS(const QString& valor) { m_FPAS = valor; }
    // Sum of the workers' termination balances (ListarEmpresasComSaldo); 0 otherwise.
    double SaldoEmpresa() const { return m_SaldoEmpresa; }

    // 0019 when empty; 0140 when not all digits or not in SFGTBT03_ATIVIDADE_CNAE_NIVEL_5.
    bool ValidarCNAE();
    // 0070 (stop), 0244 (stop when not digits), 0244, 0226, 0429 (stop), 0432, in that order;
    // a later failure replaces an earlier number. A database failure gives 0144.
    bool ValidarFPAS();
    // Every step runs and the last failure's number stays: 0123, 0124, 0213, 0126.
    bool ValidarSimples();

    // The company with the key in state "E" or "A"; loads it. False with 0144 on any failure.
    bool ConsultarEmpresa(int tipo, qint64 numero);
    // Every company (state "E" or "A") ordered by corporate name, type, number; loads the first.
    bool ListarEmpresas();
    // The companies that have some bond, same order.
    bool ListarEmpresasComVinculo();
    // The companies whose corporate name contains the text, same order (none for a text
    // longer than the column).
    bool PesquisarPorNome(const QString& texto);
    // The companies of the inscription type whose inscription the typed number names (whole or
    // by its leading digits, TNumeroPesquisa), same order; none for a number that is not valid.
    bool PesquisarPorInscricao(int tipo, const TNumeroPesquisa& numero);
    // The companies with the sum of their workers' termination balances (SALDO_EMPRESA), the
    // accounts in situation 3 left out. Unless `todos`, a type, number or PIS above 0 restricts
    // the rows. `ordem` is empty or a comma-separated list of the result's column names, each
    // optionally followed by ASC or DESC; anything else raises ENegocio.
    bool ListarEmpresasComSaldo(int tipo, bool todos, const QString& ordem, qint64 numero, qint64 pis);
    // From the first loaded row, the row whose NU_INSCRICAO equals the number (as 64-bit
    // integers) becomes current and is loaded; false for an empty argument or when not found.
    bool LocalizarInscricao(const QString& numero);
    // Bonds of the key whose category equals `categoria` (`mesma`) or differs from it.
    // A database failure is passed on (EBancoDados).
    int ContarVinculos(int tipo, int categoria, bool mesma, qint64 numero);

    // Saves the company: 0207 when the key already holds a company; the responsible party's
    // row ("R") becomes "A" with the company fields; otherwise a new row in state "E".
    // A database failure gives 0144 and false, and nothing is written.
    bool Incluir();
    // Updates the company fields of the row with the key; 0144 and false on a failure.
    bool Alterar();
    // Deletes the company's bonds and their dependent rows and workers left without bonds,
    // then the row ("E") or turns it back into the responsible party only ("A" to "R", with
    // SIMPLES, CNAE and FPAS emptied; the tree's responsible record takes state "R"). All or
    // nothing: a database failure sets 0144 and is passed on.
    bool Excluir();

protected:
    void Limpar() override;
    void CarregarRegistro() override;

private:
    TArvore& Arvore() const;
    // The row state of the key in the table; empty when there is no row.
    QString EstadoDaChave();
    bool ListarCom(const QString& condicao, const TParametros& parametros);
    // Writes the company fields into the row with the key; failures are passed on.
    void AlterarLinha();

    TArvore* m_Arvore;
    int m_Simples = 0;
    QString m_CNAE;
    QString m_FPAS;
    double m_SaldoEmpresa = 0;
};
