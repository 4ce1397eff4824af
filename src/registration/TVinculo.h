#pragma once

#include "TSequenciaValidacao.h"

#include "TChaveVinculo.h"
#include "TNegocio.h"
#include "TResultadoValidacao.h"

#include <QList>
#include <QString>
#include <memory>

class TEmpresa;
class TRescisao;
class TResponsavel;
class TTrabalhador;

// An employment bond (SFGTBG04_VINCULO_EMPREGATICIO): a worker's employment in a company in
// one category from one admission date, with its termination data. Validates the bond's own
// data, runs the whole-register validation that marks inconsistent bonds, and lists bonds.
//
// Validations answer false with a message number and never raise. Loads answer false with
// 0144 on a database failure.
class TVinculo : public TNegocio {
public:
    explicit TVinculo(TDBUtils* banco = nullptr);
    ~TVinculo() override;

    // The company of the bond, loaded by the bond's company key on first call.
    TEmpresa& Empresa();
    // The worker of the bond: the worker that owns this bond, or one created on first call and
    // loaded by the bond's key.
    TTrabalhador& Trabalhador();
    void DefinirTrabalhadorDono(TTrabalhador* trabalhador) { m_TrabalhadorDono = trabalhador; }
    // The termination record of the bond, created on first call and loaded by the bond's key.
    TRescisao& Rescisao();
    // Reads the termination data of the bond again (after a save elsewhere): loads it when it
    // was not loaded yet, reads it again otherwise.
    void RecarregarRescisao();
    // Takes the termination record from rows read beforehand for many bonds: the result holds
    // this bond's row, or no row when it has none (the record then stays empty, as a read that
    // finds nothing leaves it). Nothing is read.
    void CarregarRescisao(std::unique_ptr<TResultado> linha);

    // "1 - Trabalhado", "2 - Indenizado", "3 - Ausência/Dispensa"; empty otherwise.
    QString DescricaoAvisoPrevio() const;

    // 0014 no category chosen (255), 0015 zero, 0336 not registered; unless `tabelaApenas`,
    // 0412, 0406, 0481, 0424, 0431 or 0433 (the first that applies replaces 0336).
    bool ValidarCategoria(bool tabelaApenas);
    // 0016, 0390, 0017, 0337.
    bool ValidarCBO();
    // 0027 empty, 0483 "I3" with a termination balance, 0338 not registered.
    bool ValidarCodigoMovimentacao();
    // 0043, 0039, 0046, 0041, 0040; with `completo`, 0044 and 0443 against the worker's birth
    // date (the admission dates of the payroll file's bond records of the same PIS first,
    // then the stored bonds of the PIS).
    bool ValidarDataAdmissao(bool completo, const QList<TDateTime>& admissoesArquivo = {});
    // 0060, 0382, 0057, 0059, 0061, 0394, 0058, 0180, 0182, 0181, 0056.
    bool ValidarDataOpcao();
    // 0051, 0383, 0050, 0426, 0175, 0393, 0441 (a balance complement of a later competence).
    // `verificarComplementos` false leaves out the check of the balance complements after the
    // termination month (0441): the entry screen offers to delete them when it saves.
    bool ValidarDataMovimentacao(bool verificarComplementos = true);
    // 0423 "I3" with an indemnified notice; 0080 not 1, 2 or 3.
    bool ValidarAvisoPrevio();
    // 0331, 0145, 0384, 0399.
    bool ValidarInicioAvisoPrevio();
    // Whether a notice type takes a start date: an indemnified notice (2) has none.
    static bool InicioAvisoPrevioAberto(int avisoPrevio) { return avisoPrevio != 2; }
    // 0111 when zero.
    bool ValidarHorasSemanais();
    // 0114 empty, 0115 not "S" or "N".
    bool ValidarReposicaoVagas();
    // 0029 empty, 0030 not registered, 0480 not allowed with the movement code and category.
    bool ValidarCodigoSaque();
    // 0148.
    bool ValidarTipoTomador();
    // 0069 (CNPJ), 0054 (CEI).
    bool ValidarInscricaoTomador();
    // Bank data: all three empty passes. 0032, 0031.
    bool ValidarBanco();
    // 0023, 0022.
    bool ValidarAgencia();
    // 0150, 0032, 0023.
    bool ValidarConta();

    // Loads one bond; false when absent, or with 0144 on a failure.
    bool ConsultarVinculo(const TChaveVinculo& chave);
    // Loads the bonds taking part in the open collection (movement state 1); unless `todos`,
    // each key part above 0 narrows the list. Positioned on the first. False with 0144 on a
    // failure.
    bool ListarVinculosNoMovimento(bool todos, int tipo, qint64 inscricao, qint64 pis, int categoria,
                                   TDateTime admissao);
    // Loads every bond of the register in key order, positioned on the first. False with 0144
    // on a failure.
    bool ListarTodos();
    // Marks the current bond (or, with `todos`, every bond) inconsistent ("S") or not ("N");
    // inconsistent bonds leave the open collection (state 1 becomes 0). False with 0144.
    bool GravarValidacao(bool todos, bool inconsistente);
    // Validates the loaded bonds from the current one to the end, marks each with
    // GravarValidacao and, with `registrar`, records each failure as an inconsistency of the
    // register validation. Without a responsible party, the registered one is loaded.
    // False only on a database failure (0144).
    bool ValidarCadastro(bool registrar, TResponsavel* responsavel, TResultadoValidacao& resultado);

    // The stored movement code of a bond; empty when absent.
    QString CodigoMovimentacaoGravado(const TChaveVinculo& chave);
    // The stored dissídio amount of a bond's termination record; 0 when absent.
    double ValorDissidioGravado(const TChaveVinculo& chave);

    TChaveVinculo Chave() const;
    void DefinirChave(const TChaveVinculo& chave);
    int TipoInscricao() const { return m_TipoInscricao; }
    void DefinirTipoInscricao(int valor) { m_TipoInscricao = valor; }
    qint64 Inscricao() const { return m_Inscricao; }
    void DefinirInscricao(qint64 valor) { m_Inscricao = valor; }
    qint64 PIS() const { return m_PIS; }
    void DefinirPIS(qint64 valor) { m_PIS = valor; }
    int Categoria() const { return m_Categoria; }
    void DefinirCategoria(int valor) { m_Categoria = valor; }
    TDateTime DataAdmissao() const { return m_DataAdmissao; }
    void DefinirDataAdmissao(TDateTime valor) { m_DataAdmissao = valor; }
    int EstadoMovimento() const { return m_EstadoMovimento; }
    void DefinirEstadoMovimento(int valor) { m_EstadoMovimento = valor; }
    // 0 none, 1 CNPJ, 2 CEI.
    int TipoInscricaoTomador() const { return m_TipoInscricaoTomador; }
    void DefinirTipoInscricaoTomador(int valor) { m_TipoInscricaoTomador = valor; }
    qint64 InscricaoTomador() const { return m_InscricaoTomador; }
    void DefinirInscricaoTomador(qint64 valor) { m_InscricaoTomador = valor; }
    int HorasSemanais() const { return m_HorasSemanais; }
    void DefinirHorasSemanais(int valor) { m_HorasSemanais = valor; }
    // 1 worked, 2 indemnified, 3 absence/dismissal.
    int AvisoPrevio() const { return m_AvisoPrevio; }
    void DefinirAvisoPrevio(int valor) { m_AvisoPrevio = valor; }
    const QString& ReposicaoVagas() const { return m_ReposicaoVagas; }
    void DefinirReposicaoVagas(const QString& valor) { m_ReposicaoVagas = valor; }
    const QString& CBO() const { return m_CBO; }
    void DefinirCBO(const QString& valor) { m_CBO = valor; }
    const QString& CodigoMovimentacao() const { return m_CodigoMovimentacao; }
    void DefinirCodigoMovimentacao(const QString& valor) { m_CodigoMovimentacao = valor; }
    const QString& CodigoSaque() const { return m_CodigoSaque; }
    void DefinirCodigoSaque(const QString& valor) { m_CodigoSaque = valor; }
    TDateTime DataOpcao() const { return m_DataOpcao; }
    void DefinirDataOpcao(TDateTime valor) { m_DataOpcao = valor; }
    // The termination date.
    TDateTime DataMovimentacao() const { return m_DataMovimentacao; }
    void DefinirDataMovimentacao(TDateTime valor) { m_DataMovimentacao = valor; }
    TDateTime DataInicioAvisoPrevio() const { return m_DataInicioAvisoPrevio; }
    void DefinirDataInicioAvisoPrevio(TDateTime valor) { m_DataInicioAvisoPrevio = valor; }
    const QString& DescricaoMovimentacao() const { return m_DescricaoMovimentacao; }
    void DefinirDescricaoMovimentacao(const QString& valor) { m_DescricaoMovimentacao = valor; }
    bool Inconsistente() const { return m_Inconsistente; }
    void DefinirInconsistente(bool valor) { m_Inconsistente = valor; }
    // Three digits; empty when none.
    const QString& BancoConta() const { return m_BancoConta; }
    void DefinirBancoConta(const QString& valor) { m_BancoConta = valor; }
    const QString& Agencia() const { return m_Agencia; }
    void DefinirAgencia(const QString& valor) { m_Agencia = valor; }
    const QString& Conta() const { return m_Conta; }
    void DefinirConta(const QString& valor) { m_Conta = valor; }

    // Makes the fields ready for the register checks: work card number and series padded with
    // zeros, an unset notice start date emptied.
    void PrepararValidacao();
    // The register checks of worker, bond and termination in their order, each with the name of
    // the field it checks (see ValidarDataMovimentacao for `verificarComplementos`).
    TSequenciaValidacao SequenciaCadastro(bool verificarComplementos = true);

    // Copies the bond columns of a worker-and-bond row (the worker's listing names them with
    // the worker's aliases).
    void CarregarDeTrabalhador(const TResultado& linha);

protected:
    void Limpar() override;
    void LiberarAgregados() override;
    void CarregarRegistro() override;

private:
    // One check of the whole-register sequence: runs it and, on failure, keeps its code.
    bool ValidarVinculoAtual(QString& codigo);
    bool ValidarVinculosCarregados(bool registrar, TResponsavel& responsavel, TResultadoValidacao& resultado);
    bool ExisteNaTabela(const QString& sql, const TParametros& parametros, bool& existe);
    int FPASEmpresa();

    int m_TipoInscricao = 0;
    qint64 m_Inscricao = 0;
    qint64 m_PIS = 0;
    int m_Categoria = 0;
    TDateTime m_DataAdmissao = NullDate;
    int m_EstadoMovimento = 0;
    int m_TipoInscricaoTomador = 0;
    qint64 m_InscricaoTomador = 0;
    int m_HorasSemanais = 0;
    int m_AvisoPrevio = 0;
    QString m_ReposicaoVagas;
    QString m_CBO;
    QString m_CodigoMovimentacao;
    QString m_CodigoSaque;
    TDateTime m_DataOpcao = NullDate;
    TDateTime m_DataMovimentacao = NullDate;
    TDateTime m_DataInicioAvisoPrevio = NullDate;
    QString m_DescricaoMovimentacao;
    bool m_Inconsistente = false;
    QString m_BancoConta;
    QString m_Agencia;
    QString m_Conta;

    TTrabalhador* m_TrabalhadorDono = nullptr;
    std::unique_ptr<TEmpresa> m_Empresa;
    std::unique_ptr<TTrabalhador> m_Trabalhador;
    std::unique_ptr<TRescisao> m_Rescisao;
};
