#pragma once

#include "TChaveVinculo.h"
#include "TNegocio.h"

#include <QString>
#include <memory>

class TNumeroPesquisa;
class TVinculo;

// A worker (SFGTBG03_EMPREGADO, keyed by PIS) with the employment bond being edited or listed:
// the worker's personal data and its checks, the listings of workers with their bonds, and the
// insert, update and delete of worker, bond and termination rows together.
//
// Validations answer false with a message number and never raise. Writes set 0144 on a
// database failure and pass the failure on (EBancoDados), leaving nothing written when they
// started the transaction.
class TTrabalhador : public TNegocio {
public:
    // The length of the name's column.
    static constexpr int TamanhoNome = 80;

    explicit TTrabalhador(TDBUtils* banco = nullptr);
    ~TTrabalhador() override;

    // The worker's bond, created on first call; loading a worker row fills it.
    TVinculo& Vinculo();

    // 0109.
    bool ValidarPIS();
    // 0071 empty, 0072 not registered.
    bool ValidarGrauInstrucao();
    // 0093; the trimmed name is stored back.
    bool ValidarNome();
    // 0098, 0099, 0100; with `verificarZero` a number equal to 0 gives 0098.
    bool ValidarCTPS(bool verificarZero);
    // 0120, 0118, 0119; with `verificarZero` a series equal to 0 gives 0118.
    bool ValidarSerieCTPS(bool verificarZero);
    // 0121 when 0, 0122 when not 1 or 2.
    bool ValidarSexo();
    // 0329 empty, 0055 not a date, 0053 before 2 January 1900.
    bool ValidarDataNascimento();
    // 0038; an empty CPF (also one stored as zero) means "not given" and passes.
    bool ValidarCPF();
    // True, with 0208, when a bond with the key of the worker's bond is registered (true with
    // 0144 when the database cannot tell).
    bool VinculoExiste();
    // True when the company of the worker's bond is registered (an employer, state "E" or
    // "A"); otherwise false with 0498 (0144 when the database cannot tell).
    bool EmpresaRegistrada();

    // Loads the worker-and-bond row of a bond. A failure sets 0144 and is passed on.
    bool ConsultarVinculoTrabalhador(const TChaveVinculo& chave);
    // Loads the worker's first worker-and-bond row; false when none or with 0144 on a failure.
    bool ConsultarPorPIS(qint64 pis);
    // The rows whose PIS the typed number names (whole or by its leading digits,
    // TNumeroPesquisa), ordered by name; none for a number that is not valid. False with 0144
    // on a failure.
    bool PesquisarPorPIS(const TNumeroPesquisa& numero);
    // The name of the PIS among the loaded rows; empty when absent.
    QString NomePorPIS(qint64 pis);
    // Every worker-and-bond row, positioned on the first. False with 0144 on a failure.
    bool ListarTrabalhadores();
    // The rows whose name contains the text (none for a text longer than the column). False
    // with 0144 on a failure.
    bool PesquisarPorNome(const QString& texto);
    // A company's rows with the company name (NO_RAZAO_SOCIAL) and the termination data,
    // ordered by name. False with 0144 on a failure.
    bool ListarPorEmpresa(int tipo, qint64 inscricao);

    // Saves the worker with its bond and the bond's termination record, all or nothing. False
    // with 0498 when the bond's company is not a registered employer, with 0208 when the bond
    // is already registered; an already registered worker is updated.
    bool Incluir();
    // Updates the worker and, unless `trabalhadorApenas`, the bond (whose validation flag
    // becomes "N") and its termination record, all or nothing.
    bool Alterar(bool trabalhadorApenas);
    // Deletes the worker's bond with its dependent rows (or, with `empresaInteira`, every bond
    // of the bond's company) and the worker rows left without bonds, all or nothing.
    bool Excluir(bool empresaInteira);
    // The termination balance of a bond from its accounts: origin "C" with the balance of the
    // accounts in PIS situation 1 when some account holds a balance; otherwise origin "N", its
    // JAM 0. False when a key part is missing, or with 0144 on a failure.
    bool AtualizarSaldoRescisorio(const TChaveVinculo& chave);
    // Every termination record takes the sum of its bond's account balances, with origin "C"
    // when the sum is above 0, else "N". False with 0144 on a failure.
    bool RecalcularSaldosRescisorios();

    // Eleven digits with leading zeros.
    const QString& PIS() const { return m_PIS; }
    void DefinirPIS(const QString& valor) { m_PIS = valor; }
    const QString& GrauInstrucao() const { return m_GrauInstrucao; }
    void DefinirGrauInstrucao(const QString& valor) { m_GrauInstrucao = valor; }
    const QString& Nome() const { return m_Nome; }
    void DefinirNome(const QString& valor) { m_Nome = valor; }
    const QString& CTPS() const { return m_CTPS; }
    void DefinirCTPS(const QString& valor) { m_CTPS = valor; }
    const QString& SerieCTPS() const { return m_SerieCTPS; }
    void DefinirSerieCTPS(const QString& valor) { m_SerieCTPS = valor; }
    // 1 male, 2 female.
    int Sexo() const { return m_Sexo; }
    void DefinirSexo(int valor) { m_Sexo = valor; }
    TDateTime DataNascimento() const { return m_DataNascimento; }
    void DefinirDataNascimento(TDateTime valor) { m_DataNascimento = valor; }
    // Eleven digits; empty when not given.
    const QString& CPF() const { return m_CPF; }
    void DefinirCPF(const QString& valor) { m_CPF = valor; }

protected:
    void Limpar() override;
    void LiberarAgregados() override;
    void CarregarRegistro() override;

private:
    bool Listar(const QString& condicao, const TParametros& parametros, const QString& ordem);
    bool TrabalhadorRegistrado();
    void InserirTrabalhador();
    void InserirVinculo();
    void AtualizarTrabalhador();
    void AtualizarVinculo();

    QString m_PIS;
    QString m_GrauInstrucao;
    QString m_Nome;
    QString m_CTPS;
    QString m_SerieCTPS;
    int m_Sexo = 0;
    TDateTime m_DataNascimento = NullDate;
    QString m_CPF;
    std::unique_ptr<TVinculo> m_Vinculo;
};
