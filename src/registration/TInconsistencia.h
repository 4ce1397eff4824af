#pragma once

#include "TNegocio.h"

#include <QString>

class TComando;

// One inconsistency found while reading an exchange file, generating a file or validating the
// register, stored in SFGTBG18_INCONSISTENCIA_ARQUIVO and grouped by the kind of file that
// produced it: 1 payroll import, 2 termination balance file, 3 register validation and
// collection opening, 4 identification-key occurrence file, 5 guide files, 7 balance request.
//
// Inserts and deletes answer 0 or false on a database failure and raise nothing.
class TInconsistencia : public TNegocio {
public:
    explicit TInconsistencia(TDBUtils* banco = nullptr);
    ~TInconsistencia() override;

    // Width of the stored field content.
    static constexpr int kLarguraConteudo = 70;

    // Inserts the inconsistency through the given statement object (in its transaction) or,
    // without one, through the access object. Answers 1 when written, 396 when the message
    // number has no row in SFGTBT13_MENSAGEM_SISTEMA (nothing is written), 0 on a failure.
    // On success the sequence number drawn from GEN_SFGTBG18_ARQUIVO_ID is kept.
    int Incluir(TComando* comando = nullptr);
    // Deletes every row of the current file kind; false on a failure.
    bool ExcluirPorArquivo();
    // The rows of the file kind in the filter (every kind when it is empty) with the message
    // text (DE_MENSAGEM); loads the first. True when some row came back; a failure gives 0144
    // and false.
    bool Listar();
    bool ListarFolha();
    bool ListarSaldo();
    bool ListarFechamento();
    bool ListarGuiasRecolhimento();
    bool ListarGuiasProcessadas();
    // The inconsistencies of one file kind (NU_ARQUIVO).
    bool ListarArquivo(const QString& filtro);
    // A register validation inconsistency (file kind 3): clears the object, takes the message
    // number (text to integer) and the fields, and answers Incluir without a statement object.
    int RegistrarCadastro(const QString& mensagem, const QString& tipoResponsavel,
                          const QString& nomeEmpregado, const QString& admissao, const QString& categoria,
                          const QString& pis, const QString& razaoSocial, const QString& inscricaoEmpresa,
                          const QString& tipoInscricaoEmpresa, const QString& razaoSocialResponsavel,
                          const QString& inscricaoResponsavel);

    // Deletes every inconsistency of a file kind; a failure is swallowed (answers false).
    // Without an access object, the process-wide one.
    static bool ExcluirInconsistencias(int arquivo, TDBUtils* banco = nullptr);

    const QString& Categoria() const { return m_Categoria; }
    void DefinirCategoria(const QString& valor) { m_Categoria = valor; }
    int Arquivo() const { return m_Arquivo; }
    void DefinirArquivo(int valor) { m_Arquivo = valor; }
    int Mensagem() const { return m_Mensagem; }
    void DefinirMensagem(int valor) { m_Mensagem = valor; }
    const QString& ConteudoCampo() const { return m_ConteudoCampo; }
    void DefinirConteudoCampo(const QString& valor) { m_ConteudoCampo = valor; }
    // The file line; 0 is stored as NULL.
    int Linha() const { return m_Linha; }
    void DefinirLinha(int valor) { m_Linha = valor; }
    const QString& TipoInscricaoEmpresa() const { return m_TipoInscricaoEmpresa; }
    void DefinirTipoInscricaoEmpresa(const QString& valor) { m_TipoInscricaoEmpresa = valor; }
    // The file record's type, for example "10".
    const QString& Registro() const { return m_Registro; }
    void DefinirRegistro(const QString& valor) { m_Registro = valor; }
    const QString& PIS() const { return m_PIS; }
    void DefinirPIS(const QString& valor) { m_PIS = valor; }
    // Blank is stored as NULL.
    const QString& InscricaoEmpresa() const { return m_InscricaoEmpresa; }
    void DefinirInscricaoEmpresa(const QString& valor) { m_InscricaoEmpresa = valor; }
    const QString& NomeEmpregado() const { return m_NomeEmpregado; }
    void DefinirNomeEmpregado(const QString& valor) { m_NomeEmpregado = valor; }
    // "ddmmyyyy"; blank is stored as NULL.
    const QString& DataAdmissao() const { return m_DataAdmissao; }
    void DefinirDataAdmissao(const QString& valor) { m_DataAdmissao = valor; }
    int Sequencia() const { return m_Sequencia; }
    const QString& RazaoSocial() const { return m_RazaoSocial; }
    void DefinirRazaoSocial(const QString& valor) { m_RazaoSocial = valor; }
    const QString& RazaoSocialResponsavel() const { return m_RazaoSocialResponsavel; }
    void DefinirRazaoSocialResponsavel(const QString& valor) { m_RazaoSocialResponsavel = valor; }
    const QString& InscricaoResponsavel() const { return m_InscricaoResponsavel; }
    void DefinirInscricaoResponsavel(const QString& valor) { m_InscricaoResponsavel = valor; }
    const QString& TipoInscricaoResponsavel() const { return m_TipoInscricaoResponsavel; }
    void DefinirTipoInscricaoResponsavel(const QString& valor) { m_TipoInscricaoResponsavel = valor; }
    // The file kind Listar shows ("1" to "5"; empty: every kind).
    const QString& FiltroArquivo() const { return m_FiltroArquivo; }
    void DefinirFiltroArquivo(const QString& valor) { m_FiltroArquivo = valor; }

protected:
    void Limpar() override;
    void LiberarAgregados() override;
    void CarregarRegistro() override;

private:

    QString m_Categoria;
    int m_Arquivo = 0;
    int m_Mensagem = 0;
    QString m_ConteudoCampo;
    int m_Linha = 0;
    QString m_TipoInscricaoEmpresa;
    QString m_Registro;
    QString m_PIS;
    QString m_InscricaoEmpresa;
    QString m_NomeEmpregado;
    QString m_DataAdmissao;
    int m_Sequencia = 0;
    QString m_RazaoSocial;
    QString m_RazaoSocialResponsavel;
    QString m_InscricaoResponsavel;
    QString m_TipoInscricaoResponsavel;
    QString m_FiltroArquivo;
};
