#pragma once

#include "TDataHora.h"
#include "TNegocio.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// A company guide: one row of SFGTBG08_GUIA_TOTALIZADORA, keyed by the 48-digit typed line of
// its collection bar code. The closing writes it without bank, settlement and processing
// dates (a guide for payment); the bank's processed guides complete it. Its worker lines are
// TGuiaTrabalhador rows under the same bar code.
//
// Every operation answers success and swallows a database failure (CodigoErro "0144").
// Statements run in the access object's transaction when one is active.
class TGuiaEmpresa : public TNegocio {
public:
    explicit TGuiaEmpresa(TDBUtils* banco = nullptr);
    ~TGuiaEmpresa() override;

    // Loads the guide of one typed line; false when none (or on a failure).
    bool ConsultarPorCodigoBarras(const QString& codigoBarras);
    // Loads every guide, by corporate name, each row with its value (VR_GUIA, the sum of the
    // twenty amounts of its worker lines) and its number of worker lines (QT_TRABALHADORES);
    // "Processadas" keeps the guides with a processing date, "Informativas" those without, any
    // other filter keeps all. False when none.
    bool Listar(const QString& filtro = QString());
    // Inserts the guide when its bar code is new, else updates every column; bank and agency
    // are written empty (a guide the bank has not paid). False when the bar code is empty.
    bool GravarValidada();
    // When the guide exists, updates bank, agency, due, settlement and processing dates;
    // otherwise inserts every column. False when the bar code is empty.
    bool GravarProcessada();
    // Moves the guide and its worker lines from one typed line to another. False when no guide
    // had the old one.
    bool AlterarCodigoBarras(const QString& antigo, const QString& novo);
    // Deletes the worker lines of the guide now held, then the guide.
    bool Excluir();
    // Whether a stored guide carries the guide identifier (the bar code's free field, 17
    // digits) in its typed line; false with ok false on a database failure.
    bool IdentificadorGravado(const QString& identificador, bool& ok);

    void LimparCampos() { Limpar(); }

    const QString& CodigoBarras() const { return m_CodigoBarras; }
    void DefinirCodigoBarras(const QString& valor) { m_CodigoBarras = valor; }
    int TipoInscricao() const { return m_TipoInscricao; }
    void DefinirTipoInscricao(int valor) { m_TipoInscricao = valor; }
    qint64 Inscricao() const { return m_Inscricao; }
    void DefinirInscricao(qint64 valor) { m_Inscricao = valor; }
    const QString& RazaoSocial() const { return m_RazaoSocial; }
    void DefinirRazaoSocial(const QString& valor) { m_RazaoSocial = valor; }
    const QString& Logradouro() const { return m_Logradouro; }
    void DefinirLogradouro(const QString& valor) { m_Logradouro = valor; }
    const QString& Bairro() const { return m_Bairro; }
    void DefinirBairro(const QString& valor) { m_Bairro = valor; }
    const QString& Localidade() const { return m_Localidade; }
    void DefinirLocalidade(const QString& valor) { m_Localidade = valor; }
    const QString& UF() const { return m_UF; }
    void DefinirUF(const QString& valor) { m_UF = valor; }
    qint64 CEP() const { return m_CEP; }
    void DefinirCEP(qint64 valor) { m_CEP = valor; }
    qint64 DDD() const { return m_DDD; }
    void DefinirDDD(qint64 valor) { m_DDD = valor; }
    qint64 Telefone() const { return m_Telefone; }
    void DefinirTelefone(qint64 valor) { m_Telefone = valor; }
    qint64 FPAS() const { return m_FPAS; }
    void DefinirFPAS(qint64 valor) { m_FPAS = valor; }
    qint64 Simples() const { return m_Simples; }
    void DefinirSimples(qint64 valor) { m_Simples = valor; }
    qint64 CNAE() const { return m_CNAE; }
    void DefinirCNAE(qint64 valor) { m_CNAE = valor; }
    // 0: not given (stored empty).
    int BancoPagamento() const { return m_BancoPagamento; }
    void DefinirBancoPagamento(int valor) { m_BancoPagamento = valor; }
    int Agencia() const { return m_Agencia; }
    void DefinirAgencia(int valor) { m_Agencia = valor; }
    // DT_RECOLHIMENTO, the due date ("Vencimento").
    TDateTime DataRecolhimento() const { return m_DataRecolhimento; }
    void DefinirDataRecolhimento(TDateTime valor) { m_DataRecolhimento = valor; }
    TDateTime DataQuitacao() const { return m_DataQuitacao; }
    void DefinirDataQuitacao(TDateTime valor) { m_DataQuitacao = valor; }
    TDateTime DataProcessamento() const { return m_DataProcessamento; }
    void DefinirDataProcessamento(TDateTime valor) { m_DataProcessamento = valor; }
    // The guide's value and number of worker lines, when the listing read them (else 0).
    double Valor() const { return m_Valor; }
    int QuantidadeTrabalhadores() const { return m_QuantidadeTrabalhadores; }

protected:
    void Limpar() override;
    void LiberarAgregados() override {}
    void CarregarRegistro() override;

private:
    bool Executar(const QString& sql, const TParametros& parametros);
    // The columns of the row, in the order of kColunas.
    TParametros Valores(bool comBanco) const;

    QString m_CodigoBarras;
    int m_TipoInscricao = 0;
    qint64 m_Inscricao = 0;
    QString m_RazaoSocial;
    QString m_Logradouro;
    QString m_Bairro;
    QString m_Localidade;
    QString m_UF;
    qint64 m_CEP = 0;
    qint64 m_DDD = 0;
    qint64 m_Telefone = 0;
    qint64 m_FPAS = 0;
    qint64 m_Simples = 0;
    qint64 m_CNAE = 0;
    int m_BancoPagamento = 0;
    int m_Agencia = 0;
    TDateTime m_DataRecolhimento = NullDate;
    TDateTime m_DataQuitacao = NullDate;
    TDateTime m_DataProcessamento = NullDate;
    double m_Valor = 0;
    int m_QuantidadeTrabalhadores = 0;
};
